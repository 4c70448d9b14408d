// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel and the rules window are built the first time they are shown, and then
// show what they would have shown had they been there from the start.
#include <QLineEdit>
#include <QTest>

#include "game/ports/action.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/controls/rules_window.h"

namespace flopwright::testing {
namespace {

using BuiltOnFirstUse = TableWindowTest;

QString Text(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

// Every named widget of `shown` looks as its namesake in `reference` does.
void ExpectAlike(QWidget* shown, QWidget* reference) {
  const QList<QWidget*> widgets = reference->findChildren<QWidget*>();
  ASSERT_FALSE(widgets.isEmpty());
  for (const QWidget* want : widgets) {
    if (want->objectName().isEmpty()) continue;
    const std::string name = want->objectName().toStdString();
    const auto* got = shown->findChild<QWidget*>(want->objectName());
    ASSERT_NE(got, nullptr) << name;
    EXPECT_EQ(Text(got), Text(want)) << name;
    EXPECT_EQ(got->geometry(), want->geometry()) << name;
    EXPECT_EQ(got->font(), want->font()) << name;
    EXPECT_EQ(got->isVisibleTo(shown), want->isVisibleTo(reference)) << name;
    EXPECT_EQ(got->isEnabled(), want->isEnabled()) << name;
    EXPECT_EQ(got->accessibleName(), want->accessibleName()) << name;
    EXPECT_EQ(got->accessibleDescription(), want->accessibleDescription()) << name;
    if (auto* button = qobject_cast<const QAbstractButton*>(want)) {
      EXPECT_EQ(qobject_cast<const QAbstractButton*>(got)->isChecked(), button->isChecked())
          << name;
    }
  }
}

TEST_F(BuiltOnFirstUse, TheOptionsPanelShowsWhatTheGameChangedBeforeItExisted) {
  config.WriteSettings("[Background]\nColor=2\n[Cash]\nuntil=750\ninitial=900\n");
  Open();
  // The same game on a window whose panel is there from the start.
  TableWindow reference([] { return kFixedSeed; });
  reference.panel();
  reference.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
  // Everything the panel shows: both fields, the three groups, the spin control and the
  // limits beside it; "Enter" reads the field that does not exist yet.
  const Action game[] = {
      {Control::InitialCashText, 0, "2345"},
      {Control::TargetText, 0, "777"},
      {Control::Level, 2},
      {Control::Background, 3},
      {Control::CardBack, 1},
      {Control::BetLimits, 3},
      {Control::Fold},
      {Control::Deal},
      {Control::EnterInitialCash},
  };
  answers.ThenClick(QMessageBox::Ok);
  answers.ThenClick(QMessageBox::Ok);
  for (const Action& action : game) {
    Perform(form->game(), action);
    Perform(reference.game(), action);
  }
  EXPECT_EQ(form->findChild<OptionsPanel*>(), nullptr) << "built before it was shown";
  EXPECT_EQ(form->label(Label::FreakChips)->text(), "2345");
  EXPECT_EQ(form->game().state().AiThreshold, reference.game().state().AiThreshold);

  form->menuCommand(1)->trigger();
  OptionsPanel* panel = form->findChild<OptionsPanel*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->MoneyField()->text(), "2345");
  EXPECT_EQ(panel->UntilField()->text(), "777");
  EXPECT_TRUE(panel->Levels()->Item(2)->isChecked());
  EXPECT_TRUE(panel->Background()->Item(3)->isChecked());
  EXPECT_TRUE(panel->CardBacks()->Item(1)->isChecked());
  EXPECT_EQ(panel->BetSpin()->Position(), 3);
  EXPECT_EQ(panel->SmallBetLabel()->text(), "6");
  EXPECT_EQ(panel->BigBetLabel()->text(), "12");

  reference.menuCommand(1)->trigger();
  ExpectAlike(panel, reference.panel());
  EXPECT_EQ(panel->BetSpin()->Position(), reference.panel()->BetSpin()->Position());
  for (int g = 0; g < 3; ++g) {
    const auto group = static_cast<RadioGroup>(g);
    EXPECT_EQ(form->ShownItem(group), reference.ShownItem(group)) << kRadioGroupNames[g];
  }
  // Built once: closing and opening again keeps the same panel and what was typed into it.
  panel->MoneyField()->setText("4321");
  form->menuCommand(1)->trigger();
  form->menuCommand(1)->trigger();
  EXPECT_EQ(form->findChildren<OptionsPanel*>().size(), 1);
  EXPECT_EQ(form->ShownText(Label::InitialCash), "4321");
}

TEST_F(BuiltOnFirstUse, TheRulesWindowFirstShownAfterAGameIsTheOneBuiltAtOnce) {
  Open();
  for (Control control : {Control::Fold, Control::Deal, Control::Raise, Control::Fold}) {
    Perform(form->game(), {control});
  }
  EXPECT_EQ(form->findChild<RulesWindow*>(), nullptr) << "built before it was shown";
  bool compared = false;
  answers.Then([&compared](QWidget* modal) {
    RulesWindow reference;
    EXPECT_EQ(modal->windowTitle(), reference.windowTitle());
    EXPECT_EQ(modal->size(), reference.size());
    EXPECT_EQ(modal->font(), reference.font());
    ExpectAlike(modal, &reference);
    compared = true;
    QTest::keyClick(modal, Qt::Key_Return);
  });
  form->menuCommand(2)->trigger();
  EXPECT_TRUE(compared);
  EXPECT_EQ(form->findChildren<RulesWindow*>().size(), 1);
}

}  // namespace
}  // namespace flopwright::testing
