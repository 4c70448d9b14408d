// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon on a machine without Qt's SVG plugins: this program loads plugins only
// from an empty folder (the platform plugin aside), so no SVG can be drawn, and it makes
// its own icon themes as the package installs them, with and without the PNGs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <cstring>

#include "ui/table/table_pictures.h"

namespace {

const QString kAppId = QStringLiteral("org.flopwright.Flopwright");
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QTemporaryDir* g_data = nullptr;  // XDG_DATA_DIRS of this program

// Counts the opaque pixels of the felt's green, which fills most of the icon.
int GreenPixels(const QImage& any) {
  const QImage image = any.convertToFormat(QImage::Format_ARGB32);
  int green = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      green += qAlpha(p) == 255 && qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 20;
    }
  }
  return green;
}

void WriteThemeIndex(const QString& root) {
  QDir().mkpath(root);
  QFile index(root + QStringLiteral("/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  QByteArray text = "[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps";
  for (int size : kSizes) text += QStringLiteral(",%1x%1/apps").arg(size).toLatin1();
  text += "\n\n[scalable/apps]\nSize=64\nMinSize=1\nMaxSize=512\nType=Scalable\n";
  for (int size : kSizes)
    text += QStringLiteral("\n[%1x%1/apps]\nSize=%1\nType=Fixed\n").arg(size).toLatin1();
  index.write(text);
}

// The hicolor theme as the package installs it: the SVG, and the PNGs when `with_pngs`.
void InstallTheme(bool with_pngs) {
  const QString root = g_data->path() + QStringLiteral("/icons/hicolor");
  QDir(root).removeRecursively();
  WriteThemeIndex(root);
  QDir().mkpath(root + QStringLiteral("/scalable/apps"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(FLOPWRIGHT_SOURCE_DIR "/packaging/flopwright.svg"),
                          root + QStringLiteral("/scalable/apps/") + kAppId + ".svg"));
  if (!with_pngs) return;
  for (int size : kSizes) {
    const QString dir = root + QStringLiteral("/%1x%1/apps").arg(size);
    QDir().mkpath(dir);
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/icons/flopwright-%1.png").arg(size),
                            dir + QStringLiteral("/") + kAppId + ".png"));
  }
}

TEST(WindowIcon, NoSvgPluginIsLoaded) {
  EXPECT_FALSE(QImageReader::supportedImageFormats().contains("svg"));
  EXPECT_TRUE(QImageReader(QStringLiteral(FLOPWRIGHT_SOURCE_DIR "/packaging/flopwright.svg"))
                  .read()
                  .isNull());
}

TEST(WindowIcon, TheBuiltInIconHasEverySizeWithoutAnSvgPlugin) {
  const QIcon icon = flopwright::BuiltInApplicationIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : kSizes) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
    EXPECT_EQ(pixmap.size(), QSize(size, size));
    EXPECT_GT(GreenPixels(pixmap.toImage()), size * size / 4) << size;
    // The corners of the rounded square stay transparent.
    EXPECT_EQ(qAlpha(pixmap.toImage().pixel(0, 0)), 0) << size;
  }
  // Above scale 1 (the test's second run) QIcon adds each file's @2x neighbour and draws
  // that, not the small one enlarged.
  const qreal ratio = qApp->devicePixelRatio();
  const QString file = ratio > 1 ? QStringLiteral(":/icons/flopwright-256@2x.png")
                                 : QStringLiteral(":/icons/flopwright-256.png");
  const QPixmap sharp = icon.pixmap(QSize(256, 256), ratio);
  EXPECT_EQ(sharp.size(), QSize(256, 256) * ratio);
  EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(file).convertToFormat(QImage::Format_ARGB32));
}

// A theme with only the SVG, which this machine cannot draw: the built-in PNGs stand in.
TEST(WindowIcon, AnSvgOnlyThemeFallsBackToTheBuiltInIcon) {
  InstallTheme(false);
  QIcon::setThemeSearchPaths({g_data->path() + QStringLiteral("/icons")});
  QIcon::setThemeName(QStringLiteral("hicolor"));  // as a desktop without a theme of its own
  const QIcon icon = flopwright::ApplicationIcon(kAppId);
  ASSERT_FALSE(icon.isNull());
  EXPECT_GT(GreenPixels(icon.pixmap(32, 32).toImage()), 32 * 32 / 3);
  EXPECT_EQ(
      icon.pixmap(QSize(48, 48), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
      QImage(QStringLiteral(":/icons/flopwright-48.png")).convertToFormat(QImage::Format_ARGB32));
}

// The theme as the package installs it: its PNGs serve, so a user's theme may restyle it.
TEST(WindowIcon, TheInstalledThemeIconIsUsedWhereItHasPngs) {
  InstallTheme(true);
  QIcon::setThemeSearchPaths({g_data->path() + QStringLiteral("/icons")});
  QIcon::setThemeName(QStringLiteral("hicolor"));  // as a desktop without a theme of its own
  const QIcon icon = flopwright::ApplicationIcon(kAppId);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.name(), kAppId);
  EXPECT_GT(GreenPixels(icon.pixmap(64, 64).toImage()), 64 * 64 / 3);
  // Set on the application, every window shows it.
  QGuiApplication::setWindowIcon(icon);
  EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
  EXPECT_FALSE(QGuiApplication::windowIcon().pixmap(16, 16).isNull());
}

}  // namespace

int main(int argc, char** argv) {
  // Plugins from an empty folder only, but the platform plugin from Qt's own.
  QTemporaryDir plugins;
  qputenv(
      "QT_QPA_PLATFORM_PLUGIN_PATH",
      (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")).toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data;
  g_data = &data;
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  qputenv("HOME", data.path().toLocal8Bit());
  // --scale=FACTOR, from CTest: an environment of two variables does not reach the tests
  // that gtest_discover_tests registers.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--scale=", 8) == 0) {
      qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + 8));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  QCoreApplication::setLibraryPaths({plugins.path()});
  QGuiApplication app(argc, argv);
  QCoreApplication::setLibraryPaths({plugins.path()});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
