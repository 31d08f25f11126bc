// How the windows meet the desktop: what they are called for assistive
// technology, and the front screen standing alone once the main window
// under it has closed.
#include <QAccessible>
#include <QPushButton>
#include <QWindow>

#include "UiFixture.h"

namespace {

using DesktopWindows = UiFixture;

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
