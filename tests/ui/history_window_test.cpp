// SPDX-License-Identifier: GPL-3.0-or-later
// The history window beside the table, the costs on the Check/Call and Raise tooltips,
// and what the table tells screen readers about its cards.
#include "ui/history_window.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <functional>

#include "ui/history_dock.h"

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime, whose allocator the heap is then.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "game/action.h"
#include "game/card_text.h"
#include "game/game.h"
#include "tests/ui/ui_test_support.h"
#include "tools/recording/recording_view.h"
#include "ui/table_canvas.h"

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

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Plays on by Check/Call, dealing when a hand is over, for `clicks` clicks.
void PlayOn(TableWindow& form, int clicks) {
  for (int i = 0; i < clicks; ++i) {
    QPushButton* stay = form.button(Button::CheckOrCall);
    QPushButton* deal = form.button(Button::Deal);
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
  // Docked in the table window, beside the table, which keeps its size.
  EXPECT_FALSE(history->isWindow());
  EXPECT_EQ(history->window(), form.get());
  EXPECT_FALSE(form->historyDock()->isFloating());
  EXPECT_EQ(form->canvas()->size(), QSize(kClientWidth, kClientHeight));
  EXPECT_FALSE(form->historyDock()->geometry().intersects(form->canvas()->geometry()));
  // It holds the game so far: the first hand has been dealt at start-up.
  EXPECT_EQ(Shown(history), HistoryText(*form));
  EXPECT_TRUE(Shown(history).contains(QStringLiteral("Hand 1")));

  // H and the command hide it and show it again.
  QTest::keyClick(form.get(), Qt::Key_H);
  EXPECT_FALSE(history->isVisible());
  EXPECT_EQ(form->size(), form->maximumSize());
  EXPECT_EQ(form->width(), kClientWidth) << "hidden, the window is the table's size again";
  command->trigger();
  EXPECT_TRUE(history->isVisible());
  // Not modal: the table plays on while it is open.
  QTest::mouseClick(form->button(Button::Fold), Qt::LeftButton);
  EXPECT_TRUE(form->button(Button::Deal)->isEnabled());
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
  // Narrower than the lines: the horizontal bar comes with the first long line and takes
  // room from the view, which must not make it stop following.
  form->historyDock()->setFloating(true);
  form->historyDock()->resize(300, form->historyDock()->height());
  QCoreApplication::processEvents();

  PlayOn(*form, 12);
  EXPECT_GT(history->TextView()->horizontalScrollBar()->maximum(), 0);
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

// Save… refuses what the settings writer refuses, by the file's mode bits (also for root,
// whom access() lets write anything) and by its identity for the game's own files; the
// file refused keeps its bytes and its mode, and a file replaced keeps its mode.
TEST_F(TheHistory, SaveRefusesReadOnlyFilesAndTheGamesOwnAndKeepsTheMode) {
  Open();
  PlayOn(*form, 4);
  QTemporaryDir dir;
  const QByteArray mine = "the player's own file\n";
  const auto make = [&](const QString& path, mode_t mode) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mine);
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  };
  const auto mode_of = [](const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : 07777u;
  };
  const QString read_only = dir.filePath(QStringLiteral("read-only.txt"));
  make(read_only, 0444);
  const QString kept = dir.filePath(QStringLiteral("kept.txt"));
  make(kept, 0640);

  // The settings file by other spellings and links, and the statistics file.
  config.WriteSettings("[Cash]\ninitial=900\n");
  const QString settings = config.SettingsPath();
  const QByteArray settings_bytes = Contents(settings);
  const QString folder = QFileInfo(settings).path();
  const QString symbolic = dir.filePath(QStringLiteral("link.ini"));
  ASSERT_TRUE(QFile::link(settings, symbolic));
  const QString hard = dir.filePath(QStringLiteral("hard.ini"));
  ASSERT_EQ(::link(QFile::encodeName(settings).constData(), QFile::encodeName(hard).constData()),
            0);
  const QByteArray statistics_bytes = Contents(config.StatisticsPath());
  const struct Refused {
    QString path;
    const char* why;
  } refused[] = {
      {read_only, "it is not writable"},
      {settings, "it is the game's settings file"},
      {folder + QStringLiteral("/./omaha.ini"), "it is the game's settings file"},
      {folder + QStringLiteral("//omaha.ini"), "it is the game's settings file"},
      {folder + QStringLiteral("/../flopwright/omaha.ini"), "it is the game's settings file"},
      {symbolic, "it is the game's settings file"},
      {hard, "it is the game's settings file"},
      {config.StatisticsPath(), "it is the game's statistics file"},
  };
  HistoryWindow* history = form->historyWindow();
  for (const Refused& r : refused) {
    answers.ThenClick(QMessageBox::Ok);
    history->SetFileChooser([&](QWidget*, const QString&) { return r.path; });
    QTest::mouseClick(history->SaveButton(), Qt::LeftButton);
  }
  ASSERT_EQ(answers.seen.size(), std::size(refused));
  for (size_t i = 0; i < std::size(refused); ++i) {
    const QString& text = answers.seen[i].text;
    EXPECT_EQ(answers.seen[i].icon, QMessageBox::Critical);
    EXPECT_TRUE(text.contains(refused[i].path) && text.contains(refused[i].why))
        << text.toStdString();
  }
  EXPECT_EQ(Contents(read_only), mine);
  EXPECT_EQ(mode_of(read_only), 0444u);
  EXPECT_EQ(Contents(settings), settings_bytes);
  EXPECT_EQ(Contents(config.StatisticsPath()), statistics_bytes);

  history->SetFileChooser([&](QWidget*, const QString&) { return kept; });
  QTest::mouseClick(history->SaveButton(), Qt::LeftButton);
  EXPECT_EQ(Contents(kept).toStdString(), form->history().Text());
  EXPECT_EQ(mode_of(kept), 0640u) << "the replaced file keeps its mode";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"hard.ini", "kept.txt", "link.ini", "read-only.txt"}));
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
  for (int dealt = 1; dealt < hands || view.ButtonOf(Button::CheckOrCall).enabled;) {
    view.ClearLog();
    if (view.ButtonOf(Button::CheckOrCall).enabled) {
      Perform(game, {Control::CheckOrCall});
    } else if (view.ButtonOf(Button::Deal).enabled) {
      Perform(game, {Control::Deal});
      ++dealt;
    } else {
      break;  // the game is over
    }
  }
  return recorder.events;
}

// Tells `history` the recorded game (its start only when `from_start`) and then its hands
// again until it has heard `hands`.
void TellHands(play::HistoryText& history, const std::vector<play::Event>& events, int hands,
               bool from_start = true) {
  int told = 0;
  for (bool first = from_start; told < hands; first = false) {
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

// The bytes the process holds on its heap now.
size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Opening the window late builds nothing line by line: no layout, no copy of the text, no
// reading of lines that do not show. What it allocates stays far below a byte a line,
// and it reads about a screenful of lines; so does a hand played with it open.
TEST(HistoryAtLength, OpensAfter100000HandsReadingOnlyWhatShows) {
  play::HistoryText history;
  TellHands(history, PlayedEvents(40), 100000);
  // The packer's thread done, so that its buffers come and go outside the heap measured.
  history.FinishPacking();
  const int lines = static_cast<int>(history.size());
  ASSERT_GT(lines, 100000 * 20);

  // What a window costs apart from its lines (its first paint, its backing store), to
  // take off the cost of the long one.
  size_t overhead = 0;
  {
    play::HistoryText short_history;
    TellHands(short_history, PlayedEvents(2), 2);
    const size_t before = HeapInUse();
    HistoryWindow window(short_history);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    overhead = HeapInUse() - std::min(HeapInUse(), before);
  }

  const size_t heap_before = HeapInUse();
  HistoryWindow window(history);
  history.SetLineAdded([&](const play::HistoryLine& line) { window.Append(line); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  const size_t heap_after = HeapInUse();
  HistoryListView* view = window.TextView();
  const int screenful = view->viewport()->height() / view->RowHeight() + 2;
  EXPECT_EQ(view->model()->rowCount(), lines);
  EXPECT_LT(window.Model()->LinesRead(), 4 * screenful) << "read only the lines in view";
  const size_t opened = heap_after - std::min(heap_after, heap_before);
  EXPECT_LT(opened, overhead + static_cast<size_t>(lines) / 8)
      << "opened with " << opened << " bytes, a short one with " << overhead;

  // It opens on the newest line, and follows it through the next hand.
  const auto shows = [view](int row) {
    const QRect line = view->visualRect(view->model()->index(row, 0));
    return line.top() >= 0 && line.bottom() < view->viewport()->height();
  };
  EXPECT_TRUE(shows(lines - 1)) << "the newest line shows";
  const qint64 read_before = window.Model()->LinesRead();
  TellHands(history, PlayedEvents(2), 1, false);
  QCoreApplication::processEvents();
  const int added = static_cast<int>(history.size()) - lines;
  ASSERT_GT(added, 10);
  EXPECT_EQ(view->model()->rowCount(), lines + added);
  EXPECT_LT(window.Model()->LinesRead() - read_before, 4 * screenful + added);
  EXPECT_TRUE(shows(lines + added - 1));
  history.SetLineAdded({});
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
  QTest::mouseClick(form->button(Button::Fold), Qt::LeftButton);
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

// Arrowing through the view moves its current row, the line a screen reader reads: the
// row's accessible name is the line; Ctrl+C copies it.
TEST_F(TheHistory, ArrowKeysGoLineByLine) {
  Open();
  PlayOn(*form, 4);
  form->ShowHistory();
  HistoryListView* view = form->historyWindow()->TextView();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  ASSERT_NE(list, nullptr);
  const play::HistoryText::Lines lines = form->history().lines();
  const auto line = [&](int row) {
    const std::string_view text = lines[static_cast<size_t>(row)].text;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  const int last = static_cast<int>(lines.size()) - 1;
  // The focus comes to the newest line while the view follows, and it follows on.
  QWidget* window = form->historyWindow();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  view->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(view->hasFocus());
  EXPECT_EQ(view->currentIndex().row(), last);
  EXPECT_TRUE(view->Following());
  struct Step {
    Qt::Key key;
    int row;
  };
  const int page = view->viewport()->height() / view->RowHeight() - 1;
  for (const Step& step :
       {Step{Qt::Key_Home, 0}, Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1},
        Step{Qt::Key_PageDown, 1 + page}, Step{Qt::Key_End, last}, Step{Qt::Key_Down, last}}) {
    QTest::keyClick(view, step.key);
    ASSERT_EQ(view->currentIndex().row(), step.row) << step.key;
    const QRect shown = view->visualRect(view->currentIndex());
    EXPECT_TRUE(shown.top() >= 0 && shown.bottom() < view->viewport()->height()) << step.key;
    QAccessibleInterface* item = list->child(step.row);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), line(step.row));
  }
  EXPECT_TRUE(view->Following()) << "at the newest line it follows again";
  QTest::keyClick(view, Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), line(last - 1) + QLatin1Char('\n'));
}

// The lines look as they always have: the human's on a pale blue ground behind the text,
// wins in green, hearts and diamonds in red; nothing of a line past its text.
TEST_F(TheHistory, PaintsYourLinesWinsAndCardsInTheirColours) {
  Open();
  // Play until a hand the human holds a red card in is won by someone.
  const auto red_card = [](const play::HistoryLine& l) {
    return std::any_of(l.cards.begin(), l.cards.end(),
                       [](const play::CardSpan& c) { return c.suit == 1 || c.suit == 2; });
  };
  int yours = -1;
  int win = -1;
  for (int i = 0; i < 40 && (yours < 0 || win < 0); ++i) {
    PlayOn(*form, 1);
    const play::HistoryText::Lines lines = form->history().lines();
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
      const play::HistoryLine l = lines[static_cast<size_t>(row)];
      if (yours < 0 && l.yours && red_card(l) && l.kind == play::LineKind::Entry) yours = row;
      if (win < 0 && l.winner) win = row;
    }
  }
  ASSERT_GE(yours, 0);
  ASSERT_GE(win, 0);
  form->ShowHistory();
  HistoryListView* view = form->historyWindow()->TextView();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->historyWindow()));
  const auto row_image = [&](int row) {
    view->scrollTo(view->model()->index(row, 0));
    QCoreApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    const qreal ratio = shot.devicePixelRatio();
    return shot.copy(QRect((rect.topLeft() * ratio), rect.size() * ratio));
  };
  const auto count = [](const QImage& image, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
  };
  const auto is = [](QRgb rgb) {
    return [rgb](QColor c) { return c.rgb() == (rgb | 0xFF000000); };
  };
  const auto reddish = [](QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; };
  const auto greenish = [](QColor c) {
    return c.green() > c.red() + 40 && c.green() > c.blue() + 20;
  };

  const QImage mine = row_image(yours);
  EXPECT_GT(count(mine, is(0xE3EEFF)), 0) << "the blue ground";
  EXPECT_GT(count(mine, reddish), 0) << "a red card";
  // Past the text the ground is the view's own.
  const QImage right = mine.copy(mine.width() * 9 / 10, 0, mine.width() / 10, mine.height());
  EXPECT_EQ(count(right, is(0xE3EEFF)), 0);
  EXPECT_GT(count(row_image(win), greenish), 0) << "a win in green";
  // A line that is neither shows no ground and no green.
  const QImage blank = row_image(0);
  EXPECT_EQ(count(blank, is(0xE3EEFF)), 0);
  EXPECT_EQ(count(blank, greenish), 0);
}

TEST_F(TheHistory, CheckAndRaiseTooltipsTellTheCost) {
  Open();
  QPushButton* stay = form->button(Button::CheckOrCall);
  QPushButton* bet = form->button(Button::Raise);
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
  QTest::mouseClick(form->button(Button::Fold), Qt::LeftButton);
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
  for (int i = 0; i < 20 && form->button(Button::CheckOrCall)->isEnabled(); ++i)
    QTest::mouseClick(form->button(Button::CheckOrCall), Qt::LeftButton);
  ASSERT_EQ(s.Street, Street::HandOver);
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
