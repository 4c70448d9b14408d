// SPDX-License-Identifier: GPL-3.0-or-later
// The table's controls drawn by the application's own style, with a focus ring of ours on
// top: the style's own ring is a pale blue line that vanishes on the darker backgrounds.
// The ring is a band of dark blue inside the control with light on both sides of it (the
// control's face, or past a low button's dark edge the options panel's grey), so it reads
// alike on every background. It shows, as the style's does, once the keyboard has moved
// the focus in the window; a mouse player sees the controls as ever.
#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>
#include <QWidget>

class QPainter;

namespace flopwright {

class FocusRingStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The ring's colour: at least 5:1 against the buttons' face, the fields' white and the
  // options panel's greys.
  static constexpr QRgb kRingColor = 0xFF0B3D91;
  // Its width in logical pixels, and its distance from the edge of a button with room.
  static constexpr int kRingWidth = 2;
  static constexpr int kButtonInset = 2;

  explicit FocusRingStyle(QObject* owner);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  // Puts the control under the style (a widget's style does not pass to its children).
  void Apply(QWidget* control);

  // Whether a control in this state shows the ring.
  static bool ShowsRing(const QStyleOption& option);
  // Paints the ring with its outer edge on `outer`.
  static void PaintRing(QPainter* painter, const QRect& outer);
};

// The ring over a composite control whose children cover it (the limits' arrows): a layer
// on top, shown only while the control has the keyboard's focus.
class FocusRingOverlay : public QWidget {
  Q_OBJECT

 public:
  // Follows `control`, whose child it becomes.
  explicit FocusRingOverlay(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* control_;
};

}  // namespace flopwright
