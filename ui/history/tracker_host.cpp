// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/tracker_host.h"

#include <QMessageBox>
#include <QWidget>
#include <iostream>

#include "ui/text/message_box.h"
#include "ui/text/qt_text.h"

namespace flopwright {

TrackerHost::TrackerHost(QWidget* window, WindowSettings& settings, std::vector<OwnFile> own,
                         ShowError show_error)
    : QObject(nullptr),
      window_(window),
      settings_(settings),
      own_(std::move(own)),
      show_error_(std::move(show_error)) {
  export_.SetHandFinished([this](const play::ExportedHand& hand) { WriteToFolder(hand); });
}

void TrackerHost::WriteToFolder(const play::ExportedHand& hand) {
  if (!settings_.tracker_folder()) return;
  const std::string failure = folder_.Add(hand);
  if (failure.empty()) {
    folder_failed_ = false;
    return;
  }
  if (folder_failed_) return;
  folder_failed_ = true;
  const std::string text =
      "The hand could not be written for trackers to " + folder_.CurrentFile() + ": " + failure;
  std::cerr << "flopwright: " << text << '\n';
  show_error_(text);
}

bool TrackerHost::Export(const QString& path) {
  const std::string target = path.toStdString();
  const bool ohh = path.endsWith(QStringLiteral(".ohh"), Qt::CaseInsensitive);
  const std::string text =
      ohh ? play::OpenHandHistoryOf(export_.hands()) : play::TrackerTextOf(export_.hands());
  const std::string failure = WriteHandsFile(target, text, own_);
  if (!failure.empty()) {
    ShowPlainBox(window_, QMessageBox::Critical, kApplicationTitle,
                 tr("The hands could not be exported to %1: %2").arg(path, ToQString(failure)));
    return false;
  }
  const qsizetype count = static_cast<qsizetype>(export_.hands().size());
  QString told = (count == 1 ? tr("1 hand written for trackers to %1.")
                             : tr("%1 hands written for trackers to %2.").arg(count))
                     .arg(path);
  const std::string left_out = play::LeftOutText(export_.left_out());
  if (!left_out.empty()) told += QStringLiteral(" ") + ToQString(left_out) + QStringLiteral(".");
  ShowPlainBox(window_, QMessageBox::Information, kApplicationTitle, told);
  return true;
}

void TrackerHost::SetFolder(bool on) {
  try {
    settings_.Write(WindowKey::TrackerFolder, on ? 1 : 0);
  } catch (const SettingsError& error) {
    show_error_(error.what());
  }
  folder_failed_ = false;
}

}  // namespace flopwright
