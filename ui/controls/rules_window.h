// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window: Omaha in a few lines, the betting limits, a short glossary, the
// version, the maker's notice and a contact address that opens a new e-mail message.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class QFrame;
class QPlainTextEdit;

namespace flopwright {

inline constexpr char kContactAddress[] = "flopwright@example.org";

// A label that opens its address with the desktop's mail program when clicked.
class ContactLabel : public QLabel {
  Q_OBJECT

 public:
  ContactLabel(const QString& address, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class RulesWindow : public QDialog {
  Q_OBJECT

 public:
  // When the font is fitted to the lines and the labels sized to their texts: at once, or
  // when the window is first shown (start-up makes it hidden and need not wait for it).
  enum class Fit { Now, OnFirstShow };

  explicit RulesWindow(QWidget* parent = nullptr, Fit fit = Fit::Now);

  QPushButton* OKButton() const { return ok_button_; }
  // "Keys" shows every key of the table in place of the rules, and "Rules" the rules again.
  QPushButton* KeysButton() const { return keys_button_; }
  QPlainTextEdit* KeyHelp() const { return key_help_; }  // made by the first "Keys"
  void ToggleKeyHelp();

  // Asks the desktop to open the contact address; the window stays open.
  void OpenContactLink();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitToLines();

  QPushButton* ok_button_;
  QPushButton* keys_button_;
  QFrame* rules_panel_;
  QPlainTextEdit* key_help_ = nullptr;
  bool fitted_ = false;
};

}  // namespace flopwright
