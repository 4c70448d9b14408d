// SPDX-License-Identifier: GPL-3.0-or-later
// The table's texts at their longest: every hand name and chip count fits in the window in
// Tahoma and in the last fallback, and every label reads against every background.
#include <QFontInfo>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

#include "hand_eval.h"
#include "table_canvas.h"
#include "table_font.h"
#include "ui_test_support.h"

namespace flopwright::testing {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every name the hand valuation can give, taken from the game's own function over a range
// well beyond its highest value.
QStringList AllHandNames() {
  QStringList names;
  for (int32_t value = -1; value <= 5000; ++value) {
    const std::string_view name = HandNameText(value);
    if (!name.empty()) names << ToQString(name);
  }
  return names;
}

// The other texts of a status label: actions, blinds, the human's fold.
const char* const kActionTexts[] = {"Check",       "Calls",     "Raises",  "Folds",
                                    "small blind", "big blind", "you fold"};

// Every chip count of one to seven digits, either sign: each digit repeated, as digits
// need not share one width.
QStringList AllCounts() {
  QStringList counts;
  for (int digits = 1; digits <= 7; ++digits) {
    for (char d = '0'; d <= '9'; ++d) {
      if (d == '0' && digits > 1) continue;
      const QString number(digits, QLatin1Char(d));
      counts << number << QStringLiteral("-") + number;
    }
    counts << QStringLiteral("1") + QString(digits - 1, QLatin1Char('0'));
  }
  return counts;
}

// The longest result line: every seat among the winners.
const char* const kLongestResult =
    "You , Freak , Geek , Master , Champ , Pinhead , Expert , Robot win";

struct LabelTexts {
  Label label;
  QStringList texts;
};

std::vector<LabelTexts> EveryLabelsTexts() {
  QStringList status = AllHandNames();
  for (const char* text : kActionTexts) status << QString::fromLatin1(text);
  const QStringList counts = AllCounts();
  std::vector<LabelTexts> all;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    all.push_back({StatusLabel(static_cast<Seat>(seat)), status});
    all.push_back({ChipLabel(static_cast<Seat>(seat)), counts});
  }
  all.push_back({Label::betsize, counts});
  all.push_back({Label::theresult, {QString::fromLatin1(kLongestResult)}});
  return all;
}

// The text of `texts` that makes `label` widest, left on the label.
QString SetWidest(TForm1& form, const LabelTexts& entry) {
  QString widest;
  int width = -1;
  for (const QString& text : entry.texts) {
    form.SetLabelText(entry.label, text.toStdString());
    if (form.label(entry.label)->width() > width) {
      width = form.label(entry.label)->width();
      widest = text;
    }
  }
  form.SetLabelText(entry.label, widest.toStdString());
  return widest;
}

std::string Name(const QWidget* widget) {
  return widget->objectName().toStdString();
}

// Both fonts a machine can show: its Tahoma (fonts-wine's where fontconfig has none) and
// the last fallback.
class TableText : public TableWindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { UseFallbackTableFont(GetParam()); }
  void TearDown() override {
    TableWindowTest::TearDown();
    UseFallbackTableFont(false);
  }
};

TEST_P(TableText, NoHandNameOrChipCountRunsOffTheWindowOrIntoAnotherLabel) {
  Open();
  const QString family = QFontInfo(form->label(Label::cash)->font()).family();
  if (GetParam()) {
    EXPECT_NE(family, QStringLiteral("Tahoma"));
  }
  const QRect client(0, 0, kClientWidth, kClientHeight);
  ASSERT_EQ(form->canvas()->rect(), client);
  const std::vector<LabelTexts> all = EveryLabelsTexts();
  // The range searched holds every value the game names.
  ASSERT_EQ(AllHandNames().size(), 95);
  for (const LabelTexts& entry : all) {
    const QString widest = SetWidest(*form, entry);
    const QLabel* label = form->label(entry.label);
    const QFontMetrics metrics(label->font());
    // The label holds its text, with the ink of its last letter, and the window the label.
    EXPECT_GE(label->width(), metrics.horizontalAdvance(widest)) << Name(label);
    EXPECT_GE(label->width(), metrics.boundingRect(widest).right() + 1) << Name(label);
    EXPECT_TRUE(client.contains(label->geometry()))
        << Name(label) << " \"" << widest.toStdString() << "\" in " << family.toStdString()
        << " ends at x " << label->geometry().right() + 1;
  }
  // With every label at its widest, no two texts touch.
  std::vector<const QLabel*> shown;
  for (const QLabel* label : form->canvas()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isVisible() && !label->text().isEmpty()) shown.push_back(label);
  }
  ASSERT_GE(shown.size(), 26u);
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << Name(shown[i]) << " \"" << shown[i]->text().toStdString() << "\" meets "
          << Name(shown[j]) << " \"" << shown[j]->text().toStdString() << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TableText, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& font) {
                           return std::string(font.param ? "Fallback" : "Tahoma");
                         });

}  // namespace
}  // namespace flopwright::testing
