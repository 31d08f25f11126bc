// The windows' tables: one row for each control, each placed inside its
// window, every control the player clicks explained by a tooltip and named
// for screen readers, no key on two controls.
#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <set>

#include "UiFixture.h"
#include "core/Money.h"
#include "towns/Departures.h"
#include "track/Building.h"
#include "ui/ControlTable.h"
#include "ui/PracticeHints.h"

namespace {

using ControlTable = UiFixture;

// Whether the player can click or type into the control.
bool TakesInput(QWidget* w) {
  if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) return true;
  if (auto* label = dynamic_cast<ClickLabel*>(w)) return static_cast<bool>(label->onClick);
  if (auto* surface = dynamic_cast<ImageSurface*>(w)) return static_cast<bool>(surface->onRelease);
  return false;
}

template <typename Id, typename Window>
void CheckTable(std::span<const ControlRow<Id>> table, int idCount, QSize windowSize, Window* window,
                std::set<Id> playField = {}) {
  ASSERT_NE(window, nullptr);
  std::multiset<int> ids;
  std::set<std::string> names;
  std::set<int> keys;
  for (const ControlRow<Id>& row : table) {
    SCOPED_TRACE(row.objectName);
    ids.insert(static_cast<int>(row.id));
    EXPECT_TRUE(names.insert(row.objectName).second) << "object name used twice";
    for (QKeyCombination key : {row.key, row.otherKey}) {
      if (key != kNoKey) {
        EXPECT_TRUE(keys.insert(key.toCombined()).second) << "key used twice";
      }
    }
    const QRect parent(QPoint(0, 0), row.layer == Layer::Board ? RowOf(MainControl::picGround).place.size() : windowSize);
    EXPECT_TRUE(parent.contains(row.place)) << "lies outside its window";

    QWidget* w = window->Control(row.id, std::max(row.templateIndex, 0));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), row.objectName);
    // A tooltip over the board would hide the trains under the pointer.
    if (TakesInput(w) && !playField.contains(row.id)) {
      EXPECT_NE(row.tooltip, nullptr) << "clickable without a tooltip";
      EXPECT_FALSE(w->toolTip().isEmpty());
    }
    if (TakesInput(w)) {
      EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed().isEmpty());
    }
  }
  for (int id = 0; id < idCount; ++id) EXPECT_EQ(ids.count(id), 1u) << "control " << id << " has not one row";
}

TEST_F(ControlTable, EveryControlHasOneRowInsideItsWindow) {
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);  // the quick buttons come alive
  app->screen().CreateFrontScreen();
  CheckTable(MainWindowTable(), kMainControlCount, main()->size(), main(),
             {MainControl::picGround, MainControl::picHilite});
  CheckTable(FrontScreenTable(), kFrontControlCount, front()->size(), front());
}

TEST_F(ControlTable, TooltipsNameTheirKeys) {
  const std::pair<QWidget*, const char*> cases[] = {{MainChild("imgPause"), "Pause or resume the game (P or Space)"},
                                                    {FrontChild("cmdPlay"), "Start playing (Enter)"},
                                                    {FrontChild("cmdExit"), "Quit Tollivar (Ctrl+Q)"},
                                                    {FrontChild("cmdScore"), "Show the best scores"}};
  for (const auto& [control, tip] : cases) {
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->toolTip(), tip);
  }
}

// The texts say the game's own prices and keys: each is filled in from the
// constant or the key table that the rules and keys use, and no text shows
// a placeholder.
TEST_F(ControlTable, TextsSayTheGamesPricesAndKeys) {
  auto unfilled = [](const auto& table) {
    for (const auto& row : table) {
      EXPECT_FALSE(ToolTipOf(row).contains('{')) << row.objectName;
      EXPECT_FALSE(DescriptionOf(row).contains('{')) << row.objectName;
    }
  };
  unfilled(MainWindowTable());
  unfilled(FrontScreenTable());

  const std::pair<QString, QString> cases[] = {
      {MainChild("picHilite")->accessibleDescription(), QString("Click to lay it for %1 money.").arg(kPieceCost)},
      {MainChild("lblDepart")->toolTip(), QString("hold the train back for %1 money").arg(kHoldBackCost)},
      {MainChild("cmdCheatAddTown")->toolTip(), QString("Opens a new town, for %1 money").arg(kQuickButtonPrice)},
      {MainChild("cmdCheatTimeSlower")->toolTip(), QString("half as fast, for %1 money").arg(kQuickButtonPrice)},
      {main()->board()->accessibleDescription(),
       "Enter lays the chosen piece there and Shift with an arrow key flips the switch on that side."},
      {PracticeHints::Text(2), QString("Each piece costs %1 money.").arg(kPieceCost)},
  };
  for (const auto& [text, says] : cases) EXPECT_TRUE(text.contains(says)) << text.toStdString();
}

}  // namespace
