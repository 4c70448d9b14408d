#include "start_up.h"

#include <exception>

#include "about_box.h"
#include "message_box.h"

namespace flopwright {

std::unique_ptr<TForm1> CreateTableWindow(std::ostream& errors, TForm1::Clock clock) {
  std::unique_ptr<TForm1> form;
  try {
    form = std::make_unique<TForm1>(std::move(clock));
  } catch (const std::exception& error) {
    // The reason goes to the terminal first, so it is there even while the box waits.
    errors << "flopwright: cannot start: " << error.what() << std::endl;
    ShowPlainBox(nullptr, QMessageBox::Critical, kApplicationTitle,
                 QString::fromUtf8(error.what()));
    return nullptr;
  }
  // The rules window's font is fitted when it is first shown, not before the table's
  // first frame.
  form->SetAboutBox(new TAboutBox(form.get(), TAboutBox::Fit::OnFirstShow));
  return form;
}

}  // namespace flopwright
