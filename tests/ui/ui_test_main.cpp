// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for every window test.
//
//   ui_tests [--scale=FACTOR] [--config-home=DIR] [gtest options]
//
// --scale and --config-home set QT_SCALE_FACTOR and XDG_CONFIG_HOME (and XDG_DATA_HOME below
// it) before the application starts: CTest runs the window tests once per scale with them,
// as arguments, since an environment of several variables does not reach the tests that
// gtest_discover_tests registers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <cstring>

int main(int argc, char** argv) {
  // Headless always, also when CTest lists the tests from a terminal with a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strncmp(arg, "--scale=", 8) == 0) {
      qputenv("QT_SCALE_FACTOR", QByteArray(arg + 8));
    } else if (std::strncmp(arg, "--config-home=", 14) == 0) {
      const QByteArray home(arg + 14);
      qputenv("XDG_CONFIG_HOME", home);
      qputenv("XDG_DATA_HOME", home + "/data");
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
