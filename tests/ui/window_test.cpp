// SPDX-License-Identifier: GPL-3.0-or-later
// The table window: its controls, its start-up state, its keys and its handling of
// settings that cannot be written.
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QRawFont>
#include <QTest>
#include <cstdio>
#include <sstream>

#include "settings/settings_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/app/start_up.h"
#include "ui/controls/options_panel.h"
#include "ui/table/table_canvas.h"
#include "ui/text/table_font.h"

namespace flopwright::testing {
namespace {

using TheWindow = TableWindowTest;

template <typename T = QWidget>
T* Find(QWidget* root, const char* name) {
  T* found = root->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

QString Text(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

TEST_F(TheWindow, StartUpDealsTheFirstHandWithTheDefaults) {
  Open();
  form->panel();  // built from what start-up gave it, as the first "Options" builds it
  struct Shown {
    const char* name;
    const char* text;
  };
  // Expert and Robot have paid the blinds of the first hand.
  const Shown shown[] = {
      {"cash", "1200"},
      {"lblfcash", "1200"},
      {"lblgcash", "1200"},
      {"lblmcash", "1200"},
      {"lblccash", "1200"},
      {"lblpinhcash", "1200"},
      {"lblecash", "1199"},
      {"lblrcash", "1198"},
      {"betsize", "3"},
      {"expertstatus", "small blind"},
      {"robotstatus", "big blind"},
      {"playerstatus", ""},
      {"theresult", ""},
      {"money", "1200"},
      {"until", "600"},
      {"Label3", "2"},
      {"Label4", "4"},
      {"btnnew", "Deal"},
      {"btnstay", "Call"},
      {"btnbet", "Raise"},
      {"btnpass", "Fold"},
  };
  for (const Shown& s : shown) {
    EXPECT_EQ(Text(Find(form.get(), s.name)), QString::fromLatin1(s.text)) << s.name;
  }
  EXPECT_FALSE(form->button(Button::Deal)->isEnabled());
  EXPECT_TRUE(form->button(Button::CheckOrCall)->isEnabled());
  EXPECT_TRUE(form->button(Button::Raise)->isEnabled());
  EXPECT_TRUE(form->button(Button::Fold)->isEnabled());
  EXPECT_EQ(form->ShownItem(RadioGroup::AiLevel), 0);
  EXPECT_EQ(form->ShownItem(RadioGroup::Background), 0);
  EXPECT_EQ(form->ShownItem(RadioGroup::CardBack), 0);
  EXPECT_TRUE(form->panel()->isHidden());
  EXPECT_EQ(config.Read("Cash", "until"), 600);
  EXPECT_EQ(config.Read("Card", "back"), 52);
}

TEST_F(TheWindow, StartUpShowsTheValuesOfTheSettingsFile) {
  config.WriteSettings(
      "[Background]\nColor=2\n[Cash]\nplayer=500\nuntil=750\ninitial=900\n[Card]\nback=53\n");
  Open();
  EXPECT_EQ(form->label(Label::PlayerChips)->text(), "500");
  EXPECT_EQ(form->panel()->UntilField()->text(), "750");
  EXPECT_EQ(form->panel()->MoneyField()->text(), "900");
  EXPECT_EQ(form->ShownItem(RadioGroup::Background), 2);
  EXPECT_TRUE(form->panel()->Background()->Item(2)->isChecked());
  EXPECT_EQ(form->ShownItem(RadioGroup::CardBack), 1);
  EXPECT_TRUE(form->panel()->CardBacks()->Item(1)->isChecked());
}

// A write cut short by a kill leaves its temporary file beside the settings; the next
// start of the window clears it away and keeps the file itself.
TEST_F(TheWindow, StartUpRemovesTheTemporaryFileOfAWriteCutShort) {
  config.WriteSettings("[Cash]\nplayer=500\n");
  const QString leftover =
      QFileInfo(config.SettingsPath()).absolutePath() + "/.omaha.ini.flopwright-tmp-Ab3dEf";
  QFile file(leftover);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Cash]\npla");
  file.close();
  Open();
  EXPECT_FALSE(QFile::exists(leftover));
  EXPECT_EQ(form->label(Label::PlayerChips)->text(), "500");
}

// A configuration folder whose name is not UTF-8 is the folder the window reads and
// writes, not one of another spelling.
TEST_F(TheWindow, ConfigFolderThatIsNotUtf8IsUsedAsItIs) {
  // The test's own configuration folder, where the settings path lies.
  const QString base =
      config.SettingsPath().chopped(QStringLiteral("/flopwright/omaha.ini").size());
  const std::string home = QFile::encodeName(base).toStdString() + "/cfg\xff\xfe";
  const std::string folder = home + "/flopwright";
  const std::string file = folder + "/omaha.ini";
  ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("[Cash]\nplayer=777\n", out);
    std::fclose(out);
  }
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home));
  Open();
  qputenv("XDG_CONFIG_HOME", previous);
  EXPECT_EQ(form->label(Label::PlayerChips)->text(), "777");
  form.reset();
  SettingsFile written(file);
  EXPECT_EQ(written.ReadInteger("Cash", "initial", -1), 1200) << "start-up wrote the file named";
  // QTemporaryDir cannot remove names that are not text.
  for (const std::string& name : {file, folder + "/.omaha.ini.lock"})
    EXPECT_EQ(::unlink(name.c_str()), 0) << name;
  EXPECT_EQ(::rmdir(folder.c_str()), 0);
  EXPECT_EQ(::rmdir(home.c_str()), 0);
}

TEST_F(TheWindow, CardBackOutsideTheListSelectsNoItem) {
  config.WriteSettings("[Card]\nback=60\n");
  Open();
  EXPECT_EQ(form->ShownItem(RadioGroup::CardBack), -1);
  EXPECT_FALSE(form->panel()->CardBacks()->Item(0)->isChecked());
  EXPECT_FALSE(form->panel()->CardBacks()->Item(1)->isChecked());
}

TEST_F(TheWindow, WindowFrameAndMenu) {
  Open();
  EXPECT_EQ(form->windowTitle(), "Flopwright");
  EXPECT_EQ(form->canvas()->size(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(form->canvas()->geometry().top(), form->menuBar()->geometry().bottom() + 1);
  EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form->maximumSize(), form->size()) << "maximised, the table would sit in black";
  EXPECT_LT(form->minimumSizeHint().width(), form->width()) << "the border stays resizable";
  EXPECT_LT(form->minimumSizeHint().height(), form->height()) << "the border stays resizable";
  EXPECT_EQ(form->canvas()->palette().color(QPalette::Window), QColor(Qt::black));

  const QList<QAction*> bar = form->menuBar()->actions();
  ASSERT_EQ(bar.size(), 6);
  const char* names[] = {"Pokervariant1", "Options1", "About", "History", "Statistics"};
  const char* texts[] = {"&New game", "&Options", "&About", "&History", "&Statistics"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bar[i]->objectName(), names[i]);
    EXPECT_EQ(bar[i]->text(), texts[i]);
    EXPECT_EQ(bar[i]->menu(), nullptr) << "commands sit directly on the bar";
  }
  // The window's own menu comes after the commands.
  EXPECT_EQ(bar[5]->text(), "&View");
  ASSERT_NE(bar[5]->menu(), nullptr);
  QStringList items;
  for (const QAction* item : bar[5]->menu()->actions())
    if (!item->isSeparator()) items << item->text();
  EXPECT_EQ(items, QStringList({"&Instant", "&Normal pace", "&Slow pace", "&Bets on the table",
                                "Name my &hand", "&Pick out my five cards", "&Chance to win"}));
}

struct Placed {
  const char* name;
  int x, y, width, height;  // width 0: sized by its text
  const char* text;
};

// Every control of the table and of the options panel; positions are relative to the
// widget that holds the control.
constexpr Placed kPlaced[] = {
    {"freakcash", 32, 16, 0, 0, "Freak:"},
    {"geekcash", 200, 16, 0, 0, "Geek:"},
    {"mastercash", 360, 16, 0, 0, "Master:"},
    {"champcash", 528, 16, 0, 0, "Champ:"},
    {"pinheadcash", 696, 16, 0, 0, "Pinhead:"},
    {"lblfcash", 72, 16, 0, 0, nullptr},
    {"lblgcash", 240, 16, 0, 0, nullptr},
    {"lblmcash", 408, 16, 0, 0, nullptr},
    {"lblccash", 576, 16, 0, 0, nullptr},
    {"lblpinhcash", 752, 16, 0, 0, nullptr},
    {"freakstatus", 32, 40, 0, 0, nullptr},
    {"geekstatus", 200, 40, 0, 0, nullptr},
    {"masterstatus", 360, 40, 0, 0, nullptr},
    {"champstatus", 528, 40, 0, 0, nullptr},
    {"pinheadstatus", 696, 40, 0, 0, nullptr},
    {"Expert", 696, 224, 0, 0, "Expert:"},
    {"Robot", 528, 224, 0, 0, "Robot:"},
    {"lblecash", 744, 224, 0, 0, nullptr},
    {"lblrcash", 576, 224, 0, 0, nullptr},
    {"expertstatus", 696, 248, 0, 0, nullptr},
    {"robotstatus", 528, 248, 0, 0, nullptr},
    {"Label2", 24, 232, 0, 0, "your cash:"},
    {"cash", 88, 232, 0, 0, nullptr},
    {"playerstatus", 30, 256, 0, 0, nullptr},
    {"potttt", 24, 208, 0, 0, "POT:"},
    {"betsize", 64, 208, 0, 0, nullptr},
    {"theresult", 227, 192, 0, 0, nullptr},
    {"btnnew", 16, 408, 57, 25, nullptr},
    {"btnstay", 72, 408, 57, 25, nullptr},
    {"btnbet", 128, 408, 57, 25, nullptr},
    {"btnpass", 184, 408, 57, 25, nullptr},
    {"Panel1", 184, 32, 441, 361, nullptr},
    {"Panel3", 16, 16, 273, 105, nullptr},
    {"Label14", 24, 16, 0, 0, "Initial cash"},
    {"money", 112, 16, 73, 21, nullptr},
    {"enter", 184, 16, 57, 17, "Enter"},
    {"Label16", 24, 56, 0, 0, "Play until "},
    {"Label17", 24, 72, 0, 0, "someone wins"},
    {"until", 112, 64, 73, 21, nullptr},
    {"unenter", 184, 64, 57, 17, "Enter"},
    {"Panel5", 288, 16, 137, 105, nullptr},
    {"Label1", 40, 8, 0, 0, "Card back"},
    {"cardbacks", 24, 32, 89, 57, nullptr},
    {"Panel2", 16, 120, 137, 177, nullptr},
    {"Label12", 48, 16, 0, 0, "AI level"},
    {"Levels", 24, 40, 89, 113, nullptr},
    {"Panel4", 152, 120, 137, 177, nullptr},
    {"Label15", 32, 16, 0, 0, "Betting limits"},
    {"Panel7", 0, 41, 137, 7, nullptr},
    {"Label6", 32, 72, 0, 0, "Small bet:"},
    {"Label9", 89, 72, 0, 0, "$"},
    {"Label3", 96, 72, 0, 0, nullptr},
    {"Label7", 32, 104, 0, 0, "Big bet:"},
    {"Label10", 80, 104, 0, 0, "$"},
    {"Label4", 88, 104, 0, 0, nullptr},
    {"UpDown1", 32, 136, 73, 17, nullptr},
    {"Panel6", 288, 120, 137, 177, nullptr},
    {"Label11", 40, 16, 0, 0, "Background"},
    {"background", 24, 40, 89, 113, nullptr},
    {"Close", 176, 312, 89, 33, "Close"},
};

TEST_F(TheWindow, EveryControlAtItsPlaceWithItsText) {
  Open();
  form->panel();  // built hidden, as the first "Options" builds it
  for (const Placed& p : kPlaced) {
    QWidget* widget = Find(form.get(), p.name);
    if (widget == nullptr) continue;
    EXPECT_EQ(widget->pos(), QPoint(p.x, p.y)) << p.name;
    if (p.width != 0) {
      EXPECT_EQ(widget->size(), QSize(p.width, p.height)) << p.name;
    }
    if (p.text != nullptr) {
      EXPECT_EQ(Text(widget), QString::fromLatin1(p.text)) << p.name;
    }
    // Texts are never cut off, whatever font stands in for Tahoma.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_GE(label->width(), label->sizeHint().width()) << p.name;
      EXPECT_GE(label->height(), label->sizeHint().height()) << p.name;
    }
  }
  form->panel()->show();  // lays its groups out
  for (RadioGroupBox* group :
       {form->panel()->CardBacks(), form->panel()->Levels(), form->panel()->Background()}) {
    for (int i = 0; i < group->ItemCount(); ++i) {
      QRadioButton* item = group->Item(i);
      EXPECT_GE(item->width(), item->sizeHint().width()) << item->text().toStdString();
      EXPECT_TRUE(group->contentsRect().contains(item->geometry()))
          << item->text().toStdString() << " is cut off by its frame";
    }
  }
  EXPECT_EQ(Find(form.get(), "Panel3")->parentWidget(), form->panel());
  EXPECT_EQ(Find(form.get(), "UpDown1")->parentWidget()->objectName(), "Panel4");
  EXPECT_EQ(Find(form.get(), "Panel7")->parentWidget()->objectName(), "Panel4");
  EXPECT_EQ(form->panel()->parentWidget(), form->canvas());
}

TEST_F(TheWindow, SeatNamesEndBeforeTheirChipCounts) {
  Open();
  form->panel();  // its rows too
  // The name and the count share a line; a wider fallback font must not run them together.
  const std::pair<const char*, const char*> rows[] = {
      {"freakcash", "lblfcash"},      {"geekcash", "lblgcash"},
      {"mastercash", "lblmcash"},     {"champcash", "lblccash"},
      {"pinheadcash", "lblpinhcash"}, {"Expert", "lblecash"},
      {"Robot", "lblrcash"},          {"Label2", "cash"},
      {"potttt", "betsize"},          {"Label6", "Label9"},
      {"Label9", "Label3"},           {"Label7", "Label10"},
      {"Label10", "Label4"},          {"Label14", "money"},
      {"Label16", "until"},           {"Label17", "until"}};
  for (const auto& [name, count] : rows) {
    auto* label = Find<QLabel>(form.get(), name);
    QWidget* next = Find(form.get(), count);
    const int text_end = label->x() + label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(text_end, next->x()) << name << " runs into " << count;
  }
}

// Wine's bold Tahoma is added only when the result line first shows a text: the line must
// then be drawn in that face, not in a bold made up from the regular one, and while it is
// empty it takes no room (it measures nothing).
TEST_F(TheWindow, TheResultLineIsInTheRealBoldFaceOnceItHasAText) {
  UseFallbackTableFont(false);
  if (TableFontFamily() != QStringLiteral("Tahoma") ||
      !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")))
    GTEST_SKIP() << "no bold Tahoma of fonts-wine";
  Open();
  QLabel* result = form->label(Label::Result);
  ASSERT_TRUE(result->text().isEmpty());
  EXPECT_EQ(result->size(), QSize(0, 0));
  for (int click = 0; click < 40 && result->text().isEmpty(); ++click) {
    QPushButton* fold = form->button(Button::Fold);
    (fold->isEnabled() ? fold : form->button(Button::Deal))->click();
  }
  ASSERT_FALSE(result->text().isEmpty());
  EXPECT_EQ(QRawFont::fromFont(result->font()).styleName().toStdString(), "Bold");
  EXPECT_GT(result->width(), 0);
}

TEST_F(TheWindow, FontsAndColoursOfTheLabels) {
  Open();
  struct Look {
    const char* name;
    int pixel_size;
    bool bold;
    QColor color;
  };
  const Look looks[] = {
      {"freakcash", 11, false, Qt::white},   {"lblfcash", 11, false, Qt::white},
      {"freakstatus", 11, false, Qt::white}, {"Label2", 11, false, Qt::white},
      {"cash", 11, false, Qt::white},        {"potttt", 12, false, Qt::white},
      {"betsize", 12, false, Qt::white},     {"theresult", 16, true, Qt::yellow},
  };
  for (const Look& look : looks) {
    auto* label = Find<QLabel>(form.get(), look.name);
    EXPECT_EQ(label->font().pixelSize(), look.pixel_size) << look.name;
    EXPECT_EQ(label->font().bold(), look.bold) << look.name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), look.color) << look.name;
    EXPECT_FALSE(label->autoFillBackground()) << look.name << " hides the table";
  }
  const QString family = QFontInfo(form->label(Label::PlayerChips)->font()).family();
  EXPECT_TRUE(family == "Tahoma" || family == "DejaVu Sans") << family.toStdString();

  ShowLabelColor(*form, Label::ChampStatus, LabelColor::Yellow);
  EXPECT_EQ(form->label(Label::ChampStatus)->palette().color(QPalette::WindowText),
            QColor(Qt::yellow));
  ShowLabelColor(*form, Label::ChampStatus, LabelColor::White);
  EXPECT_EQ(form->label(Label::ChampStatus)->palette().color(QPalette::WindowText),
            QColor(Qt::white));
}

TEST_F(TheWindow, LabelsGrowWithTheirTexts) {
  Open();
  QLabel* status = form->label(Label::GeekStatus);
  ShowLabelText(*form, Label::GeekStatus, "Two pair, aces and kings");
  EXPECT_GE(status->width(), status->sizeHint().width());
  EXPECT_EQ(status->text(), "Two pair, aces and kings");
  form->game().SetFieldText(Label::InitialCash, "4321");
  EXPECT_EQ(form->ShownText(Label::InitialCash), "4321");
  EXPECT_EQ(form->panel()->MoneyField()->text(), "4321") << "the panel is built from the game";
}

// Two windows with the same seed: one played by keys, one by clicks.
TEST_F(TheWindow, KeysActExactlyAsClicksWhileTheButtonIsEnabled) {
  Open();
  TableWindow clicked([] { return kFixedSeed; });
  clicked.SetPace(Pace::Instant);
  clicked.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&clicked));

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_D);  // "Deal" is disabled while the first hand runs
  EXPECT_FALSE(form->button(Button::Deal)->isEnabled());
  EXPECT_EQ(form->label(Label::Pot)->text(), "3");

  QTest::keyClick(form.get(), Qt::Key_F);
  QTest::mouseClick(clicked.button(Button::Fold), Qt::LeftButton);
  EXPECT_TRUE(form->button(Button::Deal)->isEnabled()) << "F folds the hand";
  for (int i = 0; i < kLabelCount; ++i) {
    const auto which = static_cast<Label>(i);
    EXPECT_EQ(form->ShownText(which), clicked.ShownText(which)) << kLabelNames[i];
  }
  for (int b = 0; b < kButtonCount; ++b) {
    const auto which = static_cast<Button>(b);
    EXPECT_EQ(form->button(which)->isEnabled(), clicked.button(which)->isEnabled());
    EXPECT_EQ(form->button(which)->text(), clicked.button(which)->text());
  }
  // After the fold only "Deal" is enabled; the other keys do nothing.
  const int32_t pot = form->game().state().Pot;
  QTest::keyClick(form.get(), Qt::Key_R);
  QTest::keyClick(form.get(), Qt::Key_C);
  EXPECT_EQ(form->game().state().Pot, pot);
  EXPECT_EQ(form->game().state().Street, Street::HandOver);
}

TEST_F(TheWindow, ButtonsTellTheirKeysAndComeInPlayingOrder) {
  Open();
  const char keys[] = {'D', 'C', 'R', 'F'};
  for (int b = 0; b < kButtonCount; ++b) {
    QPushButton* button = form->button(static_cast<Button>(b));
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("(%1)").arg(QChar(keys[b]))))
        << button->toolTip().toStdString();
    if (b + 1 < kButtonCount) {
      EXPECT_EQ(button->nextInFocusChain(), form->button(static_cast<Button>(b + 1)));
    }
  }
}

TEST_F(TheWindow, ScreenReadersHearCountsTextsAndButtonStates) {
  Open();
  QAccessibleInterface* pot = QAccessible::queryAccessibleInterface(form->label(Label::Pot));
  ASSERT_NE(pot, nullptr);
  EXPECT_EQ(pot->text(QAccessible::Name), "3");
  EXPECT_EQ(pot->text(QAccessible::Description), "Pot");
  QAccessibleInterface* chips =
      QAccessible::queryAccessibleInterface(form->label(Label::RobotChips));
  EXPECT_EQ(chips->text(QAccessible::Name), "1198");
  EXPECT_EQ(chips->text(QAccessible::Description), "Robot's chips");
  QAccessibleInterface* status =
      QAccessible::queryAccessibleInterface(form->label(Label::ExpertStatus));
  EXPECT_EQ(status->text(QAccessible::Name), "small blind");
  EXPECT_EQ(status->text(QAccessible::Description), "Expert's status");

  QAccessibleInterface* deal = QAccessible::queryAccessibleInterface(form->button(Button::Deal));
  EXPECT_EQ(deal->text(QAccessible::Name), "Deal");
  EXPECT_TRUE(deal->state().disabled);
  QAccessibleInterface* call =
      QAccessible::queryAccessibleInterface(form->button(Button::CheckOrCall));
  EXPECT_EQ(call->text(QAccessible::Name), "Call");
  EXPECT_FALSE(call->state().disabled);
}

TEST_F(TheWindow, OptionsTogglesThePanelAndEscapeClosesIt) {
  Open();
  QAction* options = form->menuCommand(1);
  options->trigger();
  EXPECT_TRUE(form->panel()->isVisible());
  // Not modal: the table's buttons stay usable below it.
  QTest::mouseClick(form->button(Button::Fold), Qt::LeftButton);
  EXPECT_TRUE(form->button(Button::Deal)->isEnabled());
  options->trigger();
  EXPECT_FALSE(form->panel()->isVisible());
  options->trigger();
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->panel()->isVisible());
  options->trigger();
  QTest::mouseClick(form->panel()->CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(form->panel()->isVisible());
}

TEST_F(TheWindow, FailedSettingsWriteShowsTheErrorBoxAndEndsTheHandler) {
  Open();
  // A folder where the file should be: every write of the file fails.
  QFile::remove(config.SettingsPath());
  ASSERT_TRUE(QDir().mkpath(config.SettingsPath()));
  answers.ThenClick(QMessageBox::Ok);
  QTest::mouseClick(form->panel()->CardBacks()->Item(1), Qt::LeftButton);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(answers.seen[0].text.contains("omaha.ini")) << answers.seen[0].text.toStdString();
  EXPECT_TRUE(form->isVisible()) << "the window carries on";
}

TEST_F(TheWindow, BoxesShowTheirTextsAsTyped) {
  Open();
  form->panel()->MoneyField()->setText("<img src=\"x.png\">");
  answers.ThenClick(QMessageBox::Yes);
  answers.ThenClick(QMessageBox::Ok);
  form->menuCommand(0)->trigger();  // "New game" with a text that is no amount
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[1].icon, QMessageBox::Critical);
  EXPECT_TRUE(answers.seen[1].text.contains("<img")) << answers.seen[1].text.toStdString();
  EXPECT_EQ(answers.seen[1].format, Qt::PlainText);
  EXPECT_EQ(form->label(Label::PlayerChips)->text(), "1200") << "no new game was started";
}

TEST(StartUp, UnwritableSettingsEndTheProgramWithoutAWindow) {
  ConfigHome config;
  ASSERT_TRUE(QDir().mkpath(config.SettingsPath()));
  ModalAnswers answers;
  answers.ThenClick(QMessageBox::Ok);
  std::ostringstream errors;
  std::unique_ptr<TableWindow> form = CreateTableWindow(errors, [] { return kFixedSeed; });
  EXPECT_EQ(form, nullptr);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(answers.seen[0].text.contains("omaha.ini"));
  EXPECT_NE(errors.str().find("omaha.ini"), std::string::npos) << errors.str();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_EQ(qobject_cast<TableWindow*>(top), nullptr) << "a half-made window was left";
  }
}

}  // namespace
}  // namespace flopwright::testing
