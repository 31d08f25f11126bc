// The board as a screen reader finds it: through AT-SPI, on a session bus
// of the test's own, every control the mouse clicks on the board has a
// Press action (a disabled one, none, as its click does nothing), and the
// board names the junction under its cursor; the two windows are told apart
// by role and name.
#include <fstream>
#include <map>
#include <sstream>

#include "GameOnDesktop.h"

namespace e2e {
namespace {

struct Accessible {
  std::string role, name, description;
  std::vector<std::string> actions;
  bool showing = false, enabled = false;
  bool Presses() const {
    for (const std::string& a : actions)
      if (QString::fromStdString(a).compare("press", Qt::CaseInsensitive) == 0) return true;
    return false;
  }
};

class ScreenReader : public GameOnDesktop {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/dbus-daemon") || !std::filesystem::exists(kWalker))
      GTEST_SKIP() << "no D-Bus daemon or AT-SPI walker here (dbus-daemon, python3-pyatspi)";
    bus_ = "unix:path=" + (folder() / "bus").string();
    ASSERT_TRUE(busDaemon_.Start({"dbus-daemon", "--session", "--nofork", "--address=" + bus_},
                                 EnvironmentWith({}), folder(), folder() / "dbus.log"));
    for (int n = 0; n < 200 && !std::filesystem::exists(folder() / "bus") && busDaemon_.Running(); ++n) Pause(50);
    ASSERT_TRUE(std::filesystem::exists(folder() / "bus")) << "the session bus did not start: "
                                                           << ReadFile(folder() / "dbus.log");
    GameOnDesktop::SetUp();
  }
  std::vector<std::string> GameEnvironment() const override {
    return {"DBUS_SESSION_BUS_ADDRESS=" + bus_, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
  }
  // What the walker finds, or a reason it found nothing.
  std::vector<Accessible> Walk(std::string& problem) {
    ChildProcess walker;
    const std::filesystem::path out = folder() / "walk.txt";
    if (!walker.Start({"/usr/bin/python3", kWalker},
                      EnvironmentWith({"DBUS_SESSION_BUS_ADDRESS=" + bus_, "PYTHONPATH="}), folder(), out)) {
      problem = "the walker did not start";
      return {};
    }
    WaitFor([&] { return !walker.Running(); }, std::chrono::seconds(60));
    if (walker.HowEnded().find("exited with status 0") == std::string::npos) problem = "the walker: " + walker.HowEnded() + "\n" + ReadFile(out);
    std::vector<Accessible> found;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> parts;
      std::istringstream fields(line);
      for (std::string f; std::getline(fields, f, '\t');) parts.push_back(f);
      if (parts.size() < 3) continue;
      Accessible a{parts[0], parts[1], parts[2], {}};
      if (parts.size() > 3) {
        std::istringstream names(parts[3]);
        for (std::string n; std::getline(names, n, ',');) a.actions.push_back(n);
      }
      if (parts.size() > 4) {
        a.showing = parts[4].find("showing") != std::string::npos;
        a.enabled = parts[4].find("enabled") != std::string::npos;
      }
      // What a screen reader does not show (a hidden template) is not looked at.
      if (a.showing) found.push_back(a);
    }
    return found;
  }

  static constexpr const char* kWalker = TOLLIVAR_SOURCE_DIR "/tests/e2e/atspi_walk.py";
  std::string bus_;
  ChildProcess busDaemon_;
};

TEST_F(ScreenReader, EveryBoardControlCanBePressed) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  PressKey("p");  // paused, so the board stands still while it is walked
  std::string problem;
  const std::vector<Accessible> found = Walk(problem);
  ASSERT_TRUE(problem.empty()) << problem;
  std::map<std::string, const Accessible*> byName;
  for (const Accessible& a : found) byName[a.name] = &a;

  std::vector<std::string> pressable = {"Pause", "Sound", "Add Town", "Faster", "Slower"};
  for (const char* piece : {"Straight rail, top to bottom", "Straight rail, left to right", "Curve, top to right",
                            "Curve, top to left", "Curve, bottom to right", "Curve, bottom to left"})
    pressable.push_back(piece);
  for (const std::string& name : pressable) {
    ASSERT_TRUE(byName.count(name)) << name << " is not among what a screen reader finds";
    // A disabled button (a quick button waiting for money) offers no action,
    // as its click does nothing.
    EXPECT_TRUE(byName[name]->Presses() || !byName[name]->enabled) << name << " has no Press action";
  }
  // The countdown and the town names, by their descriptions.
  int towns = 0, countdowns = 0;
  for (const Accessible& a : found) {
    if (a.description.starts_with("A town.")) {
      ++towns;
      EXPECT_TRUE(a.Presses()) << "town " << a.name;
    }
    if (a.description.starts_with("Countdown")) {
      ++countdowns;
      EXPECT_TRUE(a.Presses()) << "the countdown";
    }
  }
  EXPECT_GE(towns, 3);
  EXPECT_EQ(countdowns, 1);
  // The board names its cursor's junction.
  bool board = false;
  for (const Accessible& a : found) board = board || a.name == "Junction 2, 2: no rails";
  EXPECT_TRUE(board) << "the board does not name the junction under its cursor";
}

TEST_F(ScreenReader, TheWindowsAreAFrameAndADialogOfTheirOwnNames) {
  std::string problem;
  const std::vector<Accessible> found = Walk(problem);
  ASSERT_TRUE(problem.empty()) << problem;
  std::multimap<std::string, std::string> windows;  // role, name
  for (const Accessible& a : found)
    if (a.role == "frame" || a.role == "dialog") windows.emplace(a.role, a.name);
  EXPECT_EQ(windows.count("frame"), 1u);
  EXPECT_EQ(windows.find("frame")->second, "Tollivar");
  ASSERT_EQ(windows.count("dialog"), 1u);
  EXPECT_EQ(windows.find("dialog")->second, "Tollivar \u2014 menu");
}

}  // namespace
}  // namespace e2e
