// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace flopwright {

namespace {
// What a title bar holds beside its title: the menu button, the close button and margins.
constexpr int kTitleBarRoom = 120;
}  // namespace

QMessageBox::StandardButton ShowPlainBox(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  // A box sized by its text alone can be narrower than its title, which the title bar then
  // cuts ("Game o…"): it is made wide enough for the title and the frame's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int title_width =
        QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    grid->addItem(new QSpacerItem(title_width + kTitleBarRoom, 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  const int answer = box.exec();
  return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace flopwright
