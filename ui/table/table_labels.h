// SPDX-License-Identifier: GPL-3.0-or-later
// The table's labels: the seats' fixed names, each seat's status and chips, the pot and the
// result line, made on the canvas in their places, white on the table (the result line
// yellow); a count too wide for its room is drawn narrower.
#pragma once

#include <QLabel>
#include <QPalette>
#include <array>
#include <string_view>

#include "game/ports/table_view.h"
#include "game/presentation/table_frame.h"

namespace flopwright {

struct Place {
  int x, y;
};
// Under the result line, above the board; at the foot of the table, right of the buttons.
inline constexpr Place kGameOverPlace = {227, 216};
inline constexpr Place kYourHandPlace = {256, 412};
inline constexpr Place kChancePlace = {256, 434};

// A plain-text label of the table's look at `place` (white unless `colors` says otherwise).
// An empty one is sized once start-up has written the table (TableLabels::SizeUnwritten).
QLabel* TableLabel(QWidget* parent, const QString& name, const QString& text, Place place,
                   const QFont& font, const QPalette* colors, QLabel* label = nullptr);
void SetTextColor(QWidget* widget, const QColor& color);

class TableLabels {
 public:
  explicit TableLabels(QWidget* canvas);

  // A label of the table (Label::PlayerStatus .. Label::Result).
  QLabel* label(Label which) const { return labels_[static_cast<size_t>(which)]; }
  // The palette the white labels share.
  const QPalette& White() const { return white_; }

  void SetText(Label which, std::string_view text);
  void SetColor(Label which, LabelColor color);
  // Sizes the labels that start-up left empty to their empty text.
  void SizeUnwritten();

 private:
  // A chip count or the pot too wide for its room is drawn narrower.
  void FitCount(Label which, QLabel* target);

  QWidget* canvas_;
  QPalette white_;
  std::array<QLabel*, kTableLabelCount> labels_{};
};

}  // namespace flopwright
