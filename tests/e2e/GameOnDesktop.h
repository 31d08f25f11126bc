#pragma once
// The real game binary on a desktop of its own (virtual X server and a real
// window manager), driven by synthetic pointer input and judged by
// screenshots: the net for what the offscreen tests cannot see, such as
// window stacking, placement by the window manager and the pixels that
// reach the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "Pixels.h"
#include "TestFiles.h"
#include "XDesktop.h"

namespace e2e {

constexpr QRgb kBoardColour = PixelOf(colours::kBoard);
constexpr QRgb kRailColour = PixelOf(colours::kLabelText);
// A rail of the preview, lighter than laid track (within a step or two of
// this, as the screen blends it).
constexpr QRgb kPreviewRailColour = PixelOf(colours::Veiled(colours::kLabelText));
constexpr QSize kMainClientSize(720, 609);
constexpr QSize kFrontSize(454, 401);

// Places on the front screen.
constexpr QPoint kPlayButton(32 + 40, 320 + 10);
constexpr QPoint kPracticeButton(32 + 40, 344 + 10);
constexpr QPoint kBackButton(184 + 40, 320 + 10);
constexpr QPoint kExitButton(336 + 40, 320 + 10);
constexpr QRect kEndCause(6, 363, 442, 24);

// Places in the main window's client area.
constexpr QRect kBoard(0, 0, 720, 545);
constexpr QRect kPalette(333, 552, 53, 53);
constexpr QRect kPauseButton(544, 552, 32, 42);
constexpr QRect kSoundButton(576, 552, 32, 42);
constexpr QRect kVersion(446, 581, 94, 12);
// The calendar (month and year), which moves on a month every 1.4 s while
// the game runs.
constexpr QRect kCalendar(616, 552, 65, 15);
// Where a click on the palette chooses each piece (palette coordinates).
QPoint PaletteSpot(int piece);
// The 180 x 180 square of junction (column, row).
QRect Junction(int column, int row);

// Generous waits: the game may be a sanitizer build on a busy two-core
// machine. They bound how long a wait may last; nothing is timed.
constexpr auto kStartWait = std::chrono::seconds(30);
constexpr auto kWait = std::chrono::seconds(15);

class GameOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the program to run in the test's folder and returns its
  // executable: by default a portable copy of the build's game.
  virtual std::filesystem::path PrepareProgram(const std::filesystem::path& folder);
  // The game's settings file in the home folder as the test starts: by
  // default a player who has started the game before; empty, none (a
  // first start).
  virtual std::string PlayerSettings() const { return "[General]\nstarted=true\n"; }
  // Entries (NAME=value) the game's environment gains.
  virtual std::vector<std::string> GameEnvironment() const { return {}; }
  // Screen pixels per pixel of the game's windows (QT_SCALE_FACTOR), 1 or
  // 2. The places and parts of the main window and the front screen that
  // the fixture takes are in the windows' own pixels; it scales them.
  virtual int Scale() const { return 1; }
  QSize MainClientSize() const { return kMainClientSize * Scale(); }
  QSize FrontSize() const { return kFrontSize * Scale(); }
  // A place on the front screen standing at `front` on the screen.
  QPoint OnFront(QRect front, QPoint p) const { return front.topLeft() + p * Scale(); }
  // Starts the game (again) and waits for its main window to settle.
  virtual void StartGame();
  // The game's environment on this desktop: its own home, run-time and
  // XDG folders, the stand-in opener, the X display, and GameEnvironment().
  std::vector<std::string> DesktopEnvironment() const;
  // Starts the program with the environment `env` (NAME=value entries
  // over the test's own), without waiting for a window.
  void LaunchGame(const std::vector<std::string>& env);
  XDesktop& desktop() { return desktop_; }
  ChildProcess& gameProcess() { return game_; }
  // Starts another copy of the same program with the same folders and
  // environment, as a player starting the game a second time; its output
  // goes to `log` in the test's folder. Returns at once.
  bool StartAnotherCopy(ChildProcess& copy, const std::string& log);
  // Ends the game at once (SIGKILL), as a crash ends it: nothing of the
  // game's own runs as it goes.
  void KillGame();
  // Waits until the game has ended by itself; returns how it ended, or an
  // empty text if it still runs.
  std::string WaitForGameToEnd();
  // The test's folder: the program, home/ with the XDG data folder
  // home/data, and opened.txt, where the desktop's opener (a stand-in)
  // notes each address it is asked to open.
  const std::filesystem::path& folder() const { return folder_.path(); }

  // Keys, sent where the window manager has put the focus.
  void PressKey(const std::string& keysym, bool control = false, bool shift = false) {
    desktop_.PressKey(keysym, control, shift);
  }
  void Type(const std::string& text) { desktop_.Type(text); }
  std::vector<QSize> MainWindowIconSizes() { return desktop_.IconSizes(mainId_); }
  // Closes the main window the game started with through the window
  // manager, as the close box in its frame does.
  void CloseMainWindowFromDesktop() { desktop_.AskWindowManagerToClose(mainId_); }
  // Minimises the main window through the window manager, as a task bar does.
  void MinimiseMainWindow() { desktop_.Iconify(mainId_); }
  // Asks the window manager to activate the main window, as a task bar does:
  // shown again if minimised, raised and given the focus.
  void ActivateMainWindow() { desktop_.Activate(mainId_); }
  bool MainWindowActive() { return desktop_.ActiveWindow() == mainId_; }
  bool MainWindowViewable();
  XDesktop::WindowId ActiveWindow() { return desktop_.ActiveWindow(); }
  // A window of another program (the test's own X connection) at `area`,
  // which the window manager is asked to activate; 0 if it did not manage it.
  XDesktop::WindowId ShowOtherProgramWindow(QRect area) { return desktop_.ShowOtherProgramWindow(area); }
  void CloseOtherProgramWindow(XDesktop::WindowId window) { desktop_.CloseOtherProgramWindow(window); }

  // Polls `done` until it holds or `timeout` passes. Ends early, with a
  // failure that says why, if the game or the desktop has gone.
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = kWait);
  // Waits a little for the game and the window manager to handle what was
  // sent, where nothing visible marks the moment they have.
  static void Pause(int ms);

  // The managed top-level windows, bottom of the stack first.
  std::vector<XDesktop::Client> Clients() { return desktop_.ClientsBottomToTop(); }
  std::optional<XDesktop::Client> ClientOfSize(QSize size);
  // Waits until the window of that size is shown and stands still.
  std::optional<XDesktop::Client> SettledWindow(QSize size);
  // Viewable windows other than the main window and the front screen: a
  // message box, as the game has no other windows.
  int OtherWindows();

  QImage Screen(QRect area) { return desktop_.Grab(area); }
  // The main window's client area, or a part of it, as shown on screen.
  QImage MainShot() { return desktop_.Grab(main_); }
  QImage MainShot(QRect part) { return desktop_.Grab(Scaled(part).translated(main_.topLeft())); }
  // Pointer input in main-window client coordinates.
  void MoveInMain(QPoint p) { desktop_.MovePointer(main_.topLeft() + p * Scale()); }
  void ClickInMain(QPoint p) { desktop_.Click(main_.topLeft() + p * Scale()); }
  void ClickOnScreen(QPoint p, bool shift = false) { desktop_.Click(p, shift); }

  // Clicks Play (or another button of the menu, by its place on the front
  // screen) and waits until the front screen has gone and the board has
  // settled. Keeps the palette as it looks with no piece chosen.
  void StartPlaying(QPoint button = kPlayButton);
  // Waits until the board shows where the front screen stood (at
  // `frontArea` on the screen) and the palette has settled, after the game
  // started by whatever means.
  void WaitForBoard(QRect frontArea);
  // Finds the main window again after the game has built a new one.
  void FindMainWindow();
  // Clicks the palette where it chooses `piece` and waits until the
  // palette shows a choice.
  void ChoosePiece(int piece);
  // Waits until the palette shows no choice again, which the game does
  // last when it handles a click on a preview, or a message box opens.
  // Returns an empty text, or what happened instead.
  std::string WaitForBuildHandled();

  QRect mainArea() const { return main_; }

 private:
  QRect Scaled(QRect r) const { return QRect(r.topLeft() * Scale(), r.size() * Scale()); }

  TempFolder folder_;  // first, so that it goes last, after the game and the desktop
  XDesktop desktop_;
  ChildProcess game_;
  std::filesystem::path program_;
  std::vector<std::string> env_;  // the game's environment
  QRect main_;  // the main window's client area on the screen
  XDesktop::WindowId mainId_ = 0;
  QImage paletteUnchosen_;
};

// Whether some pixel within `radius` of `p` has the colour `c`.
bool ColourNear(const QImage& image, QPoint p, QRgb c, int radius = 3);
// Whether some pixel within `radius` of `p` is within `tolerance` of `c` in
// every channel.
bool ColourRoughlyNear(const QImage& image, QPoint p, QRgb c, int radius = 3, int tolerance = 3);
bool AllOneColour(const QImage& image, QRgb c);
std::string Describe(QRgb c);

}  // namespace e2e
