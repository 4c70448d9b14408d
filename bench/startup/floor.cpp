// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets window of the table's kind costs: a main window with a menu bar,
// 30 labels, 4 push buttons and a central widget that paints a tiled background and a few
// 71 x 96 cards. Every picture is drawn in code and nothing is read or written, so each start
// does exactly the same work. measure.sh compares the game with it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <array>

namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kSeats = 8;
constexpr int kCardsPerHand = 4;

QPixmap Tile() {
  QPixmap tile(60, 60);
  tile.fill(QColor(0x0B, 0x5A, 0x2E));
  QPainter painter(&tile);
  painter.setPen(QColor(0x12, 0x6B, 0x3A));
  for (int i = 0; i < 60; i += 6) {
    painter.drawLine(i, 0, 59, 59 - i);
    painter.drawLine(0, i, 59 - i, 59);
  }
  return tile;
}

QPixmap Card(int n) {
  QPixmap card(kCardWidth, kCardHeight);
  card.fill(Qt::white);
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kCardWidth - 1, kCardHeight - 1);
  if (n < 0) {  // the back
    painter.fillRect(QRect(4, 4, kCardWidth - 8, kCardHeight - 8), QColor(0x80, 0x10, 0x10));
    return card;
  }
  painter.setBrush(n % 2 ? Qt::red : Qt::black);
  for (int pip = 0; pip <= n; ++pip)
    painter.drawEllipse(QRect(14 + 24 * (pip % 2), 12 + 20 * (pip / 2), 18, 18));
  return card;
}

class Table : public QWidget {
 public:
  explicit Table(QWidget* parent) : QWidget(parent), tile_(Tile()), back_(Card(-1)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < kCardsPerHand; ++i) faces_[i] = Card(i);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(tile_));
    for (int i = 0; i < kCardsPerHand; ++i) {
      painter.drawPixmap(24 + 16 * i, 288, faces_[i]);
    }
    for (int seat = 1; seat < kSeats; ++seat) {
      for (int i = 0; i < kCardsPerHand; ++i) {
        painter.drawPixmap(16 + 110 * (seat - 1) + 8 * i, seat < 6 ? 64 : 120, back_);
      }
    }
  }

 private:
  QPixmap tile_;
  QPixmap back_;
  std::array<QPixmap, kCardsPerHand> faces_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Start-up floor"));
  window.menuBar()->addAction(QStringLiteral("&New game"));
  window.menuBar()->addAction(QStringLiteral("&Options"));
  window.menuBar()->addAction(QStringLiteral("&About"));

  auto* table = new Table(&window);
  window.setCentralWidget(table);
  QPalette white_text = table->palette();
  white_text.setColor(QPalette::WindowText, Qt::white);
  for (int i = 0; i < 30; ++i) {
    auto* label = new QLabel(QStringLiteral("Seat %1: 1200").arg(i), table);
    label->setPalette(white_text);
    label->move(24 + 160 * (i % 5), 16 + 24 * (i / 5));
    label->adjustSize();
  }
  const char* captions[] = {"Deal", "Check", "Raise", "Fold"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(captions[i]), table);
    button->setGeometry(16 + 56 * i, 408, 57, 25);
  }

  window.resize(798, 460 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
