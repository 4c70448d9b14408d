// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/history_dock.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>

#include "ui/history/history_window.h"

namespace flopwright {

HistoryDock::HistoryDock(HistoryWindow* history, QMainWindow* table)
    : QDockWidget(tr("History"), table), history_(history), table_(table) {
  setObjectName(QStringLiteral("HistoryDock"));
  setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
  // Shown, docked or floating, it leaves the keyboard where it was.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  history_->setWindowFlags(Qt::Widget);
  setWidget(history_);
  connect(this, &QDockWidget::topLevelChanged, this, &HistoryDock::Floated);
}

Qt::DockWidgetArea HistoryDock::AreaFor(const QRect& table_frame, const QRect& screen) {
  return table_frame.width() + kWidth <= screen.width() ? Qt::RightDockWidgetArea
                                                        : Qt::BottomDockWidgetArea;
}

QRect HistoryDock::FloatingPlace(const QRect& table_frame, QSize size, const QRect& screen) {
  constexpr int kGap = 8;
  const QRect candidates[] = {
      QRect(QPoint(table_frame.right() + 1 + kGap, table_frame.top()), size),
      QRect(QPoint(table_frame.left() - kGap - size.width(), table_frame.top()), size),
      QRect(QPoint(table_frame.left(), table_frame.bottom() + 1 + kGap), size),
      QRect(QPoint(table_frame.left(), table_frame.top() - kGap - size.height()), size),
  };
  for (const QRect& place : candidates)
    if (screen.contains(place)) return place;
  QRect place(QPoint(screen.right() + 1 - size.width(), screen.top()), size);
  return place;
}

void HistoryDock::Floated(bool floating) {
  for (QShortcut* key : keys_) key->setEnabled(floating);
  if (!floating) return;
  const QRect screen =
      table_->screen() != nullptr ? table_->screen()->availableGeometry() : QRect();
  const QSize size(kWidth, std::max(table_->height(), kHeight));
  if (!screen.isEmpty()) setGeometry(FloatingPlace(table_->frameGeometry(), size, screen));
}

void HistoryDock::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  if (event->isAccepted()) emit closedByPlayer();
}

}  // namespace flopwright
