// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the table window, then the message loop until it closes.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "build_info.h"
#include "settings_file.h"
#include "start_up.h"
#include "table_canvas.h"
#include "table_pictures.h"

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

}  // namespace

int main(int argc, char** argv) {
  flopwright::IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // The settings file lives under the application's name, with no organisation.
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  QApplication::setApplicationVersion(QString::fromLatin1(flopwright::kVersion));
  // The launcher entry and the installed icon carry the reverse-DNS id.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(flopwright::kApplicationId));

  std::unique_ptr<flopwright::TableWindow> form = flopwright::CreateTableWindow(std::cerr);
  if (!form) return 1;
  new AfterFirstPaint(form->canvas());
  form->show();
  return QApplication::exec();
}
