// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/packed_pictures.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "packed_pictures_index.h"

// The packer's output, taken in whole by the assembler: no compiler has to parse megabytes
// of array text.
asm(".pushsection .rodata.flopwright_packed_pictures,\"a\",@progbits\n"
    ".balign 4096\n"
    ".globl flopwright_packed_pictures\n"
    ".hidden flopwright_packed_pictures\n"
    ".type flopwright_packed_pictures, @object\n"
    "flopwright_packed_pictures:\n"
    ".incbin \"" FLOPWRIGHT_PACKED_PICTURES
    "\"\n"
    ".size flopwright_packed_pictures, . - flopwright_packed_pictures\n"
    ".balign 4096\n"
    ".popsection\n");
extern "C" const unsigned char flopwright_packed_pictures[];

namespace flopwright {

namespace {
// The pictures are copied out, and the pages read for them handed back: the system maps
// whole runs of pages around each page read, which would keep far more of the pixels in
// memory than the few pictures a table shows. The pages are the program file's own,
// never written, so the system reads them again should they be needed.
void HandBackPages() {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(flopwright_packed_pictures);
  const std::uintptr_t end = (first + packed::kBytes) & ~(page - 1);
  // The pixels stand on pages of their own (aligned above); none of them is ever written.
  if (first % page == 0 && end > first)
    madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
}  // namespace

QImage PackedPicture(QStringView path) {
  if (!path.startsWith(u":/")) return {};
  const QStringView name = path.sliced(2);
  for (const packed::Entry& entry : packed::kEntries) {
    if (name != QLatin1StringView(entry.name)) continue;
    QImage image = QImage(flopwright_packed_pictures + entry.offset, entry.width, entry.height,
                          entry.bytes_per_line, static_cast<QImage::Format>(entry.format))
                       .copy();
    HandBackPages();
    return image;
  }
  return {};
}

}  // namespace flopwright
