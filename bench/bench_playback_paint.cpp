// SPDX-License-Identifier: GPL-3.0-or-later
// The paint of one play-back step: the step shown (the seat's word, chips and the pot,
// its bet on the table and its mark) and the repaint it asks for, done at once, in the
// real table window with the bets on the table. Run at the scale to measure:
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/bin/bench-playback-paint
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "ui/app/table_window.h"
#include "ui/table/playback.h"
#include "ui/table/table_canvas.h"

namespace {

std::unique_ptr<flopwright::TableWindow> table;

// Counts the paints and the pixels they cover, in logical pixels of the table.
class PaintCounter : public QObject {
 public:
  int64_t paints = 0;
  int64_t pixels = 0;
  bool counting = false;  // only the steps' own paints

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (counting && event->type() == QEvent::Paint &&
        watched == static_cast<QObject*>(table->canvas())) {
      ++paints;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
        pixels += int64_t{r.width()} * r.height();
    }
    return false;
  }
};
PaintCounter counter;

// A click that leaves steps to show; a new hand when the hand is over.
void StartPlayback() {
  flopwright::Playback& playback = *table->playback();
  for (int click = 0; click < 50 && playback.StepsLeft() < 2; ++click) {
    playback.Finish();
    QPushButton* stay = table->button(flopwright::Button::CheckOrCall);
    QPushButton* deal = table->button(flopwright::Button::Deal);
    if (stay->isEnabled()) {
      stay->click();
    } else if (deal->isEnabled()) {
      deal->click();
    } else {
      table->game().NewGame(20260101u);
      table->ShowFrame(table->game().Frame());
    }
  }
  QApplication::processEvents();
}

void BM_PlaybackStepPaint(benchmark::State& state) {
  flopwright::Playback& playback = *table->playback();
  for (auto _ : state) {
    if (playback.StepsLeft() < 2) {
      state.PauseTiming();
      StartPlayback();
      state.ResumeTiming();
    }
    counter.counting = true;
    playback.Advance();
    // The repaints the step asked for, made now rather than at the next frame: the
    // window's backing store paints what was marked dirty, and only that.
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(table.get(), &request);
    counter.counting = false;
  }
  state.counters["canvas_paints"] =
      benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
  state.counters["canvas_pixels"] =
      benchmark::Counter(static_cast<double>(counter.pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlaybackStepPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir config;  // a fresh settings file, never the user's
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("flopwright"));
  table = std::make_unique<flopwright::TableWindow>([] { return 20260101u; });
  table->SetPace(flopwright::Pace::Normal);
  table->SetBetsShown(true);
  table->show();
  QApplication::processEvents();
  StartPlayback();
  table->canvas()->installEventFilter(&counter);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  table.reset();
  return 0;
}
