// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGINT (a logout, `kill`, Ctrl+C in a terminal) end the program as closing
// its window does, with every file written. The handler only writes the signal's number
// to a pipe; the event loop watches the pipe's other end and runs the answer there, where
// Qt may be called.
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QSocketNotifier;

namespace flopwright {

class TerminationSignals : public QObject {
 public:
  // Catches both signals while it lives (one object at a time), but for one that the
  // starting program set to be ignored; `on_signal` runs in the event loop with the
  // signal's number. A second signal of the same kind, while the
  // first one's answer runs, ends the program at once as if never caught.
  explicit TerminationSignals(std::function<void(int)> on_signal, QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void Received();

  std::function<void(int)> on_signal_;
  int pipe_[2] = {-1, -1};
  std::array<bool, 2> caught_{};  // SIGTERM, SIGINT
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace flopwright
