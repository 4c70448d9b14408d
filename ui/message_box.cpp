// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box.h"

namespace flopwright {

// Builds the box on the stack and blocks in exec(), which runs its own event loop, until the user
// answers.
QMessageBox::StandardButton ShowPlainBox(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, title, text, buttons, parent);
  // Set explicitly because Qt's default, AutoText, guesses the format from the text itself.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  const int answer = box.exec();
  return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace flopwright
