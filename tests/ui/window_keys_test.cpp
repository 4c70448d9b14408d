// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys ([View], [Speech]) read and written by their one table, and the
// View menu built from its table: without a window for the keys, with one for the menu.
#include "ui/settings/window_keys.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/view_options.h"
#include "ui/settings/window_settings.h"
#include "ui/table/bets_layer.h"

namespace flopwright::testing {
namespace {

std::string SettingsPathOf(const ConfigHome& config) {
  return QFile::encodeName(config.SettingsPath()).toStdString();
}

// Start-up's one read, with a key of the game's that it reads and writes back.
void StartUpRead(WindowSettings& settings) {
  SettingsValue game_key[] = {{"Cash", "initial", 1200}};
  settings.ReadAndWriteBack(game_key);
}

// Each key alone in its section: a value in its range is taken, one outside it (or not a
// number) reads as its default; the other keys keep theirs.
TEST(WindowKeys, EachKeyTakesAValueInItsRangeAndItsDefaultOutsideIt) {
  const struct Case {
    WindowKey key;
    const char* value;
    int32_t read;
  } cases[] = {
      {WindowKey::Pace, "0", 0},          {WindowKey::Pace, "2", 2},
      {WindowKey::Pace, "3", 1},          {WindowKey::Pace, "-1", 1},
      {WindowKey::Bets, "0", 0},          {WindowKey::Bets, "2", 1},
      {WindowKey::History, "1", 1},       {WindowKey::History, "2", 0},
      {WindowKey::TrackerFolder, "1", 1}, {WindowKey::TrackerFolder, "-1", 0},
      {WindowKey::Verbosity, "2", 2},     {WindowKey::Verbosity, "3", 0},
      {WindowKey::Aloud, "1", 1},         {WindowKey::Aloud, "yes", 0},
      {WindowKey::Rate, "-5", -5},        {WindowKey::Rate, "5", 5},
      {WindowKey::Rate, "6", 0},          {WindowKey::Rate, "-6", 0},
  };
  for (const Case& c : cases) {
    const ConfigHome config;
    const WindowKeyInfo& info = InfoOf(c.key);
    config.WriteSettings(QByteArray("[") + QByteArray(info.section.data(), info.section.size()) +
                         "]\n" + QByteArray(info.name.data(), info.name.size()) + "=" + c.value +
                         "\n");
    SettingsFile file(SettingsPathOf(config));
    WindowSettings settings(file);
    StartUpRead(settings);
    for (const WindowKeyInfo& other : kWindowKeys) {
      EXPECT_EQ(settings.Value(other.key), other.key == c.key ? c.read : other.fallback)
          << info.name << "=" << c.value << ", " << other.name;
    }
  }
}

// Each key written alone, with the file's other bytes kept, and read back at the next start;
// start-up's read never adds them to a file.
TEST(WindowKeys, EachKeyIsWrittenOnlyWhenChangedAndReadBack) {
  for (const WindowKeyInfo& info : kWindowKeys) {
    const ConfigHome config;
    config.WriteSettings("[Cash]\ninitial=900\n");
    SettingsFile file(SettingsPathOf(config));
    WindowSettings settings(file);
    StartUpRead(settings);
    const std::string section(info.section);
    const std::string name(info.name);
    EXPECT_EQ(config.Read(section.c_str(), name.c_str()), -99999) << name << " written at start";
    const int32_t value = info.fallback == info.highest ? info.lowest : info.highest;
    settings.Write(info.key, value);
    EXPECT_EQ(settings.Value(info.key), value) << name;
    EXPECT_EQ(config.Read(section.c_str(), name.c_str()), value) << name;
    EXPECT_EQ(config.Read("Cash", "initial"), 900) << name;
    WindowSettings again(file);
    StartUpRead(again);
    EXPECT_EQ(again.Value(info.key), value) << name;
  }
}

TEST(WindowKeys, TheSpeechKeysAreWrittenTogether) {
  const ConfigHome config;
  SettingsFile file(SettingsPathOf(config));
  WindowSettings settings(file);
  settings.WriteSpeech({play::Verbosity::Short, true, -2});
  EXPECT_EQ(config.Read("Speech", "verbosity"), 1);
  EXPECT_EQ(config.Read("Speech", "aloud"), 1);
  EXPECT_EQ(config.Read("Speech", "rate"), -2);
  EXPECT_EQ(config.Read("View", "pace"), -99999) << "no other key written";
  EXPECT_EQ(settings.speech().verbosity, play::Verbosity::Short);
  EXPECT_TRUE(settings.speech().aloud);
  EXPECT_EQ(settings.speech().rate, -2);
}

using ViewMenu = TableWindowTest;

// The menu holds the table's items in its order, with their names and keys; each kept item
// chosen writes its key, the others write nothing.
TEST_F(ViewMenu, EveryItemOfItsTableInOrderAndTheKeptOnesWriteTheirKey) {
  Open();
  auto* view = form->menuBar()->findChild<QMenu*>(QStringLiteral("View"));
  ASSERT_NE(view, nullptr);
  std::vector<QAction*> items;
  for (QAction* action : view->actions())
    if (!action->isSeparator()) items.push_back(action);
  ASSERT_EQ(items.size(), kViewOptionCount);
  for (size_t i = 0; i < kViewOptionCount; ++i) {
    const ViewOptionInfo& info = kViewOptions[i];
    QAction* action = items[i];
    EXPECT_EQ(action, form->viewCommand(info.option));
    EXPECT_EQ(action->objectName().toStdString(), info.object_name);
    EXPECT_EQ(action->text(), QString::fromUtf8(info.text));
    EXPECT_EQ(action->shortcut(), info.key ? SequenceOf(*info.key) : QKeySequence())
        << info.object_name;
    EXPECT_TRUE(action->isCheckable());
    if (!info.kept_in) {
      EXPECT_EQ(action->isChecked(), info.on) << info.object_name;
    }
  }
  // Slow pace, the bets on (the fixture shows none), then each hint turned on: only the kept
  // ones reach the file.
  form->viewCommand(ViewOption::Slow)->trigger();
  form->viewCommand(ViewOption::Bets)->trigger();
  EXPECT_EQ(config.Read("View", "pace"), static_cast<int32_t>(Pace::Slow));
  EXPECT_EQ(config.Read("View", "bets"), 1);
  EXPECT_TRUE(form->viewCommand(ViewOption::Slow)->isChecked());
  EXPECT_FALSE(form->viewCommand(ViewOption::Normal)->isChecked());
  EXPECT_TRUE(form->betsLayer()->BetsShown());
  const QByteArray before = [&] {
    QFile file(config.SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  form->viewCommand(ViewOption::PickOut)->trigger();
  form->viewCommand(ViewOption::Chance)->trigger();
  form->viewCommand(ViewOption::NameHand)->trigger();
  QFile file(config.SettingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before) << "a hint is kept in no file";
}

}  // namespace
}  // namespace flopwright::testing
