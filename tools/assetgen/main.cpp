// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the game into an assets folder:
//   flopwright-assetgen ASSETS_DIR            cards/, tiles/ and icons/ under ASSETS_DIR
//   flopwright-assetgen --sheet FILE SCALE    a contact sheet of all pictures
//   flopwright-assetgen --cards FILE SCALE    the 54 cards alone
//   flopwright-assetgen --icons FILE          every rendering of the icon
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "tools/assetgen/assetgen.h"

namespace {

bool Save(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // Qt maps 0..100 onto zlib levels 0..9
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 &&
      (args[1] == QLatin1String("--sheet") || args[1] == QLatin1String("--cards"))) {
    bool ok = false;
    const int scale = args[3].toInt(&ok);
    if (!ok || (scale != 1 && scale != 2)) {
      std::fprintf(stderr, "scale must be 1 or 2\n");
      return 2;
    }
    const QImage sheet = args[1] == QLatin1String("--sheet") ? assetgen::RenderContactSheet(scale)
                                                             : assetgen::RenderCardSheet(scale);
    return Save(sheet, args[2]) ? 0 : 1;
  }
  if (args.size() == 3 && args[1] == QLatin1String("--icons")) {
    return Save(assetgen::RenderIconSheet(), args[2]) ? 0 : 1;
  }
  if (args.size() != 2) {
    std::fprintf(stderr,
                 "usage: flopwright-assetgen ASSETS_DIR\n"
                 "       flopwright-assetgen --sheet FILE SCALE\n"
                 "       flopwright-assetgen --cards FILE SCALE\n"
                 "       flopwright-assetgen --icons FILE\n");
    return 2;
  }
  const QDir root(args[1]);
  for (const char* sub : {"cards", "tiles", "icons"}) {
    if (!root.mkpath(QLatin1String(sub))) {
      std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(root.path()), sub);
      return 1;
    }
  }
  int written = 0;
  for (const assetgen::Picture& picture : assetgen::RenderAll()) {
    if (picture.image.isNull()) {
      std::fprintf(stderr, "cannot draw %s: is Qt's SVG image plugin (libqt6svg6) installed?\n",
                   qPrintable(picture.path));
      return 1;
    }
    if (!Save(picture.image, root.filePath(picture.path))) return 1;
    ++written;
  }
  std::printf("wrote %d pictures under %s\n", written, qPrintable(root.path()));
  return 0;
}
