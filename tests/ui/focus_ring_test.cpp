// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring of the table's controls, measured in pixels: the buttons on each of the
// four backgrounds, and the options panel's buttons, fields, radio items and limit arrows.
//
// A control is grabbed with the keyboard's focus and without it. The ring is every pixel
// whose colour changes between the two by at least 3:1 in contrast ratio, and it must
//  - go all the way round: each side, along its middle half, crossed by a band of ring
//    pixels at least 2 logical pixels thick (less a device pixel of rounding), and
//  - stand out from what surrounds it: at least 3:1 against the pixels just outside and
//    just inside the run of its colour, on at least 9 lines in 10 of each side.
// 3:1 is the contrast the accessibility guidelines ask of a control's parts and of a focus
// ring (WCAG 2.2, 1.4.11 and 2.4.13), and 2 pixels the thickness they ask of a ring; the
// style's own ring, a 1-pixel line of a pale blue, has neither on these backgrounds.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/options_panel.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

constexpr double kLeast = 3.0;

struct Ring {
  std::string fault;        // empty when the ring is as it must be
  double weakest_side = 0;  // the lowest share of lines of a side that stand out
};

// `focused` and `unfocused` are grabs of the same area in device pixels; `control` is the
// control's rectangle in them, `ratio` the device pixel ratio.
Ring Measure(const QImage& focused, const QImage& unfocused, const QRect& control, qreal ratio) {
  const QRect area = control.adjusted(-2, -2, 2, 2).intersected(focused.rect());
  const auto ring = [&](int x, int y) {
    return area.contains(x, y) && Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= kLeast;
  };
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (ring(x, y)) box |= QRect(x, y, 1, 1);
  if (box.isEmpty()) return {"no pixel changes by 3:1 with the focus", 0};
  const int least_band = std::max(1, static_cast<int>(std::floor(2 * ratio)) - 1);
  Ring result;
  result.weakest_side = 1.0;
  // Each side, from the ring's outer edge inwards: down from the top, up from the bottom,
  // right from the left, left from the right.
  struct Side {
    const char* name;
    QPoint start_a, start_b;  // the first and last line's outer end
    QPoint inward;
  };
  const Side sides[] = {
      {"top", {box.left(), box.top()}, {box.right(), box.top()}, {0, 1}},
      {"bottom", {box.left(), box.bottom()}, {box.right(), box.bottom()}, {0, -1}},
      {"left", {box.left(), box.top()}, {box.left(), box.bottom()}, {1, 0}},
      {"right", {box.right(), box.top()}, {box.right(), box.bottom()}, {-1, 0}},
  };
  for (const Side& side : sides) {
    const QPoint along = side.start_b - side.start_a;
    const int length = std::max(std::abs(along.x()), std::abs(along.y()));
    const QPoint step = length > 0 ? along / length : QPoint();
    int lines = 0;
    int standing_out = 0;
    for (int i = length / 4; i <= 3 * length / 4; ++i) {
      ++lines;
      QPoint at = side.start_a + step * i;
      // The band begins within two device pixels of the ring's outer edge.
      int skipped = 0;
      while (!ring(at.x(), at.y()) && skipped < 2) {
        at += side.inward;
        ++skipped;
      }
      if (!ring(at.x(), at.y())) {
        return {std::string("the ring is broken on the ") + side.name + " side", 0};
      }
      const QRgb colour = focused.pixel(at);
      // What surrounds the ring is what lies beyond the run of its colour: a control's own
      // dark edge against the ring reads as part of it.
      const auto same = [&](QPoint p) {
        return focused.rect().contains(p) && Contrast(colour, focused.pixel(p)) < 1.5;
      };
      QPoint outside = at - side.inward;
      for (int k = 0; k < 3 && same(outside); ++k) outside -= side.inward;
      int band = 0;
      while (ring(at.x(), at.y())) {
        at += side.inward;
        ++band;
      }
      for (int k = 0; k < 3 && same(at); ++k) at += side.inward;
      if (band < least_band) {
        return {std::string("the ring is ") + std::to_string(band) + " device pixels thin on the " +
                    side.name + " side",
                0};
      }
      const bool out_ok =
          !focused.rect().contains(outside) || Contrast(colour, focused.pixel(outside)) >= kLeast;
      const bool in_ok =
          !focused.rect().contains(at) || Contrast(colour, focused.pixel(at)) >= kLeast;
      if (out_ok && in_ok) ++standing_out;
    }
    const double share = lines > 0 ? static_cast<double>(standing_out) / lines : 0;
    result.weakest_side = std::min(result.weakest_side, share);
    if (share < 0.9 && result.fault.empty())
      result.fault = std::string("the ring does not stand out from what surrounds it on the ") +
                     side.name + " side";
  }
  return result;
}

class FocusRing : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // The area of `control` and a margin, as shown on the canvas, in device pixels.
  QImage Shot() const { return Grab(); }
  QRect DeviceRect(const QWidget* control) const {
    const QRect logical(control->mapTo(form->canvas(), QPoint(0, 0)), control->size());
    const qreal r = Ratio();
    return {QPoint(DeviceEdge(logical.left(), r), DeviceEdge(logical.top(), r)),
            QPoint(DeviceEdge(logical.left() + logical.width(), r) - 1,
                   DeviceEdge(logical.top() + logical.height(), r) - 1)};
  }
  // Tab, as the keyboard sends it, until `control` has the focus.
  bool TabTo(QWidget* control) {
    // From no focus, so that the keyboard is what brings it.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
      QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    return QApplication::focusWidget() == control;
  }
  // The ring of `control` reached by Tab, against the same control with no focus.
  Ring RingOf(QWidget* control) {
    if (!TabTo(control)) return {"Tab never reaches it", 0};
    const QImage focused = Shot();
    control->clearFocus();
    const QImage unfocused = Shot();
    return Measure(focused, unfocused, DeviceRect(control), Ratio());
  }
};

TEST_F(FocusRing, TheButtonsShowItOnEveryBackground) {
  for (int background = 0; background < 4; ++background) {
    form->menuCommand(1)->trigger();
    QTest::mouseClick(form->panel()->Background()->Item(background), Qt::LeftButton);
    ASSERT_EQ(form->game().state().BackgroundChoice, background);
    QTest::mouseClick(form->panel()->CloseButton(), Qt::LeftButton);
    for (Button which : {Button::CheckOrCall, Button::Raise, Button::Fold}) {
      QPushButton* button = form->button(which);
      ASSERT_TRUE(button->isEnabled());
      const Ring ring = RingOf(button);
      EXPECT_EQ(ring.fault, "") << "background " << background << ", "
                                << button->objectName().toStdString();
    }
  }
  // Dealt, the Deal button takes the focus ring as the others do.
  form->button(Button::Fold)->click();
  ASSERT_TRUE(form->button(Button::Deal)->isEnabled());
  EXPECT_EQ(RingOf(form->button(Button::Deal)).fault, "");
}

TEST_F(FocusRing, TheOptionsPanelShowsItOnEveryKindOfControl) {
  form->menuCommand(1)->trigger();
  OptionsPanel* panel = form->panel();
  ASSERT_TRUE(panel->isVisible());
  QWidget* const controls[] = {
      panel->MoneyField(),
      panel->EnterButton(),
      panel->UntilField(),
      panel->UnenterButton(),
      panel->CardBacks()->Item(panel->CardBacks()->SelectedItem()),
      panel->Levels()->Item(panel->Levels()->SelectedItem()),
      panel->BetSpin(),
      panel->Background()->Item(panel->Background()->SelectedItem()),
      panel->CloseButton(),
  };
  for (QWidget* control : controls) {
    ASSERT_NE(control, nullptr);
    const Ring ring = RingOf(control);
    EXPECT_EQ(ring.fault, "") << control->objectName().toStdString();
  }
}

// A player who plays by the table's keys alone never presses Tab: the focus that a Deal by
// key moves to the first button shows the ring, and a Deal by the mouse shows none.
TEST_F(FocusRing, ADealByKeyShowsTheRingWhereTheFocusGoes) {
  for (const bool by_key : {false, true}) {
    form->button(Button::Fold)->click();
    ASSERT_TRUE(form->button(Button::Deal)->isEnabled());
    if (by_key) {
      QTest::keyClick(form->windowHandle(), Qt::Key_D);
    } else {
      QTest::mouseClick(form->button(Button::Deal), Qt::LeftButton);
    }
    QPushButton* stay = form->button(Button::CheckOrCall);
    ASSERT_TRUE(stay->hasFocus()) << "by key " << by_key;
    const QImage focused = Shot();
    stay->clearFocus();
    const QImage unfocused = Shot();
    if (by_key) {
      EXPECT_EQ(Measure(focused, unfocused, DeviceRect(stay), Ratio()).fault, "");
    } else {
      EXPECT_TRUE(focused == unfocused) << "a ring after a Deal by the mouse";
    }
  }
}

TEST_F(FocusRing, AMouseFocusShowsNoRing) {
  // As the style does: the ring tells where the keyboard is, once it has been used.
  QPushButton* stay = form->button(Button::CheckOrCall);
  ASSERT_TRUE(stay->isEnabled());
  stay->clearFocus();
  const QImage before = Shot();
  stay->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(stay->hasFocus());
  EXPECT_TRUE(Shot() == before);
}

}  // namespace
}  // namespace flopwright::testing
