// SPDX-License-Identifier: GPL-3.0-or-later
// One QCoreApplication for the thread tests: the worker tells its answers through the
// event loop of the thread that made it.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
