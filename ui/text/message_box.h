// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes whose texts are shown as typed: a text that looks like markup (an
// amount field may hold anything) is never rendered as rich text.
#pragma once

#include <QMessageBox>

namespace flopwright {

inline const QString kApplicationTitle = QStringLiteral("Flopwright");

QMessageBox::StandardButton ShowPlainBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton default_button = QMessageBox::Ok);

}  // namespace flopwright
