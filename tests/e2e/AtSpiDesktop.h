#pragma once
// The game on a desktop as a screen reader finds it: a session bus of the
// test's own, the game's accessibility on, and a walk of what AT-SPI shows
// (tests/e2e/atspi_walk.py): each object's role, name, description, actions
// and states.
#include <map>
#include <sstream>

#include "GameOnDesktop.h"

namespace e2e {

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

class AtSpiDesktop : public GameOnDesktop {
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

}  // namespace e2e
