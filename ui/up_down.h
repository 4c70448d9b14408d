// A horizontal spin control: two arrow buttons side by side, the left one lowers the
// position, the right one raises it, within a range and without wrapping.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace flopwright {

class UpDownControl : public QWidget {
  Q_OBJECT

 public:
  UpDownControl(int minimum, int maximum, int position, QWidget* parent);

  int Position() const { return position_; }
  QToolButton* LowerButton() const { return lower_; }
  QToolButton* RaiseButton() const { return raise_; }

 signals:
  // A click moved the position; a click at the end of the range sends nothing.
  void positionChanged(int position);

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
