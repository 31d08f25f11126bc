// Why the game ended, where the player sees it: the game-over view's two
// lines below the table's panel, in the labels' colours, as plain text that
// fits; the menu view and the table reached by Score show neither.
#include <QLabel>
#include <QPushButton>

#include "Pixels.h"
#include "UiFixture.h"

namespace {

using EndReasonView = UiFixture;

// Whether a label's text, broken between words as the label breaks it,
// fits inside the label.
bool Fits(const QLabel* l, const QString& text) {
  const QRect needed =
      l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap | Qt::AlignHCenter, text);
  return needed.width() <= l->width() && needed.height() <= l->height();
}

TEST_F(EndReasonView, TheGameOverViewSaysWhyTheGameEndedAndTheMenuDoesNot) {
  const char* const lines[] = {"lblEndCause", "lblEndFigures"};
  for (const char* name : lines) {
    ASSERT_NE(FrontChild<QLabel>(name), nullptr) << name;
    EXPECT_FALSE(FrontChild(name)->isVisible()) << name << " in the menu view";
  }

  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  GameState& s = state();
  s.Money = 5;
  const std::string town = s.Towns[s.DepartTown].Name;
  QTest::mouseClick(MainChild("lblDepart"), Qt::LeftButton);  // holding the train back costs 10
  QApplication::processEvents();
  ASSERT_EQ(s.GameMode, kGameOver);
  ASSERT_NE(front(), nullptr);

  auto* cause = FrontChild<QLabel>("lblEndCause");
  auto* figures = FrontChild<QLabel>("lblEndFigures");
  for (QLabel* l : {cause, figures}) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(PixelOf(colours::kLabelText)));
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(PixelOf(colours::kLabelBack)));
    EXPECT_TRUE(l->autoFillBackground());
    EXPECT_TRUE(Fits(l, l->text()));
    // Clear of every other control the view shows.
    for (QWidget* other : front()->findChildren<QWidget*>()) {
      if (other == cause || other == figures || other->isHidden() || other->parentWidget() != front() ||
          other->objectName() == "backdrop")
        continue;
      EXPECT_FALSE(other->geometry().intersects(l->geometry())) << other->objectName().toStdString();
    }
  }
  EXPECT_EQ(cause->text().toStdString(), "Holding back the train at " + town + " took the last of your money.");
  EXPECT_EQ(figures->text().toStdString(), "0 trains delivered, 0 wrong arrivals, 0 collisions, less than a year played.");
  // The longest reason the game gives, and figures in the thousands, fit too.
  EXPECT_TRUE(Fits(cause, "A runaway train that blew up near the junction in column 2, row 3 took the last of your "
                          "money."));
  EXPECT_TRUE(Fits(cause, "A crash into a wreck near the junction in column 2, row 3 took the last of your money."));
  EXPECT_TRUE(Fits(cause, "A practice game, so no score was entered. A runaway train that blew up near the junction "
                          "in column 2, row 3 took the last of your money."));
  EXPECT_TRUE(Fits(figures, "1234 trains delivered, 1234 wrong arrivals, 1234 collisions, 1234 years and 11 "
                            "months played."));

  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);
  EXPECT_FALSE(cause->isVisible()) << "menu view";
  EXPECT_FALSE(figures->isVisible()) << "menu view";
  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  EXPECT_TRUE(FrontChild("cmdBack")->isVisible());
  EXPECT_FALSE(cause->isVisible()) << "table view";
  EXPECT_FALSE(figures->isVisible()) << "table view";
}

}  // namespace
