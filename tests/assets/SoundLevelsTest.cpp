// The sound effects beside the program, measured as a listener hears them:
// loudness after ITU-R BS.1770-4 rather than peak, a soft top end where an
// effect is mostly noise, and no click at either end.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Wave {
  int rate = 0;
  std::vector<double> samples;  // mono, -1..1
};

Wave ReadEffect(const std::string& name) {
  const std::string path = std::string(TOLLIVAR_BIN_DIR) + "/wav/" + name + ".wav";
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr || info.channels != 1) {
    if (file != nullptr) sf_close(file);
    return {};
  }
  Wave wave{info.samplerate, std::vector<double>(static_cast<size_t>(info.frames))};
  const sf_count_t read = sf_readf_double(file, wave.samples.data(), info.frames);
  sf_close(file);
  wave.samples.resize(static_cast<size_t>(std::max<sf_count_t>(read, 0)));
  return wave;
}

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

double Peak(const std::vector<double>& samples, size_t from = 0) {
  double peak = 0;
  for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// ---- A small loudness meter after BS.1770-4 ----

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting's two stages for any sample rate. The standard publishes
// coefficients for 48 kHz only; these are the analogue prototypes behind
// them (a high shelf of about +4 dB above 1.7 kHz modelling the head, and
// the revised low-frequency B-curve high-pass at 38 Hz), taken to the
// given rate by the bilinear transform with pre-warped corners.
std::vector<Biquad> KWeighting(double rate) {
  const double shelfGain = std::pow(10.0, 3.999843853973347 / 20);
  const double shelfBand = std::pow(shelfGain, 0.4996667741545416);
  const double shelfQ = 0.7071752369554196;
  double k = std::tan(kPi * 1681.974450955533 / rate);
  double a0 = 1 + k / shelfQ + k * k;
  const Biquad shelf{(shelfGain + shelfBand * k / shelfQ + k * k) / a0, 2 * (k * k - shelfGain) / a0,
                     (shelfGain - shelfBand * k / shelfQ + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / shelfQ + k * k) / a0};
  const double highQ = 0.5003270373238773;
  k = std::tan(kPi * 38.13547087602444 / rate);
  a0 = 1 + k / highQ + k * k;
  const Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / highQ + k * k) / a0};
  return {shelf, high};
}

double LoudnessOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// Integrated loudness in LUFS: gated over 400 ms blocks overlapping by 75 %,
// with the absolute gate at -70 LUFS and the relative one 10 LU below the
// level of the blocks that pass it. An effect shorter than one block is
// measured as a single block spanning the whole effect.
double IntegratedLoudness(const Wave& wave) {
  std::vector<Biquad> stages = KWeighting(wave.rate);
  std::vector<double> squares(wave.samples.size());
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    double v = wave.samples[i];
    for (Biquad& stage : stages) v = stage.Run(v);
    squares[i] = v * v;
  }
  const size_t block = static_cast<size_t>(std::lround(0.4 * wave.rate));
  const size_t step = block / 4;
  std::vector<double> blocks;
  auto meanOver = [&squares](size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += squares[i];
    return sum / static_cast<double>(count);
  };
  if (squares.size() < block) blocks.push_back(meanOver(0, squares.size()));
  for (size_t from = 0; from + block <= squares.size(); from += step) blocks.push_back(meanOver(from, block));
  auto gatedMean = [&blocks](double gate) {
    double sum = 0;
    int count = 0;
    for (double z : blocks)
      if (LoudnessOf(z) > gate) sum += z, ++count;
    return count > 0 ? sum / count : 0.0;
  };
  const double relativeGate = LoudnessOf(gatedMean(-70)) - 10;
  return LoudnessOf(gatedMean(std::max(-70.0, relativeGate)));
}

// ---- Where the energy lies: a plain radix-2 FFT ----

void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * kPi / static_cast<double>(length));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> u = a[start + k], v = a[start + k + length / 2] * w;
        a[start + k] = u + v;
        a[start + k + length / 2] = u - v;
      }
    }
  }
}

// The share of the wave's energy at frequencies above `hertz`.
double EnergyShareAbove(const Wave& wave, double hertz) {
  size_t n = 1;
  while (n < wave.samples.size()) n <<= 1;
  std::vector<std::complex<double>> spectrum(wave.samples.begin(), wave.samples.end());
  spectrum.resize(n);
  Fft(spectrum);
  double total = 0, above = 0;
  for (size_t k = 0; k <= n / 2; ++k) {
    const double energy = std::norm(spectrum[k]);
    total += energy;
    if (static_cast<double>(k) * wave.rate / static_cast<double>(n) > hertz) above += energy;
  }
  return total > 0 ? above / total : 0;
}

// ---- The meter itself, against figures the standard gives ----

TEST(SoundMeter, KWeightingAt48kHzIsTheStandardsTable) {
  const std::vector<Biquad> k = KWeighting(48000);
  const double shelf[] = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
  const double high[] = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
  for (size_t stage = 0; stage < 2; ++stage) {
    const double* expected = stage == 0 ? shelf : high;
    const double got[] = {k[stage].b0, k[stage].b1, k[stage].b2, k[stage].a1, k[stage].a2};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], expected[i], 1e-8) << "stage " << stage << " coefficient " << i;
  }
}

// A 997 Hz sine at full scale reads -3.01 LUFS. Gating: one second of it
// followed by quieter sound lets through the seven blocks inside the tone
// and the three straddling its end (holding 3/4, 1/2 and 1/4 of it), so the
// reading is -3.01 + 10 log10(8.5 / 10) = -3.72 whether the rest is silence
// (absolute gate) or a steady -30 dB (relative gate); ungated it would be
// about -9.
TEST(SoundMeter, ReadsToneAndGatesQuietRest) {
  struct Case {
    const char* what;
    int rate;
    double seconds, quietAfter, quietLevel, lufs;
  };
  const Case cases[] = {
      {"two seconds at 48 kHz", 48000, 2.0, 2.0, 0, -3.01},
      {"two seconds at 25 kHz", 25000, 2.0, 2.0, 0, -3.01},
      {"a tenth of a second: one block", 25000, 0.1, 0.1, 0, -3.01},
      {"then silence", 25000, 4.0, 1.0, 0, -3.72},
      {"then a steady -30 dB", 25000, 4.0, 1.0, 0.0316, -3.72},
  };
  for (const Case& c : cases) {
    Wave wave{c.rate, {}};
    for (int i = 0; i < static_cast<int>(c.seconds * c.rate); ++i) {
      const double level = i < c.quietAfter * c.rate ? 1.0 : c.quietLevel;
      wave.samples.push_back(level * std::sin(2 * kPi * 997 * i / c.rate));
    }
    EXPECT_NEAR(IntegratedLoudness(wave), c.lufs, 0.05) << c.what;
  }
}

// ---- The effects ----

// Loudness by role, in LUFS: the ordinary effects share one level, the
// warning of a runaway train stands 2.5 LU above them and a crash 1 LU above.
struct Role {
  const char* what;
  double lufs;
};
const Role kOrdinary{"ordinary", -23.0};
const Role kWarning{"warning of danger", -20.5};
const Role kCrash{"crash", -22.0};

struct Effect {
  const char* name;
  const Role* role;
};
const Effect kEffects[] = {
    {"build", &kOrdinary},   {"switch", &kOrdinary}, {"check", &kOrdinary},       {"steam", &kOrdinary},
    {"horn", &kOrdinary},    {"alarm", &kWarning},   {"engineering", &kOrdinary}, {"dinky", &kOrdinary},
    {"reverse", &kOrdinary}, {"blowup", &kCrash},    {"repair", &kOrdinary},      {"chacha", &kOrdinary},
};

// Each effect as loud as its role asks, whatever its peak; none clips, and
// the crash is not quieter than the ordinary effects as they came out.
TEST(SoundEffects, EachSitsAtTheLoudnessOfItsRole) {
  double loudest = -100, quietest = 0, ordinarySum = 0, crash = -100;
  int ordinaryCount = 0;
  for (const Effect& effect : kEffects) {
    const Wave wave = ReadEffect(effect.name);
    ASSERT_EQ(wave.rate, 25000) << effect.name;
    ASSERT_FALSE(wave.samples.empty()) << effect.name;
    const double lufs = IntegratedLoudness(wave);
    EXPECT_NEAR(lufs, effect.role->lufs, 1.0) << effect.name << " as " << effect.role->what;
    EXPECT_LE(Decibels(Peak(wave.samples)), -1.0) << effect.name << " peak";
    loudest = std::max(loudest, lufs);
    quietest = std::min(quietest, lufs);
    if (effect.role == &kOrdinary) ordinarySum += lufs, ++ordinaryCount;
    if (effect.role == &kCrash) crash = lufs;
  }
  EXPECT_LE(loudest - quietest, 4.0);
  EXPECT_GE(crash, ordinarySum / ordinaryCount - 1) << "the crash against the ordinary effects' mean";
}

// The effects that are mostly noise hiss softly: little energy above 4 kHz.
TEST(SoundEffects, NoisyEffectsKeepTheirTopSoft) {
  struct Case {
    const char* name;
    double shareAbove4kHz;
  };
  for (const Case& c : {Case{"steam", 0.15}, Case{"reverse", 0.10}}) {
    const Wave wave = ReadEffect(c.name);
    ASSERT_FALSE(wave.samples.empty()) << c.name;
    EXPECT_LT(EnergyShareAbove(wave, 4000), c.shareAbove4kHz) << c.name;
  }
}

// No click at either end: each effect starts from zero, and ends at zero
// after a fade of something already quiet, not a cut through a loud sound.
TEST(SoundEffects, EachStartsAndEndsAtRest) {
  for (const Effect& effect : kEffects) {
    const Wave wave = ReadEffect(effect.name);
    ASSERT_GT(wave.samples.size(), 1000u) << effect.name;
    EXPECT_EQ(wave.samples.front(), 0.0) << effect.name;
    EXPECT_EQ(wave.samples.back(), 0.0) << effect.name;
    const size_t lastThreeMs = wave.samples.size() - static_cast<size_t>(0.003 * wave.rate);
    EXPECT_LE(Decibels(Peak(wave.samples, lastThreeMs) / Peak(wave.samples)), -40.0) << effect.name;
  }
}

}  // namespace
