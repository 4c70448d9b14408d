// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/packed_pictures.h"

#include "packed_pictures_index.h"

// The packer's output, taken in whole by the assembler: no compiler has to parse megabytes
// of array text.
asm(".pushsection .rodata.flopwright_packed_pictures,\"a\",@progbits\n"
    ".balign 64\n"
    ".globl flopwright_packed_pictures\n"
    ".hidden flopwright_packed_pictures\n"
    ".type flopwright_packed_pictures, @object\n"
    "flopwright_packed_pictures:\n"
    ".incbin \"" FLOPWRIGHT_PACKED_PICTURES
    "\"\n"
    ".size flopwright_packed_pictures, . - flopwright_packed_pictures\n"
    ".popsection\n");
extern "C" const unsigned char flopwright_packed_pictures[];

namespace flopwright {

QImage PackedPicture(QStringView path) {
  if (!path.startsWith(u":/")) return {};
  const QStringView name = path.sliced(2);
  for (const packed::Entry& entry : packed::kEntries) {
    if (name != QLatin1StringView(entry.name)) continue;
    return QImage(flopwright_packed_pictures + entry.offset, entry.width, entry.height,
                  entry.bytes_per_line, static_cast<QImage::Format>(entry.format));
  }
  return {};
}

}  // namespace flopwright
