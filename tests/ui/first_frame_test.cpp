// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame of the table: drawn once, by the first paint, and pixel for pixel what it
// was when the cards dealt during construction were drawn as well.
#include <QTest>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "tests/ui/ui_test_support.h"
#include "tools/recording/recording_view.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

void Apply(TableCanvas& canvas, const std::vector<DrawOp>& draws) {
  for (const DrawOp& op : draws) {
    switch (op.kind) {
      case DrawOp::Background:
        canvas.PaintBackground(op.choice);
        break;
      case DrawOp::Clear:
        canvas.ClearCardArea(static_cast<CardArea>(op.area));
        break;
      case DrawOp::Card:
        canvas.DrawCard(op.x, op.y, op.picture);
        break;
    }
  }
}

struct DrawnTwice {
  std::array<std::array<Card, 4>, kSeatCount> hole_cards;
  std::array<int32_t, kSeatCount> chips;
  QImage frame;
};

// The first frame as it was made when every drawing request was drawn: start-up's drawing
// on a fresh canvas, then the first paint's whole table over it.
DrawnTwice FirstFrameDrawnTwice(const std::map<std::string, int32_t>& settings) {
  RecordingView view;
  view.settings = settings;
  Game game(view, view);
  Perform(game, {Control::StartUp, kFixedSeed});
  std::vector<DrawOp> draws = view.draws;
  view.ClearLog();
  game.Redraw();
  draws.insert(draws.end(), view.draws.begin(), view.draws.end());

  TableCanvas canvas;
  canvas.resize(kClientWidth, kClientHeight);
  canvas.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  Apply(canvas, draws);
  return {game.state().HoleCards, game.state().Chips, canvas.DrawnImage()};
}

using FirstFrame = TableWindowTest;

TEST_F(FirstFrame, IsTheFrameOfATableDrawnDuringConstructionAndAgainByThePaint) {
  struct Case {
    const char* file;
    std::map<std::string, int32_t> settings;
  };
  const Case cases[] = {
      {"", {}},
      {"[Background]\nColor=2\n[Card]\nback=53\n", {{"background/color", 2}, {"card/back", 53}}},
      {"[Background]\nColor=3\n", {{"background/color", 3}}},
      // No tile: the first paint draws no background over what construction drew.
      {"[Background]\nColor=7\n", {{"background/color", 7}}},
      {"[Card]\nback=60\n", {{"card/back", 60}}},
      {"[Cash]\nplayer=0\n", {{"cash/player", 0}}},
  };
  for (const Case& c : cases) {
    config.WriteSettings(c.file);
    form.reset();
    Open();
    Grab();  // the first paint, if the exposure has not made it yet
    const QImage frame = form->canvas()->DrawnImage();
    const DrawnTwice old = FirstFrameDrawnTwice(c.settings);
    ASSERT_EQ(form->game().state().HoleCards, old.hole_cards) << c.file;
    ASSERT_EQ(form->game().state().Chips, old.chips) << c.file;
    ASSERT_FALSE(frame.isNull()) << c.file;
    EXPECT_EQ(frame.devicePixelRatio(), old.frame.devicePixelRatio()) << c.file;
    EXPECT_EQ(frame.size(), old.frame.size()) << c.file;
    EXPECT_TRUE(frame == old.frame) << "the first frame differs with the settings " << c.file;
  }
}

TEST_F(FirstFrame, NothingIsDrawnBeforeTheWindowShows) {
  TableWindow hidden([] { return kFixedSeed; });
  EXPECT_TRUE(hidden.canvas()->DrawnImage().isNull()) << "the cards dealt at start-up were drawn";
  hidden.DrawCard(15, 280, 0);
  hidden.ClearCardArea(CardArea::Player);
  hidden.PaintBackground(1);
  EXPECT_TRUE(hidden.canvas()->DrawnImage().isNull());
}

}  // namespace
}  // namespace flopwright::testing
