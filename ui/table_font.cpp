#include "table_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

namespace flopwright {

namespace {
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
  const auto widest = [&texts](const QFont& f) {
    const QFontMetrics metrics(f);
    int w = 0;
    for (const QString& text : texts) w = std::max(w, metrics.horizontalAdvance(text));
    return w;
  };
  for (int stretch = 100; stretch >= 75; stretch -= 1) {
    font.setStretch(stretch);
    if (widest(font) <= width) break;
  }
  return font;
}

}  // namespace flopwright
