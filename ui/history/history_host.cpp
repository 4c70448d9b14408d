// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/history_host.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "ui/controls/table_keys.h"
#include "ui/history/history_dock.h"
#include "ui/history/history_window.h"

namespace flopwright {

HistoryHost::HistoryHost(QMainWindow* window, QWidget* table, QSize table_size,
                         const play::HistoryText& history, WindowSettings& settings,
                         std::vector<OwnFile> own_files, Hooks hooks)
    : QObject(window),
      main_(window),
      table_(table),
      table_size_(table_size),
      history_(history),
      settings_(settings),
      own_files_(std::move(own_files)),
      hooks_(std::move(hooks)) {}

HistoryHost::~HistoryHost() {
  delete window_.data();
}

HistoryWindow* HistoryHost::window() {
  if (window_ == nullptr) Build();
  return window_;
}

HistoryDock* HistoryHost::dock() {
  if (dock_ == nullptr) Build();
  return dock_;
}

void HistoryHost::Build() {
  window_ = new HistoryWindow(history_, nullptr, hooks_.lines_shown());
  window_->SetTrackerExport(hooks_.export_for_trackers, hooks_.set_tracker_folder,
                            settings_.tracker_folder());
  window_->SetOwnFiles(own_files_);
  dock_ = new HistoryDock(window_, main_);
  dock_->hide();
  const QRect screen_room =
      main_->screen() != nullptr ? main_->screen()->availableGeometry() : QRect();
  main_->addDockWidget(screen_room.isEmpty()
                           ? Qt::RightDockWidgetArea
                           : HistoryDock::AreaFor(main_->frameGeometry(), screen_room),
                       dock_);
  // A floating history is a window of its own: the table's keys there too.
  for (QShortcut* key : hooks_.table_keys(dock_)) {
    key->setEnabled(false);
    dock_->AddTableKey(key);
  }
  auto* toggle = new QShortcut(SequenceOf(TableKey::History), dock_);
  connect(toggle, &QShortcut::activated, this, &HistoryHost::Toggle);
  toggle->setEnabled(false);
  dock_->AddTableKey(toggle);
  connect(dock_, &QDockWidget::topLevelChanged, this, [this] { Fit(); });
  connect(dock_, &QDockWidget::dockLocationChanged, this, [this] { Fit(); });
  connect(dock_, &HistoryDock::closedByPlayer, this, [this] {
    Fit();
    Remember(false);
  });
}

void HistoryHost::Fit() {
  // The table keeps its size; the window grows by the docked history, and no more.
  QSize want(table_size_.width(), table_size_.height() + main_->menuBar()->sizeHint().height());
  const bool docked = dock_ != nullptr && !dock_->isHidden() && !dock_->isFloating();
  const bool right = docked && main_->dockWidgetArea(dock_) == Qt::RightDockWidgetArea;
  const int separator =
      main_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, main_);
  // The dock is never made smaller than it can be: what it takes, the table would lose.
  const QSize least = docked ? dock_->minimumSizeHint() : QSize();
  const int across = std::max(HistoryDock::kWidth, least.width());
  const int down = std::max(HistoryDock::kHeight, least.height());
  if (docked && right) want.rwidth() += across + separator;
  if (docked && !right) want.rheight() += down + separator;
  // Docked, the history takes what the table leaves: the table holds its whole size.
  table_->setMinimumSize(docked ? table_size_ : QSize(1, 1));
  main_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  main_->resize(want);
  if (docked) {
    main_->resizeDocks({dock_}, {right ? across : down}, right ? Qt::Horizontal : Qt::Vertical);
  }
  main_->setMaximumSize(want);
  // Kept on the screen when it has grown past its edge.
  if (const QScreen* where = main_->screen()) {
    const QRect room = where->availableGeometry();
    QRect frame = main_->frameGeometry();
    if (frame.right() > room.right()) frame.moveRight(room.right());
    if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
    if (frame.left() < room.left()) frame.moveLeft(room.left());
    if (frame.top() < room.top()) frame.moveTop(room.top());
    if (frame.topLeft() != main_->frameGeometry().topLeft()) main_->move(frame.topLeft());
  }
}

void HistoryHost::Remember(bool shown) {
  if (settings_.history_shown() == shown) return;
  try {
    settings_.Write(WindowKey::History, shown ? 1 : 0);
  } catch (const SettingsError& error) {
    hooks_.show_error(error.what());
  }
}

void HistoryHost::ShowAsLeft() {
  if (!settings_.history_shown()) return;
  dock()->show();
  Fit();
}

void HistoryHost::Show() {
  if (hooks_.finish_playback()) return;
  QWidget* focused = main_->focusWidget();
  dock()->show();
  dock_->raise();
  Fit();
  // The keys stay with the table.
  if (focused != nullptr && main_->focusWidget() != focused)
    focused->setFocus(Qt::OtherFocusReason);
  Remember(true);
}

void HistoryHost::Hide() {
  if (hooks_.finish_playback()) return;
  if (dock_ == nullptr) return;
  dock_->hide();
  Fit();
  hooks_.keep_focus_visible();
  Remember(false);
}

void HistoryHost::Toggle() {
  if (dock_ != nullptr && dock_->isVisible())
    Hide();
  else
    Show();
}

void HistoryHost::ShowLines(size_t shown) {
  if (window_ != nullptr) window_->ShowLines(shown);
}

void HistoryHost::ShowTrackerFolder(bool on) {
  if (window_ != nullptr) window_->ShowTrackerFolder(on);
}

}  // namespace flopwright
