// The practice notes on a real desktop, at 1x and at 2x: the first note
// reaches the screen as soon as a practice game with unread notes starts,
// whatever game came before it (none, a practice game, a standard game) and
// when Shift+click asks for the notes again. Each game after the first
// stands on a main window built for it, which the window manager maps
// afresh.
#include "GameOnDesktop.h"

namespace e2e {
namespace {

constexpr QRgb kNotePaper = PixelOf(colours::kLabelText);
// Wider than anything of the note's colour on a fresh board (the town
// strips are 90 pixels wide): only a note's box has such a run.
constexpr int kNoteRun = 150;

class PracticeNotes : public GameOnDesktop, public ::testing::WithParamInterface<int> {
 protected:
  int Scale() const override { return GetParam(); }

  // Whether a note's box shows on the board: a row with a long run of the
  // note's paper.
  bool NoteOnScreen() {
    const QImage shot = MainShot(kBoard);
    for (int y = 0; y < shot.height(); ++y) {
      int run = 0;
      for (int x = 0; x < shot.width(); ++x) {
        run = (shot.pixel(x, y) & 0xffffff) == (kNotePaper & 0xffffff) ? run + 1 : 0;
        if (run >= kNoteRun * Scale()) return true;
      }
    }
    return false;
  }
  // Once the main window stands, the note is on the screen at once (the
  // deadline is generous for a sanitizer build on a busy machine).
  void ExpectNote(const char* when) {
    EXPECT_TRUE(WaitFor([&] { return NoteOnScreen(); }, std::chrono::seconds(1)))
        << "no practice note on the screen " << when;
  }
  void ExpectNoNote(const char* when) { EXPECT_FALSE(NoteOnScreen()) << "a note on the screen " << when; }

  // Ends the game by closing its main window and goes back to the menu.
  void EndAndGoBack() {
    CloseMainWindowFromDesktop();
    const auto front = SettledWindow(FrontSize());
    ASSERT_TRUE(front) << "the front screen did not come back at the game's end";
    ClickOnScreen(OnFront(front->area, kBackButton));
    Pause(300);
  }
  // Starts a game from the menu with `button` and finds its main window.
  void StartFromMenu(QPoint button, bool shift = false) {
    const auto front = SettledWindow(FrontSize());
    ASSERT_TRUE(front) << "no menu";
    ClickOnScreen(OnFront(front->area, button), shift);
    ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(FrontSize()); })) << "the menu stayed";
    ASSERT_NO_FATAL_FAILURE(FindMainWindow());
  }
};

// Notes unread: the first practice game, a second one, and one after a
// standard game each show the first note.
TEST_P(PracticeNotes, ShowAsEveryPracticeGameWithUnreadNotesStarts) {
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPracticeButton));
  ExpectNote("in the first practice game");

  ASSERT_NO_FATAL_FAILURE(EndAndGoBack());
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPracticeButton));
  ExpectNote("in a practice game after a practice game");

  ASSERT_NO_FATAL_FAILURE(EndAndGoBack());
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPlayButton));
  ExpectNoNote("in a standard game");
  ASSERT_NO_FATAL_FAILURE(EndAndGoBack());
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPracticeButton));
  ExpectNote("in a practice game after a standard game");
}

class PracticeNotesRead : public PracticeNotes {
 protected:
  std::string PlayerSettings() const override { return "[General]\nstarted=true\n[practice]\nhintsRead=3\n"; }
};

// Notes read: none in a practice game, until Shift+click asks for them again.
TEST_P(PracticeNotesRead, ShowAgainAfterShiftClick) {
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPracticeButton));
  Pause(500);
  ExpectNoNote("once every note was read");
  ASSERT_NO_FATAL_FAILURE(EndAndGoBack());
  ASSERT_NO_FATAL_FAILURE(StartFromMenu(kPracticeButton, true));
  ExpectNote("after Shift+click on Practice");
}

std::string ScaleName(const ::testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param) + "x"; }
INSTANTIATE_TEST_SUITE_P(Scales, PracticeNotes, ::testing::Values(1, 2), ScaleName);
INSTANTIATE_TEST_SUITE_P(Scales, PracticeNotesRead, ::testing::Values(1, 2), ScaleName);

}  // namespace
}  // namespace e2e
