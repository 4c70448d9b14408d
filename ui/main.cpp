// The program entry: the table window, then the message loop until it closes.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "start_up.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The settings file lives under the application's name, with no organisation.
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  // The launcher entry and the installed icon carry the reverse-DNS id.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.flopwright.Flopwright"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.flopwright.Flopwright")));

  std::unique_ptr<flopwright::TForm1> form = flopwright::CreateTableWindow(std::cerr);
  if (!form) return 1;
  form->show();
  return QApplication::exec();
}
