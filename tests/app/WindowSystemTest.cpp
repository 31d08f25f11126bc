// Which window system Qt is asked for: X11 first, unless the player named
// one; once Qt has started, the programs the game starts see what the
// player gave.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "app/WindowSystem.h"

namespace {

// Restores QT_QPA_PLATFORM as the test found it.
class KeepPlatformVariable {
 public:
  KeepPlatformVariable() : set_(qEnvironmentVariableIsSet(kName)), value_(qgetenv(kName)) {}
  ~KeepPlatformVariable() {
    if (set_) qputenv(kName, value_);
    else qunsetenv(kName);
  }

 private:
  static constexpr const char* kName = "QT_QPA_PLATFORM";
  bool set_;
  QByteArray value_;
};

TEST(WindowSystem, X11FirstUnlessThePlayerNamedOne) {
  const KeepPlatformVariable keep;
  struct Case {
    const char* given;  // null: unset
    bool chosen;
    QByteArray whileStarting;
  };
  const Case cases[] = {{nullptr, true, "xcb;wayland"},
                        {"", true, "xcb;wayland"},
                        {"wayland", false, "wayland"},
                        {"offscreen", false, "offscreen"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given ? c.given : "(unset)");
    if (c.given) qputenv("QT_QPA_PLATFORM", c.given);
    else qunsetenv("QT_QPA_PLATFORM");
    const WindowSystemChoice choice = ChooseWindowSystem();
    EXPECT_EQ(choice.Chosen(), c.chosen);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.whileStarting);
    // Once Qt has started, the programs the game starts see what the player gave.
    choice.Forget();
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.given != nullptr);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.given ? c.given : ""));
  }
}

}  // namespace
