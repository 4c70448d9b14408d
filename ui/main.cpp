// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the table window, then the message loop until it closes.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "build_info.h"
#include "settings/settings_file.h"
#include "ui/command_line.h"
#include "ui/start_up.h"
#include "ui/table_canvas.h"
#include "ui/table_pictures.h"
#include "ui/termination_signals.h"

namespace {

// Work that need not stand before the table's first frame, done once the first paint of
// the table is on its way to the screen. Finding the icon means reading the icon themes'
// indexes and loading the image plugins: milliseconds.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(QWidget* table) : QObject(table) { table->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so it runs after the paint has been flushed to the window.
      QMetaObject::invokeMethod(
          this,
          [this] {
            QApplication::setWindowIcon(
                flopwright::ApplicationIcon(QString::fromLatin1(flopwright::kApplicationId)));
#ifdef __GLIBC__
            // Start-up's passing allocations (font configuration, the icon themes'
            // indexes) leave free pages all through the heap; give them back while idle.
            malloc_trim(0);
#endif
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

constexpr const char* kNoDisplay =
    "flopwright: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// Qt ends a program whose platform cannot be opened (a display that is gone, a plugin that
// does not load) with a fatal message and abort(), which leaves a core dump. During the
// making of the application that is a start-up that failed: said so, and exit status 1.
QtMessageHandler qt_handler = nullptr;
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    qt_handler(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n%s", text.toLocal8Bit().constData(), kNoDisplay);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt is started, so that --help works without a display and a mistyped
  // option opens no window and touches no file.
  const flopwright::CommandLine command_line = flopwright::ReadCommandLine(argc, argv);
  switch (command_line.outcome) {
    case flopwright::CommandLine::Outcome::Help:
      std::fputs(flopwright::HelpText().c_str(), stdout);
      return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
    case flopwright::CommandLine::Outcome::Version:
      std::fputs(flopwright::VersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
    case flopwright::CommandLine::Outcome::Refused:
      std::fprintf(stderr, "flopwright: %s\nTry 'flopwright --help' for the options.\n",
                   command_line.problem.c_str());
      return 2;
    case flopwright::CommandLine::Outcome::Run:
      break;
  }
  flopwright::IgnoreFileSizeSignal();
  // Qt's default on Linux is xcb, which needs DISPLAY; with neither display named and no
  // platform chosen, nothing can be shown.
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") &&
      !command_line.platform_chosen) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  qt_handler = qInstallMessageHandler(EndWithoutDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(qt_handler);
  // The settings file lives under the application's name, with no organisation.
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  QApplication::setApplicationVersion(QString::fromLatin1(flopwright::kVersion));
  // The launcher entry and the installed icon carry the reverse-DNS id.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(flopwright::kApplicationId));

  // A logout or a kill ends the game as closing its window does: the window goes after the
  // loop, and writes what it holds.
  const flopwright::TerminationSignals termination([](int) { QApplication::quit(); });
  std::unique_ptr<flopwright::TableWindow> form = flopwright::CreateTableWindow(std::cerr);
  if (!form) return 1;
  new AfterFirstPaint(form->canvas());
  form->show();
  return QApplication::exec();
}
