// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program: the table window, made whole or not at all.
#pragma once

#include <memory>
#include <ostream>

#include "ui/app/table_window.h"

namespace flopwright {

// Creates the table window, which deals the first hand, and its rules window (hidden).
// When start-up fails (the settings file cannot be written) the error box is shown, the
// reason goes to `errors`, and no window is returned.
std::unique_ptr<TableWindow> CreateTableWindow(std::ostream& errors,
                                               TableWindow::Clock clock = SecondsSinceEpoch);

}  // namespace flopwright
