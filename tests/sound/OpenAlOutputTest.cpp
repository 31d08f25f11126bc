// The real sound output: OpenAL Soft playing wave files read by libsndfile.
// Each test runs the effects in a child process with its own OpenAL
// configuration; the capture test has OpenAL mix into a wave file and
// measures what came out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "sound/SoundBackend.h"
#include "sound/SoundEffects.h"

namespace {

double Decibels(double ratio) { return 20.0 * std::log10(ratio); }

TEST(EffectGains, PanLowersTheOtherChannelAndVolumeBoth) {
  struct Case {
    int pan, volume;
    double leftDb, rightDb;
  };
  for (const Case& c : {Case{0, -1000, -10, -10}, Case{0, 0, 0, 0}, Case{-1000, 0, 0, -10}, Case{1000, 0, -10, 0},
                        Case{-600, -1000, -10, -16}, Case{0, -10000, -100, -100}, Case{0, -20000, -100, -100},
                        Case{20000, 0, -100, 0}}) {
    SCOPED_TRACE(testing::Message() << "pan " << c.pan << " volume " << c.volume);
    const StereoGains gains = GainsFor(c.pan, c.volume);
    EXPECT_NEAR(Decibels(gains.left), c.leftDb, 1e-3);
    EXPECT_NEAR(Decibels(gains.right), c.rightDb, 1e-3);
  }
}

class OpenAlOutputTest : public testing::Test {
 protected:
  OpenAlOutputTest() { std::filesystem::create_directories(wav()); }
  std::filesystem::path wav() const { return folder.path() / "wav"; }
  TempFolder folder;
};

// The first and last frame where a channel rises above `floor`, and its peak.
struct ChannelSpan {
  long first = -1, last = -1;
  float peak = 0;
};
ChannelSpan Measure(const WaveData& wave, int channel, float floor) {
  ChannelSpan span;
  const long frames = static_cast<long>(wave.samples.size()) / wave.channels;
  for (long i = 0; i < frames; ++i) {
    const float value = std::fabs(wave.samples[i * wave.channels + channel]);
    span.peak = std::max(span.peak, value);
    if (value > floor) {
      if (span.first < 0) span.first = i;
      span.last = i;
    }
  }
  return span;
}

// Every effect plays at 25000 samples per second whatever its file declares,
// 10 dB below the file's level on both output channels.
TEST_F(OpenAlOutputTest, PlaysAt25000PerSecondTenDecibelsDownOnBothChannels) {
  struct Case {
    const char* what;
    int rate;
    std::vector<double> peaks;  // per channel of the file
  };
  for (const Case& c : {Case{"mono at 44100", 44100, {0.5}}, Case{"stereo at 11025", 11025, {0.6, 0.3}}}) {
    SCOPED_TRACE(c.what);
    const int frames = c.rate / 5;  // 0.2 s at the declared rate
    ASSERT_TRUE(WriteTone(wav() / "horn.wav", frames, c.rate, c.peaks));
    const std::filesystem::path capture = folder.path() / "capture.wav";
    const std::filesystem::path config = folder.path() / "alsoft.conf";
    WriteFile(config, "drivers = wave\n[wave]\nfile = " + capture.string() + "\n");

    const ChildRun run =
        RunPlayEffectsChild(folder.str(), {"horn"}, {"ALSOFT_CONF=" + config.string(), "ALSOFT_DRIVERS=wave"});
    ASSERT_TRUE(run.exitedNormally);
    ASSERT_EQ(run.slotsAfterEach, std::vector<int>{1});

    const WaveData out = ReadWave(capture);
    ASSERT_EQ(out.channels, 2);
    ASSERT_GT(out.rate, 0);
    for (int channel = 0; channel < 2; ++channel) {
      SCOPED_TRACE(channel == 0 ? "left" : "right");
      const double filePeak = c.peaks[std::min<size_t>(channel, c.peaks.size() - 1)];
      const ChannelSpan span = Measure(out, channel, static_cast<float>(filePeak * 0.316 * 0.1));
      ASSERT_GE(span.first, 0) << "nothing was heard";
      const double seconds = static_cast<double>(span.last - span.first + 1) / out.rate;
      EXPECT_NEAR(seconds, frames / 25000.0, 0.003);
      EXPECT_NEAR(Decibels(span.peak / filePeak), -10.0, 0.5);
    }
  }
}

// Once the effects have ended the output rests: it mixes nothing until the
// next effect, which wakes it and plays to its end. The wave-file output
// writes only what is mixed, so its length shows whether the device went on
// mixing while the child waited kPauseStepMs or rested. (Its file does not
// survive a rest and a wake; the wake is heard on the null output, where an
// effect that never ended would keep the child waiting.)
TEST_F(OpenAlOutputTest, RestsWhenSilentAndTheNextEffectWakesIt) {
  ASSERT_TRUE(WriteTone(wav() / "horn.wav", 5000, 25000, {0.5}));
  ASSERT_TRUE(WriteTone(wav() / "dinky.wav", 5000, 25000, {0.5}));
  const double pause = kPauseStepMs / 1000.0;
  struct Case {
    const char* step;
    bool rests;
  };
  for (const Case& c : {Case{kRestStep, true}, Case{kPauseStep, false}}) {
    SCOPED_TRACE(c.step);
    const std::filesystem::path capture = folder.path() / "capture.wav";
    const std::filesystem::path config = folder.path() / "alsoft.conf";
    WriteFile(config, "drivers = wave\n[wave]\nfile = " + capture.string() + "\n");
    const ChildRun run =
        RunPlayEffectsChild(folder.str(), {"horn", c.step}, {"ALSOFT_CONF=" + config.string(), "ALSOFT_DRIVERS=wave"});
    ASSERT_TRUE(run.exitedNormally);
    ASSERT_EQ(run.exitCode, 0) << "3: the output did not rest once silent";
    ASSERT_EQ(run.slotsAfterEach, std::vector<int>{1});

    const WaveData out = ReadWave(capture);
    ASSERT_EQ(out.channels, 2);
    ASSERT_GT(out.rate, 0);
    const ChannelSpan span = Measure(out, 0, 0.5f * 0.316f * 0.1f);
    ASSERT_GE(span.first, 0) << "nothing was heard";
    EXPECT_NEAR(static_cast<double>(span.last - span.first + 1) / out.rate, 0.2, 0.003) << "the effect in full";
    const double mixed = static_cast<double>(out.samples.size() / 2) / out.rate;
    if (c.rests) EXPECT_LT(mixed, 0.2 + pause / 2) << "mixed on while it should have rested";
    else EXPECT_GT(mixed, 0.2 + pause * 0.9) << "an output not asked to rest mixes on";
  }

  const ChildRun woken =
      RunPlayEffectsChild(folder.str(), {"horn", kRestStep, "dinky"}, {"ALSOFT_DRIVERS=null", "ALSOFT_CONF=/dev/null"});
  ASSERT_TRUE(woken.exitedNormally);
  EXPECT_EQ(woken.exitCode, 0) << "3: no rest; 4: the effect after the rest never ended";
  EXPECT_EQ(woken.slotsAfterEach, (std::vector<int>{1, 2}));
}

// A machine without a sound device: effects are skipped, the counter stays,
// the program carries on and ends cleanly.
TEST_F(OpenAlOutputTest, WithoutADeviceNothingPlaysAndTheCounterStays) {
  ASSERT_TRUE(WriteTone(wav() / "build.wav", 2000, 22050, {0.5}));
  const ChildRun run = RunPlayEffectsChild(folder.str(), {"build", "build", "build"},
                                           {"ALSOFT_DRIVERS=no-such-output", "ALSOFT_CONF=/dev/null"});
  ASSERT_TRUE(run.exitedNormally);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.slotsAfterEach, (std::vector<int>{0, 0, 0}));
}

// Files that are not readable wave files play nothing and leave the counter;
// a good file after them still plays.
TEST_F(OpenAlOutputTest, MalformedWaveFilesAreSilentAndLeaveTheCounter) {
  ASSERT_TRUE(WriteTone(wav() / "dinky.wav", 2000, 22050, {0.5}));
  WriteFile(wav() / "empty.wav", "");
  WriteFile(wav() / "text.wav", "this is not a sound\n");
  WriteFile(wav() / "header.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
  ASSERT_TRUE(WriteTone(wav() / "noframes.wav", 0, 22050, {0.5}));
  {
    // A wave file cut off inside its data: the frames it has still play.
    ASSERT_TRUE(WriteTone(wav() / "cut.wav", 2000, 22050, {0.5}));
    std::filesystem::resize_file(wav() / "cut.wav", 44 + 1001);
  }
  {
    // A header that claims far more data than the file holds.
    ASSERT_TRUE(WriteTone(wav() / "claims.wav", 200, 22050, {0.5}));
    std::fstream file(wav() / "claims.wav", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(40);
    file.write("\xff\xff\xff\x7f", 4);
  }
  const ChildRun run = RunPlayEffectsChild(
      folder.str(), {"empty", "text", "header", "noframes", "dinky", "empty", "cut", "claims"},
      {"ALSOFT_DRIVERS=null", "ALSOFT_CONF=/dev/null"});
  ASSERT_TRUE(run.exitedNormally);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.slotsAfterEach, (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 3}));
}

}  // namespace
