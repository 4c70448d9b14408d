// SPDX-License-Identifier: GPL-3.0-or-later
// What both screenshot programs set up before their QApplication: a fresh settings file and
// statistics folder in `config`, never the user's, and an offscreen screen wide enough for
// the history at the right of the table. False when the screen's description cannot be
// written.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace flopwright {

inline bool SetUpOffscreen(const QTemporaryDir& config) {
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  qputenv("XDG_DATA_HOME", config.path().toUtf8());
  const QString screen = config.filePath(QStringLiteral("screen.json"));
  QFile file(screen);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
             R"( "logicalDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
  return true;
}

}  // namespace flopwright
