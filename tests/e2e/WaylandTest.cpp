// The game on a Wayland desktop (Weston). Natively on Wayland, closing the
// main window during a game or after its end leaves the front screen in its
// game-over view, from where Back, Play and Exit work; with XWayland at hand and
// no platform named, the game runs on X11 and asks for the front screen
// centred over the main window.
#include <QImage>
#include <cstdlib>

#include "GameOnDesktop.h"
#include "WestonDesktop.h"

namespace e2e {
namespace {

// What the windows show at their top-left corners, as the build drew it.
QImage Corner(const char* file, QSize size) {
  const QImage picture(QString::fromUtf8(TOLLIVAR_BIN_DIR "/pic/") + file);
  EXPECT_FALSE(picture.isNull()) << file;
  return picture.copy(QRect(QPoint(0, 0), size));
}

class OnWayland : public GameOnDesktop {
 protected:
  virtual bool WithXWayland() const { return false; }
  // The environment the game starts with under Weston.
  virtual std::vector<std::string> WaylandEnvironment() const {
    return {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + weston_.SocketName(), "DISPLAY="};
  }

  void StartGame() override {
    const std::string problem = weston_.Start(desktop(), folder(), folder() / "runtime", WithXWayland());
    ASSERT_EQ(problem, "") << "the Wayland desktop did not start";
    std::vector<std::string> env = DesktopEnvironment();
    for (const std::string& entry : WaylandEnvironment()) env.push_back(entry);
    ASSERT_NO_FATAL_FAILURE(LaunchGame(env));
  }
  void TearDown() override {
    GameOnDesktop::TearDown();
    weston_.Stop();
  }

  // Where the picture shows on Weston's output, once it does.
  std::optional<QPoint> WaitForPicture(const QImage& picture, std::chrono::milliseconds timeout = kStartWait) {
    std::optional<QPoint> at;
    WaitFor([&] { return (at = FindPicture(weston_.Grab(), picture)).has_value(); }, timeout);
    return at;
  }
  // The front screen in its menu view, its game-over view (the table with
  // the game-over banner), and the main window's unchosen palette.
  std::optional<QPoint> FrontScreenMenu(std::chrono::milliseconds timeout = kStartWait) {
    return WaitForPicture(Corner("title.bmp", {32, 32}), timeout);
  }
  std::optional<QPoint> FrontScreenGameOver(std::chrono::milliseconds timeout = kStartWait) {
    const auto at = WaitForPicture(Corner("table.bmp", {32, 32}), timeout);
    if (at && !FindPicture(weston_.Grab(), QImage(TOLLIVAR_BIN_DIR "/pic/gameover.bmp").copy(0, 0, 40, 40)))
      return std::nullopt;
    return at;
  }
  // The main window's client area on the output, where Weston puts it.
  static constexpr QPoint kMain{3, 30};
  // The close box of the title bar that Qt draws for it.
  static constexpr QPoint kCloseBox = kMain + QPoint(706, -15);
  // Whether the main window shows: its title bar, where the front screen
  // leaves it uncovered, is not the bare desktop.
  bool MainWindowShows(QRect front) {
    const QImage shot = weston_.Grab();
    // Weston draws the pointer where the close box was clicked.
    const QRect pointer(kCloseBox - QPoint(4, 4), QSize(32, 40));
    for (int x = kMain.x(); x < kMain.x() + kMainClientSize.width(); x += 4)
      for (int y = 2; y < kMain.y(); y += 4)
        if (!front.contains(x, y) && !pointer.contains(x, y) && shot.pixel(x, y) != WestonDesktop::kBackground)
          return true;
    return false;
  }
  // Closes the main window with the close box of the title bar that Qt
  // draws for it on Wayland, unless the front screen stands over it.
  void CloseMainWindow(QRect front) {
    if (front.adjusted(-10, -10, 10, 10).contains(kCloseBox))
      GTEST_SKIP() << "Weston put the front screen over the main window's close box this time";
    weston_.Click(kCloseBox);
  }
  // The game goes on running, and its front screen stays in its game-over
  // view, long after the main window has gone.
  void ExpectFrontScreenStays(QRect front) {
    ASSERT_TRUE(WaitFor([&] { return !MainWindowShows(front); })) << "the main window did not close";
    Pause(1500);
    ASSERT_TRUE(gameProcess().Running()) << "the game ended: " << gameProcess().HowEnded();
    const auto still = FrontScreenGameOver(std::chrono::milliseconds(0));
    ASSERT_TRUE(still) << "the front screen left with the main window";
    EXPECT_EQ(*still, front.topLeft());
  }
  // Back shows the menu; Exit there ends the program, as it should.
  void BackThenExit(QPoint front) {
    weston_.Click(front + kBackButton);
    const auto menu = FrontScreenMenu(kWait);
    ASSERT_TRUE(menu) << "Back did not show the menu";
    weston_.Click(*menu + kExitButton);
    EXPECT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos) << "Exit did not end the program";
  }

  WestonDesktop weston_;
};

TEST_F(OnWayland, ClosingTheMainWindowAfterTheGameEndedLeavesTheFrontScreen) {
  const auto menu = FrontScreenMenu();
  ASSERT_TRUE(menu) << "the front screen did not show";
  weston_.Click(*menu + kPlayButton);
  // Nothing laid: the first train comes back wrong until the money is gone.
  ASSERT_TRUE(WaitFor([&] { return !FrontScreenMenu(std::chrono::milliseconds(0)); })) << "Play did not start";
  const auto gameOver = FrontScreenGameOver(std::chrono::seconds(120));
  ASSERT_TRUE(gameOver) << "the game did not end";
  const QRect front(*gameOver, kFrontSize);
  ASSERT_TRUE(MainWindowShows(front)) << "the main window should still be open at the game's end";

  ASSERT_NO_FATAL_FAILURE(CloseMainWindow(front));
  if (IsSkipped()) return;
  ASSERT_NO_FATAL_FAILURE(ExpectFrontScreenStays(front));
  if (const char* shot = std::getenv("TOLLIVAR_WAYLAND_SHOT")) weston_.Grab().save(QString::fromUtf8(shot));
  BackThenExit(front.topLeft());
}

TEST_F(OnWayland, ClosingTheMainWindowDuringAGameShowsTheGameOverViewAndPlayGoesOn) {
  const auto menu = FrontScreenMenu();
  ASSERT_TRUE(menu) << "the front screen did not show";
  weston_.Click(*menu + kPlayButton);
  ASSERT_TRUE(WaitFor([&] { return !FrontScreenMenu(std::chrono::milliseconds(0)); })) << "Play did not start";
  ASSERT_TRUE(WaitFor([&] { return MainWindowShows({}); }));
  ASSERT_NO_FATAL_FAILURE(CloseMainWindow({}));
  const auto gameOver = FrontScreenGameOver(kWait);
  ASSERT_TRUE(gameOver) << "closing the main window did not end the game";
  ASSERT_NO_FATAL_FAILURE(ExpectFrontScreenStays(QRect(*gameOver, kFrontSize)));

  // Play from there starts the next game on a new main window.
  weston_.Click(*gameOver + kBackButton);
  auto again = FrontScreenMenu(kWait);
  ASSERT_TRUE(again) << "Back did not show the menu";
  weston_.Click(*again + kPlayButton);
  ASSERT_TRUE(WaitFor([&] { return !FrontScreenMenu(std::chrono::milliseconds(0)) && MainWindowShows({}); }))
      << "Play did not start the next game on a new main window";
  ASSERT_NO_FATAL_FAILURE(CloseMainWindow({}));
  const auto secondEnd = FrontScreenGameOver(kWait);
  ASSERT_TRUE(secondEnd) << "closing the new main window did not end its game";
  ASSERT_NO_FATAL_FAILURE(ExpectFrontScreenStays(QRect(*secondEnd, kFrontSize)));
  BackThenExit(*secondEnd);
}

// XWayland at hand and no platform named: the game takes X11.
class OnWaylandWithXWayland : public OnWayland {
 protected:
  bool WithXWayland() const override { return true; }
  std::vector<std::string> WaylandEnvironment() const override {
    return {"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=" + weston_.SocketName(), "DISPLAY=" + weston_.XWaylandDisplay()};
  }
};

TEST_F(OnWaylandWithXWayland, RunsOnX11AndAsksForTheFrontScreenCentredOverTheMainWindow) {
  const std::string display = weston_.XWaylandDisplay();
  ASSERT_NE(display, "");
  // Both windows on XWayland's X server: the game chose X11.
  std::vector<OtherServerWindow> mains, fronts;
  ASSERT_TRUE(WaitFor(
      [&] {
        mains = WindowsOfSizeOn(display, kMainClientSize);
        fronts = WindowsOfSizeOn(display, kFrontSize);
        return mains.size() == 1 && fronts.size() == 1;
      },
      kStartWait))
      << "the game's two windows did not show on the X server " << display;
  Pause(1000);  // the game centres the front screen again as the main window moves
  mains = WindowsOfSizeOn(display, kMainClientSize);
  fronts = WindowsOfSizeOn(display, kFrontSize);
  ASSERT_EQ(mains.size(), 1u);
  ASSERT_EQ(fronts.size(), 1u);
  const OtherServerWindow& main = mains.front();
  const OtherServerWindow& front = fronts.front();
  // The front screen stands over the main window, and the game asks for it
  // centred there. Weston's own X window manager places every window
  // itself, wherever it likes, and moves none on request; an X window
  // manager that honours the request (openbox in the other tests, mutter)
  // shows it centred.
  EXPECT_EQ(front.transientFor, main.id);
  ASSERT_TRUE(main.asked && front.asked);
  const QPoint centred = *main.asked + QPoint((kMainClientSize.width() - kFrontSize.width()) / 2,
                                             (kMainClientSize.height() - kFrontSize.height()) / 2);
  EXPECT_LE((*front.asked - centred).manhattanLength(), 1)
      << "asked for the front screen at " << front.asked->x() << ", " << front.asked->y() << "; centred is "
      << centred.x() << ", " << centred.y();
  // And Weston shows it.
  EXPECT_TRUE(FrontScreenMenu());
}

}  // namespace
}  // namespace e2e
