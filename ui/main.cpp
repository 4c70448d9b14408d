// The program entry: the table window, then the message loop until it closes.
#include <QApplication>
#include <iostream>

#include "start_up.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The settings file lives under the application's name, with no organisation.
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));

  std::unique_ptr<flopwright::TForm1> form = flopwright::CreateTableWindow(std::cerr);
  if (!form) return 1;
  form->show();
  return QApplication::exec();
}
