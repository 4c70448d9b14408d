#include "start_up.h"

#include <exception>

#include "rules_window.h"
#include "message_box.h"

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
  // The rules window's font is fitted when it is first shown, not before the table's
  // first frame.
  form->SetRulesWindow(new RulesWindow(form.get(), RulesWindow::Fit::OnFirstShow));
  return form;
}

}  // namespace flopwright
