// Tooltips that depend on where the pointer rests or on the moment: each
// palette piece says what it is and what laying it costs, and a quick
// button that waits for money says so, with its price and the money there.
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <set>

#include "UiFixture.h"
#include "core/Money.h"
#include "track/Building.h"

namespace {

using ToolTips = UiFixture;

// The tooltip shown as the pointer rests at `at` on `control`.
QString ToolTipAt(QWidget* control, QPoint at) {
  QToolTip::hideText();
  QHelpEvent rest(QEvent::ToolTip, at, control->mapToGlobal(at));
  QApplication::sendEvent(control, &rest);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(ToolTips, EachPalettePieceSaysWhatItIsAndWhatItCosts) {
  QWidget* palette = MainChild("picAddRails");
  ASSERT_NE(palette, nullptr);
  // One resting place in each piece's zone, found by the zones themselves.
  struct Case {
    QPoint at;
    const char* says;
  };
  const Case cases[] = {
      {{26, 5}, "Straight rail, top to bottom"}, {{5, 26}, "Straight rail, left to right"},
      {{5, 45}, "Curve, top to right"},          {{45, 45}, "Curve, top to left"},
      {{5, 5}, "Curve, bottom to right"},        {{45, 5}, "Curve, bottom to left"},
  };
  std::set<int> pieces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    pieces.insert(PaletteZonePiece(c.at.x(), c.at.y()));
    const QString tip = ToolTipAt(palette, c.at);
    EXPECT_TRUE(tip.startsWith(c.says)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString("for %1 money").arg(kPieceCost))) << tip.toStdString();
  }
  EXPECT_EQ(pieces.size(), 6u) << "a case for every piece";
}

TEST_F(ToolTips, QuickButtonsSayWhatTheyCostAlsoWhileTheyWait) {
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  auto* addTown = MainChild<QPushButton>("cmdCheatAddTown");
  ASSERT_NE(addTown, nullptr);
  ASSERT_FALSE(addTown->isEnabled()) << "a game starts with 100 money";
  EXPECT_EQ(ToolTipAt(addTown, {5, 5}),
            "Opens a new town, for 400 money. It can be bought with 400 money or more; you have 100. (A)");
  AddMoney(game(), 350);
  ASSERT_TRUE(addTown->isEnabled());
  EXPECT_EQ(ToolTipAt(addTown, {5, 5}), "Opens a new town, for 400 money (A)");
  for (const char* name : {"cmdCheatTimeFaster", "cmdCheatTimeSlower"}) {
    QWidget* quick = MainChild(name);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(ToolTipAt(quick, {5, 5}).contains("for 400 money")) << name;
  }
}

}  // namespace
