// SPDX-License-Identifier: GPL-3.0-or-later
// Chip counts and the pot up to the 32-bit limits fit their room at every scale: before
// the next label on their row, or the window's edge.
#include <QFontMetrics>

#include "tests/ui/ui_test_support.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

using Counts = TableWindowTest;

TEST_F(Counts, UpToThe32BitLimitsFitTheirRoom) {
  Open();
  const struct {
    Label label;
    int room_end;
  } rooms[] = {{Label::FreakChips, 200},
               {Label::GeekChips, 360},
               {Label::MasterChips, 528},
               {Label::ChampChips, 696},
               {Label::PinheadChips, kClientWidth},
               {Label::ExpertChips, kClientWidth},
               {Label::RobotChips, 696},
               {Label::PlayerChips, 528},
               {Label::Pot, 227}};
  for (const auto& room : rooms) {
    QLabel* shown = form->label(room.label);
    const QFont usual = shown->font();
    for (const char* text : {"-2147483648", "2147483647"}) {
      ShowLabelText(*form, room.label, text);
      EXPECT_EQ(shown->text(), text) << "the whole count is shown";
      const int end = shown->x() + QFontMetrics(shown->font()).horizontalAdvance(shown->text());
      EXPECT_LE(end, room.room_end) << shown->objectName().toStdString() << " " << text;
    }
    // An ordinary count keeps the table's font.
    ShowLabelText(*form, room.label, "1200");
    EXPECT_EQ(shown->font(), usual) << shown->objectName().toStdString();
  }
}

}  // namespace
}  // namespace flopwright::testing
