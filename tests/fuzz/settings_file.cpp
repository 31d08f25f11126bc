// The settings file's reader and writer on any bytes: the name the game
// keeps from a file, and any name typed into the box, survive a save and a
// load unchanged, and so does the sound setting.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "front/FileText.h"
#include "front/Settings.h"

namespace {
void CheckSurvives(const std::string& name, bool soundOn) {
  const Settings back = ParseSettingsFile(FormatSettingsFile({name, soundOn}));
  FUZZ_CHECK(CleanPlayerName(back.name) == name, "a kept name changed in the settings file");
  FUZZ_CHECK(back.soundOn == soundOn, "the sound setting changed in the settings file");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // As read from a file.
  const Settings read = ParseSettingsFile(bytes);
  const std::string kept = CleanPlayerName(read.name);
  FUZZ_CHECK(IsValidUtf8(kept), "a name read from a file is not text");
  FUZZ_CHECK(CleanPlayerName(kept) == kept, "cleaning a clean name changed it");
  CheckSurvives(kept, read.soundOn);
  // As typed: the box hands over text, so the bytes are taken as a name.
  const std::string typed = CleanPlayerName(NameFromFile(bytes));
  CheckSurvives(typed, size % 2 == 0);
  return 0;
}
