// Load, enter a score, save and load again, on real files in a folder of
// the target's own: whatever the score file held, the saved table and the
// typed name come back exactly, and nothing is left in dat/ but the two data
// files (and a kept copy of a damaged score or settings file).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "TestFiles.h"
#include "front/DataFile.h"
#include "front/FileText.h"
#include "front/ScoreTable.h"
#include "front/Settings.h"

namespace fs = std::filesystem;

namespace {
// The target's own program folder, removed when the run ends.
const fs::path& Folder() {
  static const TempFolder folder;
  return folder.path();
}

Game MakeGame() {
  Game g;
  g.programFolder = Folder().string();
  g.today = [] { return Date{13, 12, 2026}; };
  return g;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path dat = Folder() / "dat";
  fs::remove_all(dat);
  fs::create_directories(dat);
  // The first bytes, up to a line end, are the typed name and the score;
  // the rest is the score file as it lay on disk.
  const std::size_t split = std::min(bytes.find('\n'), bytes.size());
  const std::string_view head = bytes.substr(0, split);
  const std::string_view file = bytes.substr(std::min(split + 1, bytes.size()));
  std::ofstream(dat / "score.dat", std::ios::binary) << file;

  Game g = MakeGame();
  LoadScores(g);
  g.state.PlayerName = CleanPlayerName(NameFromFile(head));
  g.state.SoundOn = head.size() % 2 == 1;
  g.state.Score = static_cast<int16_t>(head.empty() ? 0 : 40 * static_cast<unsigned char>(head[0]));
  EnterScore(g);
  SaveScores(g);
  SaveSettings(g);

  Game next = MakeGame();
  LoadScores(next);
  LoadSettings(next);
  FUZZ_CHECK(next.state.ScoreTable == g.state.ScoreTable, "the saved table came back changed");
  FUZZ_CHECK(next.state.PlayerName == g.state.PlayerName, "the typed name came back changed");
  FUZZ_CHECK(next.state.SoundOn == g.state.SoundOn, "the sound setting came back changed");
  for (const fs::directory_entry& e : fs::directory_iterator(dat)) {
    const std::string name = e.path().filename().string();
    FUZZ_CHECK(name == "score.dat" || name == "config.dat" || name == "score.dat.bad", "a stray file in dat/");
  }
  return 0;
}
