// SPDX-License-Identifier: GPL-3.0-or-later
// The cards and tiles as pixels compiled into the program: the very pixels reading their PNG
// gives, so a picture costs no decoding, only a copy into memory of its own.
#pragma once

#include <QImage>
#include <QStringView>

namespace flopwright {

// The picture of resource path `path` (":/cards/card-07@2x.png"), or a null image when that
// file is not among the packed ones.
QImage PackedPicture(QStringView path);

}  // namespace flopwright
