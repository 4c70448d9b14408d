// SPDX-License-Identifier: GPL-3.0-or-later
// The history window beside the table, the costs on the Check/Call and Raise tooltips,
// and what the table tells screen readers about its cards.
#include "history_window.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <functional>

#include "action.h"
#include "card_text.h"
#include "game.h"
#include "recording_view.h"
#include "table_canvas.h"
#include "ui_test_support.h"

namespace flopwright::testing {
namespace {

using TheHistory = TableWindowTest;

// The lines the view shows, each ended by a line end as in a saved file.
QString Shown(const HistoryWindow* window) {
  const QAbstractItemModel* model = window->TextView()->model();
  QString text;
  for (int row = 0; row < model->rowCount(); ++row)
    text += model->index(row, 0).data().toString() + QLatin1Char('\n');
  return text;
}

QString HistoryText(const TableWindow& form) {
  return QString::fromStdString(form.history().Text());
}

// Plays on by Check/Call, dealing when a hand is over, for `clicks` clicks.
void PlayOn(TableWindow& form, int clicks) {
  for (int i = 0; i < clicks; ++i) {
    QPushButton* stay = form.button(Button::btnstay);
    QPushButton* deal = form.button(Button::btnnew);
    if (stay->isEnabled()) {
      QTest::mouseClick(stay, Qt::LeftButton);
    } else if (deal->isEnabled()) {
      QTest::mouseClick(deal, Qt::LeftButton);
    } else {
      return;  // the game is over
    }
  }
}

TEST_F(TheHistory, OpensBesideTheTableByItsCommandOrItsKey) {
  Open();
  QAction* command = form->menuCommand(3);
  EXPECT_EQ(command->objectName(), "History");
  EXPECT_EQ(command->text(), "&History");
  EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_H));

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_H);
  HistoryWindow* history = form->historyWindow();
  ASSERT_TRUE(history->isVisible()) << "H opens the history";
  EXPECT_TRUE(history->isWindow());
  EXPECT_EQ(history->windowModality(), Qt::NonModal);
  // It holds the game so far: the first hand has been dealt at start-up.
  EXPECT_EQ(Shown(history), HistoryText(*form));
  EXPECT_TRUE(Shown(history).contains(QStringLiteral("Hand 1")));

  // Not modal: the table plays on while it is open.
  history->close();
  command->trigger();
  EXPECT_TRUE(history->isVisible());
  QTest::mouseClick(form->button(Button::btnpass), Qt::LeftButton);
  EXPECT_TRUE(form->button(Button::btnnew)->isEnabled());
  EXPECT_TRUE(Shown(history).contains(QStringLiteral("You       fold")));
}

// A plain top-level QWidget is told to screen readers as a filler inside the application;
// the history has to be a window of its own there, as the table is.
TEST_F(TheHistory, ScreenReadersSeeItAsAWindow) {
  Open();
  form->ShowHistory();
  QAccessibleInterface* history = QAccessible::queryAccessibleInterface(form->historyWindow());
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->role(), QAccessible::Window);
  EXPECT_EQ(history->text(QAccessible::Name), "History");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Window);
  QAccessibleInterface* view =
      QAccessible::queryAccessibleInterface(form->historyWindow()->TextView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent()->object(), form->historyWindow()) << "its widgets stay its children";
}

TEST_F(TheHistory, FollowsThePlayAndKeepsItsPlaceWhenScrolledBack) {
  Open();
  form->ShowHistory();
  HistoryWindow* history = form->historyWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
  QScrollBar* bar = history->TextView()->verticalScrollBar();

  PlayOn(*form, 12);
  ASSERT_GT(bar->maximum(), 0) << "a few hands fill more than the window";
  EXPECT_EQ(bar->value(), bar->maximum()) << "at the bottom, it follows the newest line";
  EXPECT_EQ(Shown(history), HistoryText(*form));

  bar->setValue(0);
  const int maximum = bar->maximum();
  PlayOn(*form, 6);
  EXPECT_GT(bar->maximum(), maximum);
  EXPECT_EQ(bar->value(), 0) << "scrolled back, it keeps its place";

  bar->setValue(bar->maximum());
  PlayOn(*form, 6);
  EXPECT_EQ(bar->value(), bar->maximum()) << "back at the bottom, it follows again";
  EXPECT_EQ(Shown(history), HistoryText(*form));
}

TEST_F(TheHistory, SaveWritesTheWholeHistoryAsUtf8) {
  Open();
  PlayOn(*form, 10);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("my history.txt"));
  HistoryWindow* history = form->historyWindow();
  QString suggested;
  history->SetFileChooser([&](QWidget*, const QString& offered) {
    suggested = offered;
    return path;
  });
  QTest::mouseClick(history->SaveButton(), Qt::LeftButton);
  EXPECT_TRUE(suggested.endsWith(QStringLiteral(".txt")));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  EXPECT_EQ(saved.toStdString(), form->history().Text());
  EXPECT_TRUE(saved.contains("\xE2\x99")) << "the suit signs in UTF-8";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"my history.txt"});

  // Cancelling the chooser writes nothing.
  file.close();
  ASSERT_TRUE(QFile::remove(path));
  history->SetFileChooser([](QWidget*, const QString&) { return QString(); });
  QTest::mouseClick(history->SaveButton(), Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TheHistory, AFailedSaveNamesTheFileAndTouchesNothing) {
  Open();
  QTemporaryDir dir;
  // A folder stands where the file should go, another path lies in a missing folder, and
  // a FIFO (as a device would) must stay what it is rather than be replaced by a file.
  const QString blocked = dir.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
  const QString missing = dir.filePath(QStringLiteral("no such folder/history.txt"));
  const QString fifo = dir.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  HistoryWindow* history = form->historyWindow();
  const QStringList paths = {blocked, missing, fifo};
  for (const QString& path : paths) {
    answers.ThenClick(QMessageBox::Ok);
    history->SetFileChooser([&](QWidget*, const QString&) { return path; });
    QTest::mouseClick(history->SaveButton(), Qt::LeftButton);
  }
  ASSERT_EQ(answers.seen.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(answers.seen[i].icon, QMessageBox::Critical);
    EXPECT_TRUE(answers.seen[i].text.contains(paths[static_cast<qsizetype>(i)]))
        << answers.seen[i].text.toStdString();
  }
  EXPECT_TRUE(answers.seen[2].text.contains(QStringLiteral("not a regular file")))
      << answers.seen[2].text.toStdString();
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO is still a FIFO";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList{"pipe", "taken"}));
  EXPECT_EQ(QDir(blocked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"inside"});
}

// The events of `hands` hands of a seeded game played by Check/Call, in order.
std::vector<play::Event> PlayedEvents(int hands) {
  struct Recorder : play::PlayListener {
    std::vector<play::Event> events;
    void Tell(const play::Event& event) override { events.push_back(event); }
  } recorder;
  RecordingView view;
  Game game(view, view);
  game.SetPlayListener(&recorder);
  Perform(game, {Control::StartUp, kFixedSeed});
  for (int dealt = 1; dealt < hands || view.ButtonOf(Button::btnstay).enabled;) {
    view.ClearLog();
    if (view.ButtonOf(Button::btnstay).enabled) {
      Perform(game, {Control::CheckOrCall});
    } else if (view.ButtonOf(Button::btnnew).enabled) {
      Perform(game, {Control::Deal});
      ++dealt;
    } else {
      break;  // the game is over
    }
  }
  return recorder.events;
}

// Tells `history` the recorded game and then its hands again until it has heard `hands`.
void TellHands(play::HistoryText& history, const std::vector<play::Event>& events, int hands) {
  int told = 0;
  for (bool first = true; told < hands; first = false) {
    for (const play::Event& event : events) {
      if (!first && std::holds_alternative<play::GameStarted>(event)) continue;
      if (std::holds_alternative<play::HandStarted>(event) && told++ == hands) return;
      history.Tell(event);
    }
  }
}

// Runs `body` in a child process whose files cannot grow past `limit` bytes: a write past
// it fails (EFBIG, with SIGXFSZ ignored) as one on a full disk fails with ENOSPC. Returns
// what the body returned.
std::string WithFileSizeLimit(rlim_t limit, const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    std::string result = ::setrlimit(RLIMIT_FSIZE, &small) == 0 ? body() : "no limit";
    if (result.empty()) result = "(success)";
    const ssize_t written = ::write(out[1], result.data(), result.size());
    ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  ::close(out[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
  return result;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A disk that fills up while the history is written: the save fails, says why, and the
// file keeps what it held (or is not made), with no part-written file left beside it.
// The short history fits in the file's write buffer whole, so that only the flush at the
// end can fail.
TEST(HistorySave, AFullDiskLeavesTheOldFileAndSaysSo) {
  const std::vector<play::Event> events = PlayedEvents(40);
  struct Case {
    const char* name;
    int hands;
    rlim_t limit;
    bool existed;
  };
  const Case cases[] = {
      {"short, over an old file", 3, 1024, true},
      {"short, a new file", 3, 1024, false},
      {"long, failing after some pieces", 400, 150 * 1024, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play::HistoryText history;
    TellHands(history, events, c.hands);
    const std::string text = history.Text();
    ASSERT_GT(text.size(), c.limit * 2) << "the limit cuts the text";
    if (c.hands < 10) {
      ASSERT_LT(text.size(), 16u * 1024) << "the short one fits the write buffer";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    const QByteArray old = "the player's own file\n";
    if (c.existed) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    const std::string error =
        WithFileSizeLimit(c.limit, [&] { return SaveHistoryText(history, path).toStdString(); });
    EXPECT_NE(error, "(success)") << "the failure is reported";
    EXPECT_NE(error, "the child failed");
    EXPECT_EQ(Contents(path), c.existed ? old : QByteArray("(none)"))
        << Contents(path).size() << " bytes";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              c.existed ? QStringList{"history.txt"} : QStringList{});

    // With room enough the same save writes the whole text.
    EXPECT_EQ(WithFileSizeLimit(RLIM_INFINITY,
                                [&] { return SaveHistoryText(history, path).toStdString(); }),
              "(success)");
    EXPECT_EQ(Contents(path).toStdString(), text);
  }
}

// Screen readers hear of each new line as a row added to the list; each new line must come
// as one row holding the whole line, which is also the row's accessible name. (Offscreen
// there is no accessibility bridge to watch the events themselves.)
TEST_F(TheHistory, EachNewLineReachesTheViewAsOneWholeRow) {
  Open();
  form->ShowHistory();
  HistoryWindow* history = form->historyWindow();
  const QAbstractItemModel* model = history->TextView()->model();
  const int before = model->rowCount();
  std::vector<std::pair<int, int>> inserted;
  QObject::connect(
      model, &QAbstractItemModel::rowsInserted, model,
      [&](const QModelIndex&, int first, int last) { inserted.emplace_back(first, last); });
  QTest::mouseClick(form->button(Button::btnpass), Qt::LeftButton);
  ASSERT_FALSE(inserted.empty());
  const play::HistoryText::Lines lines = form->history().lines();
  ASSERT_EQ(static_cast<size_t>(model->rowCount()), lines.size());
  int next = before;
  for (const auto& [first, last] : inserted) {
    EXPECT_EQ(first, next);
    EXPECT_EQ(last, first) << "one line, one row";
    next = last + 1;
  }
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(history->TextView());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Hand history");
  EXPECT_EQ(list->childCount(), model->rowCount());
  for (int row = before; row < model->rowCount(); ++row) {
    const QString line = QString::fromUtf8(lines[static_cast<size_t>(row)].text.data(),
                                           static_cast<qsizetype>(lines[row].text.size()));
    EXPECT_EQ(model->index(row, 0).data().toString(), line);
    QAccessibleInterface* item = list->child(row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), line);
  }
}

TEST_F(TheHistory, CheckAndRaiseTooltipsTellTheCost) {
  Open();
  QPushButton* stay = form->button(Button::btnstay);
  QPushButton* bet = form->button(Button::btnbet);
  // The first hand: Robot's big blind waits for an answer of the small bet (2); the
  // human's raise before the flop is the small bet twice.
  EXPECT_EQ(stay->text(), "Call");
  EXPECT_EQ(stay->toolTip(), "Call 2 chips (C)");
  EXPECT_EQ(bet->toolTip(), "Raise 4 chips (R)");
  // The accessible descriptions stay the buttons' own: other programs read them.
  EXPECT_EQ(stay->accessibleDescription(), "Check, or call a raise (C)");
  EXPECT_EQ(bet->accessibleDescription(), "Raise (R)");

  const int32_t before = form->game().state().Chips[Player];
  QTest::mouseClick(stay, Qt::LeftButton);
  EXPECT_EQ(form->game().state().Chips[Player], before - 2) << "the call cost what it said";
  EXPECT_EQ(stay->text(), "Check") << "captions stay as they are";
  if (stay->isEnabled() && form->game().CallCost() == 0) {
    EXPECT_EQ(stay->toolTip(), "Check: nothing to pay (C)");
  }
  QTest::mouseClick(form->button(Button::btnpass), Qt::LeftButton);
  EXPECT_EQ(stay->toolTip(), "Check, or call a raise (C)") << "no hand in play";
  EXPECT_EQ(bet->toolTip(), "Raise (R)");
  EXPECT_EQ(stay->accessibleDescription(), "Check, or call a raise (C)");
}

QString Spoken(const std::array<Card, 4>& cards) {
  QStringList names;
  for (const Card& c : cards) names << QString::fromStdString(SpokenCard(c));
  return names.join(QStringLiteral(", "));
}

TEST_F(TheHistory, TheTableTellsItsCardsToScreenReaders) {
  Open();
  QCoreApplication::processEvents();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->canvas());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), "Table");
  const TableState& s = form->game().state();
  QString told = table->text(QAccessible::Description);
  EXPECT_TRUE(told.startsWith(QStringLiteral("Your cards: ") + Spoken(s.HoleCards[Player]) +
                              QStringLiteral(". No community cards.")))
      << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("Freak: 4 cards face down."))) << told.toStdString();

  // Called down to the end: the board by street and the hands turned up.
  for (int i = 0; i < 20 && form->button(Button::btnstay)->isEnabled(); ++i)
    QTest::mouseClick(form->button(Button::btnstay), Qt::LeftButton);
  ASSERT_EQ(s.Street, Streets::HandOver);
  QCoreApplication::processEvents();
  told = table->text(QAccessible::Description);
  QStringList board;
  for (const Card& c : s.Board) board << QString::fromStdString(SpokenCard(c));
  EXPECT_TRUE(told.contains(QStringLiteral("Flop: %1, %2, %3; turn: %4; river: %5.")
                                .arg(board[0], board[1], board[2], board[3], board[4])))
      << told.toStdString();
  for (Seat seat : kComputerSeats) {
    const QString name = QString::fromLatin1(kSeatNames[seat].name.data());
    if (s.Folded[seat] == 0 && s.Chips[seat] > 0) {
      EXPECT_TRUE(told.contains(name + QStringLiteral(" shows ") + Spoken(s.HoleCards[seat])))
          << told.toStdString();
    } else {
      EXPECT_TRUE(told.contains(name + QStringLiteral(": no cards."))) << told.toStdString();
    }
  }
  EXPECT_EQ(told, form->canvas()->CardsText());
}

}  // namespace
}  // namespace flopwright::testing
