// The least a Qt Widgets table window can cost: a main window of the game's size with a menu
// bar and one label, nothing loaded and nothing read. measure.sh compares the game with it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Start-up floor"));
  window.menuBar()->addAction(QStringLiteral("New game"));
  window.menuBar()->addAction(QStringLiteral("Options"));
  window.menuBar()->addAction(QStringLiteral("About"));
  auto* label = new QLabel(QStringLiteral("1200"));
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(806, 512);
  window.show();
  return QApplication::exec();
}
