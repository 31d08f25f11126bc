#pragma once
// The sound output behind the effects: an output device opened once for the
// run, and effects made from wave files that play once and are released by
// destroying them.
#include <memory>
#include <string>

// The values an effect gets before it plays.
struct EffectSettings {
  // Hundredths of a decibel: negative towards the left, positive towards the
  // right; the channel on the other side is lowered by that much.
  int pan = 0;
  // Hundredths of a decibel below full, 0 (full) down to -10000 (silent).
  int volume = 0;
  // Playback rate in samples per second, whatever rate the file declares.
  int frequency = 0;
};

// Linear gains of the two output channels for a pan and a volume.
struct StereoGains {
  float left = 1.0f;
  float right = 1.0f;
};
StereoGains GainsFor(int pan, int volume);

// One effect made by the output and started. Destroying it stops it and
// frees what the output holds for it.
class PlayingEffect {
 public:
  virtual ~PlayingEffect() = default;
  // True while the output is still sounding it.
  virtual bool Playing() const = 0;
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Makes the output device ready and tells whether it is. The first call
  // opens it; later calls give the outcome of that first call, so a machine
  // without sound pays for the attempt once.
  virtual bool OpenOutput() = 0;
  // Makes an effect from the wave file at path and starts it playing once,
  // without waiting. Null when no effect results (no output, a file that is
  // not a readable wave file, an output error).
  virtual std::unique_ptr<PlayingEffect> StartEffect(const std::string& path,
                                                     const EffectSettings& settings) = 0;
  // Lets the output device rest while no effect sounds: it stops mixing
  // (and waking the machine for it) until the next StartEffect, which wakes
  // it before the effect starts. An output that cannot rest ignores it.
  virtual void Rest() {}
};

// The real output: the default device through OpenAL Soft, wave files read
// with libsndfile. Owns the device and its context; effects it made must be
// destroyed before it. It rests by pausing the device (OpenAL Soft's
// ALC_SOFT_pause_device), where the library offers that.
std::unique_ptr<SoundBackend> MakeOpenAlBackend();
