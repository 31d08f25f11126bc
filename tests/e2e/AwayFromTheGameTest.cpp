// A game waits for its player: minimised from the desktop, or left for a
// window of another program, the running game pauses as its pause button
// pauses it, stands still however long the player stays away, and only
// the player resumes it (here with Space).
#include <QImage>
#include <chrono>

#include "GameOnDesktop.h"

using namespace e2e;

namespace {

// Long enough for at least two months to pass on a running calendar.
constexpr auto kWatch = std::chrono::seconds(4);

// Where the other program's window stands: the bottom-right corner of the
// 1280 x 1024 screen, clear of the main window.
constexpr QRect kOtherWindow(1100, 850, 120, 100);

class AwayFromTheGame : public GameOnDesktop {
 protected:
  // Starts playing and waits until the calendar has moved on, so the game
  // is seen to run; keeps the pause button's running picture.
  void PlayUntilTheCalendarMoves() {
    ASSERT_NO_FATAL_FAILURE(StartPlaying());
    const QImage month = MainShot(kCalendar);
    ASSERT_TRUE(WaitFor([&] { return MainShot(kCalendar) != month; }))
        << "the calendar did not move once the game started";
    running_ = MainShot(kPauseButton);
  }

  // Waits until the pause button shows the game paused.
  bool PauseButtonShowsPaused() {
    return WaitFor([&] { return MainShot(kPauseButton) != running_; });
  }

  // Waits until the board stands still between two looks: a paused game
  // may finish drawing what it drew as it paused, and a window shown again
  // repaints.
  bool BoardStandsStill() {
    QImage board;
    return WaitFor([&] {
      const QImage now = MainShot(kBoard);
      const bool still = now == board;
      board = now;
      return still;
    });
  }

  // Watches the calendar and the board for a while; returns what changed,
  // or an empty text if nothing did.
  std::string ChangesWhileWatched() {
    const QImage month = MainShot(kCalendar), board = MainShot(kBoard);
    std::string changed;
    WaitFor(
        [&] {
          if (MainShot(kCalendar) != month) changed = "the calendar";
          else if (MainShot(kBoard) != board) changed = "the board";
          return !changed.empty();
        },
        kWatch);
    return changed;
  }

  // Space resumes the game: the pause button shows it running and the
  // calendar moves on again.
  void SpaceResumes() {
    const QImage month = MainShot(kCalendar);
    PressKey("space");
    EXPECT_TRUE(WaitFor([&] { return MainShot(kPauseButton) == running_; }))
        << "the pause button did not show the game running after Space";
    EXPECT_TRUE(WaitFor([&] { return MainShot(kCalendar) != month; })) << "the calendar stood still after Space";
  }

  QImage running_;  // the pause button while the game runs
};

}  // namespace

// Minimised from the desktop and shown again, the game stands paused, with
// the pause button showing so, until the player presses Space.
TEST_F(AwayFromTheGame, MinimisedTheGameStandsStillUntilSpace) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheCalendarMoves());

  MinimiseMainWindow();
  ASSERT_TRUE(WaitFor([&] { return !MainWindowViewable(); })) << "the window manager did not minimise the main window";
  ActivateMainWindow();
  ASSERT_TRUE(WaitFor([&] { return MainWindowViewable() && MainWindowActive(); }))
      << "the window manager did not show the main window again";
  ASSERT_TRUE(WaitFor([&] {
    const std::optional<XDesktop::Client> main = ClientOfSize(kMainClientSize);
    return main && main->area == mainArea();
  })) << "the main window came back elsewhere";

  EXPECT_TRUE(PauseButtonShowsPaused()) << "the pause button does not show the game paused";
  ASSERT_TRUE(BoardStandsStill()) << "the board kept changing after the main window came back";
  EXPECT_EQ(ChangesWhileWatched(), "") << "changed while the game should stand paused";

  ClickInMain(kVersion.center());  // off the board, so the keys surely go to the main window
  SpaceResumes();
}

// The activation going to another program's window pauses the game; coming
// back by a click on the main window does not resume it, Space does.
TEST_F(AwayFromTheGame, AnotherProgramActiveTheGameStandsStillUntilSpace) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheCalendarMoves());
  ASSERT_FALSE(kOtherWindow.intersects(mainArea().adjusted(-10, -40, 10, 10)))
      << "the other program's window would cover the main window";

  const XDesktop::WindowId other = ShowOtherProgramWindow(kOtherWindow);
  ASSERT_NE(other, 0UL) << "the window manager did not take the other program's window";
  EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == other; }))
      << "the window manager did not activate the other program's window";

  EXPECT_TRUE(PauseButtonShowsPaused()) << "the pause button does not show the game paused";
  ASSERT_TRUE(BoardStandsStill()) << "the board kept changing while another program was active";
  EXPECT_EQ(ChangesWhileWatched(), "") << "changed while another program was active";

  ClickInMain(kVersion.center());
  EXPECT_TRUE(WaitFor([&] { return MainWindowActive(); })) << "a click did not activate the main window";
  EXPECT_EQ(ChangesWhileWatched(), "") << "changed once the main window was active again, before Space";

  SpaceResumes();
  CloseOtherProgramWindow(other);
}
