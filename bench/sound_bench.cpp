// How long PlaySoundEffect keeps its caller: file check, wave file read,
// buffer upload and start on a real OpenAL device (the null output, which
// mixes like a sound card but sends the mix nowhere). Goal: under 1 ms.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "sound/SoundEffects.h"

namespace {

// A half-second 1000 Hz tone, mono 16-bit at 22050 Hz, like the game's effects.
bool WriteEffect(const std::filesystem::path& path) {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  std::vector<float> samples(11025);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 1000.0f * i / 22050.0f);
  const sf_count_t written = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return written == static_cast<sf_count_t>(samples.size());
}

void BM_PlaySoundEffect(benchmark::State& state) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.path() / "wav");
  if (!WriteEffect(folder.path() / "wav" / "horn.wav")) {
    state.SkipWithError("cannot write the effect");
    return;
  }
  {
    bool soundOn = true;
    SoundEffects effects(folder.str(), &soundOn);
    effects.PlaySoundEffect("horn");  // opens the device: once per run, not measured
    if (effects.NextSoundSlot() != 1) state.SkipWithError("the null output did not play");
    for (auto _ : state) effects.PlaySoundEffect("horn");
  }
}
BENCHMARK(BM_PlaySoundEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The null output, whatever the machine has: the measure is our work, not a
  // sound server's.
  setenv("ALSOFT_DRIVERS", "null", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
