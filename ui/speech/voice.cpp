// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/voice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace flopwright {

namespace {

// Where the speech module cannot be loaded: says why, and speaks nothing.
class NoSpeech final : public SpeechBackend {
 public:
  explicit NoSpeech(QString why) : why_(std::move(why)) {}
  QString Problem() const override { return why_; }
  void Say(const QString&) override {}
  void Stop() override {}
  void SetRate(double) override {}
  void OnError(std::function<void(const QString&)>) override {}

 private:
  QString why_;
};

}  // namespace

QString SpeechModulePath() {
  // Beside the game in the build (bin/ and lib/games/flopwright/), and as installed (games/ and
  // lib/games/flopwright/ under the same prefix).
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../lib/games/flopwright/libflopwright-speech.so"));
}

std::unique_ptr<SpeechBackend> LoadSpeechModule(const QString& path) {
  // Never unloaded: the backend's code lives in it.
  QLibrary module(path);
  using Make = SpeechBackend* (*)();
  const auto make = reinterpret_cast<Make>(module.resolve("flopwright_make_qt_speech"));
  if (make == nullptr)
    return std::make_unique<NoSpeech>(
        QObject::tr("the speech module cannot be loaded (%1)").arg(module.errorString()));
  return std::unique_ptr<SpeechBackend>(make());
}

std::unique_ptr<SpeechBackend> MakeQtSpeech() {
  return LoadSpeechModule(SpeechModulePath());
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
