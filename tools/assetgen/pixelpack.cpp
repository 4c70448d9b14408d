// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the table's pictures as the pixels a PNG read gives, so that start-up decodes no PNG:
//   flopwright-pixelpack OUT_DIR ASSETS_DIR NAME...
// Each NAME is a picture's path under ASSETS_DIR ("cards/card-07@2x.png"). Writes
// OUT_DIR/packed_pictures.bin, every picture's rows one after another exactly as QImage holds
// them after reading the file, and OUT_DIR/packed_pictures_index.h, where each one starts,
// its size and its format, under its name.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <string>

namespace {

// The formats a pixmap takes over without a conversion of its own; any other would be
// converted at start-up by a path that could round differently from the one measured here.
bool ThirtyTwoBit(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    std::fprintf(stderr, "flopwright-pixelpack: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: flopwright-pixelpack OUT_DIR ASSETS_DIR NAME...\n");
    return 2;
  }
  const QString out_dir = QString::fromLocal8Bit(argv[1]);
  const QString assets_dir = QString::fromLocal8Bit(argv[2]);
  QByteArray pixels;
  std::string index =
      "// Made by flopwright-pixelpack from the pictures named below; rebuilt with them.\n"
      "#pragma once\n\n"
      "#include <cstddef>\n\n"
      "namespace flopwright::packed {\n\n"
      "struct Entry {\n"
      "  const char* name;\n"
      "  int width, height, bytes_per_line, format;  // format: a QImage::Format\n"
      "  std::size_t offset;\n"
      "};\n\n"
      "inline constexpr Entry kEntries[] = {\n";
  for (int i = 3; i < argc; ++i) {
    const QString name = QString::fromLocal8Bit(argv[i]);
    QImageReader reader(assets_dir + QLatin1Char('/') + name, "png");
    const QImage image = reader.read();
    if (image.isNull()) {
      std::fprintf(stderr, "flopwright-pixelpack: cannot read %s: %s\n", qPrintable(name),
                   qPrintable(reader.errorString()));
      return 1;
    }
    if (!ThirtyTwoBit(image.format())) {
      std::fprintf(stderr, "flopwright-pixelpack: %s reads as format %d, not 32-bit pixels\n",
                   qPrintable(name), static_cast<int>(image.format()));
      return 1;
    }
    index += "    {\"" + name.toStdString() + "\", " + std::to_string(image.width()) + ", " +
             std::to_string(image.height()) + ", " + std::to_string(image.bytesPerLine()) + ", " +
             std::to_string(static_cast<int>(image.format())) + ", " +
             std::to_string(pixels.size()) + "},\n";
    pixels.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  }
  index += "};\n\ninline constexpr std::size_t kBytes = " + std::to_string(pixels.size()) +
           ";\n\n}  // namespace flopwright::packed\n";
  if (!WriteAll(out_dir + QStringLiteral("/packed_pictures.bin"), pixels)) return 1;
  if (!WriteAll(out_dir + QStringLiteral("/packed_pictures_index.h"),
                QByteArray::fromStdString(index)))
    return 1;
  return 0;
}
