// The one font of the table and its windows: Tahoma where it is installed, else the
// desktop's sans serif, always sized in pixels so the fixed layout holds at every scale.
#pragma once

#include <QFont>
#include <QStringList>

namespace flopwright {

QString TableFontFamily();
QFont TableFont(int pixel_size, bool bold = false);

// The widest of `texts` must fit in `width` pixels: a wider fallback font is narrowed
// (never below 75 % of its width) until it does.
QFont NarrowedToFit(QFont font, const QStringList& texts, int width);

}  // namespace flopwright
