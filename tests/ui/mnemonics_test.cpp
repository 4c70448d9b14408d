// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and a letter reaches one control in every state of the window: two visible controls
// with the same mnemonic make the first press only move the focus between them.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "tests/ui/ui_test_support.h"
#include "ui/history_dock.h"
#include "ui/history_window.h"
#include "ui/options_panel.h"
#include "ui/statistics_window.h"

namespace flopwright::testing {
namespace {

using Mnemonics = TableWindowTest;

// Every mnemonic that Alt reaches in `window` now, each with the controls that carry it. A
// floating dock counts with its window: Qt keeps the window's shortcuts working from it.
std::map<QKeySequence, QStringList> VisibleMnemonics(QWidget* window) {
  std::map<QKeySequence, QStringList> found;
  const auto add = [&found](const QString& text, const QString& owner) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) found[key].append(owner + QStringLiteral(" \"") + text + '"');
  };
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    if (bar->isVisible())
      for (QAction* action : bar->actions())
        if (action->isVisible()) add(action->text(), QStringLiteral("menu"));
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisible()) add(button->text(), button->objectName());
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisible() && label->buddy() != nullptr) add(label->text(), label->objectName());
  for (QGroupBox* box : window->findChildren<QGroupBox*>())
    if (box->isVisible()) add(box->title(), box->objectName());
  return found;
}

TEST_F(Mnemonics, NoTwoVisibleControlsShareOneInAnyStateOfTheWindow) {
  Open();
  const struct State {
    const char* name;
    bool history;
    bool floating;
    bool options;
  } states[] = {
      {"at start", false, false, false},
      {"history docked", true, false, false},
      {"history floating", true, true, false},
      {"options panel", false, false, true},
      {"options panel, history docked", true, false, true},
      {"options panel, history floating", true, true, true},
  };
  for (const State& state : states) {
    if (state.history) {
      form->ShowHistory();
      form->historyDock()->setFloating(state.floating);
    } else {
      form->HideHistory();
    }
    if (form->panel()->isVisible() != state.options) form->menuCommand(1)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(form->historyDock() != nullptr && form->historyDock()->isVisible(), state.history)
        << state.name;
    const auto found = VisibleMnemonics(form.get());
    EXPECT_GE(found.size(), 6u) << state.name << ": the menu bar's commands were not found";
    for (const auto& [key, owners] : found)
      EXPECT_EQ(owners.size(), 1) << state.name << ": " << key.toString().toStdString()
                                  << " is taken by " << owners.join(", ").toStdString();
  }
}

TEST_F(Mnemonics, AltSOpensTheStatisticsWhileTheHistoryIsShown) {
  // Shown from the start, as the settings file keeps it: the dock is built with the window.
  config.WriteSettings("[View]\nhistory=1\n");
  Open();
  ASSERT_TRUE(form->historyDock()->isVisible());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // Two shortcuts of one key take turns; each press must open the statistics.
  for (int press = 1; press <= 2; ++press) {
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    StatisticsWindow* window = form->findChild<StatisticsWindow*>();
    ASSERT_TRUE(window != nullptr && window->isVisible())
        << "Alt+S press " << press << " did not open the statistics";
    EXPECT_FALSE(form->historyWindow()->SaveButton()->hasFocus());
    window->hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
}

}  // namespace
}  // namespace flopwright::testing
