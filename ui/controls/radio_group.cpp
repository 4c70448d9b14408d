// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_group.h"

#include <QVBoxLayout>

namespace flopwright {

RadioGroupBox::RadioGroupBox(const QString& name, const QStringList& items, QWidget* parent)
    : QGroupBox(parent), group_(this) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 0, 2);
  layout->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    group_.addButton(button, i);
    layout->addWidget(button);
  }
  connect(&group_, &QButtonGroup::idClicked, this, &RadioGroupBox::itemClicked);
}

QRadioButton* RadioGroupBox::Item(int item) const {
  return qobject_cast<QRadioButton*>(group_.button(item));
}

void RadioGroupBox::SelectItem(int item) {
  QAbstractButton* button = group_.button(item);
  if (button == nullptr) {
    // An exclusive group cannot be emptied item by item.
    group_.setExclusive(false);
    for (QAbstractButton* b : group_.buttons()) b->setChecked(false);
    group_.setExclusive(true);
    selected_ = -1;
    return;
  }
  button->setChecked(true);
  selected_ = item;
}

}  // namespace flopwright
