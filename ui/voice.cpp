// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice.h"

#include <QTextToSpeech>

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

std::unique_ptr<SpeechBackend> MakeQtSpeech() {
  return std::make_unique<QtSpeech>();
}

Voice::Factory& Voice::WindowFactory() {
  static Factory factory = MakeQtSpeech;
  return factory;
}

Voice::Voice(Factory factory, std::function<void(const QString&)> report, QObject* parent)
    : QObject(parent), factory_(std::move(factory)), report_(std::move(report)) {}

Voice::~Voice() = default;

void Voice::SetOn(bool on) {
  on_ = on;
  if (!on_) {
    if (backend_ != nullptr) backend_->Stop();
    return;
  }
  if (backend_ == nullptr && factory_) {
    backend_ = factory_();
    if (backend_ != nullptr) {
      backend_->SetRate(rate_);
      backend_->OnError([this](const QString& why) { Report(why); });
    }
  }
  if (backend_ == nullptr) {
    Report(tr("no speech engine is installed"));
  } else if (const QString problem = backend_->Problem(); !problem.isEmpty()) {
    Report(problem);
  }
}

void Voice::SetRate(int step, int steps) {
  rate_ = steps > 0 ? static_cast<double>(step) / steps : 0.0;
  if (backend_ != nullptr) backend_->SetRate(rate_);
}

void Voice::Say(const QString& text) {
  if (!on_ || backend_ == nullptr || !backend_->Problem().isEmpty()) return;
  backend_->Stop();
  backend_->Say(text);
}

QString Voice::Problem() const {
  if (!on_) return {};
  const QString why =
      backend_ == nullptr ? tr("no speech engine is installed") : backend_->Problem();
  return why.isEmpty() ? QString() : tr("Speaking aloud is not possible: %1.").arg(why);
}

void Voice::Report(const QString& problem) {
  // Once a run: a voice that cannot speak is told about, not repeated at every click.
  if (reported_) return;
  reported_ = true;
  if (report_) report_(tr("Speaking aloud is not possible: %1.").arg(problem));
}

}  // namespace flopwright
