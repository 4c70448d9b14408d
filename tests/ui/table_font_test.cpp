// SPDX-License-Identifier: GPL-3.0-or-later
// The narrowing of a wide fallback font: the widest stretch that fits, found in a few steps.
#include "ui/text/table_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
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

// setup.sh and the package bring fonts-wine, whose Tahoma fontconfig does not know.
TEST(TableFont, TahomaFromFontsWineWhereTheSystemHasNone) {
  UseFallbackTableFont(false);
  const bool wine = QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
  if (!wine && !QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    GTEST_SKIP() << "neither fonts-wine nor a Tahoma of the system's is installed";
  }
  EXPECT_EQ(TableFontFamily(), QStringLiteral("Tahoma"));
  for (const bool bold : {false, true}) {
    const QFont font = TableFont(16, bold);
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family(), QStringLiteral("Tahoma")) << "bold " << bold;
    EXPECT_EQ(shown.bold(), bold);
    EXPECT_EQ(shown.pixelSize(), 16);
    EXPECT_EQ(font.stretch(), QFont::AnyStretch) << "Tahoma is shown at its own width";
  }
  // The bold face is fonts-wine's own, not the regular one thickened: it is wider.
  const QString text = QStringLiteral("Straight Queen High");
  EXPECT_GT(QFontMetrics(TableFont(11, true)).horizontalAdvance(text),
            QFontMetrics(TableFont(11)).horizontalAdvance(text) * 105 / 100);
}

TEST(TableFont, TheFallbackIsNarrowedAndTahomaComesBack) {
  UseFallbackTableFont(true);
  const QString fallback = TableFontFamily();
  EXPECT_NE(fallback, QStringLiteral("Tahoma"));
  if (fallback == QStringLiteral("DejaVu Sans")) {
    EXPECT_EQ(TableFont(11).stretch(), kFallbackStretch);
    EXPECT_EQ(TableFont(16, true).stretch(), kFallbackStretch);
    EXPECT_TRUE(TableFont(16, true).bold());
  }
  UseFallbackTableFont(false);
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    EXPECT_EQ(TableFontFamily(), QStringLiteral("Tahoma"));
    EXPECT_EQ(TableFont(11).stretch(), QFont::AnyStretch);
  }
}

}  // namespace
}  // namespace flopwright::testing
