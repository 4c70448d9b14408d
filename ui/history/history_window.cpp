// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history/history_window.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <string>

#include "ui/text/message_box.h"
#include "ui/text/qt_text.h"

namespace flopwright {

namespace {

// The text's distance from the view's edges, as a text document keeps it.
constexpr int kMargin = 4;

QColor SuitColor(int32_t suit) {
  // Hearts and diamonds red, clubs and spades black, as on the cards.
  return suit == 1 || suit == 2 ? QColor(0xC0, 0x10, 0x10) : QColor(Qt::black);
}

bool IsBold(const play::HistoryLine& line) {
  return line.winner || line.kind == play::LineKind::GameHeading ||
         line.kind == play::LineKind::HandHeading || line.kind == play::LineKind::StreetHeading;
}

QString TextOf(const play::HistoryLine& line) {
  return ToQString(line.text);
}

QFont HistoryFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(12);
  return font;
}

QFont BoldOf(QFont font) {
  font.setWeight(QFont::Bold);
  return font;
}

int Clamped(qint64 value) {
  return static_cast<int>(std::clamp<qint64>(value, INT_MIN / 2, INT_MAX / 2));
}

// Paints one line: its coloured runs on the line's ground, from the history itself.
class HistoryLineDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* model = qobject_cast<const HistoryModel*>(index.model());
    if (model == nullptr) return;
    const play::HistoryLine line = model->LineAt(index.row());
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    if (selected) painter->fillRect(option.rect, option.palette.brush(QPalette::Highlight));

    const QFont font = IsBold(line) ? BoldOf(option.font) : option.font;
    // Fractional advances, as a text layout places the glyphs, so that the columns after
    // the cards stand where the whole line's layout would put them.
    const QFontMetricsF metrics(font);
    painter->setFont(font);
    const QColor base = selected      ? option.palette.color(QPalette::HighlightedText)
                        : line.winner ? QColor(0x00, 0x6A, 0x1E)
                                      : QColor(0x20, 0x20, 0x20);
    const qreal top = option.rect.top();
    const qreal height = option.rect.height();
    const qreal baseline = top + metrics.ascent();
    qreal x = option.rect.left();
    const QString text = TextOf(line);
    const auto run = [&](qsizetype from, qsizetype length, const QColor& color) {
      if (length <= 0) return;
      const QString piece = text.mid(from, length);
      const qreal width = metrics.horizontalAdvance(piece);
      // The human's own lines on a pale blue ground, behind the text as far as it goes.
      if (line.yours && !selected)
        painter->fillRect(QRectF(x, top, width, height), QColor(0xE3, 0xEE, 0xFF));
      painter->setPen(color);
      painter->drawText(QPointF(x, baseline), piece);
      x += width;
    };
    // The suit signs are single UTF-16 units, so code points count as QString positions.
    qsizetype done = 0;
    for (const play::CardSpan& card : line.cards) {
      const qsizetype start = card.start;
      const qsizetype length = card.length;
      if (start < done || start + length > text.size()) continue;
      run(done, start - done, base);
      run(start, length, selected ? base : SuitColor(card.suit));
      done = start + length;
    }
    run(done, text.size() - done, base);

    if ((option.state & QStyle::State_HasFocus) != 0) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
      QWidget* view = qobject_cast<QWidget*>(parent());
      QStyle* style = view != nullptr ? view->style() : QApplication::style();
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* model = qobject_cast<const HistoryModel*>(index.model());
    if (model == nullptr) return {};
    const play::HistoryLine line = model->LineAt(index.row());
    const QFontMetrics metrics(IsBold(line) ? BoldOf(option.font) : option.font);
    return {metrics.horizontalAdvance(TextOf(line)), metrics.height()};
  }
};

// Qt tells a plain top-level QWidget to screen readers as a filler, not as a window; the
// history is told as a window of its own, beside the table's.
QAccessibleInterface* HistoryAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(HistoryWindow::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

}  // namespace

HistoryModel::HistoryModel(const play::HistoryText& history, QObject* parent, std::size_t shown)
    : QAbstractListModel(parent),
      history_(history),
      rows_(static_cast<int>(std::min({history.size(), shown, std::size_t{INT_MAX}}))) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() != 0) return {};
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  return TextOf(LineAt(index.row()));
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void HistoryModel::Grow(std::size_t shown) {
  const int now = static_cast<int>(std::min({history_.size(), shown, std::size_t{INT_MAX}}));
  if (now <= rows_) return;
  beginInsertRows(QModelIndex(), rows_, now - 1);
  rows_ = now;
  endInsertRows();
}

int HistoryModel::WidestRow() const {
  const std::size_t last = std::min<std::size_t>(history_.size(), INT_MAX);
  return static_cast<int>(std::min<std::size_t>(history_.WidestLine(), last > 0 ? last - 1 : 0));
}

play::HistoryLine HistoryModel::LineAt(int row) const {
  ++lines_read_;
  return history_.line(static_cast<std::size_t>(row));
}

HistoryListView::HistoryListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setVerticalScrollMode(ScrollPerPixel);
  setHorizontalScrollMode(ScrollPerPixel);
  setSelectionMode(ExtendedSelection);
  setEditTriggers(NoEditTriggers);
  setItemDelegate(new HistoryLineDelegate(this));
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    // The player's own scrolling decides whether the view follows the play.
    if (!adjusting_) following_ = value >= verticalScrollBar()->maximum();
  });
}

int HistoryListView::RowHeight() const {
  return std::max(1, fontMetrics().height());
}

int HistoryListView::Rows() const {
  return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

int HistoryListView::ContentWidth() const {
  const auto* lines = qobject_cast<const HistoryModel*>(model());
  if (lines == nullptr || lines->rowCount() == 0) return 0;
  // The widest line in code points is the widest in pixels: the font is of fixed pitch
  // (its bold too), so one line is measured, once for each new widest.
  const int row = lines->WidestRow();
  if (row != widest_row_) {
    widest_row_ = row;
    widest_width_ =
        qCeil(QFontMetricsF(BoldOf(font())).horizontalAdvance(TextOf(lines->LineAt(row))));
  }
  return 2 * kMargin + widest_width_;
}

QRect HistoryListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model() || index.row() >= Rows()) return {};
  const qint64 top = kMargin + static_cast<qint64>(index.row()) * RowHeight() - verticalOffset();
  const int width = std::max(ContentWidth() - kMargin, viewport()->width() - kMargin);
  return {kMargin - horizontalOffset(), Clamped(top), width, RowHeight()};
}

void HistoryListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.row() >= Rows()) return;
  // The first and last rows take the margin with them, so that the view is at its end.
  const qint64 top =
      index.row() == 0 ? 0 : kMargin + static_cast<qint64>(index.row()) * RowHeight();
  const qint64 bottom = kMargin + static_cast<qint64>(index.row() + 1) * RowHeight() +
                        (index.row() == Rows() - 1 ? kMargin : 0);
  const qint64 shown = viewport()->height();
  const qint64 now = verticalOffset();
  qint64 to = now;
  switch (hint) {
    case PositionAtTop:
      to = top;
      break;
    case PositionAtBottom:
      to = bottom - shown;
      break;
    case PositionAtCenter:
      to = top - (shown - RowHeight()) / 2;
      break;
    case EnsureVisible:
      if (top < now) {
        to = top;
      } else if (bottom > now + shown) {
        to = bottom - shown;
      }
      break;
  }
  verticalScrollBar()->setValue(Clamped(to));
}

QModelIndex HistoryListView::indexAt(const QPoint& point) const {
  const qint64 y = static_cast<qint64>(point.y()) + verticalOffset() - kMargin;
  if (y < 0 || model() == nullptr) return {};
  const qint64 row = y / RowHeight();
  if (row >= Rows()) return {};
  return model()->index(static_cast<int>(row), 0, rootIndex());
}

// The view stands in for QListView's layout, so these go past QListView on purpose.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void HistoryListView::doItemsLayout() {
  // Rows of one height need no layout: the scroll bars are all there is to set.
  QAbstractItemView::doItemsLayout();
}

void HistoryListView::reset() {
  QAbstractItemView::reset();
  updateGeometries();
}

void HistoryListView::keyboardSearch(const QString& search) {
  Q_UNUSED(search);
}

bool HistoryListView::event(QEvent* e) {
  if (e->type() == QEvent::FontChange) {
    widest_row_ = -1;
    updateGeometries();
  }
  return QAbstractItemView::event(e);
}

void HistoryListView::scrollContentsBy(int dx, int dy) {
  QAbstractItemView::scrollContentsBy(dx, dy);
}

void HistoryListView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                  const QList<int>& roles) {
  QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

void HistoryListView::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  updateGeometries();
  // Only the rows that show need painting; the rest appear when scrolled to.
  viewport()->update();
}

void HistoryListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void HistoryListView::mouseMoveEvent(QMouseEvent* e) {
  QAbstractItemView::mouseMoveEvent(e);
}

void HistoryListView::mouseReleaseEvent(QMouseEvent* e) {
  QAbstractItemView::mouseReleaseEvent(e);
}

void HistoryListView::wheelEvent(QWheelEvent* e) {
  QAbstractItemView::wheelEvent(e);
}

void HistoryListView::timerEvent(QTimerEvent* e) {
  QAbstractItemView::timerEvent(e);
}

void HistoryListView::resizeEvent(QResizeEvent* e) {
  QAbstractItemView::resizeEvent(e);
  updateGeometries();
}

void HistoryListView::keyPressEvent(QKeyEvent* e) {
  if (e == QKeySequence::Copy && model() != nullptr && selectionModel() != nullptr) {
    // The selected lines in order, each ended as in a saved file; without a selection,
    // the current line.
    QItemSelection ranges = selectionModel()->selection();
    std::sort(ranges.begin(), ranges.end(),
              [](const QItemSelectionRange& a, const QItemSelectionRange& b) {
                return a.top() < b.top();
              });
    QString text;
    for (const QItemSelectionRange& range : ranges)
      for (int row = range.top(); row <= range.bottom(); ++row)
        text += model()->index(row, 0).data().toString() + QLatin1Char('\n');
    if (text.isEmpty() && currentIndex().isValid()) text = currentIndex().data().toString();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    e->accept();
    return;
  }
  QAbstractItemView::keyPressEvent(e);
}

void HistoryListView::paintEvent(QPaintEvent* e) {
  if (model() == nullptr) return;
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QRect area = e->rect();
  const QModelIndex first = indexAt(QPoint(0, std::max(area.top(), 0)));
  const int rows = Rows();
  int row = first.isValid() ? first.row() : 0;
  if (!first.isValid() && area.top() + verticalOffset() > kMargin) return;
  const QModelIndex current = currentIndex();
  QItemSelectionModel* selection = selectionModel();
  for (; row < rows; ++row) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    option.rect = visualRect(index);
    if (option.rect.top() > area.bottom()) break;
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selection != nullptr && selection->isSelected(index))
      option.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
    itemDelegate()->paint(&painter, option, index);
  }
}

int HistoryListView::horizontalOffset() const {
  return horizontalScrollBar()->value();
}

int HistoryListView::verticalOffset() const {
  return verticalScrollBar()->value();
}

QModelIndex HistoryListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  Q_UNUSED(modifiers);
  const int rows = Rows();
  if (rows == 0) return {};
  const int page = std::max(1, viewport()->height() / RowHeight() - 1);
  QModelIndex current = currentIndex();
  if (!current.isValid()) {
    // From nowhere: the newest line while the view follows the play (so that reading it
    // does not stop the following), else the first line wholly in view.
    const qint64 first = (verticalOffset() + RowHeight() - 1) / RowHeight();
    const int row = following_ ? rows - 1 : static_cast<int>(std::min<qint64>(first, rows - 1));
    current = model()->index(row, 0, rootIndex());
    if (action != MoveHome && action != MoveEnd) return current;
  }
  int row = current.row();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row -= 1;
      break;
    case MoveDown:
    case MoveNext:
      row += 1;
      break;
    case MovePageUp:
      row -= page;
      break;
    case MovePageDown:
      row += page;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    case MoveLeft:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case MoveRight:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
  }
  return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

void HistoryListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (model() == nullptr || selectionModel() == nullptr) return;
  const int rows = Rows();
  if (rows == 0) return;
  const QRect area = rect.normalized();
  const auto row_at = [&](int y) {
    const qint64 at = (static_cast<qint64>(y) + verticalOffset() - kMargin) / RowHeight();
    return static_cast<int>(std::clamp<qint64>(at, 0, rows - 1));
  };
  const QItemSelection chosen(model()->index(row_at(area.top()), 0, rootIndex()),
                              model()->index(row_at(area.bottom()), 0, rootIndex()));
  selectionModel()->select(chosen, command);
}

QRegion HistoryListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int rows = Rows();
  if (rows == 0) return region;
  // Only the part in view: a selection may span millions of rows.
  const QModelIndex top = indexAt(QPoint(0, 0));
  const int first = top.isValid() ? top.row() : 0;
  const int last = std::min(rows - 1, first + viewport()->height() / RowHeight() + 1);
  for (const QItemSelectionRange& range : selection) {
    const int from = std::max(range.top(), first);
    const int to = std::min(range.bottom(), last);
    if (from > to) continue;
    const QRect a = visualRect(model()->index(from, 0, rootIndex()));
    const QRect b = visualRect(model()->index(to, 0, rootIndex()));
    region += a.united(b);
  }
  return region;
}

QModelIndexList HistoryListView::selectedIndexes() const {
  return QAbstractItemView::selectedIndexes();
}

void HistoryListView::updateGeometries() {
  const int height = RowHeight();
  const qint64 content = 2 * kMargin + static_cast<qint64>(Rows()) * height;
  const bool following = following_;
  adjusting_ = true;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setSingleStep(height);
  vertical->setPageStep(viewport()->height());
  vertical->setRange(0, Clamped(std::max<qint64>(0, content - viewport()->height())));
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setSingleStep(fontMetrics().averageCharWidth());
  horizontal->setPageStep(viewport()->width());
  horizontal->setRange(0, std::max(0, ContentWidth() - viewport()->width()));
  // Following the play: the newest line stays in view, even when a long line has just
  // brought the horizontal bar and made the view shorter.
  if (following) vertical->setValue(vertical->maximum());
  adjusting_ = false;
  following_ = following || vertical->value() >= vertical->maximum();
  QAbstractItemView::updateGeometries();
}

bool HistoryListView::isIndexHidden(const QModelIndex& index) const {
  Q_UNUSED(index);
  return false;
}

void HistoryListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
  if (QAccessible::isActive() && hasFocus()) {
    // One event for each side, as a list view sends; a range may hold millions of rows.
    if (!selected.isEmpty()) {
      QAccessibleEvent event(this, QAccessible::SelectionAdd);
      event.setChild(selected.first().top());
      QAccessible::updateAccessibility(&event);
    }
    if (!deselected.isEmpty()) {
      QAccessibleEvent event(this, QAccessible::SelectionRemove);
      event.setChild(deselected.first().top());
      QAccessible::updateAccessibility(&event);
    }
  }
  QAbstractItemView::selectionChanged(selected, deselected);
}

void HistoryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The current row is the line a screen reader reads as the caret moves over it.
  if (QAccessible::isActive() && current.isValid() && hasFocus()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
  }
  QAbstractItemView::currentChanged(current, previous);
}

QSize HistoryListView::viewportSizeHint() const {
  return QAbstractItemView::viewportSizeHint();
}
// NOLINTEND(bugprone-parent-virtual-call)

QString SaveHistoryText(const play::HistoryText& history, const QString& path,
                        std::span<const OwnFile> own) {
  // The lines go out in pieces of about 64 KiB: a long run's history is never copied whole.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string piece;
  piece.reserve(kPiece + 1024);
  const play::HistoryText::Lines lines = history.lines();
  auto at = lines.begin();
  const std::string error =
      WriteNamedFile(QFile::encodeName(path).toStdString(), own, [&]() -> std::string_view {
        piece.clear();
        for (; at != lines.end() && piece.size() < kPiece; ++at) {
          const play::HistoryLine line = *at;
          piece += line.text;
          piece += '\n';
        }
        return piece;
      });
  return QString::fromLocal8Bit(error.data(), static_cast<qsizetype>(error.size()));
}

HistoryWindow::HistoryWindow(const play::HistoryText& history, QWidget* parent, std::size_t shown)
    : QWidget(parent, Qt::Window), history_(history) {
  static const bool kAccessibleAsWindow = [] {
    QAccessible::installFactory(HistoryAccessible);
    return true;
  }();
  Q_UNUSED(kAccessibleAsWindow);
  setObjectName(QStringLiteral("HistoryWindow"));
  setWindowTitle(tr("History - %1").arg(kApplicationTitle));
  setAccessibleName(tr("History"));

  model_ = new HistoryModel(history_, this, shown);
  view_ = new HistoryListView(this);
  view_->setObjectName(QStringLiteral("historyText"));
  view_->setAccessibleName(tr("Hand history"));
  view_->setFont(HistoryFont());
  view_->setModel(model_);

  // Alt+E: the table window's menu bar has Alt+S for Statistics, and the dock lives in it.
  save_ = new QPushButton(tr("Sav&e\u2026"), this);
  save_->setObjectName(QStringLiteral("historySave"));
  save_->setToolTip(tr("Save the whole history as a text file"));
  save_->setAccessibleDescription(save_->toolTip());
  save_->setAutoDefault(false);
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });

  export_ = new QPushButton(tr("Export for &trackers\u2026"), this);
  export_->setObjectName(QStringLiteral("historyExport"));
  export_->setToolTip(
      tr("Write this run's hands as a poker tracker imports them: the text format of the "
         "largest poker site, or Open Hand History (.ohh)"));
  export_->setAccessibleDescription(export_->toolTip());
  export_->setAutoDefault(false);
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  tracker_folder_ = new QCheckBox(tr("&Write each hand for trackers"), this);
  tracker_folder_->setObjectName(QStringLiteral("historyTrackerFolder"));
  tracker_folder_->setToolTip(
      tr("Each hand, the moment it ends, into a file of its game in the folder "
         "~/.local/share/flopwright/hand-histories, for a tracker that watches it"));
  tracker_folder_->setAccessibleDescription(tracker_folder_->toolTip());
  connect(tracker_folder_, &QCheckBox::clicked, this, [this](bool on) {
    if (folder_toggled_) folder_toggled_(on);
  });
  export_->setEnabled(false);
  tracker_folder_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tracker_folder_);
  buttons->addStretch(1);
  buttons->addWidget(export_);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(buttons);

  choose_file_ = [](QWidget* owner, const QString& suggested) {
    return QFileDialog::getSaveFileName(owner, tr("Save the history"), suggested,
                                        tr("Text files (*.txt);;All files (*)"));
  };
  choose_export_ = [](QWidget* owner, const QString& suggested) {
    return QFileDialog::getSaveFileName(
        owner, tr("Export for trackers"), suggested,
        tr("Tracker text (*.txt);;Open Hand History (*.ohh);;All files (*)"));
  };
  resize(720, 480);
}

void HistoryWindow::SetTrackerExport(std::function<void(const QString& path)> exported,
                                     std::function<void(bool on)> toggled, bool on) {
  exported_ = std::move(exported);
  folder_toggled_ = std::move(toggled);
  export_->setEnabled(true);
  tracker_folder_->setEnabled(true);
  ShowTrackerFolder(on);
}

void HistoryWindow::ShowTrackerFolder(bool on) {
  tracker_folder_->setChecked(on);
}

bool HistoryWindow::Export() {
  if (!exported_) return false;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = choose_export_(this, folder + QStringLiteral("/flopwright-hands.txt"));
  if (path.isEmpty()) return false;
  exported_(path);
  return true;
}

void HistoryWindow::Append(const play::HistoryLine& line) {
  Q_UNUSED(line);  // the model reads it from the history when it is shown
  model_->Grow();
}

void HistoryWindow::ShowLines(std::size_t shown) {
  model_->Grow(shown);
}

void HistoryWindow::PlaceBeside(const QWidget* table) {
  const QRect frame = table->frameGeometry();
  resize(width(), std::max(height(), frame.height()));
  QRect place(QPoint(frame.right() + 1 + 8, frame.top()), frameGeometry().size());
  if (const QScreen* where = table->screen()) {
    const QRect room = where->availableGeometry();
    if (place.right() > room.right()) place.moveRight(frame.left() - 1 - 8);
    if (place.left() < room.left()) place.moveLeft(room.left());
  }
  move(place.topLeft());
}

bool HistoryWindow::Save() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = choose_file_(this, folder + QStringLiteral("/flopwright-history.txt"));
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool HistoryWindow::SaveTo(const QString& path) {
  // Written beside the target and then put in its place: a failed write leaves whatever
  // the file held before.
  const QString error = SaveHistoryText(history_, path, own_files_);
  if (!error.isEmpty()) {
    ShowPlainBox(this, QMessageBox::Critical, kApplicationTitle,
                 tr("The history could not be saved to %1: %2").arg(path, error));
  }
  return error.isEmpty();
}

}  // namespace flopwright
