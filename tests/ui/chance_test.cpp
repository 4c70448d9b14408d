// SPDX-License-Identifier: GPL-3.0-or-later
// The chance to win on demand: off until asked for, worked out off the window's thread
// with the newest position winning, the figure that of the game's own computation, and the
// game played exactly as without it.
#include "game/valuation/chance.h"

#include <QTest>

#include "game/history/history_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/hints/chance_worker.h"

namespace flopwright::testing {
namespace {

using TheChance = TableWindowTest;

// The figure the label shows, in percent.
double ShownPercent(const QLabel* label) {
  const QString text = label->text();
  const qsizetype colon = text.indexOf(':');
  const qsizetype percent = text.indexOf('%');
  return text.mid(colon + 1, percent - colon - 1).trimmed().toDouble();
}

bool WaitForAnswer(TableWindow& form) {
  return QTest::qWaitFor([&] { return !form.chanceWorker()->Busy(); }, 5000);
}

TEST_F(TheChance, ShownOnDemandForTheNewestPosition) {
  Open();
  QLabel* label = form->chanceLabel();
  EXPECT_EQ(label->objectName(), "yourchance");
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(form->chanceCommand()->isChecked()) << "off by default";
  EXPECT_EQ(form->chanceWorker(), nullptr) << "made before it was asked for";

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_W);
  ASSERT_TRUE(form->chanceCommand()->isChecked());
  ASSERT_NE(form->chanceWorker(), nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(label->toolTip().contains(QStringLiteral("not modelled")));

  // Clicks that come faster than the answers: the figure shown is the last position's.
  int checked = 0;
  for (int click = 0; click < 40; ++click) {
    if (form->button(Button::CheckOrCall)->isEnabled()) {
      QTest::mouseClick(form->button(Button::CheckOrCall), Qt::LeftButton);
    } else if (form->button(Button::Deal)->isEnabled()) {
      QTest::mouseClick(form->button(Button::Deal), Qt::LeftButton);
    }
    const std::optional<chance::Position> now = chance::PositionOf(form->game().state());
    if (!now) continue;
    if (click % 7 != 6) continue;
    ASSERT_TRUE(WaitForAnswer(*form));
    ASSERT_TRUE(label->text().contains('%')) << label->text().toStdString();
    const chance::Estimate own = chance::ChanceToWin(*now, 12345);
    EXPECT_NEAR(ShownPercent(label), 100 * own.win, 100 * (own.margin + 0.005) + 0.05)
        << label->text().toStdString();
    ++checked;
  }
  EXPECT_GE(checked, 3);

  // Off again: hidden, and no answer comes after.
  QTest::keyClick(form.get(), Qt::Key_W);
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(form->chanceWorker()->Busy());
}

// The same clicks with and without the chance: the same game, to the last draw.
TEST_F(TheChance, ChangesNothingInTheGame) {
  Open();
  TableWindow plain([] { return kFixedSeed; });
  form->chanceCommand()->setChecked(true);
  for (int click = 0; click < 60; ++click) {
    for (TableWindow* table : {form.get(), &plain}) {
      if (table->button(Button::CheckOrCall)->isEnabled()) {
        table->button(Button::CheckOrCall)->click();
      } else if (table->button(Button::Deal)->isEnabled()) {
        table->button(Button::Deal)->click();
      }
    }
    if (click % 10 == 0) {
      ASSERT_TRUE(WaitForAnswer(*form));
    }
  }
  EXPECT_EQ(form->game().state().RandomState, plain.game().state().RandomState);
  EXPECT_EQ(form->history().Text(), plain.history().Text());
  EXPECT_EQ(form->ShownText(Label::PlayerStatus), plain.ShownText(Label::PlayerStatus));
}

}  // namespace
}  // namespace flopwright::testing
