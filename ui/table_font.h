// SPDX-License-Identifier: GPL-3.0-or-later
// The one font of the table and its windows: Tahoma where it is installed, else the free
// metric-compatible Tahoma of Debian's fonts-wine, else DejaVu Sans narrowed to Tahoma's
// widths; always sized in pixels so the fixed layout holds at every scale.
#pragma once

#include <QFont>
#include <QStringList>

namespace flopwright {

QString TableFontFamily();
QFont TableFont(int pixel_size, bool bold = false);

// The last fallback is about a sixth wider than Tahoma, its digits most; at this stretch
// its chip counts and hand names take no more room than Tahoma's.
inline constexpr int kFallbackStretch = 82;

// Lays every later TableFont out in the last fallback even where a Tahoma is found, so the
// table can be checked in the font a machine without fonts-wine shows; false undoes it.
void UseFallbackTableFont(bool fallback);

// The widest of `texts` must fit in `width` pixels: a wider fallback font is narrowed
// (never below 75 % of its width) until it does.
QFont NarrowedToFit(QFont font, const QStringList& texts, int width);

}  // namespace flopwright
