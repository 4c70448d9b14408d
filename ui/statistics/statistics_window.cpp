// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/statistics_file.h"
#include "ui/text/message_box.h"

namespace flopwright {

namespace {

constexpr std::array<const char*, 7> kColumns = {
    "Hands", "Came in", "Raised pre-flop", "Showdowns", "Won there", "Hands won", "Net chips",
};
constexpr std::array<const char*, 7> kColumnTips = {
    "Hands dealt to the seat",
    "Hands in which the seat called or raised before the flop (the blinds do not count)",
    "Hands in which the seat raised before the flop",
    "Showdowns of two hands or more the seat reached",
    "Of those, the showdowns it won or split",
    "Pots won or split, at a showdown or uncontested",
    "Chips won less chips paid, blinds included",
};

QString Share(int64_t part, int64_t whole) {
  if (whole <= 0) return QStringLiteral("–");
  return QStringLiteral("%1% (%2)")
      .arg(static_cast<double>(part) * 100.0 / static_cast<double>(whole), 0, 'f', 0)
      .arg(part);
}

QTableWidget* FiguresTable(const QString& name) {
  auto* table = new QTableWidget(kSeatCount, static_cast<int>(kColumns.size()));
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
    auto* header = new QTableWidgetItem(QObject::tr(kColumns[static_cast<size_t>(column)]));
    header->setToolTip(QObject::tr(kColumnTips[static_cast<size_t>(column)]));
    table->setHorizontalHeaderItem(column, header);
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string_view seat_name = kSeatNames[static_cast<size_t>(seat)].subject;
    auto* item = new QTableWidgetItem(QString::fromLatin1(seat_name.data(), seat_name.size()));
    item->setForeground(SeatColor(seat));
    table->setVerticalHeaderItem(seat, item);
  }
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Every seat in view at once: no scrolling for eight rows.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                          kSeatCount * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth() + 2);
  table->setMinimumWidth(680);
  return table;
}

void Fill(QTableWidget* table, const stats::Figures& figures) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const stats::SeatFigures& f = figures[static_cast<size_t>(seat)];
    const QString cells[] = {
        QString::number(f.hands_dealt),         Share(f.voluntary, f.hands_dealt),
        Share(f.raised_preflop, f.hands_dealt), QString::number(f.showdowns),
        Share(f.showdowns_won, f.showdowns),    QString::number(f.hands_won),
        QString::number(f.net_chips),
    };
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
      QTableWidgetItem* item = table->item(seat, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(seat, column, item);
      }
      item->setText(cells[column]);
    }
  }
}

}  // namespace

QColor SeatColor(int seat) {
  static const std::array<QColor, kSeatCount> kColors = {
      QColor(0, 90, 200),  QColor(200, 40, 40), QColor(0, 140, 60),  QColor(150, 60, 170),
      QColor(220, 120, 0), QColor(0, 150, 160), QColor(120, 80, 40), QColor(90, 90, 90),
  };
  return kColors[static_cast<size_t>(seat) % kColors.size()];
}

ChipsPlot::ChipsPlot(const stats::Statistics& statistics, QWidget* parent)
    : QWidget(parent), statistics_(statistics) {
  setObjectName(QStringLiteral("chipsplot"));
  setAccessibleName(tr("Chips hand by hand"));
  setMinimumSize(320, 160);
}

void ChipsPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing);
  const std::vector<stats::Chips>& points = statistics_.ChipsByHand();
  const QFontMetrics metrics(font());
  const QRect area = rect().adjusted(metrics.horizontalAdvance(QStringLiteral("0000000")) + 8, 8,
                                     -8, -metrics.height() - 8);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawRect(area);
  if (points.empty()) {
    painter.drawText(area, Qt::AlignCenter, tr("No hand played yet"));
    return;
  }
  int32_t low = points.front()[0];
  int32_t high = low;
  for (const stats::Chips& chips : points)
    for (int32_t c : chips) {
      low = std::min(low, c);
      high = std::max(high, c);
    }
  if (high == low) ++high;
  const int last = std::max<int>(1, static_cast<int>(points.size()) - 1);
  const auto at = [&](int hand, int32_t chips) {
    const double x = area.left() + area.width() * static_cast<double>(hand) / last;
    const double y = area.bottom() - area.height() * static_cast<double>(chips - low) /
                                         static_cast<double>(high - low);
    return QPointF(x, y);
  };
  // The scale: the lowest and highest chips, the first and last hand.
  painter.drawText(QRect(0, area.top() - 2, area.left() - 4, metrics.height()), Qt::AlignRight,
                   QString::number(high));
  painter.drawText(
      QRect(0, area.bottom() - metrics.height() + 2, area.left() - 4, metrics.height()),
      Qt::AlignRight, QString::number(low));
  painter.drawText(QRect(area.left(), area.bottom() + 2, area.width(), metrics.height()),
                   Qt::AlignLeft, tr("start"));
  painter.drawText(QRect(area.left(), area.bottom() + 2, area.width(), metrics.height()),
                   Qt::AlignRight, tr("hand %1").arg(points.size() - 1));
  for (int seat = kSeatCount - 1; seat >= 0; --seat) {
    QPainterPath path(at(0, points[0][static_cast<size_t>(seat)]));
    for (int hand = 1; hand < static_cast<int>(points.size()); ++hand)
      path.lineTo(at(hand, points[static_cast<size_t>(hand)][static_cast<size_t>(seat)]));
    painter.setPen(QPen(SeatColor(seat), seat == Player ? 2.5 : 1.5));
    painter.drawPath(path);
  }
}

StatisticsWindow::StatisticsWindow(const stats::Statistics& statistics, AllTimeStatistics& all_time,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), statistics_(statistics), all_time_(all_time) {
  setObjectName(QStringLiteral("statistics"));
  setWindowTitle(tr("Statistics – %1").arg(kApplicationTitle));
  auto* layout = new QVBoxLayout(this);
  notice_ = new QLabel;
  notice_->setObjectName(QStringLiteral("statisticsnotice"));
  notice_->setTextFormat(Qt::PlainText);
  notice_->setWordWrap(true);
  QPalette warning = notice_->palette();
  warning.setColor(QPalette::WindowText, QColor(170, 0, 0));
  notice_->setPalette(warning);
  layout->addWidget(notice_);

  auto* tabs = new QTabWidget;
  this_game_ = FiguresTable(QStringLiteral("thisgame"));
  all_games_ = FiguresTable(QStringLiteral("allgames"));
  tabs->addTab(this_game_, tr("This game"));
  tabs->addTab(all_games_, tr("All games"));
  layout->addWidget(tabs);

  auto* plot_title =
      new QLabel(tr("Chips hand by hand, this game (each seat in its colour in the tables)"));
  layout->addWidget(plot_title);
  plot_ = new ChipsPlot(statistics_);
  layout->addWidget(plot_, 1);

  auto* buttons = new QHBoxLayout;
  reset_ = new QPushButton(tr("Reset all games…"));
  reset_->setObjectName(QStringLiteral("resetstatistics"));
  reset_->setToolTip(tr("Sets the statistics of all games back to zero, after asking"));
  auto* close = new QPushButton(tr("Close"));
  close->setObjectName(QStringLiteral("closestatistics"));
  buttons->addWidget(reset_);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskAndReset);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  resize(760, 620);
  Refresh();
}

void StatisticsWindow::Refresh() {
  Fill(this_game_, statistics_.ThisGame());
  Fill(all_games_, all_time_.Figures());
  const std::string& notice = all_time_.Notice();
  notice_->setText(QString::fromStdString(notice));
  notice_->setVisible(!notice.empty());
  plot_->update();
}

void StatisticsWindow::AskAndReset() {
  const auto answer =
      ShowPlainBox(this, QMessageBox::Question, kApplicationTitle,
                   tr("Set the statistics of all games back to zero? This cannot be undone."),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  all_time_.Reset();
  Refresh();
}

}  // namespace flopwright
