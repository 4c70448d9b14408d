// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures, from the resource library linked into the test, and the packed
// pixels the game draws in their place.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

#include "assets/packed_pictures.h"
#include "tools/assetgen/assetgen.h"

namespace {

constexpr int kCardW = 71;
constexpr int kCardH = 96;

QString CardName(int n, int scale) {
  return QStringLiteral(":/cards/card-%1%2.png")
      .arg(n, 2, 10, QLatin1Char('0'))
      .arg(scale == 2 ? QStringLiteral("@2x") : QString());
}

QString TileName(const char* base, int n, int scale) {
  return QStringLiteral(":/tiles/%1-%2%3.png")
      .arg(QLatin1String(base))
      .arg(n)
      .arg(scale == 2 ? QStringLiteral("@2x") : QString());
}

QImage Load(const QString& name) {
  return QImage(name).convertToFormat(QImage::Format_RGB32);
}

struct Expected {
  QString name;
  QSize size;
};

std::vector<Expected> EveryPicture() {
  std::vector<Expected> all;
  for (int scale : {1, 2}) {
    for (int n = 0; n < 54; ++n) all.push_back({CardName(n, scale), QSize(71, 96) * scale});
    for (int n = 1; n <= 3; ++n) {
      all.push_back({TileName("backs", n, scale), QSize(140, 110) * scale});
    }
    all.push_back({TileName("casino", 0, scale), QSize(60, 60) * scale});
  }
  return all;
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

TEST(Pictures, EveryPictureLoadsAtItsExactSize) {
  for (const Expected& e : EveryPicture()) {
    const QImage image(e.name);
    ASSERT_FALSE(image.isNull()) << e.name.toStdString() << " is missing";
    EXPECT_EQ(image.size(), e.size) << e.name.toStdString();
    EXPECT_FALSE(image.hasAlphaChannel()) << e.name.toStdString() << " must be opaque";
  }
}

// The window draws the packed pixels in place of the files: each one must be its file's
// pixels as a PNG read gives them, in the same format (a pixmap converts them alike), and
// no card or tile may be left out (it would be decoded at start-up after all).
TEST(Pictures, PackedPixelsAreTheFilesPixels) {
  for (const Expected& e : EveryPicture()) {
    const QImage packed = flopwright::PackedPicture(e.name);
    ASSERT_FALSE(packed.isNull()) << e.name.toStdString() << " is not packed";
    const QImage file(e.name);
    EXPECT_EQ(packed.format(), file.format()) << e.name.toStdString();
    EXPECT_TRUE(packed == file) << e.name.toStdString() << " differs from its file";
  }
  EXPECT_TRUE(flopwright::PackedPicture(u":/icons/flopwright-16.png").isNull());
  EXPECT_TRUE(flopwright::PackedPicture(u"cards/card-00.png").isNull()) << "not a resource path";
}

// The icon's renderings: square, transparent around the rounded square, at 1x and 2x.
TEST(Pictures, IconAtEverySizeAndScale) {
  for (int size : assetgen::kIconSizes) {
    for (int scale : {1, 2}) {
      const QString name = QStringLiteral(":/icons/flopwright-%1%2.png")
                               .arg(size)
                               .arg(scale == 2 ? QStringLiteral("@2x") : QString());
      const QImage image(name);
      ASSERT_FALSE(image.isNull()) << name.toStdString() << " is missing";
      EXPECT_EQ(image.size(), QSize(size, size) * scale) << name.toStdString();
      EXPECT_TRUE(image.hasAlphaChannel()) << name.toStdString();
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name.toStdString();
      const QPoint middle(image.width() / 2, image.height() / 2);
      EXPECT_EQ(qAlpha(image.pixel(middle)), 255) << name.toStdString();
    }
  }
}

// The window rounds every drawn card by painting the corner pixel and its two edge
// neighbours; the pictures supply the rest of the corner and an outline that starts two
// pixels from each corner. At 2x each of those logical pixels is a 2 x 2 block.
void CheckEdge(const QImage& image, int scale, bool full_bleed, const std::string& what) {
  const QRgb white = qRgb(255, 255, 255);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb edge = full_bleed ? white : qRgb(0xBD, 0xBD, 0xBD);
  const QRgb diagonal = full_bleed ? black : qRgb(0x7B, 0x7B, 0x7B);
  const int w = kCardW, h = kCardH;
  // Logical pixel (x, y), checked over its whole device block.
  auto expect = [&](int x, int y, QRgb colour) {
    for (int dy = 0; dy < scale; ++dy) {
      for (int dx = 0; dx < scale; ++dx) {
        const QRgb got = image.pixel(x * scale + dx, y * scale + dy);
        if (got != colour) {
          ADD_FAILURE() << what << ": logical pixel (" << x << ", " << y << ") is #" << std::hex
                        << (got & 0xFFFFFF) << ", expected #" << (colour & 0xFFFFFF);
          return false;
        }
      }
    }
    return true;
  };
  const int corners[4][4] = {
      {0, 0, 1, 1}, {w - 1, 0, -1, 1}, {0, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}};
  for (const auto& c : corners) {
    expect(c[0], c[1], white);
    expect(c[0] + c[2], c[1], edge);
    expect(c[0], c[1] + c[3], edge);
    expect(c[0] + c[2], c[1] + c[3], diagonal);
  }
  for (int x = 2; x < w - 2; ++x) {
    if (!expect(x, 0, black) || !expect(x, h - 1, black)) return;
  }
  for (int y = 2; y < h - 2; ++y) {
    if (!expect(0, y, black) || !expect(w - 1, y, black)) return;
  }
}

TEST(Pictures, CardCornersAndOutlineAtBothScales) {
  for (int scale : {1, 2}) {
    for (int n = 0; n < 54; ++n) {
      const QImage image = Load(CardName(n, scale));
      ASSERT_FALSE(image.isNull());
      CheckEdge(image, scale, n == 53, CardName(n, scale).toStdString());
    }
  }
}

bool Reddish(QRgb p) {
  return qRed(p) - std::max(qGreen(p), qBlue(p)) > 30;
}
bool StrongRed(QRgb p) {
  return qRed(p) >= 150 && std::max(qGreen(p), qBlue(p)) <= 90;
}

// The frame of a court figure, in logical pixels (tools/assetgen/figures.h).
const QRect kFigureFrame(15, 8, 41, 80);

bool IsCourt(int n) {
  return n < 52 && n % 13 >= 9 && n % 13 <= 11;
}

// The suit's colour shows in the index and the pips; a court figure wears every colour of
// the deck whatever its suit, so only what lies outside its frame counts there.
TEST(Pictures, RedSuitsShowRedAndBlackSuitsNone) {
  for (int scale : {1, 2}) {
    for (int n = 0; n < 52; ++n) {
      const QImage image = Load(CardName(n, scale));
      const QRect figure(kFigureFrame.topLeft() * scale, kFigureFrame.size() * scale);
      int reddish = 0, strong = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (IsCourt(n) && figure.contains(x, y)) continue;
          reddish += Reddish(image.pixel(x, y));
          strong += StrongRed(image.pixel(x, y));
        }
      }
      const int suit = n / 13;
      const bool red = suit == 1 || suit == 2;  // diamonds, hearts
      if (red) {
        EXPECT_GT(strong, 40 * scale * scale) << CardName(n, scale).toStdString();
      } else {
        EXPECT_EQ(reddish, 0) << CardName(n, scale).toStdString();
      }
    }
  }
}

// The bottom-right index is the top-left one turned half a circle.
TEST(Pictures, IndexIsRepeatedTurnedInTheOppositeCorner) {
  for (int scale : {1, 2}) {
    for (int n = 0; n < 52; ++n) {
      const QImage image = Load(CardName(n, scale));
      const QRect index(2 * scale, 2 * scale, 12 * scale, 24 * scale);
      const QImage top = image.copy(index);
      const QImage bottom =
          image
              .copy(QRect(image.width() - index.right() - 1, image.height() - index.bottom() - 1,
                          index.width(), index.height()))
              .transformed(QTransform().rotate(180));
      long long total = 0;
      int dark = 0;
      for (int y = 0; y < top.height(); ++y) {
        for (int x = 0; x < top.width(); ++x) {
          total += ChannelDistance(top.pixel(x, y), bottom.pixel(x, y));
          dark += qGray(top.pixel(x, y)) < 128;
        }
      }
      EXPECT_GT(dark, 20 * scale * scale) << CardName(n, scale).toStdString() << " has no index";
      EXPECT_LT(static_cast<double>(total) / (top.width() * top.height()), 2.0)
          << CardName(n, scale).toStdString();
    }
  }
}

// Halve a 2x picture by averaging each 2 x 2 block.
QImage Halve(const QImage& big) {
  QImage small(big.width() / 2, big.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int d = 0; d < 4; ++d) {
        const QRgb p = big.pixel(2 * x + d % 2, 2 * y + d / 2);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
      }
      small.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
    }
  }
  return small;
}

double MeanDistance(const QImage& a, const QImage& b) {
  long long total = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) total += ChannelDistance(la[x], lb[x]);
  }
  return static_cast<double>(total) / (a.width() * a.height());
}

// The picture moved by (dx, dy) with wrap-around, as a repeated tile would be.
QImage Roll(const QImage& image, int dx, int dy) {
  QImage out(image.size(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      out.setPixel((x + dx) % image.width(), (y + dy) % image.height(), image.pixel(x, y));
    }
  }
  return out;
}

enum class Ink { kRed, kBlue, kYellow, kOther };

Ink Classify(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (r > 170 && g < 80 && b < 80) return Ink::kRed;
  if (b > 120 && r < 70 && g < 90) return Ink::kBlue;
  if (r > 200 && g > 160 && b < 90) return Ink::kYellow;
  return Ink::kOther;
}

// Jack, Queen and King: each figure is drawn whole twice, the lower turned half a circle
// (so neither head is cut), in red, blue and yellow, and each wears a colour of its own.
TEST(Pictures, CourtFiguresAreTurnedWholeInTheFourColoursAndDiffer) {
  for (int scale : {1, 2}) {
    for (int n = 0; n < 52; ++n) {
      if (!IsCourt(n)) continue;
      const std::string name = CardName(n, scale).toStdString();
      const QImage image = Load(CardName(n, scale));
      const QImage figure =
          image.copy(QRect(kFigureFrame.topLeft() * scale, kFigureFrame.size() * scale));
      // Antialiased edges come out a few levels apart when turned; a part drawn in one half
      // only would be hundreds.
      const QImage turned = figure.transformed(QTransform().rotate(180));
      int worst = 0;
      for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
          const QRgb a = figure.pixel(x, y), b = turned.pixel(x, y);
          worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                            std::abs(qBlue(a) - qBlue(b))});
        }
      }
      EXPECT_LE(worst, 48) << name;
      std::array<int, 4> inks{};
      int black = 0;
      for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
          ++inks[static_cast<size_t>(Classify(figure.pixel(x, y)))];
          black += qGray(figure.pixel(x, y)) < 40;
        }
      }
      const int area = figure.width() * figure.height();
      for (int ink = 0; ink < 3; ++ink) EXPECT_GT(inks[ink], area / 50) << name << " ink " << ink;
      EXPECT_GT(black, area / 50) << name;
      // The Jack mostly yellow, the Queen blue, the King red.
      const int rank = n % 13;
      const Ink own = rank == 9 ? Ink::kYellow : rank == 10 ? Ink::kBlue : Ink::kRed;
      for (int ink = 0; ink < 3; ++ink) {
        if (ink != static_cast<int>(own)) {
          EXPECT_GT(inks[static_cast<size_t>(own)], inks[ink]) << name << " ink " << ink;
        }
      }
    }
  }
}

// Each @2x file must show the same picture as its 1x file, and no other: this catches
// two files swapped or a picture drawn twice under different names.
TEST(Pictures, EachDoubleSizeCardShowsItsOwnCard) {
  std::vector<QImage> single, halved;
  for (int n = 0; n < 54; ++n) {
    single.push_back(Load(CardName(n, 1)));
    halved.push_back(Halve(Load(CardName(n, 2))));
  }
  for (int n = 0; n < 54; ++n) {
    int nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (int m = 0; m < 54; ++m) {
      const double d = MeanDistance(halved[n], single[m]);
      if (d < best) {
        best = d;
        nearest = m;
      }
      if (m != n) {
        EXPECT_GT(MeanDistance(single[n], single[m]), 0.5) << n << " vs " << m;
      }
    }
    EXPECT_EQ(nearest, n) << "card-" << n << "@2x looks most like card " << nearest;
  }
}

TEST(Pictures, EachDoubleSizeTileShowsItsOwnTile) {
  std::vector<QImage> single, halved;
  for (int n = 1; n <= 3; ++n) {
    single.push_back(Load(TileName("backs", n, 1)));
    halved.push_back(Halve(Load(TileName("backs", n, 2))));
  }
  for (size_t n = 0; n < single.size(); ++n) {
    for (size_t m = 0; m < single.size(); ++m) {
      if (m != n) {
        EXPECT_LT(MeanDistance(halved[n], single[n]), MeanDistance(halved[n], single[m]))
            << "backs-" << n + 1 << "@2x against backs-" << m + 1;
      }
    }
  }
  // The casino felt has a per-pixel grain of its own at each scale; its clouding must
  // still line up, so the halved 2x tile is nearer the 1x tile than to a moved copy.
  const QImage casino = Load(TileName("casino", 0, 1));
  const QImage casino_halved = Halve(Load(TileName("casino", 0, 2)));
  EXPECT_LT(MeanDistance(casino_halved, casino), MeanDistance(casino_halved, Roll(casino, 30, 30)));
}

// The committed files are what the generator draws today; a change to the generator
// without regenerating (cmake --build build --target regenerate_assets) fails here.
TEST(Pictures, CommittedFilesMatchTheGenerator) {
  for (const assetgen::Picture& picture : assetgen::RenderAll()) {
    const QString name = QStringLiteral(":/") + picture.path;
    // With the alpha channel, which the icons have.
    const QImage committed = QImage(name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(committed.isNull()) << name.toStdString();
    ASSERT_FALSE(picture.image.isNull())
        << name.toStdString() << ": the generator drew nothing (is libqt6svg6 installed?)";
    EXPECT_TRUE(committed == picture.image.convertToFormat(QImage::Format_ARGB32))
        << name.toStdString() << " differs from the generator's output";
  }
}

// Mean colour difference between column a and column b.
double ColumnStep(const QImage& image, int a, int b) {
  long long total = 0;
  for (int y = 0; y < image.height(); ++y)
    total += ChannelDistance(image.pixel(a, y), image.pixel(b, y));
  return static_cast<double>(total) / image.height();
}

// Repeated edge to edge, the seam between the last column and the first must be no
// rougher than the roughest step between two neighbouring columns inside the tile.
bool SeamlessAcross(const QImage& image) {
  double roughest = 0;
  for (int x = 0; x + 1 < image.width(); ++x)
    roughest = std::max(roughest, ColumnStep(image, x, x + 1));
  return ColumnStep(image, image.width() - 1, 0) <= roughest;
}

bool Seamless(const QImage& image) {
  return SeamlessAcross(image) && SeamlessAcross(image.transformed(QTransform().rotate(90)));
}

TEST(Tiles, RepeatWithoutASeam) {
  for (int scale : {1, 2}) {
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Seamless(Load(TileName("backs", n, scale)))) << n;
    EXPECT_TRUE(Seamless(Load(TileName("casino", 0, scale))));
  }
}

TEST(Tiles, SeamCheckRejectsATileThatDoesNotRepeat) {
  // A tile cut from the middle of a texture, and a plain gradient: both show a seam.
  const QImage wood = Load(TileName("backs", 3, 1));
  EXPECT_FALSE(Seamless(wood.copy(17, 0, wood.width() - 17, wood.height())));
  QImage gradient(60, 60, QImage::Format_RGB32);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) gradient.setPixel(x, y, qRgb(x * 4, 100, 100));
  }
  EXPECT_FALSE(Seamless(gradient));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
