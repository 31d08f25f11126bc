#include "front/Settings.h"

#include "core/DeveloperLog.h"
#include "front/DataFile.h"
#include "front/FileText.h"

namespace {
// One field as the settings file is read: from the first character that is
// not a blank or tab up to the next comma or line end, which is consumed.
std::string_view NextField(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const std::size_t end = text.find_first_of(",\r\n");
  std::string_view field = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    text.remove_prefix(end);
    if (text.substr(0, 2) == "\r\n")
      text.remove_prefix(2);
    else
      text.remove_prefix(1);
  }
  return field;
}

// Every occurrence of tag removed, scanning once from the left.
std::string RemoveAll(std::string_view text, std::string_view tag) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(tag, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    pos = hit + tag.size();
  }
  out.append(text.substr(pos));
  return out;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct Utf8Character {
  char32_t code;
  std::size_t bytes;
};

// The character that `text` (not empty) starts with in UTF-8. A byte that
// starts no well-formed sequence (a stray continuation byte, an overlong or
// cut-off sequence) stands alone as U+FFFD, which a name may hold: such a
// byte is kept as it is, never taken for a character it does not spell.
Utf8Character FirstCharacter(std::string_view text) {
  constexpr Utf8Character kMalformed{0xFFFD, 1};
  // The least character of each sequence length: a longer one is overlong.
  constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t bytes = lead >= 0xC2 && lead <= 0xDF   ? 2
                            : lead >= 0xE0 && lead <= 0xEF ? 3
                            : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                           : 0;
  if (bytes == 0 || text.size() < bytes) return kMalformed;
  char32_t code = lead & (0x7F >> bytes);
  for (std::size_t i = 1; i < bytes; ++i) {
    if (!IsUtf8Continuation(text[i])) return kMalformed;
    code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  if (code < kLeast[bytes] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kMalformed;
  return {code, bytes};
}
}  // namespace

std::string CleanPlayerName(std::string_view typed) {
  std::string name;
  for (std::size_t i = 0; i < typed.size();) {
    const Utf8Character c = FirstCharacter(typed.substr(i));
    if (!IsRefusedNameCharacter(c.code)) name.append(typed.substr(i, c.bytes));
    i += c.bytes;
  }
  std::size_t first = 0;
  while (first < name.size() && IsRefusedFirstNameCharacter(static_cast<unsigned char>(name[first]))) ++first;
  name.erase(0, first);

  std::size_t chars = 0, cut = 0;
  for (; cut < name.size(); ++cut) {
    if (IsUtf8Continuation(name[cut])) continue;
    if (chars == kMaxNameLength) break;
    ++chars;
  }
  name.resize(cut);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::string FormatSettingsFile(const Settings& s) {
  return "[name]\t\t" + s.name + "\r\n[sound]\t\t" + (s.soundOn ? "on" : "off") + "\r\n\r\n";
}

Settings ParseSettingsFile(std::string_view text) {
  const std::string_view first = NextField(text);
  const std::string_view second = NextField(text);
  Settings s;
  s.name = NameFromFile(RemoveAll(first, "[name]\t\t"));
  s.soundOn = RemoveAll(second, "[sound]\t\t") == "on";
  return s;
}

namespace {
// Whether the text has the settings file's two lines, "[name]" and
// "[sound]" each with their two tabs. Anything else is kept aside before the
// next save replaces it: the name in it is the player's.
bool LooksLikeSettings(std::string_view text) {
  const std::size_t lf = text.find('\n');
  return text.substr(0, 8) == "[name]\t\t" && lf != std::string_view::npos &&
         text.substr(lf + 1, 9) == "[sound]\t\t";
}
}  // namespace

void LoadSettings(Game& g) {
  const auto text = ReadDataFile(g.PlayerPath(kSettingsFile));
  if (DataFileHoldsSomething(g, kSettingsFile) && !(text && LooksLikeSettings(*text))) {
    const bool kept = KeepDamagedFile(g, kSettingsFile);
    Log(LogTopic::DataFiles, std::string("settings file is not one, a new player with sound on; ") +
                                 (kept ? "kept as .bad: " : "no copy could be kept: ") +
                                 g.PlayerPath(kSettingsFile));
  }
  // No file yet (first run) or nothing in it: a new player with sound on.
  const Settings s = (text && !text->empty()) ? ParseSettingsFile(*text) : Settings{};
  g.state.PlayerName = CleanPlayerName(s.name);
  g.state.SoundOn = s.soundOn;
}

void SaveSettings(Game& g) {
  SaveDataFile(g, kSettingsFile, FormatSettingsFile(Settings{g.state.PlayerName, g.state.SoundOn}));
}
