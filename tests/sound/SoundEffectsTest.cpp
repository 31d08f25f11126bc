// The effect slots and the checks before an effect plays, over a recording
// stand-in for the sound output.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "sound/SoundEffects.h"

namespace {

// What the stand-in output saw, shared with the test after the output has
// moved into SoundEffects.
struct OutputLog {
  int opens = 0;
  std::vector<std::string> started;  // paths, one per effect made
  std::vector<int> released;         // effect numbers, in release order
  bool outputGone = false;
  bool effectOutlivedOutput = false;
  bool sounding = true;  // what every effect says while asked
  int rests = 0;         // times the output was let rest
};

class FakeEffect : public PlayingEffect {
 public:
  FakeEffect(int number, OutputLog* log) : number(number), log_(log) {}
  ~FakeEffect() override {
    if (log_->outputGone) log_->effectOutlivedOutput = true;
    log_->released.push_back(number);
  }
  bool Playing() const override { return log_->sounding; }
  const int number;

 private:
  OutputLog* log_;
};

class FakeOutput : public SoundBackend {
 public:
  // effectsToMake: how many effects it makes before it makes no more.
  FakeOutput(OutputLog* log, bool hasDevice, int effectsToMake)
      : log_(log), hasDevice_(hasDevice), effectsToMake_(effectsToMake) {}
  ~FakeOutput() override { log_->outputGone = true; }
  bool OpenOutput() override {
    ++log_->opens;
    return hasDevice_;
  }
  std::unique_ptr<PlayingEffect> StartEffect(const std::string& path, const EffectSettings&) override {
    if (effectsToMake_ == 0) return nullptr;
    --effectsToMake_;
    log_->started.push_back(path);
    return std::make_unique<FakeEffect>(static_cast<int>(log_->started.size()), log_);
  }
  void Rest() override { ++log_->rests; }

 private:
  OutputLog* log_;
  bool hasDevice_;
  int effectsToMake_;
};

class SoundEffectsTest : public testing::Test {
 protected:
  SoundEffectsTest() {
    std::filesystem::create_directories(folder.path() / "wav");
    for (const char* name : {"build", "horn", "dinky"}) WriteFile(folder.path() / "wav" / (std::string(name) + ".wav"), "x");
  }
  std::unique_ptr<SoundEffects> Make(bool hasDevice = true, int effectsToMake = 1000) {
    return std::make_unique<SoundEffects>(folder.str(), &soundOn,
                                          std::make_unique<FakeOutput>(&log, hasDevice, effectsToMake));
  }
  int HeldBy(const SoundEffects& effects, int slot) {
    auto* held = dynamic_cast<const FakeEffect*>(effects.SoundSlot(slot));
    return held ? held->number : 0;
  }

  TempFolder folder;
  bool soundOn = true;
  OutputLog log;
};

TEST_F(SoundEffectsTest, SlotZeroKeepsTheFirstEffectAndSlotsOneToFourTakeTurns) {
  auto effects = Make();
  const int expectedSlot[] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1};
  for (int i = 0; i < 10; ++i) {
    const int effectNumber = i + 1;
    ASSERT_EQ(effects->NextSoundSlot(), expectedSlot[i]) << "before effect " << effectNumber;
    effects->PlaySoundEffect(i % 2 ? "horn" : "build");
    EXPECT_EQ(HeldBy(*effects, expectedSlot[i]), effectNumber);
    // The sixth effect releases the second; nothing is released before it.
    if (effectNumber == 5) {
      EXPECT_TRUE(log.released.empty());
    }
    if (effectNumber == 6) {
      EXPECT_EQ(log.released, std::vector<int>{2});
    }
  }
  EXPECT_EQ(effects->NextSoundSlot(), 2);
  EXPECT_EQ(log.released, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(HeldBy(*effects, 0), 1);
  EXPECT_EQ(log.started[0], folder.str() + "/wav/build.wav");
  EXPECT_EQ(log.started[1], folder.str() + "/wav/horn.wav");

  // At the end of the run every effect goes before the output that made it.
  effects.reset();
  EXPECT_TRUE(log.outputGone);
  EXPECT_FALSE(log.effectOutlivedOutput);
  EXPECT_EQ(log.released.size(), 10u);
}

TEST_F(SoundEffectsTest, SoundOffPlaysNothingAndIsReadAtEveryEffect) {
  auto effects = Make();
  soundOn = false;
  effects->PlaySoundEffect("build");
  effects->PlaySoundEffect("nosuch");
  EXPECT_EQ(log.opens, 0);
  EXPECT_TRUE(log.started.empty());
  EXPECT_EQ(effects->NextSoundSlot(), 0);

  soundOn = true;
  effects->PlaySoundEffect("build");
  EXPECT_EQ(log.started.size(), 1u);
  EXPECT_EQ(effects->NextSoundSlot(), 1);
}

TEST_F(SoundEffectsTest, WithoutItsFileAnEffectTouchesNeitherOutputNorCounter) {
  std::filesystem::create_directories(folder.path() / "wav" / "switch.wav");  // a folder, not a file
  auto effects = Make();
  effects->PlaySoundEffect("build");
  ASSERT_EQ(effects->NextSoundSlot(), 1);
  for (const char* name : {"nosuch", "Build", "BUILD", "switch", "", "build.wav"}) {
    effects->PlaySoundEffect(name);
    EXPECT_EQ(effects->NextSoundSlot(), 1) << '"' << name << '"';
  }
  EXPECT_EQ(log.opens, 1);
  EXPECT_EQ(log.started.size(), 1u);
  EXPECT_EQ(HeldBy(*effects, 0), 1);
}

// No device, or a file the output makes no effect from: nothing plays, the
// counter stays and the slots keep what they hold.
TEST_F(SoundEffectsTest, NoEffectFromTheOutputLeavesSlotsAndCounter) {
  struct Case {
    const char* what;
    bool hasDevice;
    int effectsToMake;
  };
  for (const Case& c : {Case{"no device", false, 1000}, Case{"no effect after two", true, 2}}) {
    SCOPED_TRACE(c.what);
    log = OutputLog{};
    auto effects = Make(c.hasDevice, c.effectsToMake);
    for (int i = 0; i < 4; ++i) effects->PlaySoundEffect("dinky");
    const int made = c.hasDevice ? c.effectsToMake : 0;
    EXPECT_EQ(log.opens, 4);
    EXPECT_EQ(static_cast<int>(log.started.size()), made);
    EXPECT_EQ(effects->NextSoundSlot(), made);
    EXPECT_TRUE(log.released.empty());
    for (int slot = 0; slot < SoundEffects::kSoundSlots; ++slot) EXPECT_EQ(HeldBy(*effects, slot), slot < made ? slot + 1 : 0);
  }
}

// The output rests only once no effect sounds, once for each time an effect
// woke it, and the owner hears of every effect that starts.
TEST_F(SoundEffectsTest, OutputRestsOnceTheEffectsHaveEndedUntilTheNextOne) {
  auto effects = Make();
  int told = 0;
  effects->onEffectStarted = [&told] { ++told; };
  EXPECT_TRUE(effects->RestWhenSilent()) << "nothing has played: nothing to wake";
  EXPECT_EQ(log.rests, 0);

  effects->PlaySoundEffect("build");
  effects->PlaySoundEffect("nosuch");  // no effect: no word of one
  effects->PlaySoundEffect("horn");
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(effects->RestWhenSilent()) << "effects still sound";
  EXPECT_EQ(log.rests, 0);
  log.sounding = false;
  EXPECT_TRUE(effects->RestWhenSilent());
  EXPECT_TRUE(effects->RestWhenSilent());
  EXPECT_EQ(log.rests, 1);

  log.sounding = true;
  effects->PlaySoundEffect("dinky");
  EXPECT_EQ(told, 3);
  EXPECT_FALSE(effects->RestWhenSilent());
  log.sounding = false;
  EXPECT_TRUE(effects->RestWhenSilent());
  EXPECT_EQ(log.rests, 2);
}

}  // namespace
