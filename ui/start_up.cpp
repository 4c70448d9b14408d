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
    ShowPlainBox(nullptr, QMessageBox::Critical, kApplicationTitle,
                 QString::fromUtf8(error.what()));
    errors << "flopwright: cannot start: " << error.what() << '\n';
    return nullptr;
  }
  form->SetAboutBox(new TAboutBox(form.get()));
  return form;
}

}  // namespace flopwright
