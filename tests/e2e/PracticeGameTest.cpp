// A practice game on a real desktop: it waits paused while rails are laid,
// a train runs on them once it resumes, and its end leaves the score file
// exactly as it was and says so, where a standard game's end does not.
#include "GameOnDesktop.h"

namespace e2e {
namespace {

// A table of scores that no score of a short game beats.
std::string HighScoreFile() {
  // Lines end in LF alone, which the game reads but never writes.
  std::string text = "nr\tname\t\tscore\td\tm\ty\n\n";
  for (int r = 1; r <= 10; ++r)
    text += std::to_string(r) + ",\tPat,\t\t" + std::to_string(5000 - 100 * r) + ",\t3,\t4,\t 2020 \n";
  return text;
}

class PracticeGame : public GameOnDesktop {
 protected:
  // The hints have been read: the board stays clear for the screenshots.
  std::string PlayerSettings() const override { return "[General]\nstarted=true\n[practice]\nhintsRead=3\n"; }
  std::filesystem::path PrepareProgram(const std::filesystem::path& folder) override {
    const std::filesystem::path program = GameOnDesktop::PrepareProgram(folder);
    WriteFile(program.parent_path() / "dat/score.dat", HighScoreFile());
    return program;
  }
  std::string ScoreFile() { return ReadFile(folder() / "program/dat/score.dat"); }

  // The band a train runs along through junction (column, row) from the
  // town beside it.
  static QRect Band(int column, int row) {
    return {Junction(column, row).left(), Junction(column, row).top() + 89 - 20, 180, 40};
  }
  // Whether a train stands in the band: more than a few pixels that are
  // neither board nor rail.
  bool TrainIn(QRect band) {
    const QImage shot = MainShot(band);
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QRgb p = shot.pixel(x, y) | 0xff000000;
        if (p != kBoardColour && p != kRailColour) ++other;
      }
    return other > 60;
  }
  // The game-over view's line of why the game ended, once it stands.
  QImage EndCause() {
    const auto front = SettledWindow(kFrontSize);
    EXPECT_TRUE(front) << "the front screen did not come back at the game's end";
    return front ? Screen(kEndCause.translated(front->area.topLeft())) : QImage();
  }
};

TEST_F(PracticeGame, BuildsWhilePausedRunsOnResumeAndEntersNoScore) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying(kPracticeButton));

  // Paused from the start: the calendar stands while straights are laid
  // beside each of the six town places, wherever the first train leaves.
  const QImage month = MainShot(kCalendar);
  for (int row = 0; row < 3; ++row)
    for (int column : {0, 2}) {
      ASSERT_NO_FATAL_FAILURE(ChoosePiece(2));
      const QRect j = Junction(column, row);
      MoveInMain(j.center() + QPoint(-10, 0));
      MoveInMain(j.center());
      ASSERT_TRUE(WaitFor([&] { return ColourRoughlyNear(MainShot(j), QPoint(40, 89), kPreviewRailColour); }))
          << "no preview over junction " << column << ", " << row;
      ClickInMain(j.center());
      ASSERT_EQ(WaitForBuildHandled(), "") << column << ", " << row;
      EXPECT_TRUE(WaitFor([&] { return ColourNear(MainShot(j), QPoint(40, 89), kRailColour); }))
          << "no straight laid in junction " << column << ", " << row;
    }
  EXPECT_EQ(MainShot(kCalendar), month) << "the calendar moved while the practice game waited";

  // Resumed: a train leaves its town along its straight.
  ClickInMain(kPauseButton.center());
  bool ran = false;
  WaitFor(
      [&] {
        for (int row = 0; row < 3 && !ran; ++row)
          for (int column : {0, 2}) ran = ran || TrainIn(Band(column, row));
        return ran;
      },
      std::chrono::seconds(30));
  EXPECT_TRUE(ran) << "no train ran on the straights after the game resumed";
  EXPECT_TRUE(WaitFor([&] { return MainShot(kCalendar) != month; })) << "the calendar stood after the game resumed";

  // Its end: the score file as it was; the reason line says more than a
  // standard game's end for the same cause (closing the window) does.
  CloseMainWindowFromDesktop();
  const QImage practiceEnd = EndCause();
  EXPECT_EQ(ScoreFile(), HighScoreFile()) << "the practice game changed the score file";

  const auto front = SettledWindow(kFrontSize);
  ASSERT_TRUE(front);
  ClickOnScreen(front->area.topLeft() + kBackButton);
  Pause(300);
  ClickOnScreen(front->area.topLeft() + kPlayButton);
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); })) << "Play did not start a game";
  ASSERT_NO_FATAL_FAILURE(FindMainWindow());
  CloseMainWindowFromDesktop();
  const QImage standardEnd = EndCause();
  EXPECT_NE(practiceEnd, standardEnd) << "the practice game's end reads as a standard game's";
  EXPECT_NE(ScoreFile(), HighScoreFile()) << "the standard game's end did not write its table";
}

}  // namespace
}  // namespace e2e
