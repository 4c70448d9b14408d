/*
 * Builds the main window of the poker table and ties it to the game in both directions. Clicks,
 * keys and panel choices enter game_ through RunHandler, and the game, which was handed the
 * window, answers by setting texts, colours, buttons and cards on it. Both sides meet in labels_
 * and buttons_, filled while the window is built and looked up by enum value afterwards. The
 * widgets must therefore all exist before the game's start-up runs, which is the constructor's
 * last step.
 */
#include "tform1.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindowStateChangeEvent>
#include <exception>

#include "about_box.h"
#include "message_box.h"
#include "options_panel.h"
#include "radio_group.h"
#include "table_canvas.h"
#include "table_font.h"

namespace flopwright {

namespace {

// Also stands in for an empty title in ShowMessage and Ask.
const QString& kTitle = kApplicationTitle;

// The top left corner of a label, in pixels of the canvas.
struct Place {
  int x, y;
};

// Seat names and their fixed texts along the top and at the lower right.
struct FixedLabel {
  const char* name;
  const char* text;
  Place place;
  // Size 11 shares one font in BuildLabels; another size gets a font of its own.
  int pixel_size;
};
constexpr FixedLabel kFixedLabels[] = {
    {"freakcash", "Freak:", {32, 16}, 11},      {"geekcash", "Geek:", {200, 16}, 11},
    {"mastercash", "Master:", {360, 16}, 11},   {"champcash", "Champ:", {528, 16}, 11},
    {"pinheadcash", "Pinhead:", {696, 16}, 11}, {"Expert", "Expert:", {696, 224}, 11},
    {"Robot", "Robot:", {528, 224}, 11},        {"Label2", "your cash:", {24, 232}, 11},
    {"potttt", "POT:", {24, 208}, 12},
};

// Indexed by seat, as are the two tables below, so the three must keep the same order: seat 0 is
// the player at the lower left, 1 to 5 run along the top, 6 and 7 stand at the lower right.
constexpr std::array<Place, kSeatCount> kStatusPlaces = {
    {{30, 256}, {32, 40}, {200, 40}, {360, 40}, {528, 40}, {696, 40}, {696, 248}, {528, 248}}};
// Each count stands on the line of its seat's fixed name: "Freak:" starts at x 32 and its chips at
// x 72, both at y 16.
constexpr std::array<Place, kSeatCount> kChipPlaces = {
    {{88, 232}, {72, 16}, {240, 16}, {408, 16}, {576, 16}, {752, 16}, {744, 224}, {576, 224}}};
constexpr std::array<const char*, kSeatCount> kSeatOwners = {
    "Your", "Freak's", "Geek's", "Master's", "Champ's", "Pinhead's", "Expert's", "Robot's"};
constexpr Place kPotPlace = {64, 208};
constexpr Place kResultPlace = {227, 192};

struct ActionButton {
  const char* caption;
  int left;
  Qt::Key key;
  const char* tooltip;
};
// The row number is the button's index in buttons_, kButtonNames and the handler list of
// BuildButtons, so a row moved here must move there too.
constexpr std::array<ActionButton, kButtonCount> kActionButtons = {{
    {"Deal", 16, Qt::Key_D, "Deal the next hand (D)"},
    {"Check", 72, Qt::Key_C, "Check, or call a raise (C)"},
    {"Raise", 128, Qt::Key_R, "Raise (R)"},
    {"Fold", 184, Qt::Key_F, "Fold (F)"},
}};
constexpr int kButtonTop = 408;
// The buttons start 56 pixels apart but are 57 wide, so neighbours share one column: Deal covers
// 16 to 72 and Check begins at 72.
constexpr QSize kButtonSize(57, 25);

// The length is passed along because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Changes a copy of the widget's own palette, so its other colours stay as they were.
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

// The parent owns the label. Plain text keeps Qt from reading markup into what is shown, and since
// no layout manages the label, adjustSize has to give it its size.
QLabel* TableLabel(QWidget* parent, const QString& name, const QString& text, Place place,
                   const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColor(label, Qt::white);
  label->move(place.x, place.y);
  label->adjustSize();
  return label;
}

}  // namespace

// The cast keeps the low 32 bits, which hold the full count until the year 2106; after that the
// value starts again from 0.
uint32_t SecondsSinceEpoch() {
  return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// game_ receives the window before any widget exists, so no call may make it draw until the Build
// steps are done.
TForm1::TForm1(Clock clock, QWidget* parent)
    : QMainWindow(parent),
      clock_(std::move(clock)),
      game_(*this),
      settings_(SettingsFile::DefaultPath()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  // A system menu and a minimise box, no maximise box; the border stays resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(TableFont(11));

  canvas_ = new TableCanvas(pictures_, this);
  canvas_->setObjectName(QStringLiteral("table"));
  canvas_->setAccessibleName(tr("Table"));
  canvas_->SetRedraw([this] { game_.redraw(); });
  setCentralWidget(canvas_);

  // Labels, buttons and panel are children of the canvas, so it comes first. The panel follows the
  // labels and buttons to lie above them, and the shortcuts come last because they take their
  // buttons from buttons_.
  BuildMenu();
  BuildLabels();
  BuildButtons();
  BuildPanel();
  BuildShortcuts();

  // The menu bar takes its height from the window, so it is added to leave the canvas its full
  // client size.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  if (QScreen* where = screen()) {
    move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }

  // Runs outside RunHandler, so an exception from start-up leaves the constructor instead of
  // ending in an error box.
  game_.StartUp(clock_());
}

// The child widgets are deleted by the base class after game_ is gone, so nothing they do while
// being destroyed may reach the game.
TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
  struct Command {
    const char* name;
    const char* text;
    std::function<void()> handler;
  };
  // The clock is read inside the handler, so each new game is seeded with the time of its own
  // click. Row order fixes the index in menu_commands_: 0 New game, 1 Options, 2 About.
  const Command commands[] = {
      {"Pokervariant1", "&New game", [this] { game_.NewGame1Click(clock_()); }},
      {"Options1", "&Options", [this] { game_.Options1Click(); }},
      {"About", "&About", [this] { game_.aboutbox(); }},
  };
  for (size_t i = 0; i < std::size(commands); ++i) {
    QAction* action = menuBar()->addAction(tr(commands[i].text));
    action->setObjectName(QString::fromLatin1(commands[i].name));
    // The handler is copied into the connection, since the commands array ends with this method.
    connect(action, &QAction::triggered, this,
            [this, handler = commands[i].handler] { RunHandler(handler); });
    menu_commands_[i] = action;
  }
}

void TForm1::BuildLabels() {
  const QFont normal = TableFont(11);
  for (const FixedLabel& fixed : kFixedLabels) {
    TableLabel(canvas_, QString::fromLatin1(fixed.name), tr(fixed.text), fixed.place,
               fixed.pixel_size == 11 ? normal : TableFont(fixed.pixel_size));
  }
  // Files the label under its enum value, where SetLabelText and SetLabelColor look for it. The
  // fixed labels above are not filed, as the game never writes to them.
  const auto make = [this](Label which, Place place, const QFont& font, const QString& role) {
    const QString name = QString::fromLatin1(kLabelNames[static_cast<size_t>(which)].data());
    QLabel* label = TableLabel(canvas_, name, QString(), place, font);
    label->setAccessibleDescription(role);
    labels_[static_cast<size_t>(which)] = label;
  };
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const QString owner = QString::fromLatin1(kSeatOwners[static_cast<size_t>(seat)]);
    make(StatusLabel(static_cast<Seat>(seat)), kStatusPlaces[static_cast<size_t>(seat)], normal,
         tr("%1 status").arg(owner));
    make(ChipLabel(static_cast<Seat>(seat)), kChipPlaces[static_cast<size_t>(seat)], normal,
         tr("%1 chips").arg(owner));
  }
  make(Label::betsize, kPotPlace, TableFont(12), tr("Pot"));
  make(Label::theresult, kResultPlace, TableFont(16, true), tr("Result of the hand"));
  // TableLabel made it white like the rest, so the yellow has to be set afterwards.
  SetTextColor(label(Label::theresult), Qt::yellow);
}

void TForm1::BuildButtons() {
  for (size_t i = 0; i < kActionButtons.size(); ++i) {
    const ActionButton& look = kActionButtons[i];
    auto* button = new QPushButton(tr(look.caption), canvas_);
    button->setObjectName(QString::fromLatin1(kButtonNames[i].data()));
    button->setGeometry(QRect(QPoint(look.left, kButtonTop), kButtonSize));
    button->setToolTip(tr(look.tooltip));
    button->setAccessibleDescription(tr(look.tooltip));
    button->setAutoDefault(false);
    buttons_[i] = button;
  }
  // In the order of kActionButtons. Deal calls newgame, which deals a hand, while the menu's New
  // game goes to NewGame1Click.
  const std::array<void (Game::*)(), kButtonCount> handlers = {
      &Game::newgame, &Game::playerstays, &Game::playerbets, &Game::playerpasses};
  for (size_t i = 0; i < kButtonCount; ++i) {
    connect(buttons_[i], &QPushButton::clicked, this,
            [this, handler = handlers[i]] { RunHandler([this, handler] { (game_.*handler)(); }); });
  }
  for (size_t i = 1; i < kButtonCount; ++i) setTabOrder(buttons_[i - 1], buttons_[i]);
}

void TForm1::BuildPanel() {
  panel_ = new OptionsPanel(canvas_);
  panel_->raise();
  // The panel's two limit labels join the same table, so the game writes to them just as it does
  // to those on the canvas.
  labels_[static_cast<size_t>(Label::Label3)] = panel_->SmallBetLabel();
  labels_[static_cast<size_t>(Label::Label4)] = panel_->BigBetLabel();
  const auto wire = [this](QPushButton* button, void (Game::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { RunHandler([this, handler] { (game_.*handler)(); }); });
  };
  wire(panel_->EnterButton(), &Game::enterClick);
  wire(panel_->UnenterButton(), &Game::unenterClick);
  wire(panel_->CloseButton(), &Game::CloseClick);
  connect(panel_->BetSpin(), &UpDownControl::positionChanged, this,
          [this](int position) { RunHandler([this, position] { game_.betchange(position); }); });
  // Background and card back act as soon as an item is chosen. The Levels group is not connected
  // here; its choice is read through SelectedItem.
  connect(panel_->Background(), &RadioGroupBox::itemChosen, this,
          [this](int item) { RunHandler([this, item] { game_.Backchange(item); }); });
  connect(panel_->CardBacks(), &RadioGroupBox::itemChosen, this,
          [this](int item) { RunHandler([this, item] { game_.Changeback(item); }); });
}

void TForm1::BuildShortcuts() {
  for (size_t i = 0; i < kButtonCount; ++i) {
    auto* shortcut = new QShortcut(QKeySequence(kActionButtons[i].key), this);
    QPushButton* button = buttons_[i];
    // Exactly a click: nothing while the button is disabled.
    connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled()) button->click();
    });
  }
  // Escape presses the panel's own Close button, so it takes the same path through RunHandler as
  // the mouse; with the panel hidden it does nothing.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (!panel_->isHidden()) panel_->CloseButton()->click();
  });
}

// Menu commands, buttons and panel signals all enter the game here, because an exception must not
// travel through Qt's event loop. A throw skips the rest of the handler, and nothing here undoes
// what it had already changed.
void TForm1::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const SettingsWriteError& error) {
    ShowError(error.what());
  } catch (const std::exception& error) {
    // Nothing else is expected to escape the game; an event handler must not let it out.
    ShowError(error.what());
  }
}

// Callers test for null: Label also names the two edit fields, money and until, which are never
// stored in labels_.
QLabel* TForm1::label(Label which) const {
  return labels_[static_cast<size_t>(which)];
}

// Built on the first call and reused; the window is its parent and deletes it.
TAboutBox* TForm1::AboutBox() {
  if (about_box_ == nullptr) about_box_ = new TAboutBox(this);
  return about_box_;
}

void TForm1::Refresh() {
  canvas_->Invalidate();
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // True only on leaving the minimised state, so other state changes cause no redraw.
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      canvas_->Invalidate();
    }
  }
}

// Null means the field is no edit field, and SetLabelText and EditText then turn to the labels.
QLineEdit* TForm1::EditField(Label field) const {
  if (field == Label::money) return panel_->MoneyField();
  if (field == Label::until) return panel_->UntilField();
  return nullptr;
}

// SelectedItem and SelectItem use the result without a test, so a new group needs its case here.
RadioGroupBox* TForm1::Group(RadioGroup group) const {
  switch (group) {
    case RadioGroup::Levels:
      return panel_->Levels();
    case RadioGroup::background:
      return panel_->Background();
    case RadioGroup::cardbacks:
      return panel_->CardBacks();
  }
  return nullptr;
}

void TForm1::SetLabelText(Label which, std::string_view text) {
  if (QLineEdit* edit = EditField(which)) {
    edit->setText(ToQString(text));
    return;
  }
  if (QLabel* target = label(which)) {
    target->setText(ToQString(text));
    // The label grows or shrinks with its text while its top left corner stays put.
    target->adjustSize();
  }
}

void TForm1::SetLabelColor(Label which, LabelColor color) {
  if (QLabel* target = label(which)) {
    SetTextColor(target, color == LabelColor::Yellow ? QColor(Qt::yellow) : QColor(Qt::white));
  }
}

// This governs the button's key as well, since the shortcut checks isEnabled before it clicks.
void TForm1::SetButtonEnabled(Button which, bool enabled) {
  button(which)->setEnabled(enabled);
}

void TForm1::SetButtonCaption(Button which, std::string_view caption) {
  button(which)->setText(ToQString(caption));
}

std::string TForm1::EditText(Label field) {
  if (QLineEdit* edit = EditField(field)) return edit->text().toStdString();
  if (QLabel* target = label(field)) return target->text().toStdString();
  return {};
}

int TForm1::SelectedItem(RadioGroup group) {
  return Group(group)->SelectedItem();
}

void TForm1::SelectItem(RadioGroup group, int item) {
  Group(group)->SelectItem(item);
}

// isVisible would also be false while the window itself is not shown, as during start-up; isHidden
// tells of the panel alone.
bool TForm1::PanelVisible() {
  return !panel_->isHidden();
}

void TForm1::SetPanelVisible(bool visible) {
  panel_->setVisible(visible);
  if (visible) panel_->raise();
}

void TForm1::PaintBackground(int32_t choice) {
  canvas_->PaintBackground(choice);
}

void TForm1::DrawCard(int x, int y, int32_t picture) {
  canvas_->DrawCard(x, y, picture);
}

void TForm1::ClearCardArea(CardArea area) {
  canvas_->ClearCardArea(area);
}

void TForm1::ShowMessage(std::string_view title, std::string_view text) {
  ShowPlainBox(this, QMessageBox::Information, title.empty() ? kTitle : ToQString(title),
               ToQString(text));
}

// Only Yes gives true; any other outcome counts as a refusal.
bool TForm1::Ask(std::string_view title, std::string_view text) {
  return ShowPlainBox(this, QMessageBox::Question, title.empty() ? kTitle : ToQString(title),
                      ToQString(text), QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::Yes) == QMessageBox::Yes;
}

void TForm1::ShowError(std::string_view text) {
  ShowPlainBox(this, QMessageBox::Critical, kTitle, ToQString(text));
}

int32_t TForm1::ReadSettingsInteger(std::string_view section, std::string_view key,
                                    int32_t default_value) {
  return settings_.ReadInteger(section, key, default_value);
}

void TForm1::WriteSettingsInteger(std::string_view section, std::string_view key, int32_t value) {
  settings_.WriteInteger(section, key, value);
}

void TForm1::ShowAboutBox() {
  AboutBox()->exec();
}

}  // namespace flopwright
