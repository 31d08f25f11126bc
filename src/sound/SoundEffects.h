#pragma once
// The game's sound effects: each named effect is a wave file in the wav
// folder beside the program, played once through the sound output while
// sound is on. Five slots hold the effects; slot 0 keeps the run's first
// effect, slots 1..4 are reused in turn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "sound/SoundBackend.h"

class SoundEffects : public SoundSink {
 public:
  static constexpr int kSoundSlots = 5;
  // Pan centre, 10 dB below full, 25000 samples per second.
  static constexpr EffectSettings kEffectSettings{0, -1000, 25000};

  // programFolder: the program's folder, no trailing separator. soundOn: the
  // run's sound flag, read at every effect (null counts as off).
  SoundEffects(std::string programFolder, const bool* soundOn,
               std::unique_ptr<SoundBackend> backend = MakeOpenAlBackend());
  ~SoundEffects() override;
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Plays programFolder/wav/<name>.wav once, or nothing: nothing while sound
  // is off, when the file is missing, when the output has no device or makes
  // no effect from the file. Returns as soon as playback has started.
  void PlaySoundEffect(std::string_view name) override;

  // Lets the output rest once every effect has ended; tells whether it
  // rests now (or never woke: no effect has started since it last rested).
  // The owner calls it after onEffectStarted, until it says so.
  bool RestWhenSilent();
  // Called each time an effect has started, so that the owner knows to
  // call RestWhenSilent once the effects have ended.
  std::function<void()> onEffectStarted;

  // The slot the next effect goes to: 0 at start, then 1, 2, 3, 4, 1, ...
  int NextSoundSlot() const { return nextSoundSlot_; }
  // The effect a slot holds, null while it is empty.
  const PlayingEffect* SoundSlot(int slot) const;

 private:
  std::string wavFolder_;
  const bool* soundOn_;
  // Declared before the slots so the effects are released before the output.
  std::unique_ptr<SoundBackend> backend_;
  std::array<std::unique_ptr<PlayingEffect>, kSoundSlots> soundSlots_;
  int16_t nextSoundSlot_ = 0;
  // An effect has started since the output last rested.
  bool awake_ = false;
};
