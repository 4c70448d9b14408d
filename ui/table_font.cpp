#include "table_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace flopwright {

namespace {
constexpr int kFullStretch = 100;
constexpr int kLeastStretch = 75;

QString FindTableFontFamily() {
  for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
}  // namespace

QString TableFontFamily() {
  // Each look-up asks fontconfig to resolve aliases, a few milliseconds at start-up where
  // every window and panel asks; the installed fonts do not change while the game runs.
  static const QString family = FindTableFontFamily();
  return family;
}

QFont TableFont(int pixel_size, bool bold) {
  QFont font(TableFontFamily());
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QFont NarrowedToFit(QFont font, const QStringList& texts, int width) {
  // Widths do not shrink steadily with the stretch (hinting can make a narrower stretch
  // wider), so every stretch is tried from 100 down. A stretch that fails needs only one
  // text that is too wide; trying the last one that was too wide first spares shaping
  // the others, which is most of the cost.
  qsizetype too_wide = 0;
  const auto fits = [&texts, width, &too_wide](const QFont& f) {
    if (texts.isEmpty()) return width >= 0;
    const QFontMetrics metrics(f);
    if (metrics.horizontalAdvance(texts[too_wide]) > width) return false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      if (i != too_wide && metrics.horizontalAdvance(texts[i]) > width) {
        too_wide = i;
        return false;
      }
    }
    return true;
  };
  for (int stretch = kFullStretch; stretch >= kLeastStretch; stretch -= 1) {
    font.setStretch(stretch);
    if (fits(font)) break;
  }
  return font;
}

}  // namespace flopwright
