/*
 * Runs the built game on a desktop of its own and drives it through that desktop, with small pixel
 * helpers for judging screenshots. SetUp builds a private folder (home, run-time folder, a bin/
 * with a recording xdg-open), writes the player's settings, prepares the program, then starts the
 * desktop and the game and finds the main window. Nearly every wait goes through WaitFor, which
 * polls and gives up early once the game or the desktop has gone. paletteUnchosen_ is taken by
 * WaitForBoard and compared by ChoosePiece and WaitForBuildHandled, so StartPlaying or
 * WaitForBoard must come first. TearDown saves a screenshot and log tails on failure, then stops
 * the game and the desktop.
 */
#include "GameOnDesktop.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "TestFiles.h"

namespace e2e {

// Entry 0 stands for no piece; pieces 1 to 6 have spots in palette coordinates. Nothing checks the
// range, so `piece` must be 1 to 6.
QPoint PaletteSpot(int piece) {
  static constexpr QPoint kSpots[7] = {{}, {26, 10}, {26, 26}, {10, 45}, {45, 45}, {10, 10}, {45, 10}};
  return kSpots[piece];
}

// Columns start 90 px from the left and each junction is 180 px square: Junction(1, 1) is the
// rectangle at (270, 180), 180 x 180.
QRect Junction(int column, int row) { return QRect(90 + 180 * column, 180 * row, 180, 180); }

// Searches the square of side 2 * radius + 1 round `p`, comparing only red, green and blue, and
// skips points outside the image, so a point near an edge still works.
bool ColourNear(const QImage& image, QPoint p, QRgb c, int radius) {
  for (int y = p.y() - radius; y <= p.y() + radius; ++y)
    for (int x = p.x() - radius; x <= p.x() + radius; ++x)
      if (image.valid(x, y) && (image.pixel(x, y) & 0xffffff) == (c & 0xffffff)) return true;
  return false;
}

// Each channel may differ by up to `tolerance`: with 3, a red of 125 to 131 matches a wanted 128.
bool ColourRoughlyNear(const QImage& image, QPoint p, QRgb c, int radius, int tolerance) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  for (int y = p.y() - radius; y <= p.y() + radius; ++y)
    for (int x = p.x() - radius; x <= p.x() + radius; ++x) {
      if (!image.valid(x, y)) continue;
      const QRgb s = image.pixel(x, y);
      if (close(qRed(s), qRed(c)) && close(qGreen(s), qGreen(c)) && close(qBlue(s), qBlue(c))) return true;
    }
  return false;
}

// Only red, green and blue count; an empty image passes.
bool AllOneColour(const QImage& image, QRgb c) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != (c & 0xffffff)) return false;
  return true;
}

std::string Describe(QRgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", qRed(c), qGreen(c), qBlue(c));
  return text;
}

namespace {
std::string SearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "/usr/bin:/bin";
}

// Keeps the last `chars` characters, marked with a leading "...", so a long log stays short in the
// failure output.
std::string Tail(const std::filesystem::path& file, size_t chars) {
  const std::string text = ReadFile(file);
  return text.size() > chars ? "..." + text.substr(text.size() - chars) : text;
}
}  // namespace

void GameOnDesktop::SetUp() {
  namespace fs = std::filesystem;
  // A home and run-time folder of its own, so nothing the game or Qt
  // writes lands in the tester's.
  for (const char* sub : {"home", "runtime", "bin"}) fs::create_directories(folder() / sub);
  // Replaces the permissions with owner-only read, write and execute.
  fs::permissions(folder() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  // The desktop's opener is a stand-in that notes what it was asked to open.
  {
    std::FILE* opener = std::fopen((folder() / "bin/xdg-open").c_str(), "w");
    ASSERT_NE(opener, nullptr);
    // The script appends its first argument to opened.txt, one line per call, so a test can check
    // what the game asked to open.
    std::fprintf(opener, "#!/bin/sh\necho \"$1\" >> '%s'\n", (folder() / "opened.txt").c_str());
    std::fclose(opener);
    fs::permissions(folder() / "bin/xdg-open", fs::perms::owner_all);
  }
  // An empty text writes no settings file, which is a first start.
  if (const std::string settings = PlayerSettings(); !settings.empty())
    WriteFile(folder() / "home/config/Tollivar/Tollivar.conf", settings);
  program_ = PrepareProgram(folder());
  // PrepareProgram reports with EXPECT, so this stops SetUp before the desktop starts for a
  // program that could not be prepared.
  ASSERT_FALSE(HasFailure());

  // Room for both windows at any scale.
  const std::string problem = desktop_.Start(folder(), QSize(1280, 1024) * Scale());
  ASSERT_EQ(problem, "") << "the desktop did not start";
  StartGame();
}

std::filesystem::path GameOnDesktop::PrepareProgram(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // The game finds its files beside its own executable, so a copy runs in a
  // folder of its own with the build's pictures, sounds, help and
  // translations; dat/ starts absent, so the defaults apply and the build's
  // files stay as they are.
  const fs::path bin(TOLLIVAR_BIN_DIR);
  const fs::path program = folder / "program";
  fs::create_directories(program);
  std::error_code ec;
  // A hard link is tried first and a plain copy only if it fails, for instance across file
  // systems; the error from the copy is the one reported.
  fs::create_hard_link(bin / "tollivar", program / "tollivar", ec);
  if (ec) {
    ec.clear();
    fs::copy_file(bin / "tollivar", program / "tollivar", ec);
  }
  EXPECT_FALSE(ec) << "cannot copy the game: " << ec.message();
  // The data folders are linked, not copied; dat/ is left out so the game creates it beside the
  // copy.
  for (const char* sub : {"pic", "wav", "doc", "translations"}) fs::create_directory_symlink(bin / sub, program / sub);
  return program / "tollivar";
}

void GameOnDesktop::StartGame() {
  LaunchGame(DesktopEnvironment());
  FindMainWindow();
}

void GameOnDesktop::LaunchGame(const std::vector<std::string>& env) {
  env_ = EnvironmentWith(env);
  ASSERT_TRUE(game_.Start({program_.string()}, env_, program_.parent_path(), folder() / "game.log"));
}

std::vector<std::string> GameOnDesktop::DesktopEnvironment() const {
  // bin/ leads PATH so the recording xdg-open is found before any other.
  std::vector<std::string> env = {"DISPLAY=" + desktop_.DisplayName(), "QT_QPA_PLATFORM=xcb",
                                   "ALSOFT_DRIVERS=null", "HOME=" + (folder() / "home").string(),
                                   "XDG_RUNTIME_DIR=" + (folder() / "runtime").string(),
                                   "XDG_CONFIG_HOME=" + (folder() / "home/config").string(),
                                   "XDG_DATA_HOME=" + (folder() / "home/data").string(),
                                   "XDG_CACHE_HOME=" + (folder() / "home/cache").string(),
                                   "PATH=" + (folder() / "bin").string() + ":" + SearchPath()};
  if (Scale() != 1) env.push_back("QT_SCALE_FACTOR=" + std::to_string(Scale()));
  // The test's own entries come last, after the desktop's.
  for (const std::string& entry : GameEnvironment()) env.push_back(entry);
  return env;
}

bool GameOnDesktop::StartAnotherCopy(ChildProcess& copy, const std::string& log) {
  // Reuses env_ from LaunchGame, so this must follow StartGame.
  return copy.Start({program_.string()}, env_, program_.parent_path(), folder() / log);
}

void GameOnDesktop::KillGame() {
  if (game_.Running()) ::kill(game_.Pid(), SIGKILL);
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + kWait;
  while (game_.Running() && Clock::now() < deadline) Pause(20);
  ASSERT_FALSE(game_.Running()) << "the game outlived SIGKILL";
}

void GameOnDesktop::FindMainWindow() {
  const auto m = SettledWindow(MainClientSize());
  // The comparison uses MainClientSize(), which is scaled; the message gives the unscaled size.
  ASSERT_TRUE(m) << "the main window (client area 720 x 609) did not appear";
  main_ = m->area;
  mainId_ = m->id;
}

std::string GameOnDesktop::WaitForGameToEnd() {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + kWait;
  while (game_.Running()) {
    // An empty text on timeout, so a caller's find for an exit status fails.
    if (Clock::now() > deadline) return "";
    Pause(50);
  }
  return game_.HowEnded();
}

void GameOnDesktop::TearDown() {
  if (HasFailure()) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string shot =
        std::filesystem::absolute(std::string("e2e-") + info->test_suite_name() + "." + info->name() + ".png");
    // The screenshot goes to the current directory, named by suite and test, and only while the
    // desktop reports no problem.
    if (desktop_.Problem().empty() && desktop_.GrabScreen().save(QString::fromStdString(shot)))
      std::cout << "Screen at the failure: " << shot << "\n";
    for (const char* log : {"game.log", "openbox.log", "xvfb.log", "weston.log"})
      if (const std::string text = Tail(folder() / log, 4000); !text.empty())
        std::cout << "Output in " << log << ":\n" << text << "\n";
  }
  // The game stops while its display still exists; the desktop goes after.
  game_.Stop();
  desktop_.Stop();
}

bool GameOnDesktop::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // `done` is tried before the checks, so a condition that already holds succeeds even if the
    // game has just ended.
    if (done()) return true;
    if (!game_.Running()) {
      ADD_FAILURE() << "the game ended: " << game_.HowEnded();
      return false;
    }
    if (const std::string problem = desktop_.Problem(); !problem.empty()) {
      ADD_FAILURE() << problem;
      return false;
    }
    // One last try of `done` happens after the deadline, then the answer is false.
    if (Clock::now() > deadline) return false;
    Pause(50);
  }
}

void GameOnDesktop::Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::optional<XDesktop::Client> GameOnDesktop::ClientOfSize(QSize size) {
  // The first match in bottom-to-top order, so the lowest in the stack when several windows share
  // the size.
  for (const XDesktop::Client& c : Clients())
    if (c.area.size() == size) return c;
  return std::nullopt;
}

std::optional<XDesktop::Client> GameOnDesktop::SettledWindow(QSize size) {
  // The window manager frames and places a new window, and the game may
  // place one window after another has moved: a window has settled once it
  // has stood still for a while.
  constexpr int kStillPolls = 10;
  std::optional<XDesktop::Client> now;
  QRect last;
  int still = 0;
  const bool settled = WaitFor(
      [&] {
        // A window settles after ten polls in a row at the same area, about half a second at 50 ms
        // each; a missing or unviewable window starts the count again.
        now = ClientOfSize(size);
        if (!now || !now->viewable) {
          still = 0;
          return false;
        }
        still = now->area == last ? still + 1 : 0;
        last = now->area;
        return still >= kStillPolls;
      },
      kStartWait);
  // The last client seen, whose area is the settled one.
  return settled ? now : std::nullopt;
}

bool GameOnDesktop::MainWindowViewable() {
  for (const XDesktop::Client& c : Clients())
    if (c.id == mainId_) return c.viewable;
  return false;
}

int GameOnDesktop::OtherWindows() {
  int n = 0;
  for (const XDesktop::Client& c : Clients())
    if (c.viewable && c.area.size() != MainClientSize() && c.area.size() != FrontSize()) ++n;
  return n;
}

void GameOnDesktop::StartPlaying(QPoint button) {
  std::optional<XDesktop::Client> front = SettledWindow(FrontSize());
  ASSERT_TRUE(front) << "the front screen (454 x 401) did not appear";
  // Play. Should the click still miss, because the window moved at that
  // very moment, Play is clicked again where the front screen now stands.
  const QRect firstArea = front->area;
  // Up to three clicks, each followed by up to 5 s for the front screen to go; the front screen is
  // looked up again after each, and the loop stops once it has gone.
  for (int attempt = 1; attempt <= 3 && front; ++attempt) {
    ClickOnScreen(OnFront(front->area, button));
    WaitFor([&] { return !ClientOfSize(FrontSize()); }, std::chrono::seconds(5));
    front = ClientOfSize(FrontSize());
  }
  ASSERT_FALSE(front) << "the front screen stayed after Play";
  // The first area, because once the front screen has gone there is no area left to read.
  WaitForBoard(firstArea);
}

void GameOnDesktop::WaitForBoard(QRect frontArea) {
  const QRect firstArea = frontArea;
  // The board below shows once the main window has repainted what the
  // front screen covered: plain board round the middle at the start of a
  // game. Until then the screen may still hold the front screen's pixels.
  const QRect middle(firstArea.center() - QPoint(32, 32), QSize(64, 64));
  ASSERT_TRUE(WaitFor([&] { return AllOneColour(Screen(middle), kBoardColour); }))
      << "the board did not show where the front screen was";
  // Settles when two shots in a row agree; the last shot stays in paletteUnchosen_ as the palette
  // with nothing chosen.
  ASSERT_TRUE(WaitFor([&] {
    const QImage now = MainShot(kPalette);
    const bool settled = now == paletteUnchosen_;
    paletteUnchosen_ = now;
    return settled;
  }));
}

void GameOnDesktop::ChoosePiece(int piece) {
  ClickInMain(kPalette.topLeft() + PaletteSpot(piece));
  ASSERT_TRUE(WaitFor([&] { return MainShot(kPalette) != paletteUnchosen_; }))
      << "the palette shows no choice after a click on piece " << piece;
}

std::string GameOnDesktop::WaitForBuildHandled() {
  // This text is returned if the wait ends with neither a message box nor a palette back to no
  // choice.
  std::string outcome = "the palette kept showing the chosen piece";
  WaitFor([&] {
    // A message box is checked first, so it is reported even if the palette also returned to no
    // choice.
    if (OtherWindows() > 0) {
      outcome = "a message box opened";
      return true;
    }
    if (MainShot(kPalette) != paletteUnchosen_) return false;
    outcome.clear();
    return true;
  });
  return outcome;
}

}  // namespace e2e
