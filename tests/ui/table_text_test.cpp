// SPDX-License-Identifier: GPL-3.0-or-later
// The table's texts at their longest: every hand name and chip count fits in the window in
// Tahoma and in the last fallback, and every label reads against every background.
#include <QFontInfo>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/valuation/hand_eval.h"
#include "tests/ui/ui_test_support.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_pictures.h"
#include "ui/text/table_font.h"

namespace flopwright::testing {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every name the hand valuation can give, taken from the game's own function over a range
// well beyond its highest value.
QStringList AllHandNames() {
  QStringList names;
  for (int32_t value = -1; value <= 5000; ++value) {
    const std::string_view name = HandNameText(value);
    if (!name.empty()) names << ToQString(name);
  }
  return names;
}

// The other texts of a status label: actions, blinds, the human's fold.
const char* const kActionTexts[] = {"Check",       "Calls",     "Raises",  "Folds",
                                    "small blind", "big blind", "you fold"};

// Every chip count of one to seven digits, either sign: each digit repeated, as digits
// need not share one width.
QStringList AllCounts() {
  QStringList counts;
  for (int digits = 1; digits <= 7; ++digits) {
    for (char d = '0'; d <= '9'; ++d) {
      if (d == '0' && digits > 1) continue;
      const QString number(digits, QLatin1Char(d));
      counts << number << QStringLiteral("-") + number;
    }
    counts << QStringLiteral("1") + QString(digits - 1, QLatin1Char('0'));
  }
  return counts;
}

// The longest result line: every seat among the winners.
const char* const kLongestResult =
    "You , Freak , Geek , Master , Champ , Pinhead , Expert , Robot win";

struct LabelTexts {
  Label label;
  QStringList texts;
};

std::vector<LabelTexts> EveryLabelsTexts() {
  QStringList status = AllHandNames();
  for (const char* text : kActionTexts) status << QString::fromLatin1(text);
  const QStringList counts = AllCounts();
  std::vector<LabelTexts> all;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    all.push_back({StatusLabel(static_cast<Seat>(seat)), status});
    all.push_back({ChipLabel(static_cast<Seat>(seat)), counts});
  }
  all.push_back({Label::Pot, counts});
  all.push_back({Label::Result, {QString::fromLatin1(kLongestResult)}});
  return all;
}

// The text of `texts` that makes `label` widest, left on the label.
QString SetWidest(TableWindow& form, const LabelTexts& entry) {
  QString widest;
  int width = -1;
  for (const QString& text : entry.texts) {
    ShowLabelText(form, entry.label, text.toStdString());
    if (form.label(entry.label)->width() > width) {
      width = form.label(entry.label)->width();
      widest = text;
    }
  }
  ShowLabelText(form, entry.label, widest.toStdString());
  return widest;
}

std::string Name(const QWidget* widget) {
  return widget->objectName().toStdString();
}

// Both fonts a machine can show: its Tahoma (fonts-wine's where fontconfig has none) and
// the last fallback.
class TableText : public TableWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { UseFallbackTableFont(GetParam()); }
  void TearDown() override {
    TableWindowTest::TearDown();
    UseFallbackTableFont(false);
  }
};

TEST_P(TableText, NoHandNameOrChipCountRunsOffTheWindowOrIntoAnotherLabel) {
  Open();
  const QString family = QFontInfo(form->label(Label::PlayerChips)->font()).family();
  if (GetParam()) {
    EXPECT_NE(family, QStringLiteral("Tahoma"));
  }
  const QRect client(0, 0, kClientWidth, kClientHeight);
  ASSERT_EQ(form->canvas()->rect(), client);
  const std::vector<LabelTexts> all = EveryLabelsTexts();
  // The range searched holds every value the game names.
  ASSERT_EQ(AllHandNames().size(), 95);
  int least_room = kClientWidth;
  std::string tightest;
  for (const LabelTexts& entry : all) {
    const QString widest = SetWidest(*form, entry);
    const QLabel* label = form->label(entry.label);
    if (kClientWidth - label->geometry().right() - 1 < least_room) {
      least_room = kClientWidth - label->geometry().right() - 1;
      tightest = Name(label) + " \"" + widest.toStdString() + "\"";
    }
    const QFontMetrics metrics(label->font());
    // The label holds its text, with the ink of its last letter, and the window the label.
    EXPECT_GE(label->width(), metrics.horizontalAdvance(widest)) << Name(label);
    EXPECT_GE(label->width(), metrics.boundingRect(widest).right() + 1) << Name(label);
    EXPECT_TRUE(client.contains(label->geometry()))
        << Name(label) << " \"" << widest.toStdString() << "\" in " << family.toStdString()
        << " ends at x " << label->geometry().right() + 1;
  }
  // For the record (--gtest_output=xml): the least room left at the window's right edge.
  RecordProperty("font", family.toStdString());
  RecordProperty("least_room_px", std::to_string(least_room) + " " + tightest);
  // With every label at its widest, no two texts touch.
  std::vector<const QLabel*> shown;
  for (const QLabel* label : form->canvas()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isVisible() && !label->text().isEmpty()) shown.push_back(label);
  }
  ASSERT_EQ(shown.size(), 9u + 2 * kSeatCount + 2);
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << Name(shown[i]) << " \"" << shown[i]->text().toStdString() << "\" meets "
          << Name(shown[j]) << " \"" << shown[j]->text().toStdString() << "\"";
    }
  }
}

// The text colours a label can take: status labels turn yellow for raises and winners,
// the result line is always yellow, the rest stay white.
std::vector<QRgb> TextColours(const TableWindow& form, const QLabel* label) {
  if (label == form.label(Label::Result)) return {qRgb(255, 255, 0)};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (label == form.label(StatusLabel(static_cast<Seat>(seat)))) {
      return {qRgb(255, 255, 255), qRgb(255, 255, 0)};
    }
  }
  return {qRgb(255, 255, 255)};
}

struct Backdrop {
  double mean = 0;       // mean luminance of the pixels
  double brightest = 0;  // luminance of the brightest one
};

// The table's own pixels under the logical rectangle `where`: the drawn table holds the
// background and the cards, never the labels.
Backdrop Under(const QImage& drawn, const QRect& where, qreal ratio) {
  Backdrop b;
  int n = 0;
  for (int y = DeviceEdge(where.top(), ratio); y < DeviceEdge(where.bottom() + 1, ratio); ++y) {
    for (int x = DeviceEdge(where.left(), ratio); x < DeviceEdge(where.right() + 1, ratio); ++x) {
      const double l = Luminance(drawn.pixel(x, y));
      b.mean += l;
      b.brightest = std::max(b.brightest, l);
      ++n;
    }
  }
  if (n > 0) b.mean /= n;
  return b;
}

// Every label's text against the background under its rectangle, at its widest text:
// 4.5:1 against the average of the pixels there (the figure for legible small text), and
// no pixel so light that a stroke crossing it falls below 3:1.
TEST_P(TableText, EveryLabelReadsOnEveryBackground) {
  Open();
  for (const LabelTexts& entry : EveryLabelsTexts()) SetWidest(*form, entry);
  const qreal ratio = Ratio();
  const char* const names[] = {"Casino", "Bricks", "Navy", "Wood"};
  for (int choice = 0; choice < kBackgroundChoiceCount; ++choice) {
    form->canvas()->PaintBackground(choice);
    const QImage drawn = form->canvas()->DrawnImage();
    ASSERT_EQ(drawn.devicePixelRatio(), ratio);
    double least_mean = 100, least_pixel = 100;
    int measured = 0;
    for (const QLabel* label : form->canvas()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      ++measured;
      const Backdrop under = Under(drawn, label->geometry(), ratio);
      for (const QRgb colour : TextColours(*form, label)) {
        const double text = Luminance(colour);
        const double mean = ContrastOfLuminances(text, under.mean);
        const double pixel = ContrastOfLuminances(text, under.brightest);
        least_mean = std::min(least_mean, mean);
        least_pixel = std::min(least_pixel, pixel);
        EXPECT_GE(mean, 4.5) << names[choice] << ": " << Name(label) << " in #" << std::hex
                             << (colour & 0xFFFFFF) << std::dec << " at " << mean << ":1";
        EXPECT_GE(pixel, 3.0) << names[choice] << ": " << Name(label) << " in #" << std::hex
                              << (colour & 0xFFFFFF) << std::dec << " over its lightest pixel";
      }
    }
    EXPECT_EQ(measured, 9 + 2 * kSeatCount + 2) << "the names, seats, pot and result";
    // The figures, for the record: ctest --output-junit or --gtest_output=xml shows them.
    RecordProperty(std::string(names[choice]) + "_least_mean", std::to_string(least_mean));
    RecordProperty(std::string(names[choice]) + "_least_pixel", std::to_string(least_pixel));
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TableText, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& font) {
                           return std::string(font.param ? "Fallback" : "Tahoma");
                         });

}  // namespace
}  // namespace flopwright::testing
