// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal spin control: two arrow buttons side by side, the left one lowers the
// position, the right one raises it, within a range and without wrapping. A click only
// asks for the next position; whoever handles the request moves the control.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace flopwright {

class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  UpDownControl(int minimum, int maximum, int position, QWidget* parent);

  int Position() const { return position_; }
  void SetPosition(int position) { position_ = position; }
  QToolButton* LowerButton() const { return lower_; }
  QToolButton* RaiseButton() const { return raise_; }

 signals:
  // A click asks for this position; a click at the end of the range sends nothing.
  void stepRequested(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Step(int delta);

  int minimum_;
  int maximum_;
  int position_;
  QToolButton* lower_;
  QToolButton* raise_;
};

}  // namespace flopwright
