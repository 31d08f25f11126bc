// The game in a program folder whose name is not UTF-8 (Latin-1 "caf" and
// the byte E9), which no QString can name: its pictures come from its own
// files and Play saves into its own dat/. And a game that does not know its
// folder: it tells the player, shows its built-in pictures, and keeps the
// player's files in the data folder, or nowhere when there is none.
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "UiFixture.h"
#include "front/DataFile.h"

namespace fs = std::filesystem;

namespace {

// Play saves the player's settings.
void PressPlay(FrontWindow* front) {
  ASSERT_NE(front, nullptr);
  QTest::mouseClick(front->findChild<QPushButton*>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    names.push_back(e.path().lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

class Latin1ProgramFolder : public UiFixture {
 protected:
  ProgramPlaces Places() const override { return {Folder() + "/caf\xe9", {}}; }
};

TEST_F(Latin1ProgramFolder, ShowsItsPictureFilesAndSavesInItsOwnFolder) {
  EXPECT_TRUE(startMessages.empty());
  QtScreen& screen = app->screen();
  EXPECT_TRUE(screen.SetPictureFile(MainControl::imgPause, 0, game().Path("pic/pause1.gif")));
  EXPECT_TRUE(screen.LoadPicture(Surface::picTown, game().Path("pic/town/2.gif")));
  PressPlay(front());
  EXPECT_TRUE(DataFileHoldsSomething(game(), kSettingsFile));
  EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{"caf\xe9", "caf\xe9/dat", "caf\xe9/dat/config.dat",
                                                         "caf\xe9/doc", "caf\xe9/pic", "caf\xe9/translations",
                                                         "caf\xe9/wav"}));
}

// The parameter: whether the player's data folder is known.
class UnknownProgramFolder : public UiFixture, public ::testing::WithParamInterface<bool> {
 protected:
  std::string DataFolder() const { return Folder() + "/data/tollivar"; }
  ProgramPlaces Places() const override {
    if (GetParam()) fs::create_directories(DataFolder() + "/dat");  // as FindProgramPlaces leaves it
    return {"", GetParam() ? DataFolder() : ""};
  }
};

TEST_P(UnknownProgramFolder, SaysSoAndKeepsThePlayersFilesOnlyInTheDataFolder) {
  EXPECT_EQ(game().sound, nullptr) << "no sound files, so no sound output";
  EXPECT_EQ(game().Path("pic/pause1.gif"), "") << "no path from the root";
  EXPECT_FALSE(app->screen().SetPictureFile(MainControl::imgPause, 0, game().Path("pic/pause1.gif")));
  ASSERT_EQ(startMessages.size(), 1u);
  const std::string& told = startMessages[0];
  EXPECT_NE(told.find("could not find its own folder"), std::string::npos) << told;
  if (GetParam()) EXPECT_NE(told.find(DataFolder() + "/dat"), std::string::npos) << told;
  else EXPECT_NE(told.find("not be kept"), std::string::npos) << told;
  EXPECT_EQ(game().toldCannotSave, !GetParam()) << "told once: a failed save does not tell it again";

  // Without a data folder, saves name no file (the rules' tests show it);
  // Play is not pressed there, so that no fault can write under the root.
  if (!GetParam()) return;
  const std::vector<std::string> more = AnswerMessages([&] { PressPlay(front()); });
  EXPECT_TRUE(more.empty()) << more.front();
  EXPECT_TRUE(fs::is_regular_file(DataFolder() + "/dat/config.dat"));
}

INSTANTIATE_TEST_SUITE_P(DataFolder, UnknownProgramFolder, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Known" : "Unknown"); });

}  // namespace
