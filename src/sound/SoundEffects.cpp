#include "sound/SoundEffects.h"

#include "core/DeveloperLog.h"

#include <filesystem>
#include <system_error>
#include <utility>

SoundEffects::SoundEffects(std::string programFolder, const bool* soundOn,
                           std::unique_ptr<SoundBackend> backend)
    : wavFolder_(std::move(programFolder) + "/wav/"), soundOn_(soundOn), backend_(std::move(backend)) {}

SoundEffects::~SoundEffects() {
  // The effects go before the output that made them.
  for (auto& effect : soundSlots_) effect.reset();
}

void SoundEffects::PlaySoundEffect(std::string_view name) {
  if (soundOn_ == nullptr || !*soundOn_) return;

  std::string path = wavFolder_;
  path.append(name).append(".wav");
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    if (LogWanted(LogTopic::Sound)) Log(LogTopic::Sound, "no wave file, no effect: " + path);
    return;
  }

  if (!backend_ || !backend_->OpenOutput()) return;
  // A file the output cannot play counts as no effect: the slot keeps what
  // it holds and the next effect goes to the same slot.
  std::unique_ptr<PlayingEffect> effect = backend_->StartEffect(path, kEffectSettings);
  if (!effect) return;

  // Replacing the slot's effect releases the one played four effects ago.
  soundSlots_[nextSoundSlot_] = std::move(effect);
  nextSoundSlot_ = static_cast<int16_t>(nextSoundSlot_ + 1);
  if (nextSoundSlot_ == kSoundSlots) nextSoundSlot_ = 1;
  awake_ = true;
  if (onEffectStarted) onEffectStarted();
}

bool SoundEffects::RestWhenSilent() {
  if (!awake_) return true;
  for (const auto& effect : soundSlots_)
    if (effect && effect->Playing()) return false;
  backend_->Rest();
  awake_ = false;
  return true;
}

const PlayingEffect* SoundEffects::SoundSlot(int slot) const {
  if (slot < 0 || slot >= kSoundSlots) return nullptr;
  return soundSlots_[slot].get();
}
