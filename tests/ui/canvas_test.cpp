// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table, read back from an offscreen grab of the canvas: pictures, corners,
// background tiles and cleared areas, at whatever scale the run is given.
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "tests/game/stepped_game.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

class Canvas : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    Open();
  }
  TableState& state() { return form->game().state(); }
  TableCanvas* canvas() { return form->canvas(); }

  // A table with no cards: every card area cleared, as the game clears them.
  void ClearEverything() {
    for (int a = 0; a < static_cast<int>(kCardAreaRects.size()); ++a) {
      form->game().view().ClearCardArea(static_cast<CardArea>(a));
    }
  }
  // The game's table as it stands now, drawn whole: what the game drew outside a click.
  void DrawTheGamesTable() {
    form->ShowFrame(form->game().Frame());
    form->Refresh();
    canvas()->repaint();
  }
  // A hand whose every card is known: seat s holds cards 4s .. 4s+3 of a fixed order,
  // the board the next five.
  void KnownDeal() {
    int next = 0;
    const auto card = [&next] {
      const int n = (next++ * 7) % 52;
      return Card{n / 13, n % 13};
    };
    for (auto& hole : state().HoleCards) {
      for (Card& c : hole) c = card();
    }
    for (Card& c : state().Board) c = card();
    state().Folded.fill(0);
    state().Chips.fill(1000);
    state().SeatsOut = 0;
  }
};

struct SeatFan {
  Seat seat;
  int x, y;
};
constexpr SeatFan kFans[] = {
    {Freak, 15, 65},    {Geek, 185, 65},    {Master, 350, 65}, {Champ, 515, 65},
    {Pinhead, 680, 65}, {Expert, 680, 275}, {Robot, 515, 275},
};

QPoint CardPlace(Seat seat, int i) {
  if (seat == Player) return {15 + 25 * i, 280};
  for (const SeatFan& fan : kFans) {
    if (fan.seat == seat) return {fan.x + 13 * i, fan.y + 2 * i};
  }
  return {};
}
QPoint BoardPlace(int j) {
  return {230 + 40 * j, 250};
}

const QSize kCard(71, 96);

// The twelve pixels a card's corners take: the corner and its two edge neighbours.
bool IsCornerPixel(QPoint card, QPoint p) {
  const int dx = p.x() - card.x();
  const int dy = p.y() - card.y();
  const bool left = dx == 0 || dx == 1;
  const bool right = dx == 70 || dx == 69;
  const bool top = dy == 0 || dy == 1;
  const bool bottom = dy == 95 || dy == 94;
  const bool corner_row = (dx == 0 || dx == 70) && (top || bottom);
  const bool corner_col = (dy == 0 || dy == 95) && (left || right);
  return corner_row || corner_col;
}

// The part of card `i` of a group that the group's later cards leave uncovered.
Skip CoveredLater(const std::vector<QPoint>& group, size_t i) {
  return [group, i](QPoint p) {
    for (size_t later = i + 1; later < group.size(); ++later) {
      if (QRect(group[later], kCard).contains(p)) return true;
    }
    return IsCornerPixel(group[i], p);
  };
}

std::vector<QPoint> SeatCards(Seat seat) {
  std::vector<QPoint> places;
  for (int i = 0; i < 4; ++i) places.push_back(CardPlace(seat, i));
  return places;
}

// Device pixels of the visible part of every card of the group that differ from the
// picture it should show.
int GroupDifferences(const QImage& shown, const std::vector<QPoint>& group,
                     const std::function<int32_t(size_t)>& picture) {
  int differences = 0;
  for (size_t i = 0; i < group.size(); ++i) {
    const Expected expected = ExpectedCard(picture(i), shown.devicePixelRatio(), group[i]);
    EXPECT_FALSE(expected.image.isNull()) << "picture " << picture(i);
    differences += CountDifferences(shown, QRect(group[i], kCard), expected, group[i], false,
                                    CoveredLater(group, i));
  }
  return differences;
}

int BlackCornerFaults(const QImage& shown, const std::vector<QPoint>& group) {
  int faults = 0;
  for (size_t i = 0; i < group.size(); ++i) {
    for (int dy = 0; dy < 96; ++dy) {
      for (int dx = 0; dx < 71; ++dx) {
        const QPoint p = group[i] + QPoint(dx, dy);
        if (!IsCornerPixel(group[i], p)) continue;
        bool hidden = false;
        for (size_t later = i + 1; later < group.size(); ++later) {
          hidden = hidden || QRect(group[later], kCard).contains(p);
        }
        if (!hidden) faults += CountNotColor(shown, QRect(p, QSize(1, 1)), qRgb(0, 0, 0));
      }
    }
  }
  return faults;
}

TEST_F(Canvas, ClientAreaKeepsItsLogicalSizeAtEveryScale) {
  const QImage shown = Grab();
  EXPECT_EQ(shown.size(), (QSizeF(kClientWidth, kClientHeight) * Ratio()).toSize());
  EXPECT_EQ(canvas()->DrawnImage().devicePixelRatio(), Ratio());
}

TEST_F(Canvas, TheHumanSeesOwnCardsFaceUpAndTheOthersBacks) {
  const QImage shown = Grab();
  const auto hole = state().HoleCards;
  EXPECT_EQ(GroupDifferences(shown, SeatCards(Player),
                             [&](size_t i) { return Picture(hole[Player][i]); }),
            0);
  for (const SeatFan& fan : kFans) {
    EXPECT_EQ(GroupDifferences(shown, SeatCards(fan.seat), [](size_t) { return 52; }), 0)
        << "seat " << fan.seat;
  }
}

TEST_F(Canvas, CardCornersAreBlackOnEveryBackground) {
  for (int choice = 0; choice < 4; ++choice) {
    state().BackgroundChoice = choice;
    form->Refresh();
    const QImage shown = Grab();
    EXPECT_EQ(BlackCornerFaults(shown, SeatCards(Player)), 0) << "background " << choice;
    for (const SeatFan& fan : kFans) {
      EXPECT_EQ(BlackCornerFaults(shown, SeatCards(fan.seat)), 0)
          << "background " << choice << " seat " << fan.seat;
    }
    // Only those twelve: the pixel inside each corner keeps the picture's own.
    const QPoint last = CardPlace(Player, 3);
    const Expected face = ExpectedCard(Picture(state().HoleCards[Player][3]), Ratio(), last);
    EXPECT_EQ(CountDifferences(shown, QRect(last + QPoint(1, 1), QSize(1, 1)), face, last), 0);
  }
}

TEST_F(Canvas, BackgroundRepeatsItsTileFromTheClientOrigin) {
  for (int choice = 0; choice < 4; ++choice) {
    canvas()->PaintBackground(choice);
    const QImage shown = Grab();
    const QSize period = choice == 0 ? QSize(60, 60) : QSize(140, 110);
    const QImage file = TileFile(choice, Ratio());
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), period * qRound(file.devicePixelRatio()));
    const Expected tile = ExpectedTile(choice, Ratio());
    EXPECT_EQ(tile.image.size(), (QSizeF(period) * Ratio()).toSize());
    const Skip children = UnderChildWidgets(canvas());
    const QRect client(0, 0, kClientWidth, kClientHeight);
    EXPECT_EQ(CountDifferences(shown, client, tile, {0, 0}, true, children), 0)
        << "background " << choice;
    // One period on, across and down, the device pixels repeat exactly: no seams and no
    // drift where the tile is scaled.
    for (const QPoint step : {QPoint(period.width(), 0), QPoint(0, period.height())}) {
      const Skip either = [&children, step](QPoint p) { return children(p) || children(p - step); };
      EXPECT_EQ(CountDifferences(shown, client.adjusted(step.x(), step.y(), 0, 0), shown, step,
                                 false, either),
                0)
          << "background " << choice << " step " << step.x() << "," << step.y();
    }
  }
}

TEST_F(Canvas, AClearedAreaShowsWhatAFreshBackgroundShowsThere) {
  for (int choice = 0; choice < 4; ++choice) {
    state().BackgroundChoice = choice;
    form->game().Redraw();
    DrawTheGamesTable();
    canvas()->PaintBackground(choice);
    const QImage fresh = Grab();
    for (int a = 0; a < static_cast<int>(kCardAreaRects.size()); ++a) {
      DrawTheGamesTable();
      const auto area = static_cast<CardArea>(a);
      canvas()->ClearCardArea(area);
      const AreaRect& r = kCardAreaRects[static_cast<size_t>(a)];
      const QRect rect = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1))
                             .intersected(QRect(0, 0, kClientWidth, kClientHeight));
      EXPECT_EQ(CountDifferences(Grab(), rect, fresh, {0, 0}, false, UnderChildWidgets(canvas())),
                0)
          << "background " << choice << " area " << kCardAreaNames[static_cast<size_t>(a)];
    }
  }
}

TEST_F(Canvas, CommunityCardsFollowTheStreet) {
  KnownDeal();
  struct Case {
    Street street;
    bool human_folded;
    int32_t seats_out;
    int board_cards;
    bool reveal;
  };
  const Case cases[] = {
      {Street::PreFlop, false, 0, 0, false},
      {Street::Flop, false, 0, 3, false},
      {Street::Turn, false, 0, 4, false},
      {Street::River, false, 0, 5, false},
      {Street::HandOver, false, 0, 5, true},
      // The human folded with one computer seat left: nothing is shown of the board.
      {Street::HandOver, true, 6, 0, false},
      // The human folded with more seats left: the showdown shows everything.
      {Street::HandOver, true, 2, 5, true},
  };
  canvas()->PaintBackground(0);
  const QImage fresh = Grab();
  for (const Case& c : cases) {
    state().Street = c.street;
    state().Folded[Player] = c.human_folded ? 1 : 0;
    state().SeatsOut = c.seats_out;
    ClearEverything();
    DrawCardsOf(form->game());
    DrawTheGamesTable();
    const QImage shown = Grab();
    std::vector<QPoint> board;
    for (int j = 0; j < c.board_cards; ++j) board.push_back(BoardPlace(j));
    EXPECT_EQ(GroupDifferences(shown, board, [&](size_t j) { return Picture(state().Board[j]); }),
              0)
        << "street " << c.street;
    // Up to Robot's fan, which reaches into the community cards' area.
    const int first_empty = c.board_cards == 0 ? 230 : 230 + 40 * (c.board_cards - 1) + 71;
    EXPECT_EQ(CountDifferences(shown, QRect(QPoint(first_empty, 250), QPoint(509, 345)), fresh,
                               {0, 0}, false, UnderChildWidgets(canvas())),
              0)
        << "street " << c.street << ": more than " << c.board_cards << " board cards";
    for (const SeatFan& fan : kFans) {
      EXPECT_EQ(GroupDifferences(shown, SeatCards(fan.seat),
                                 [&](size_t i) {
                                   return c.reveal ? Picture(state().HoleCards[fan.seat][i]) : 52;
                                 }),
                0)
          << "street " << c.street << " seat " << fan.seat;
    }
  }
}

TEST_F(Canvas, FoldedSeatsAndSeatsWithoutChipsGetNoCards) {
  KnownDeal();
  state().Street = Street::Flop;
  state().Folded[Geek] = 1;
  state().Chips[Champ] = 0;
  state().Chips[Player] = -5;
  canvas()->PaintBackground(0);
  const QImage fresh = Grab();
  ClearEverything();
  DrawCardsOf(form->game());
  DrawTheGamesTable();
  const QImage shown = Grab();
  for (CardArea area : {CardArea::Geek, CardArea::Champ, CardArea::Player}) {
    const AreaRect& r = kCardAreaRects[static_cast<size_t>(area)];
    EXPECT_EQ(
        CountDifferences(shown, QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)),
                         fresh, {0, 0}, false, UnderChildWidgets(canvas())),
        0)
        << kCardAreaNames[static_cast<size_t>(area)];
  }
  EXPECT_EQ(GroupDifferences(shown, SeatCards(Master), [](size_t) { return 52; }), 0);
}

TEST_F(Canvas, PicturesOutsideTheirListsDrawNothing) {
  canvas()->PaintBackground(0);
  const QImage before = Grab();
  canvas()->DrawCard(300, 200, 54);
  canvas()->DrawCard(300, 200, -1);
  canvas()->PaintBackground(4);
  canvas()->PaintBackground(-1);
  const QRect client(0, 0, kClientWidth, kClientHeight);
  EXPECT_EQ(CountDifferences(Grab(), client, before, {0, 0}), 0);
  // A card back read from an edited file: the face-down cards are simply not drawn.
  state().CardBackImage = 60;
  ClearEverything();
  DrawCardsOf(form->game());
  DrawTheGamesTable();
  for (const SeatFan& fan : kFans) {
    EXPECT_EQ(CountDifferences(Grab(), QRect(CardPlace(fan.seat, 0), QSize(110, 102)), before,
                               {0, 0}, false, UnderChildWidgets(canvas())),
              0);
  }
}

TEST_F(Canvas, TheTableIsDrawnAnewOnRefreshAndResizeButNotOnAnOrdinaryRepaint) {
  const QPoint human = CardPlace(Player, 3);
  const Expected face = ExpectedCard(Picture(state().HoleCards[Player][3]), Ratio(), human);
  const Skip corners = [human](QPoint p) { return IsCornerPixel(human, p); };
  const auto human_shown = [&] {
    return CountDifferences(Grab(), QRect(human, kCard), face, human, false, corners) == 0;
  };
  ASSERT_TRUE(human_shown());

  canvas()->ClearCardArea(CardArea::Player);
  canvas()->update();
  canvas()->repaint();
  ShowLabelText(*form, Label::PlayerStatus, "expose");  // a label repaints the table below it
  EXPECT_FALSE(human_shown()) << "an ordinary repaint drew the table anew";

  form->Refresh();
  EXPECT_TRUE(human_shown());

  canvas()->ClearCardArea(CardArea::Player);
  form->resize(form->width() - 20, form->height() - 10);  // it grows no larger than the table
  QTest::qWait(0);
  EXPECT_TRUE(human_shown()) << "a resize must draw the table anew";

  canvas()->ClearCardArea(CardArea::Player);
  form->setWindowState(Qt::WindowMinimized);
  QTest::qWait(0);
  form->setWindowState(Qt::WindowNoState);
  QTest::qWait(0);
  EXPECT_TRUE(human_shown()) << "coming back from the task bar must draw the table anew";
}

// Dropping the drawings that later ones cover must change nothing that shows: a canvas
// given a long run of draws of every kind, cards overlapping anywhere, shows what an image
// shows into which each of them was painted in turn.
TEST_F(Canvas, DrawingsDroppedAsCoveredLeaveThePictureOfEveryDrawingInTurn) {
  TableCanvas drawn;
  drawn.resize(kClientWidth, kClientHeight);
  drawn.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawn));
  const qreal ratio = drawn.devicePixelRatioF();
  QImage paper((QSizeF(kClientWidth, kClientHeight) * ratio).toSize(), QImage::Format_RGB32);
  paper.setDevicePixelRatio(ratio);
  paper.fill(Qt::black);
  QBrush brush(Qt::black);
  TablePictures pictures;
  const auto fill = [&](const QRect& rect) {
    QPainter painter(&paper);
    painter.setBrushOrigin(0, 0);
    painter.fillRect(rect, brush);
  };

  std::mt19937 pick(11);
  const auto any = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  for (int draw = 0; draw < 600; ++draw) {
    const int kind = any(20);
    if (kind == 0) {
      const int choice = any(kBackgroundChoiceCount + 1);  // the last one has no tile
      drawn.PaintBackground(choice);
      const QPixmap tile = pictures.BackgroundTile(choice, ratio);
      if (tile.isNull()) continue;
      brush = QBrush(tile);
      fill(QRect(0, 0, 800, 600));
    } else if (kind < 4) {
      const auto area = static_cast<CardArea>(any(static_cast<int>(kCardAreaRects.size())));
      drawn.ClearCardArea(area);
      const AreaRect& r = kCardAreaRects[static_cast<size_t>(area)];
      fill(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
    } else if (kind == 4) {
      const QRect rect(any(kClientWidth), any(kClientHeight), any(200), any(200));
      drawn.FillRect(rect);
      fill(rect);
    } else {
      // Half of them at the table's own places, the rest anywhere, overlapping.
      const bool placed = any(2) == 0;
      const QPoint at = placed ? CardPlace(static_cast<Seat>(any(kSeatCount)), any(4))
                               : QPoint(any(kClientWidth) - 40, any(kClientHeight) - 40);
      const int picture = any(kCardPictureCount + 1);  // the last one has no picture
      drawn.DrawCard(at.x(), at.y(), picture);
      const QPixmap face = pictures.Card(picture, ratio);
      if (face.isNull()) continue;
      QPainter painter(&paper);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(QRect(at, kCard), face);
      for (const auto& [dx, dy] : {std::pair{0, 0},
                                   {1, 0},
                                   {0, 1},
                                   {70, 0},
                                   {69, 0},
                                   {70, 1},
                                   {0, 95},
                                   {0, 94},
                                   {1, 95},
                                   {70, 95},
                                   {70, 94},
                                   {69, 95}}) {
        painter.fillRect(QRect(at.x() + dx, at.y() + dy, 1, 1), Qt::black);
      }
    }
    if (draw % 100 == 99) {
      ASSERT_TRUE(drawn.DrawnImage() == paper) << "after " << draw + 1 << " draws";
      EXPECT_TRUE(drawn.grab().toImage().convertToFormat(QImage::Format_RGB32) == paper);
    }
  }
}

// The table is kept as the drawings that still show. Over a long game they must stay as
// few as the table has places (the background, a fill of each card area, a card in each
// card place), and the window, repainted piece by piece as the game goes, must show
// exactly what painting the whole table anew shows.
TEST_F(Canvas, ALongGameKeepsOnlyTheDrawingsThatShow) {
  constexpr size_t kPlaces = 1 + kCardAreaRects.size() + 8 * 4 + 5;
  std::mt19937 pick(5);
  size_t most = 0;
  for (int click = 0; click < 400; ++click) {
    std::vector<QPushButton*> enabled;
    for (int b = 0; b < kButtonCount; ++b) {
      QPushButton* button = form->button(static_cast<Button>(b));
      if (button->isEnabled()) enabled.push_back(button);
    }
    ASSERT_FALSE(enabled.empty());
    enabled[pick() % enabled.size()]->click();
    if (click % 50 == 7) canvas()->PaintBackground(static_cast<int32_t>(pick() % 4));
    QTest::qWait(0);
    most = std::max(most, canvas()->drawn().drawings.size());
  }
  EXPECT_LE(most, kPlaces);
  const QRect table = canvas()->geometry();
  const QImage shown = form->screen()->grabWindow(form->winId()).toImage();
  // The offscreen screen's grab is the window's store cut at its logical size.
  if (Ratio() == 1.0) {
    EXPECT_TRUE(shown.copy(table).convertToFormat(QImage::Format_RGB32) ==
                canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(Canvas, DoubleScalePicturesAreUsedAboveScaleOne) {
  if (Ratio() <= 1.0) GTEST_SKIP() << "runs in the entries above scale 1";
  const QImage big = CardFile(52, Ratio());
  ASSERT_EQ(big.size(), QSize(142, 192));
  const QPoint last = CardPlace(Robot, 3);
  const QRect card(last, kCard);
  const Skip corners = [last](QPoint p) { return IsCornerPixel(last, p); };
  const QImage shown = Grab();
  // At scale 2 the double-size file pixel for pixel; elsewhere the same file scaled.
  EXPECT_EQ(CountDifferences(shown, card, ExpectedCard(52, Ratio(), last), last, false, corners),
            0);
  // Not the small one enlarged: the card is far closer to the big file scaled to the
  // screen than to the small file scaled to it.
  const QImage small = CardFile(52, 1.0);
  const double from_big = MeanDifference(shown, card, Resampled(big, card, Ratio()), last, corners);
  const double from_small =
      MeanDifference(shown, card, Resampled(small, card, Ratio()), last, corners);
  EXPECT_LT(from_big * 4, from_small) << from_big << " against " << from_small;
  // Corners stay whole logical pixels: every device pixel under them black.
  EXPECT_EQ(CountNotColor(shown, QRect(last, QSize(2, 1)), qRgb(0, 0, 0)), 0);
  EXPECT_EQ(CountNotColor(shown, QRect(last, QSize(1, 2)), qRgb(0, 0, 0)), 0);
}

}  // namespace
}  // namespace flopwright::testing
