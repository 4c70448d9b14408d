// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/table_labels.h"

#include <QFontMetrics>
#include <QStringList>

#include "game/state/table_state.h"
#include "ui/table/table_canvas.h"
#include "ui/text/qt_text.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

// Seat names and their fixed texts along the top and at the lower right.
struct FixedLabel {
  const char* name;
  const char* text;
  Place place;
  int pixel_size;
};
constexpr FixedLabel kFixedLabels[] = {
    {"freakcash", "Freak:", {32, 16}, 11},      {"geekcash", "Geek:", {200, 16}, 11},
    {"mastercash", "Master:", {360, 16}, 11},   {"champcash", "Champ:", {528, 16}, 11},
    {"pinheadcash", "Pinhead:", {696, 16}, 11}, {"Expert", "Expert:", {696, 224}, 11},
    {"Robot", "Robot:", {528, 224}, 11},        {"Label2", "your cash:", {24, 232}, 11},
    {"potttt", "POT:", {24, 208}, 12},
};

constexpr std::array<Place, kSeatCount> kStatusPlaces = {
    {{30, 256}, {32, 40}, {200, 40}, {360, 40}, {528, 40}, {696, 40}, {696, 248}, {528, 248}}};
constexpr std::array<Place, kSeatCount> kChipPlaces = {
    {{88, 232}, {72, 16}, {240, 16}, {408, 16}, {576, 16}, {752, 16}, {744, 224}, {576, 224}}};
// Where each seat's count has room up to: the next label on its row, or the window's edge.
constexpr std::array<int, kSeatCount> kChipRoomEnds = {528, 200,          360,          528,
                                                       696, kClientWidth, kClientWidth, 696};
constexpr Place kPotPlace = {64, 208};
constexpr Place kResultPlace = {227, 192};

// The result line, in the bold table font. Its bold face is added only once it has a text
// to measure or paint: at start-up it is empty, and an empty line takes no room.
class ResultLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override {
    if (text().isEmpty()) return {0, 0};
    PrepareBoldTableFace();
    return QLabel::sizeHint();
  }
  QSize minimumSizeHint() const override {
    if (text().isEmpty()) return {0, 0};
    PrepareBoldTableFace();
    return QLabel::minimumSizeHint();
  }
  int heightForWidth(int width) const override {
    PrepareBoldTableFace();
    return QLabel::heightForWidth(width);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (text().isEmpty()) return;
    PrepareBoldTableFace();
    QLabel::paintEvent(event);
  }
};

QPalette WithTextColor(QPalette palette, const QColor& color) {
  palette.setColor(QPalette::WindowText, color);
  return palette;
}

}  // namespace

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

QLabel* TableLabel(QWidget* parent, const QString& name, const QString& text, Place place,
                   const QFont& font, const QPalette* colors, QLabel* label) {
  if (label == nullptr) label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  // White unless told: a palette shared by the labels spares making one for each.
  label->setPalette(colors ? *colors : WithTextColor(label->palette(), Qt::white));
  label->move(place.x, place.y);
  if (!text.isEmpty()) label->adjustSize();
  return label;
}

TableLabels::TableLabels(QWidget* canvas) : canvas_(canvas) {
  const QFont normal = TableFont(11);
  for (const FixedLabel& fixed : kFixedLabels) {
    QLabel* made =
        TableLabel(canvas_, QString::fromLatin1(fixed.name), QObject::tr(fixed.text), fixed.place,
                   fixed.pixel_size == 11 ? normal : TableFont(fixed.pixel_size),
                   &fixed == kFixedLabels ? nullptr : &white_);
    if (&fixed == kFixedLabels) white_ = made->palette();
  }
  const auto make = [this](Label which, Place place, const QFont& font, const QString& role,
                           QLabel* made = nullptr, const QPalette* colors = nullptr) {
    const QString name = QString::fromLatin1(kLabelNames[static_cast<size_t>(which)].data());
    QLabel* label =
        TableLabel(canvas_, name, QString(), place, font, colors ? colors : &white_, made);
    label->setAccessibleDescription(role);
    labels_[static_cast<size_t>(which)] = label;
  };
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const std::string_view owner_name = kSeatNames[static_cast<size_t>(seat)].owner;
    const QString owner = QString::fromLatin1(owner_name.data(), owner_name.size());
    make(StatusLabel(static_cast<Seat>(seat)), kStatusPlaces[static_cast<size_t>(seat)], normal,
         QObject::tr("%1 status").arg(owner));
    make(ChipLabel(static_cast<Seat>(seat)), kChipPlaces[static_cast<size_t>(seat)], normal,
         QObject::tr("%1 chips").arg(owner));
  }
  make(Label::Pot, kPotPlace, TableFont(12), QObject::tr("Pot"));
  const QPalette yellow = WithTextColor(white_, Qt::yellow);
  make(Label::Result, kResultPlace, UnpreparedTableFont(16, true),
       QObject::tr("Result of the hand"), new ResultLabel(canvas_), &yellow);
}

void TableLabels::SetText(Label which, std::string_view text) {
  QLabel* target = label(which);
  target->setText(ToQString(text));
  FitCount(which, target);
  target->adjustSize();
}

void TableLabels::SetColor(Label which, LabelColor color) {
  SetTextColor(label(which), color == LabelColor::Yellow ? QColor(Qt::yellow) : QColor(Qt::white));
}

void TableLabels::SizeUnwritten() {
  for (QLabel* label : canvas_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!label->testAttribute(Qt::WA_Resized)) label->adjustSize();
  }
}

void TableLabels::FitCount(Label which, QLabel* target) {
  const int index = static_cast<int>(which) - static_cast<int>(Label::PlayerChips);
  int room_end = 0;
  if (which == Label::Pot) {
    room_end = kResultPlace.x;
  } else if (index >= 0 && index < kSeatCount) {
    room_end = kChipRoomEnds[static_cast<size_t>(index)];
  } else {
    return;
  }
  const int pixel_size = which == Label::Pot ? 12 : 11;
  const int room = room_end - target->x();
  const QStringList texts = {target->text()};
  // A count up to the 32-bit limits ("-2147483648") fits its room: narrowed, then a pixel
  // or two smaller, only where the table's own size does not fit.
  QFont font = TableFont(pixel_size);
  for (int size = pixel_size; size >= pixel_size - 3; --size) {
    if (QFontMetrics(font).horizontalAdvance(texts[0]) <= room) break;
    font = NarrowedToFit(TableFont(size), texts, room);
  }
  if (target->font() != font) target->setFont(font);
}

}  // namespace flopwright
