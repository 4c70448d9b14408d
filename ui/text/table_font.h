// SPDX-License-Identifier: GPL-3.0-or-later
// The one font of the table and its windows: Tahoma where it is installed, else the free
// metric-compatible Tahoma of Debian's fonts-wine, else DejaVu Sans narrowed to Tahoma's
// widths; always sized in pixels so the fixed layout holds at every scale.
#pragma once

#include <QFont>
#include <QStringList>

namespace flopwright {

QString TableFontFamily();
// A bold one comes with its face's file added first (PrepareBoldTableFace).
QFont TableFont(int pixel_size, bool bold = false);
// The same font without adding the bold face's file: for a widget that calls
// PrepareBoldTableFace before it is measured or painted, and has nothing to show at start-up.
QFont UnpreparedTableFont(int pixel_size, bool bold);
// Adds Wine's bold Tahoma where the table's Tahoma is Wine's, once.
void PrepareBoldTableFace();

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
