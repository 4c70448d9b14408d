// SPDX-License-Identifier: GPL-3.0-or-later
// Qt Speech behind the voice's SpeechBackend, as a module of its own that the game loads the
// first time speaking aloud is turned on (see MakeQtSpeech): linked into the game, Qt
// Speech's library would be loaded and bound at every start, for the few who use it.
#include <QTextToSpeech>

#include "ui/speech/voice.h"

namespace flopwright {
namespace {

class QtSpeech final : public SpeechBackend {
 public:
  QtSpeech() {
    if (!QTextToSpeech::availableEngines().isEmpty()) speech_ = std::make_unique<QTextToSpeech>();
  }
  QString Problem() const override {
    if (speech_ == nullptr) return QObject::tr("no speech engine is installed");
    if (speech_->state() == QTextToSpeech::Error)
      return speech_->errorString().isEmpty() ? QObject::tr("the speech service does not answer")
                                              : speech_->errorString();
    return {};
  }
  void Say(const QString& text) override {
    if (speech_ != nullptr) speech_->say(text);
  }
  void Stop() override {
    if (speech_ != nullptr) speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
  }
  void SetRate(double rate) override {
    if (speech_ != nullptr) speech_->setRate(rate);
  }
  void OnError(std::function<void(const QString&)> failed) override {
    if (speech_ == nullptr) return;
    QObject::connect(speech_.get(), &QTextToSpeech::errorOccurred, speech_.get(),
                     [failed](QTextToSpeech::ErrorReason, const QString& why) { failed(why); });
  }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace
}  // namespace flopwright

extern "C" Q_DECL_EXPORT flopwright::SpeechBackend* flopwright_make_qt_speech() {
  return new flopwright::QtSpeech();
}
