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

// A biquad filter: lowpass, highpass or bandpass after the usual cookbook
// formulas, or any other from its coefficients (a0 taken as 1).
class Filter {
 public:
  enum Kind { Low, High, Band };
  Filter(Kind kind, double frequency, double q) { Set(kind, frequency, q); }
  Filter(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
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

// A sound under construction: a buffer of samples we add voices into.
class Mix {
 public:
  explicit Mix(double seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}
  size_t Size() const { return samples_.size(); }
  void Add(size_t i, double v) {
    if (i < samples_.size()) samples_[i] += static_cast<float>(v);
  }
  // Runs the whole sound through a filter, e.g. to soften the top of its noise.
  void Apply(Filter filter) {
    for (float& s : samples_) s = static_cast<float>(filter.Run(s));
  }
  // Removes any offset, then leads in over 1 ms from zero and fades the last
  // 10 ms to zero, so neither end clicks. The tail faded here is meant to be
  // quiet already: each sound is long enough to die away on its own. The
  // level is set afterwards, by loudness.
  std::vector<float> Finish() {
    double mean = 0;
    for (float s : samples_) mean += s;
    mean /= static_cast<double>(samples_.size());
    for (float& s : samples_) s = static_cast<float>(s - mean);
    const size_t lead = static_cast<size_t>(0.001 * kRate), fade = static_cast<size_t>(0.010 * kRate);
    for (size_t i = 0; i < lead && i < samples_.size(); ++i) samples_[i] *= static_cast<float>(i) / lead;
    for (size_t i = 0; i < fade && i < samples_.size(); ++i) {
      const float gain = static_cast<float>(i) / fade;
      samples_[samples_.size() - 1 - i] *= gain * gain;
    }
    return samples_;
  }

 private:
  std::vector<float> samples_;
};

// K-weighting's two stages at our rate: the high shelf of about +4 dB above
// 1.7 kHz that models the head, and the high-pass at 38 Hz. These are the
// analogue prototypes behind the 48 kHz coefficients of ITU-R BS.1770-4,
// taken to our rate by the bilinear transform.
std::array<Filter, 2> KWeighting() {
  const double gain = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(gain, 0.4996667741545416);
  const double shelfQ = 0.7071752369554196, highQ = 0.5003270373238773;
  const double k = std::tan(kTwoPi / 2 * 1681.974450955533 / kRate), d = 1 + k / shelfQ + k * k;
  const double h = std::tan(kTwoPi / 2 * 38.13547087602444 / kRate), e = 1 + h / highQ + h * h;
  return {Filter((gain + band * k / shelfQ + k * k) / d, 2 * (k * k - gain) / d, (gain - band * k / shelfQ + k * k) / d,
                 2 * (k * k - 1) / d, (1 - k / shelfQ + k * k) / d),
          Filter(1, -2, 1, 2 * (h * h - 1) / e, (1 - h / highQ + h * h) / e)};
}

// Integrated loudness in LUFS after ITU-R BS.1770-4: the mean square of the
// K-weighted sound over 400 ms blocks overlapping by 75 %, gated absolutely at
// -70 LUFS and then 10 LU below the level of the blocks that passed. An
// effect shorter than one block is measured as one block spanning it whole.
double Loudness(const std::vector<float>& samples) {
  std::array<Filter, 2> weighting = KWeighting();
  std::vector<double> squares;
  for (float s : samples) {
    const double v = weighting[1].Run(weighting[0].Run(s));
    squares.push_back(v * v);
  }
  const size_t block = static_cast<size_t>(0.4 * kRate), step = block / 4;
  std::vector<double> blocks;
  for (size_t from = 0; from == 0 || from + block <= squares.size(); from += step) {
    const size_t to = std::min(from + block, squares.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += squares[i];
    blocks.push_back(sum / static_cast<double>(to - from));
  }
  auto level = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
  auto gated = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double z : blocks)
      if (level(z) > gate) sum += z, ++count;
    return count > 0 ? sum / count : 0.0;
  };
  return level(gated(std::max(-70.0, level(gated(-70)) - 10)));
}

// Scales a finished sound to a loudness, but never past a peak of -1 dBFS:
// a target that would need more is left short (and the asset tests say so).
std::vector<float> AtLoudness(std::vector<float> samples, double target) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak == 0) return samples;
  const double gain = std::min(std::pow(10.0, (target - Loudness(samples)) / 20), 0.89 / peak);
  for (float& s : samples) s = static_cast<float>(s * gain);
  return samples;
}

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
  Burst(mix, noise, 0.0, 0.5, 0.04, 0.2, Filter(Filter::Band, 2600, 0.8));
  Burst(mix, noise, 0.0, 0.6, 0.005, 0.05, Filter(Filter::Low, 300, 0.7));
  // Heard at every departure: a soft hiss, its top rolled off, not a sizzle.
  mix.Apply(Filter(Filter::Low, 3500, 0.7));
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
    // Odd harmonics make it a siren; kept low enough not to rasp.
    const double v = std::sin(phase) + std::sin(3 * phase) / 4 + std::sin(5 * phase) / 10;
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
  Mix mix(1.2);
  for (double start : {0.0, 0.17})
    Strike(mix, start, 1.0, {1760, 3520, 4858, 7163}, {1, 0.45, 0.4, 0.15}, {0.22, 0.14, 0.1, 0.05});
  return mix.Finish();
}

std::vector<float> Reverse() {
  Mix mix(0.9);
  Noise noise;
  // The reversing lever engages, then the engine chuffs backwards, the
  // chuffs' hiss kept soft.
  Strike(mix, 0.0, 0.5, {520, 1340, 2210}, {1, 0.5, 0.3}, {0.04, 0.03, 0.02});
  const double times[] = {0.12, 0.31, 0.48, 0.64};
  const double level[] = {1.0, 0.85, 0.75, 0.65};
  for (int k = 0; k < 4; ++k) {
    Burst(mix, noise, times[k], level[k], 0.012, 0.045, Filter(Filter::Band, 750, 0.9));
    Burst(mix, noise, times[k], 0.3 * level[k], 0.01, 0.03, Filter(Filter::Band, 2200, 0.8));
  }
  mix.Apply(Filter(Filter::Low, 3500, 0.7));
  return mix.Finish();
}

std::vector<float> Blowup() {
  Mix mix(1.8);
  Noise noise;
  // The crack...
  Burst(mix, noise, 0.0, 0.8, 0.0005, 0.02, Filter(Filter::High, 400, 0.7));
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
  Mix mix(0.8);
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
  Mix mix(1.7);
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
  // The last chord rings out well before the end.
  for (double f : {1046.5, 1318.5, 1568.0, 2093.0}) note(0.80, f, 0.45, 0.22);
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

// Loudness by role, in LUFS. The ordinary effects share one level; the
// warning of a runaway train stands a little above them, and a crash is
// never drowned out by the ordinary sounds around it. The common level is the
// highest round figure at which every effect keeps its peak below -1 dBFS:
// the sharpest attacks (build, reverse, the crash) peak about 20 dB above
// their loudness.
constexpr double kOrdinary = -23.0;
constexpr double kWarning = kOrdinary + 2.5;
constexpr double kCrash = kOrdinary + 1.0;

std::vector<float> SynthesiseSound(const std::string& name) {
  struct Maker {
    const char* name;
    std::function<std::vector<float>()> make;
    double loudness;
  };
  static const Maker kMakers[] = {
      {"build", Build, kOrdinary},          {"switch", Switch, kOrdinary},  {"check", Check, kOrdinary},
      {"steam", Steam, kOrdinary},          {"horn", Horn, kOrdinary},      {"alarm", Alarm, kWarning},
      {"engineering", Engineering, kOrdinary}, {"dinky", Dinky, kOrdinary}, {"reverse", Reverse, kOrdinary},
      {"blowup", Blowup, kCrash},           {"repair", Repair, kOrdinary},  {"chacha", Chacha, kOrdinary}};
  for (const Maker& maker : kMakers)
    if (name == maker.name) return AtLoudness(maker.make(), maker.loudness);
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
