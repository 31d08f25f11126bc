// How the windows meet the desktop: which window system Qt is asked for,
// what the windows are called for assistive technology, and the front
// screen standing alone once the main window under it has closed.
#include <QAccessible>
#include <QPushButton>
#include <QWindow>

#include "UiFixture.h"

namespace {

using DesktopWindows = UiFixture;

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

// The role and name a screen reader reads for a top-level window.
std::pair<QAccessible::Role, QString> Announced(QWidget* window) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window);
  if (!a) return {QAccessible::NoRole, {}};
  return {a->role(), a->text(QAccessible::Name)};
}

TEST_F(DesktopWindows, TheMainWindowIsAFrameAndTheFrontScreenADialogNamedByItsView) {
  const QString dash = QString::fromUtf8(" \u2014 ");
  EXPECT_EQ(Announced(main()), std::make_pair(QAccessible::Window, QString("Tollivar")));
  EXPECT_EQ(Announced(front()), std::make_pair(QAccessible::Dialog, "Tollivar" + dash + "menu"));

  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  EXPECT_EQ(Announced(front()).second, "Tollivar" + dash + "best scores");
  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  EXPECT_EQ(Announced(front()).second, "Tollivar" + dash + "menu");

  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  state().Money = 5;
  QTest::mouseClick(MainChild("lblDepart"), Qt::LeftButton);  // holding the train back costs 10
  QApplication::processEvents();
  ASSERT_EQ(state().GameMode, kGameOver);
  EXPECT_EQ(Announced(front()), std::make_pair(QAccessible::Dialog, "Tollivar" + dash + "game over"));
  EXPECT_EQ(Announced(main()), std::make_pair(QAccessible::Window, QString("Tollivar")));
}

TEST_F(DesktopWindows, TheFrontScreenStandsAloneOnceTheMainWindowHasClosed) {
  // The front screen stands over the main window while that is open ...
  ASSERT_NE(front()->windowHandle(), nullptr);
  EXPECT_EQ(front()->windowHandle()->transientParent(), main()->windowHandle());
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  state().Money = 5;
  QTest::mouseClick(MainChild("lblDepart"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(state().GameMode, kGameOver);
  FrontWindow* gameOver = front();
  ASSERT_NE(gameOver, nullptr);
  EXPECT_EQ(gameOver->windowHandle()->transientParent(), main()->windowHandle());

  // ... and is let go before the main window hides as it closes, so that
  // no window system closes it with its owner (which it would take as Exit).
  bool hidden = false;
  QWindow* ownerAsItHides = main()->windowHandle();
  QObject::connect(main()->windowHandle(), &QWindow::visibleChanged, gameOver, [&](bool visible) {
    if (visible || hidden) return;
    hidden = true;
    ownerAsItHides = gameOver->windowHandle()->transientParent();
  });
  main()->close();
  QApplication::processEvents();
  ASSERT_TRUE(hidden);
  EXPECT_EQ(ownerAsItHides, nullptr);
  ASSERT_EQ(front(), gameOver);
  EXPECT_TRUE(gameOver->isVisible());
}

}  // namespace
