// SPDX-License-Identifier: GPL-3.0-or-later
// Self-voicing: off by default, each announcement spoken and cutting off the one before, a
// rate, and a speech service that cannot speak reported once without a box.
#include "ui/speech/voice.h"

#include <QDir>
#include <QLibrary>
#include <QTest>

#include "tests/ui/ui_test_support.h"
#include "ui/speech/announcer.h"

namespace flopwright::testing {
namespace {

struct Spoken {
  int made = 0;
  QStringList said;
  QStringList calls;  // "stop", "say ...", "rate 0.4"
  QString problem;
};

class FakeSpeech : public SpeechBackend {
 public:
  explicit FakeSpeech(Spoken& log) : log_(log) {}
  QString Problem() const override { return log_.problem; }
  void Say(const QString& text) override {
    log_.said << text;
    log_.calls << "say";
  }
  void Stop() override { log_.calls << "stop"; }
  void SetRate(double rate) override { log_.calls << QStringLiteral("rate %1").arg(rate); }
  void OnError(std::function<void(const QString&)>) override {}

 private:
  Spoken& log_;
};

class SelfVoicing : public TableWindowTest {
 protected:
  void SetUp() override {
    TableWindowTest::SetUp();
    saved_ = Voice::WindowFactory();
    Voice::WindowFactory() = [this] {
      ++spoken.made;
      return std::make_unique<FakeSpeech>(spoken);
    };
  }
  void TearDown() override {
    Voice::WindowFactory() = saved_;
    TableWindowTest::TearDown();
  }
  void OpenActive() {
    Open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QCoreApplication::processEvents();
  }
  void Press(Qt::Key key) {
    QTest::keyClick(form->windowHandle(), key);
    QCoreApplication::processEvents();
  }

  Spoken spoken;
  Voice::Factory saved_;
};

TEST_F(SelfVoicing, OffByDefaultThenEachAnnouncementIsSpokenAndCutsTheOneBefore) {
  OpenActive();
  Press(Qt::Key_1);
  EXPECT_EQ(spoken.made, 0) << "no engine is loaded while the voice is off";

  Press(Qt::Key_8);
  ASSERT_EQ(spoken.made, 1);
  EXPECT_EQ(spoken.said, QStringList{"Speaking aloud"});
  EXPECT_EQ(config.Read("Speech", "aloud"), 1);
  Press(Qt::Key_C);
  ASSERT_EQ(spoken.said.size(), 2);
  EXPECT_EQ(spoken.said.back(), form->announcer()->LastSaid());
  EXPECT_EQ(spoken.calls.mid(spoken.calls.size() - 2), (QStringList{"stop", "say"}));

  Press(Qt::Key_9);  // normal to faster
  EXPECT_EQ(config.Read("Speech", "rate"), 2);
  EXPECT_TRUE(spoken.calls.contains("rate 0.4")) << spoken.calls.join(", ").toStdString();
  EXPECT_EQ(spoken.said.back(), "Speech rate faster 1");

  Press(Qt::Key_8);
  const int said = static_cast<int>(spoken.said.size());
  Press(Qt::Key_2);
  EXPECT_EQ(spoken.said.size(), said) << "off again";
  EXPECT_EQ(config.Read("Speech", "aloud"), 0);
  EXPECT_TRUE(answers.seen.empty());
}

TEST_F(SelfVoicing, OnFromTheSettingsItSpeaksTheStart) {
  config.WriteSettings("[Speech]\naloud=1\nrate=-2\n");
  OpenActive();
  EXPECT_EQ(spoken.made, 1);
  ASSERT_EQ(spoken.said.size(), 1);
  EXPECT_TRUE(spoken.said[0].startsWith("New hand. Your cards: ")) << spoken.said[0].toStdString();
  EXPECT_TRUE(spoken.calls.contains("rate -0.4")) << spoken.calls.join(", ").toStdString();
}

TEST_F(SelfVoicing, AServiceThatCannotSpeakIsReportedOnceInWordsNeverInABox) {
  spoken.problem = "no speech engine is installed";
  OpenActive();
  Press(Qt::Key_8);
  EXPECT_EQ(form->announcer()->LastSaid(),
            "Speaking aloud is not possible: no speech engine is installed.");
  const int count = form->announcer()->count();
  for (Qt::Key key : {Qt::Key_C, Qt::Key_F, Qt::Key_D}) {
    Press(key);
    EXPECT_FALSE(form->announcer()->LastSaid().startsWith("Speaking aloud is not possible"))
        << "reported once, not at each click";
  }
  EXPECT_TRUE(spoken.said.isEmpty());
  EXPECT_EQ(form->announcer()->count(), count + 3) << "each key its own answer";
  Press(Qt::Key_8);
  EXPECT_EQ(form->announcer()->LastSaid(), "Speaking aloud off");
  Press(Qt::Key_8);
  EXPECT_EQ(form->announcer()->LastSaid(),
            "Speaking aloud is not possible: no speech engine is installed.")
      << "asked for again, the key says why";
  EXPECT_TRUE(answers.seen.empty());
  EXPECT_EQ(answers.unexpected, 0);
}

// Qt Speech comes from a module the game loads when speaking aloud is first turned on: it
// must be built where the game looks for it, and one that cannot be loaded is a problem told
// in words, not a crash.
TEST(SpeechModule, IsWhereTheGameLooksAndAMissingOneIsTold) {
  QLibrary module(SpeechModulePath());
  EXPECT_NE(module.resolve("flopwright_make_qt_speech"), nullptr)
      << SpeechModulePath().toStdString() << ": " << module.errorString().toStdString();

  const std::unique_ptr<SpeechBackend> missing =
      LoadSpeechModule(QDir::tempPath() + QStringLiteral("/no-such-dir/libflopwright-speech.so"));
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->Problem().contains(QStringLiteral("speech module cannot be loaded")))
      << missing->Problem().toStdString();
  missing->Say(QStringLiteral("nothing"));
  missing->Stop();
}

}  // namespace
}  // namespace flopwright::testing
