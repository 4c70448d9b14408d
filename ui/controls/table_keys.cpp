// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/table_keys.h"

#include <QStringList>

#include "ui/text/qt_text.h"

namespace flopwright {

QKeySequence SequenceOf(TableKey key) {
  for (const TableKeyInfo& info : kTableKeys)
    if (info.key == key) return QKeySequence(info.combination);
  return {};
}

QString KeyHelpText() {
  QString out;
  for (const TableKeyInfo& info : kTableKeys)
    out += QKeySequence(info.combination).toString(QKeySequence::PortableText) +
           QStringLiteral(": ") + QString::fromLatin1(info.what) + QLatin1Char('\n');
  QStringList keys, commands;
  for (std::string_view caption : kMenuCaptions) {
    const QString text = ToQString(caption);
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    keys << QStringLiteral("Alt+") + text.at(mark + 1).toUpper();
    commands << QString(text).remove(QLatin1Char('&'));
  }
  out += keys.join(QStringLiteral(", ")) + QStringLiteral(": ") +
         commands.join(QStringLiteral(", ")) + QLatin1Char('\n');
  return out;
}

}  // namespace flopwright
