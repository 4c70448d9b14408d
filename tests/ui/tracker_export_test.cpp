// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's exports for poker trackers: "Export for trackers…" and the folder
// that a tracker watches, written as each hand ends.
#include "game/history/tracker_export.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/history/history_window.h"

namespace flopwright::testing {
namespace {

using ForTrackers = TableWindowTest;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays on by Check/Call, dealing when a hand is over, until `hands` more hands are
// exported (or the game is over).
void PlayHands(TableWindow& form, std::size_t hands) {
  const std::size_t want = form.trackerExport().hands().size() + hands;
  for (int click = 0; click < 400 && form.trackerExport().hands().size() < want; ++click) {
    QPushButton* stay = form.button(Button::CheckOrCall);
    QPushButton* deal = form.button(Button::Deal);
    if (stay->isEnabled()) {
      QTest::mouseClick(stay, Qt::LeftButton);
    } else if (deal->isEnabled()) {
      QTest::mouseClick(deal, Qt::LeftButton);
    } else {
      return;
    }
  }
}

TEST_F(ForTrackers, ExportWritesTheRunsHandsInEitherFormatButNeverOverTheSettings) {
  Open();
  PlayHands(*form, 4);
  ASSERT_GE(form->trackerExport().hands().size(), 4u);
  HistoryWindow* history = form->historyWindow();
  QTemporaryDir dir;
  const std::string hands_text = play::TrackerTextOf(form->trackerExport().hands());
  for (const QString& name : {QStringLiteral("hands.txt"), QStringLiteral("hands.ohh")}) {
    const QString path = dir.filePath(name);
    history->SetExportChooser([&](QWidget*, const QString&) { return path; });
    answers.ThenClick(QMessageBox::Ok);
    QTest::mouseClick(history->ExportButton(), Qt::LeftButton);
    const std::string want = name.endsWith(QStringLiteral(".ohh"))
                                 ? play::OpenHandHistoryOf(form->trackerExport().hands())
                                 : hands_text;
    EXPECT_EQ(ReadAll(path).toStdString(), want) << name.toStdString();
    ASSERT_FALSE(answers.seen.empty());
    EXPECT_TRUE(answers.seen.back().text.contains(QStringLiteral("hands written for trackers")))
        << answers.seen.back().text.toStdString();
  }
  EXPECT_TRUE(hands_text.starts_with("PokerStars Hand #"));

  // Onto the settings file: refused in an error box, the file as it was.
  const QByteArray settings = ReadAll(config.SettingsPath());
  history->SetExportChooser([&](QWidget*, const QString&) { return config.SettingsPath(); });
  answers.ThenClick(QMessageBox::Ok);
  QTest::mouseClick(history->ExportButton(), Qt::LeftButton);
  ASSERT_FALSE(answers.seen.empty());
  EXPECT_EQ(answers.seen.back().icon, QMessageBox::Critical);
  EXPECT_TRUE(answers.seen.back().text.contains(QStringLiteral("settings file")))
      << answers.seen.back().text.toStdString();
  EXPECT_EQ(ReadAll(config.SettingsPath()), settings);
}

TEST_F(ForTrackers, TheFolderGetsEachHandAsItEndsOnceTurnedOnAndTheChoiceIsKept) {
  Open();
  const QString folder = QString::fromStdString(HandHistoryFolder::DefaultFolder());
  HistoryWindow* history = form->historyWindow();
  EXPECT_FALSE(history->TrackerFolderBox()->isChecked()) << "off by default";
  PlayHands(*form, 1);
  EXPECT_FALSE(QDir(folder).exists()) << "nothing is written while it is off";

  QTest::mouseClick(history->TrackerFolderBox(), Qt::LeftButton);
  EXPECT_EQ(config.Read("View", "trackers"), 1);
  const std::size_t before = form->trackerExport().hands().size();
  PlayHands(*form, 3);
  const auto& hands = form->trackerExport().hands();
  ASSERT_EQ(hands.size(), before + 3);
  const QStringList files = QDir(folder).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1) << "one file for the game";
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("flopwright-")) &&
              files[0].endsWith(QStringLiteral(".txt")))
      << files[0].toStdString();
  std::string want;
  for (std::size_t i = before; i < hands.size(); ++i) want += play::TrackerText(hands[i]) + "\n";
  EXPECT_EQ(ReadAll(QDir(folder).filePath(files[0])).toStdString(), want);

  // Turned off again: kept so, and the file stays as it was.
  QTest::mouseClick(history->TrackerFolderBox(), Qt::LeftButton);
  EXPECT_EQ(config.Read("View", "trackers"), 0);
  PlayHands(*form, 1);
  EXPECT_EQ(ReadAll(QDir(folder).filePath(files[0])).toStdString(), want);
}

}  // namespace
}  // namespace flopwright::testing
