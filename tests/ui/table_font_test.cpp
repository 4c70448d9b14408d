// The narrowing of a wide fallback font: the widest stretch that fits, found in a few steps.
#include "table_font.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace flopwright::testing {
namespace {

int Widest(QFont font, int stretch, const QStringList& texts) {
  font.setStretch(stretch);
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

// Every stretch from 100 down to 75, the first that fits; 75 when none does.
int StretchByWalkingDown(const QFont& font, const QStringList& texts, int width) {
  for (int stretch = 100; stretch > 75; --stretch) {
    if (Widest(font, stretch, texts) <= width) return stretch;
  }
  return 75;
}

TEST(NarrowedToFit, TakesTheWidestStretchThatFitsAtEveryWidth) {
  const QStringList texts = {QStringLiteral("Check - a player stays in the game without betting"),
                             QStringLiteral("Fold - withdraw from the current deal"),
                             QStringLiteral("All players still in the game reveal their cards.")};
  const QFont font = TableFont(11);
  const int full = Widest(font, 100, texts);
  ASSERT_GT(full, 0);
  // From roomy through every boundary near the estimate down to far too narrow.
  for (int width = full + 10; width >= full * 6 / 10; --width) {
    const QFont narrowed = NarrowedToFit(font, texts, width);
    EXPECT_EQ(narrowed.stretch(), StretchByWalkingDown(font, texts, width)) << "width " << width;
    EXPECT_EQ(narrowed.family(), font.family());
    EXPECT_EQ(narrowed.pixelSize(), 11);
  }
}

}  // namespace
}  // namespace flopwright::testing
