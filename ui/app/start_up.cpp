// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/start_up.h"

#include <exception>

#include "ui/text/message_box.h"

namespace flopwright {

std::unique_ptr<TableWindow> CreateTableWindow(std::ostream& errors, TableWindow::Clock clock) {
  std::unique_ptr<TableWindow> form;
  try {
    form = std::make_unique<TableWindow>(std::move(clock));
  } catch (const std::exception& error) {
    // The reason goes to the terminal first, so it is there even while the box waits.
    errors << "flopwright: cannot start: " << error.what() << std::endl;
    ShowPlainBox(nullptr, QMessageBox::Critical, kApplicationTitle,
                 QString::fromUtf8(error.what()));
    return nullptr;
  }
  return form;
}

}  // namespace flopwright
