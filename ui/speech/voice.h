// SPDX-License-Identifier: GPL-3.0-or-later
// Self-voicing for players without a screen reader: the announcements spoken through the
// desktop's speech service (Qt Speech, on Debian its speech-dispatcher plugin). Off by
// default. A new announcement stops the one being spoken. A speech service that is missing
// or fails is reported once, in words, never by a box at each click.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace flopwright {

// What speaks; the tests give one of their own.
class SpeechBackend {
 public:
  virtual ~SpeechBackend() = default;
  // Empty while it can speak; else why not ("no speech engine").
  virtual QString Problem() const = 0;
  virtual void Say(const QString& text) = 0;
  virtual void Stop() = 0;
  virtual void SetRate(double rate) = 0;  // -1 slowest .. 1 fastest, 0 normal
  // Runs when speaking fails later, with the reason.
  virtual void OnError(std::function<void(const QString&)> failed) = 0;
};

// Qt Speech's default engine, from the speech module (SpeechModulePath), which is loaded
// only then: a start that never speaks aloud loads no Qt Speech. A module that cannot be
// loaded gives a backend whose Problem() says so.
std::unique_ptr<SpeechBackend> MakeQtSpeech();
QString SpeechModulePath();
std::unique_ptr<SpeechBackend> LoadSpeechModule(const QString& path);

class Voice : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<SpeechBackend>()>;
  // `report` says a problem once (the window hands it to the notification element).
  Voice(Factory factory, std::function<void(const QString&)> report, QObject* parent = nullptr);
  ~Voice() override;

  bool on() const { return on_; }
  // The backend is made the first time the voice is turned on: loading an engine takes time
  // that a player who never uses it should not wait for.
  void SetOn(bool on);
  void SetRate(int step, int steps);  // step of -steps .. steps
  void Say(const QString& text);
  bool reported() const { return reported_; }
  // "Speaking aloud is not possible: …" while it is on and cannot speak; else empty.
  QString Problem() const;

  // What the table window's voice is made with: Qt Speech, or the tests' own.
  static Factory& WindowFactory();

 private:
  void Report(const QString& problem);

  Factory factory_;
  std::function<void(const QString&)> report_;
  std::unique_ptr<SpeechBackend> backend_;
  bool on_ = false;
  bool reported_ = false;
  double rate_ = 0;
};

}  // namespace flopwright
