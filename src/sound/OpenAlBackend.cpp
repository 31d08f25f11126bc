// The sound output through OpenAL Soft. The device and its context are opened
// at the first effect and kept for the run: opening a device per effect costs
// tens of milliseconds and cuts off the sounds still playing on the old one.
//
// Every effect is uploaded as a 16-bit stereo buffer with the pan and volume
// already applied to each channel, and played through a source of gain 1 that
// sends the two channels straight to the left and right outputs. A mono
// source at the centre would be panned by OpenAL and come out quieter than
// the volume asks for; per-channel samples give the exact levels.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/DeveloperLog.h"
#include "sound/SoundBackend.h"

namespace {

constexpr int kMinVolume = -10000;  // 100 dB down: silence
constexpr int kMaxPan = 10000;

float DecibelGain(int hundredths) { return static_cast<float>(std::pow(10.0, hundredths / 2000.0)); }

int16_t ToSample(float value) {
  if (value >= 1.0f) return 32767;
  if (value <= -1.0f) return -32767;
  return static_cast<int16_t>(std::lrint(value * 32767.0f));
}

// The file's frames as interleaved left/right samples with the gains
// applied; empty when the file is not a readable sound file or holds no
// frames.
std::vector<int16_t> ReadStereo(const std::string& path, StereoGains gains) {
  std::vector<int16_t> stereo;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) {
    if (LogWanted(LogTopic::Sound))
      Log(LogTopic::Sound, "not a sound file, no effect: " + path + " (" + sf_strerror(nullptr) + ")");
    return stereo;
  }
  if (info.channels < 1) {
    Log(LogTopic::Sound, "a sound file without channels, no effect: " + path);
    sf_close(file);
    return stereo;
  }
  const int channels = info.channels;
  // The header's count is only a hint for the allocation.
  constexpr sf_count_t kReserveLimit = sf_count_t{1} << 22;
  if (info.frames > 0) stereo.reserve(static_cast<size_t>(std::min(info.frames, kReserveLimit)) * 2);
  constexpr sf_count_t kChunkFrames = 4096;
  std::vector<float> chunk(static_cast<size_t>(kChunkFrames) * channels);
  // Read to the end rather than trusting the header's frame count: a
  // truncated file yields the frames it has.
  for (;;) {
    const sf_count_t got = sf_readf_float(file, chunk.data(), kChunkFrames);
    if (got <= 0) break;
    const size_t start = stereo.size();
    stereo.resize(start + static_cast<size_t>(got) * 2);
    int16_t* out = stereo.data() + start;
    const float* in = chunk.data();
    const int rightOffset = channels > 1 ? 1 : 0;
    for (sf_count_t frame = 0; frame < got; ++frame, in += channels) {
      *out++ = ToSample(in[0] * gains.left);
      *out++ = ToSample(in[rightOffset] * gains.right);
    }
  }
  sf_close(file);
  return stereo;
}

class OpenAlEffect : public PlayingEffect {
 public:
  OpenAlEffect(ALuint source, ALuint buffer) : source_(source), buffer_(buffer) {}
  ~OpenAlEffect() override {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
  }
  OpenAlEffect(const OpenAlEffect&) = delete;
  OpenAlEffect& operator=(const OpenAlEffect&) = delete;

  bool Playing() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 private:
  ALuint source_;
  ALuint buffer_;
};

class OpenAlBackend : public SoundBackend {
 public:
  OpenAlBackend() = default;
  ~OpenAlBackend() override {
    if (context_ != nullptr) {
      if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
  }
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  bool OpenOutput() override {
    if (tried_) return context_ != nullptr;
    tried_ = true;
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) {
      Log(LogTopic::Sound, "no sound device could be opened; the game plays without sound");
      return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
      Log(LogTopic::Sound, "the sound device gave no context; the game plays without sound");
      if (context_ != nullptr) alcDestroyContext(context_);
      context_ = nullptr;
      alcCloseDevice(device_);
      device_ = nullptr;
      return false;
    }
    directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE) {
      pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
      resumeDevice_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    }
    return true;
  }

  void Rest() override {
    if (device_ == nullptr || paused_ || pauseDevice_ == nullptr || resumeDevice_ == nullptr) return;
    pauseDevice_(device_);
    paused_ = true;
  }

  std::unique_ptr<PlayingEffect> StartEffect(const std::string& path, const EffectSettings& settings) override {
    if (context_ == nullptr || settings.frequency <= 0) return nullptr;
    const std::vector<int16_t> samples = ReadStereo(path, GainsFor(settings.pan, settings.volume));
    if (samples.empty()) return nullptr;

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return Refused(path);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), settings.frequency);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return Refused(path);
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return Refused(path);
    }
    auto effect = std::make_unique<OpenAlEffect>(source, buffer);
    // The device mixes again before the effect starts, so it starts at once.
    if (paused_) {
      resumeDevice_(device_);
      paused_ = false;
    }
    if (directChannels_) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
    if (alGetError() != AL_NO_ERROR) return Refused(path);
    return effect;
  }

 private:
  static std::unique_ptr<PlayingEffect> Refused(const std::string& path) {
    Log(LogTopic::Sound, "the sound device refused an effect, no effect: " + path);
    return nullptr;
  }

  bool tried_ = false;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool directChannels_ = false;
  // ALC_SOFT_pause_device, where the library has it.
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  bool paused_ = false;
};

}  // namespace

StereoGains GainsFor(int pan, int volume) {
  volume = std::clamp(volume, kMinVolume, 0);
  pan = std::clamp(pan, -kMaxPan, kMaxPan);
  // Panning lowers the channel on the other side and leaves its own alone.
  return StereoGains{DecibelGain(volume - std::max(pan, 0)), DecibelGain(volume - std::max(-pan, 0))};
}

std::unique_ptr<SoundBackend> MakeOpenAlBackend() { return std::make_unique<OpenAlBackend>(); }
