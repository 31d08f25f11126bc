// The board as a screen reader finds it: through AT-SPI, on a session bus
// of the test's own, every control the mouse clicks on the board has a
// Press action (a disabled one, none, as its click does nothing), and the
// board names the junction under its cursor; the two windows are told apart
// by role and name.
#include "AtSpiDesktop.h"

namespace e2e {
namespace {

using ScreenReader = AtSpiDesktop;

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
