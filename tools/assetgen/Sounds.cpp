#include "Sounds.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr double kRate = kSoundRate;
constexpr double kTwoPi = 6.283185307179586;

// A sound under construction: a buffer of samples we add voices into.
class Mix {
 public:
  explicit Mix(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}
  size_t Size() const { return samples_.size(); }
  void Add(size_t i, double v) {
    if (i < samples_.size()) samples_[i] += static_cast<float>(v);
  }
  std::vector<float> Finish() {
    // Remove any offset, fade the last milliseconds and set the peak to -2 dBFS.
    double mean = 0;
    for (float s : samples_) mean += s;
    mean /= static_cast<double>(samples_.size());
    float peak = 0;
    for (float& s : samples_) {
      s = static_cast<float>(s - mean);
      peak = std::max(peak, std::fabs(s));
    }
    const size_t fade = static_cast<size_t>(0.006 * kRate);
    for (size_t i = 0; i < fade && i < samples_.size(); ++i)
      samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / fade;
    const float gain = peak > 0 ? 0.794f / peak : 0.0f;
    for (float& s : samples_) s *= gain;
    return samples_;
  }

 private:
  std::vector<float> samples_;
};

// White noise from a fixed seed, so the files are the same on every build.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) * (2.0 / 16777216.0) - 1.0;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

// A biquad filter (lowpass, highpass or bandpass) after the usual cookbook formulas.
class Filter {
 public:
  enum Kind { Low, High, Band };
  Filter(Kind kind, double frequency, double q) { Set(kind, frequency, q); }
  void Set(Kind kind, double frequency, double q) {
    const double w = kTwoPi * frequency / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double b0, b1, b2;
    if (kind == Low) b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
    else if (kind == High) b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
    else b0 = alpha, b1 = 0, b2 = -alpha;
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
  }
  double Run(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

size_t At(double seconds) { return static_cast<size_t>(seconds * kRate); }

// Struck metal: inharmonic partials, each fading at its own rate.
void Strike(Mix& mix, double start, double amplitude, std::initializer_list<double> frequencies,
            std::initializer_list<double> levels, std::initializer_list<double> decays) {
  const size_t from = At(start);
  auto f = frequencies.begin();
  auto l = levels.begin();
  auto d = decays.begin();
  for (; f != frequencies.end(); ++f, ++l, ++d) {
    const size_t length = At(*d * 7);
    for (size_t i = 0; i < length; ++i) {
      const double t = i / kRate;
      const double attack = std::min(1.0, t / 0.0008);
      mix.Add(from + i, amplitude * *l * attack * std::exp(-t / *d) * std::sin(kTwoPi * *f * t));
    }
  }
}

// A burst of filtered noise with an attack and an exponential fall.
void Burst(Mix& mix, Noise& noise, double start, double amplitude, double attack, double decay, Filter filter) {
  const size_t from = At(start), length = At(attack + decay * 7);
  for (size_t i = 0; i < length; ++i) {
    const double t = i / kRate;
    const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    mix.Add(from + i, amplitude * envelope * filter.Run(noise.Next()));
  }
}

// A tone with harmonics falling off as 1/n (a soft-edged reed), with a small vibrato.
void Reed(Mix& mix, double start, double length, double frequency, double amplitude) {
  const size_t from = At(start), count = At(length);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = i / kRate;
    const double envelope = std::min({1.0, t / 0.025, (length - t) / 0.05});
    phase += kTwoPi * frequency * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t)) / kRate;
    double v = 0;
    for (int n = 1; n <= 9; ++n) v += std::sin(n * phase) / (n * (n > 2 ? 1.6 : 1.0));
    mix.Add(from + i, amplitude * envelope * v);
  }
}

std::vector<float> Build() {
  Mix mix(0.5);
  Noise noise;
  // Heavy thump of the rail landing on its sleepers...
  double phase = 0;
  for (size_t i = 0; i < At(0.35); ++i) {
    const double t = i / kRate;
    phase += kTwoPi * (70 + 60 * std::exp(-t / 0.03)) / kRate;
    mix.Add(i, 0.9 * std::exp(-t / 0.07) * std::sin(phase));
  }
  Burst(mix, noise, 0, 0.8, 0.001, 0.012, Filter(Filter::Low, 1800, 0.7));
  // ...and the clank of the metal, with a lighter rebound.
  Strike(mix, 0.0, 0.5, {310, 745, 1230, 1990}, {1, 0.6, 0.4, 0.25}, {0.09, 0.06, 0.04, 0.03});
  Strike(mix, 0.09, 0.25, {330, 790, 1300}, {1, 0.5, 0.3}, {0.05, 0.035, 0.025});
  return mix.Finish();
}

std::vector<float> Switch() {
  Mix mix(0.24);
  Noise noise;
  Burst(mix, noise, 0.0, 0.7, 0.0005, 0.004, Filter(Filter::High, 1500, 0.7));
  Strike(mix, 0.0, 0.6, {2400, 3900}, {1, 0.5}, {0.012, 0.008});
  Burst(mix, noise, 0.075, 0.6, 0.0005, 0.005, Filter(Filter::High, 900, 0.7));
  Strike(mix, 0.075, 0.7, {1650, 2900, 620}, {1, 0.4, 0.5}, {0.018, 0.01, 0.02});
  return mix.Finish();
}

std::vector<float> Check() {
  Mix mix(0.12);
  Noise noise;
  Burst(mix, noise, 0.0, 0.6, 0.0003, 0.002, Filter(Filter::High, 2500, 0.7));
  Strike(mix, 0.0, 0.8, {3200, 5100}, {1, 0.4}, {0.008, 0.005});
  return mix.Finish();
}

std::vector<float> Steam() {
  Mix mix(0.75);
  Noise noise;
  Burst(mix, noise, 0.0, 1.0, 0.02, 0.14, Filter(Filter::Band, 1100, 0.6));
  Burst(mix, noise, 0.0, 0.5, 0.04, 0.2, Filter(Filter::High, 3500, 0.7));
  Burst(mix, noise, 0.0, 0.6, 0.005, 0.05, Filter(Filter::Low, 300, 0.7));
  return mix.Finish();
}

std::vector<float> Horn() {
  Mix mix(1.0);
  // Two tones, high then low, each a two-note chord.
  Reed(mix, 0.0, 0.42, 440.0, 0.5);
  Reed(mix, 0.0, 0.42, 554.4, 0.4);
  Reed(mix, 0.46, 0.54, 370.0, 0.5);
  Reed(mix, 0.46, 0.54, 466.2, 0.4);
  return mix.Finish();
}

std::vector<float> Alarm() {
  Mix mix(1.6);
  double phase = 0;
  for (size_t i = 0; i < mix.Size(); ++i) {
    const double t = i / kRate;
    const double sweep = std::fabs(std::fmod(t / 0.8, 1.0) * 2 - 1);  // 1 -> 0 -> 1 per cycle
    phase += kTwoPi * (650 + 500 * (1 - sweep)) / kRate;
    const double v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 6;
    const double envelope = std::min({1.0, t / 0.03, (1.6 - t) / 0.08});
    mix.Add(i, envelope * v);
  }
  return mix.Finish();
}

std::vector<float> Engineering() {
  Mix mix(1.2);
  Noise noise;
  const double times[] = {0.0, 0.27, 0.54, 0.70};
  const double pitch[] = {1.0, 1.03, 0.98, 1.05};
  for (int k = 0; k < 4; ++k) {
    const double p = pitch[k];
    Burst(mix, noise, times[k], 0.5, 0.0004, 0.004, Filter(Filter::High, 2000, 0.7));
    Strike(mix, times[k], k == 3 ? 0.7 : 1.0, {1480 * p, 2350 * p, 3310 * p, 4770 * p}, {1, 0.7, 0.5, 0.3},
           {0.09, 0.06, 0.045, 0.03});
    Strike(mix, times[k], 0.4, {180 * p}, {1}, {0.03});
  }
  return mix.Finish();
}

std::vector<float> Dinky() {
  Mix mix(1.0);
  for (double start : {0.0, 0.17})
    Strike(mix, start, 1.0, {1760, 3520, 4858, 7163}, {1, 0.45, 0.4, 0.15}, {0.22, 0.14, 0.1, 0.05});
  return mix.Finish();
}

std::vector<float> Reverse() {
  Mix mix(0.9);
  Noise noise;
  // The reversing lever engages, then the engine chuffs backwards.
  Strike(mix, 0.0, 0.6, {520, 1340, 2210}, {1, 0.5, 0.3}, {0.04, 0.03, 0.02});
  const double times[] = {0.12, 0.31, 0.48, 0.64};
  const double level[] = {1.0, 0.85, 0.75, 0.65};
  for (int k = 0; k < 4; ++k) {
    Burst(mix, noise, times[k], level[k], 0.012, 0.045, Filter(Filter::Band, 750, 0.9));
    Burst(mix, noise, times[k], 0.3 * level[k], 0.01, 0.03, Filter(Filter::High, 3000, 0.7));
  }
  return mix.Finish();
}

std::vector<float> Blowup() {
  Mix mix(1.8);
  Noise noise;
  // The crack...
  Burst(mix, noise, 0.0, 1.0, 0.0005, 0.02, Filter(Filter::High, 400, 0.7));
  // ...the blast, darkening as it dies away...
  Filter low(Filter::Low, 4000, 0.8);
  for (size_t i = 0; i < mix.Size(); ++i) {
    const double t = i / kRate;
    low.Set(Filter::Low, 150 + 3800 * std::exp(-t / 0.18), 0.8);
    mix.Add(i, 1.3 * std::min(1.0, t / 0.003) * std::exp(-t / 0.45) * low.Run(noise.Next()));
  }
  // ...a low rumble...
  Filter rumble(Filter::Low, 90, 0.9);
  for (size_t i = 0; i < mix.Size(); ++i) {
    const double t = i / kRate;
    mix.Add(i, 3.0 * std::min(1.0, t / 0.02) * std::exp(-t / 0.6) * rumble.Run(noise.Next()));
  }
  // ...and falling debris.
  for (int k = 0; k < 14; ++k) {
    const double start = 0.2 + 0.06 * k + 0.03 * std::fabs(noise.Next());
    Strike(mix, start, 0.12 * (1 - k / 16.0), {900 + 700 * std::fabs(noise.Next()), 2300}, {1, 0.5}, {0.012, 0.008});
  }
  return mix.Finish();
}

std::vector<float> Repair() {
  Mix mix(0.7);
  Noise noise;
  for (int k = 0; k < 13; ++k) {
    const double start = 0.036 * k;
    const double level = k % 2 == 0 ? 1.0 : 0.75;
    Burst(mix, noise, start, 0.4 * level, 0.0003, 0.0015, Filter(Filter::High, 3000, 0.7));
    Strike(mix, start, level, {2600.0 + 40 * k, 4100}, {1, 0.35}, {0.006, 0.004});
  }
  // The last turn seats the part.
  Strike(mix, 0.5, 1.0, {610, 1420, 2380}, {1, 0.5, 0.3}, {0.05, 0.03, 0.02});
  return mix.Finish();
}

std::vector<float> Chacha() {
  Mix mix(1.3);
  Noise noise;
  auto note = [&](double start, double frequency, double amplitude, double decay) {
    Strike(mix, start, amplitude, {frequency, frequency * 2, frequency * 4}, {1, 0.25, 0.08},
           {decay, decay * 0.5, decay * 0.25});
  };
  note(0.00, 1046.5, 0.8, 0.18);
  note(0.12, 1318.5, 0.8, 0.18);
  note(0.24, 1568.0, 0.8, 0.2);
  for (double start : {0.46, 0.62}) {
    for (double f : {1046.5, 1318.5, 1568.0}) note(start, f, 0.45, 0.08);
    Burst(mix, noise, start, 0.25, 0.002, 0.03, Filter(Filter::High, 5000, 0.7));
  }
  for (double f : {1046.5, 1318.5, 1568.0, 2093.0}) note(0.80, f, 0.45, 0.3);
  Burst(mix, noise, 0.80, 0.25, 0.002, 0.05, Filter(Filter::High, 5000, 0.7));
  return mix.Finish();
}

}  // namespace

const std::array<const char*, 12>& SoundNames() {
  static const std::array<const char*, 12> kNames = {"build",   "switch",  "check",  "steam",
                                                     "horn",    "alarm",   "engineering", "dinky",
                                                     "reverse", "blowup",  "repair", "chacha"};
  return kNames;
}

std::vector<float> SynthesiseSound(const std::string& name) {
  static const std::pair<const char*, std::function<std::vector<float>()>> kMakers[] = {
      {"build", Build},     {"switch", Switch},   {"check", Check},
      {"steam", Steam},     {"horn", Horn},       {"alarm", Alarm},
      {"engineering", Engineering}, {"dinky", Dinky}, {"reverse", Reverse},
      {"blowup", Blowup},   {"repair", Repair},   {"chacha", Chacha}};
  for (const auto& [key, make] : kMakers)
    if (name == key) return make();
  return {};
}

bool WriteWave(const std::vector<float>& samples, const std::string& path) {
  SF_INFO info{};
  info.samplerate = kSoundRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const std::string temporary = path + ".part";
  SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  const bool written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size())) ==
                       static_cast<sf_count_t>(pcm.size());
  const bool closed = sf_close(file) == 0;
  const bool ok = written && closed && chmod(temporary.c_str(), 0644) == 0 &&
                  std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}
