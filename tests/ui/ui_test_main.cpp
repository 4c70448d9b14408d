// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for every window test.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Headless always, also when CTest lists the tests from a terminal with a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
