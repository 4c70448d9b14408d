// SPDX-License-Identifier: GPL-3.0-or-later
// A framed group of radio items. Every click of an item is reported, the chosen one too;
// selecting from code reports nothing.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace flopwright {

class RadioGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroupBox(const QString& name, const QStringList& items, QWidget* parent);

  int SelectedItem() const { return selected_; }  // -1 when none
  void SelectItem(int item);                      // an item outside the list selects none
  QRadioButton* Item(int item) const;
  int ItemCount() const { return static_cast<int>(group_.buttons().size()); }

 signals:
  void itemClicked(int item);

 private:
  QButtonGroup group_;
  int selected_ = -1;
};

}  // namespace flopwright
