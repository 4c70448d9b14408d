// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text/table_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <vector>

namespace flopwright {

namespace {
constexpr int kFullStretch = 100;
constexpr int kLeastStretch = 75;

const QString kTahoma = QStringLiteral("Tahoma");
const QString kDejaVuSans = QStringLiteral("DejaVu Sans");

// fonts-wine installs its fonts for Wine alone, outside fontconfig's folders.
constexpr const char* kWineTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                            "/usr/share/wine/fonts/tahomabd.ttf"};

// A family fontconfig lists under that name. Asking for its families spares resolving the
// name as an alias (QFontDatabase::hasFamily), a pass over every rule of fontconfig's
// configuration at start-up, where Debian's rules for Tahoma only add fallbacks after it.
bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString FallbackFamily() {
  if (Installed(kDejaVuSans)) return kDejaVuSans;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// The first of Wine's files that loads names the family; the ones after it (the bold face)
// are left in `later`, to be added when a bold font is first measured or drawn: reading a
// font file costs start-up time.
QString FindTahoma(std::vector<const char*>& later) {
  if (Installed(kTahoma)) return kTahoma;
  QString family;
  for (const char* file : kWineTahomaFiles) {
    if (!family.isEmpty()) {
      later.push_back(file);
      continue;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) family = families.first();
  }
  return family;
}

struct FontChoice {
  bool fallback_only = false;
  QString family;
  std::vector<const char*> bold_files;  // found, not yet added
  QHash<int, QFont> by_size;            // key: pixel size * 2 + bold
};

FontChoice& Choice() {
  static FontChoice choice;
  return choice;
}
}  // namespace

QString TableFontFamily() {
  // Each look-up asks fontconfig for its families, a few milliseconds at start-up where
  // every window and panel asks; the installed fonts do not change while the game runs.
  FontChoice& choice = Choice();
  if (choice.family.isEmpty()) {
    if (!choice.fallback_only) choice.family = FindTahoma(choice.bold_files);
    if (choice.family.isEmpty()) choice.family = FallbackFamily();
  }
  return choice.family;
}

QFont TableFont(int pixel_size, bool bold) {
  if (bold) PrepareBoldTableFace();
  return UnpreparedTableFont(pixel_size, bold);
}

QFont UnpreparedTableFont(int pixel_size, bool bold) {
  // One QFont per size and weight: its copies share the font engine found the first time.
  FontChoice& choice = Choice();
  const int key = pixel_size * 2 + (bold ? 1 : 0);
  if (auto it = choice.by_size.constFind(key); it != choice.by_size.constEnd()) return *it;
  QFont font(TableFontFamily());
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  if (font.family() == kDejaVuSans) font.setStretch(kFallbackStretch);
  choice.by_size.insert(key, font);
  return font;
}

namespace {
void AddBoldFiles(FontChoice& choice) {
  for (const char* file : choice.bold_files)
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  choice.bold_files.clear();
}
}  // namespace

void PrepareBoldTableFace() {
  // Before any bold engine is made: without its file, a bold Tahoma would be made up from
  // the regular face.
  TableFontFamily();
  AddBoldFiles(Choice());
}

void UseFallbackTableFont(bool fallback) {
  FontChoice& choice = Choice();
  choice.fallback_only = fallback;
  choice.family.clear();
  AddBoldFiles(choice);  // as it was before the family is looked up again
  choice.by_size.clear();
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
