// SPDX-License-Identifier: GPL-3.0-or-later
// The game's UTF-8 texts as Qt's strings, in one place.
#pragma once

#include <QString>
#include <string_view>

namespace flopwright {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace flopwright
