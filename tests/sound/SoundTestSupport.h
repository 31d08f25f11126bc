#pragma once
// Wave files written and read with libsndfile, and the child process in
// which the output tests play effects through OpenAL.
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"

// A 16-bit wave file of `frames` frames declared at `rate`, a 1000 Hz sine
// with the given peak per channel.
inline bool WriteTone(const std::filesystem::path& path, int frames, int rate, std::vector<double> peaks) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = static_cast<int>(peaks.size());
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  std::vector<double> samples;
  samples.reserve(static_cast<size_t>(frames) * peaks.size());
  for (int i = 0; i < frames; ++i) {
    const double s = std::sin(2.0 * M_PI * 1000.0 * i / rate);
    for (double peak : peaks) samples.push_back(peak * s);
  }
  const sf_count_t written = sf_writef_double(file, samples.data(), frames);
  sf_close(file);
  return written == frames;
}

struct WaveData {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
};

inline WaveData ReadWave(const std::filesystem::path& path) {
  WaveData wave;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return wave;
  wave.rate = info.samplerate;
  wave.channels = info.channels;
  wave.samples.resize(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t got = sf_readf_float(file, wave.samples.data(), info.frames);
  wave.samples.resize(static_cast<size_t>(got > 0 ? got : 0) * info.channels);
  sf_close(file);
  return wave;
}

// The command-line flag that makes sound_tests the child process:
//   sound_tests --play-effects <program folder> <name>...
// It plays the names in order with sound on through the real output, writes
// NextSoundSlot after each on its own line to stdout, waits until the
// effects have finished sounding and exits 0 (4 if they did not finish
// within five seconds).
inline constexpr const char* kPlayEffectsFlag = "--play-effects";
// Steps that may stand among the names: wait until the effects have ended,
// let the output rest (kRestStep) or not (kPauseStep), then wait
// kPauseStepMs before the next name. The child exits 3 if the output does
// not rest once silent.
inline constexpr const char* kRestStep = "--rest";
inline constexpr const char* kPauseStep = "--pause";
inline constexpr int kPauseStepMs = 1500;
int PlayEffectsChild(int argc, char** argv);

struct ChildRun {
  bool exitedNormally = false;
  int exitCode = -1;
  std::vector<int> slotsAfterEach;
};

// Runs the child in a process of its own, so that OpenAL reads the given
// environment afresh: `set` entries (NAME=value) replace any of the same name
// in this process's environment.
ChildRun RunPlayEffectsChild(const std::string& programFolder, const std::vector<std::string>& names,
                             const std::vector<std::string>& set);
