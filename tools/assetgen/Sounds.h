#pragma once
// The twelve sound effects, synthesised: short mono waves at the game's
// playback rate of 25000 samples per second.
#include <array>
#include <string>
#include <vector>

inline constexpr int kSoundRate = 25000;

// The sound names the game plays, exactly as they are used in file names.
const std::array<const char*, 12>& SoundNames();

// The samples (-1..1) of a named effect, set to the loudness of its role
// with the peak below -1 dBFS, starting and ending at zero; empty for an
// unknown name.
std::vector<float> SynthesiseSound(const std::string& name);

// Writes 16-bit mono PCM wave file; false when it cannot be written.
bool WriteWave(const std::vector<float>& samples, const std::string& path);
