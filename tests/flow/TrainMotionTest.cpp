// Train motion through junctions: curves, the branch rule, switch zones,
// dead ends, grid edges and town gates.
#include <cstdlib>
#include <string>

#include "TrainWorld.h"

namespace {

using TrainMotion = TrainWorld;

// Junction (1, 1) spans x 270..449, y 180..359; its tracks run at cx 360 and
// cy 269. Entry points five pixels before each of its sides, by heading.
struct Entry {
  int cx, cy;
};
Entry EntryFor(int heading) {
  switch (heading) {
    case 0: return {360, 175};
    case 6: return {455, 269};
    case 12: return {360, 365};
    default: return {265, 269};
  }
}
// The point where the train stands when it reaches the side (grid line).
Entry BoundaryFor(int heading) {
  switch (heading) {
    case 0: return {360, 180};
    case 6: return {450, 269};
    case 12: return {360, 360};
    default: return {270, 269};
  }
}

struct CurveCase {
  const char* turn;
  int piece;
  int heading;
  float firstAngle;  // after the first curve step
  int exitHeading;
  Entry exit;  // centre when the curve ends
};

// The neighbours of junction (1, 1) carry straight track away from it, so a
// train that leaves a curve runs straight on.
TEST_F(TrainMotion, EveryCurveTakes157TicksAndLeavesOnTheExitTrack) {
  const CurveCase cases[] = {
      {"dl", 4, 0, 0.01f, 6, {271, 269}},   {"ru", 4, 18, 1.56f, 12, {360, 180}},
      {"lu", 3, 6, 1.58f, 12, {360, 180}},  {"dr", 3, 0, 3.13f, 18, {449, 269}},
      {"ur", 5, 12, 3.15f, 18, {449, 269}}, {"ld", 5, 6, 4.70f, 0, {360, 358}},
      {"rd", 6, 18, 4.72f, 0, {360, 358}},  {"ul", 6, 12, 6.27f, 6, {271, 269}},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.turn);
    Reset();
    Lay(1, 1, {c.piece});
    Lay(1, 0, {1});
    Lay(1, 2, {1});
    Lay(0, 1, {2});
    Lay(2, 1, {2});
    Entry e = EntryFor(c.heading);
    Place(1, e.cx, e.cy, c.heading);

    ASSERT_EQ(TicksUntilTurn(1, true), 5);
    EXPECT_EQ(s.Trains[1].Turn, c.turn);
    Tick();
    EXPECT_EQ(s.Trains[1].Angle, c.firstAngle);
    EXPECT_EQ(TicksUntilTurn(1, false) + 1, 157);
    EXPECT_EQ(s.Trains[1].Heading, c.exitHeading);
    EXPECT_EQ(fake.screen.pictureLoads, 6);  // seven headings along the curve
    EXPECT_EQ(Cx(1), c.exit.cx);
    EXPECT_EQ(Cy(1), c.exit.cy);
    EXPECT_EQ(Played("reverse"), 0);
  }
}

struct DecisionCase {
  int heading;
  std::initializer_list<int> pieces;
  char sw;  // state of the switch at the entry side
  const char* turn;
  const char* turnSide;
};

TEST_F(TrainMotion, EnterJunctionTakesTheBranchTheSwitchSelects) {
  const DecisionCase cases[] = {
      {0, {1, 3}, 'L', "dr", "L"}, {0, {1, 3}, 'R', "", ""},   {0, {1, 4}, 'L', "", ""},
      {0, {1, 4}, 'R', "dl", "R"}, {18, {4, 6}, 'L', "ru", "L"}, {18, {4, 6}, 'R', "rd", "R"},
      {6, {5}, 'N', "ld", "L"},    {12, {1, 6}, 'L', "ul", "L"}, {12, {1, 6}, 'R', "", ""},
  };
  const int entrySide[] = {SideU, SideR, SideD, SideL};
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.sw << " " << c.turn);
    Reset();
    Lay(1, 1, c.pieces);
    SetSwitch(1, 1, entrySide[c.heading / 6], c.sw);
    Entry b = BoundaryFor(c.heading);
    Train& t = Place(1, b.cx, b.cy, c.heading);
    EnterJunction(g, 1);
    EXPECT_EQ(t.Turn, c.turn);
    EXPECT_EQ(t.TurnSide, c.turnSide);
    EXPECT_EQ(t.Heading, c.heading);
  }
  EXPECT_EQ(Played("reverse"), 0);
}

TEST_F(TrainMotion, DownIntoTopLeftJunctionWithSwitchLeftSetsUpTheCurve) {
  Lay(0, 0, {1, 3});
  SetSwitch(0, 0, SideU, 'L');
  Train& t = Place(1, 180, 0, 0);
  EnterJunction(g, 1);
  EXPECT_EQ(t.Turn, "dr");
  EXPECT_EQ(t.TurnSide, "L");
  EXPECT_EQ(t.StartAngle, 3.14f);
  EXPECT_EQ(t.EndAngle, 1.57f);
  EXPECT_EQ(t.Angle, 3.14f);
  EXPECT_EQ(t.ArcX, 165);
  EXPECT_EQ(t.ArcY, -106);
}

// Dead ends and grid edges: an ordinary train turns back, a runaway train
// blows up where it stands.
struct EndCase {
  const char* name;
  int column, row, piece;  // the piece the train runs on
  int cx, cy, heading;
  int backHeading;
};

TEST_F(TrainMotion, DeadEndsAndGridEdgesTurnTrainsBackOrBlowUpRunaways) {
  const EndCase cases[] = {
      {"top edge", 0, 0, 1, 180, 5, 12, 0},
      {"bottom edge", 1, 2, 1, 360, 535, 0, 12},
      {"no piece ahead", 0, 1, 2, 265, 269, 18, 6},
      {"closed right-hand town", 2, 0, 2, 625, 89, 18, 6},
  };
  for (const EndCase& c : cases) {
    for (int destination : {1, 0}) {
      SCOPED_TRACE(testing::Message() << c.name << " destination " << destination);
      Reset();
      Lay(c.column, c.row, {c.piece});
      Train& t = Place(1, c.cx, c.cy, c.heading, destination);
      int x = t.X + 5 * (c.heading == 18), y = t.Y + 5 * (c.heading == 0) - 5 * (c.heading == 12);
      Tick(5);
      if (destination != 0) {
        EXPECT_EQ(t.X, x);
        EXPECT_EQ(t.Y, y);
        EXPECT_TRUE(t.InUse);
        EXPECT_EQ(t.Heading, c.backHeading);
        EXPECT_TRUE(t.Backwards);
        EXPECT_EQ(Played("reverse"), 1);
        EXPECT_EQ(s.Money, 1000);
        Tick(3);  // and runs back the way it came
        EXPECT_EQ(std::abs(t.X - x) + std::abs(t.Y - y), 3);
      } else {
        EXPECT_FALSE(t.InUse);
        EXPECT_FALSE(PictureShown(1));
        EXPECT_EQ(Played("blowup"), 1);
        EXPECT_EQ(s.Money, 960);
        ASSERT_TRUE(s.CrashSites[1].InUse);
        EXPECT_EQ(s.CrashSites[1].X, x + 7);  // where it stood at the edge
        EXPECT_EQ(s.CrashSites[1].Y, y + 7);
        EXPECT_TRUE(s.RepairPending);
      }
    }
  }
}

struct GateCase {
  int town;
  int column, row;  // the junction next to the gate, holding piece 2
  int cx, cy, heading;
};

TEST_F(TrainMotion, OpenTownLetsTheTrainInAtItsGateAClosedOneTurnsItBack) {
  const GateCase cases[] = {{2, 0, 1, 95, 269, 6}, {6, 2, 2, 625, 449, 18}};
  for (const GateCase& c : cases) {
    for (bool open : {true, false}) {
      SCOPED_TRACE(testing::Message() << "town " << c.town << (open ? " open" : " closed"));
      Reset();
      Lay(c.column, c.row, {2});
      s.Towns[c.town].Open = open;
      Train& t = Place(1, c.cx, c.cy, c.heading, c.town);
      Tick(5);
      if (open) {
        EXPECT_TRUE(t.InTown);
        EXPECT_EQ(t.Heading, c.heading);
        Tick(74);  // one short of the stop point
        EXPECT_TRUE(t.InUse);
        Tick();
        EXPECT_FALSE(t.InUse);
        EXPECT_EQ(Played("dinky"), 1);
        EXPECT_EQ(Played("reverse"), 0);
      } else {
        EXPECT_FALSE(t.InTown);
        EXPECT_EQ(t.Heading, (c.heading + 12) % 24);
        EXPECT_EQ(Played("reverse"), 1);
      }
    }
  }
}

TEST_F(TrainMotion, ConflictOnACurveRunsTheSameCurveBack) {
  Lay(1, 1, {4, 2});
  Lay(1, 0, {1});
  SetSwitch(1, 1, SideL, 'R');  // selects piece 2, not the curve the train is on
  Train& t = Place(1, 360, 175, 0);
  Tick(5);
  ASSERT_EQ(t.Turn, "dl");
  for (int n = 0; n < 200 && SideAtPoint(1, 1, Cx(1), Cy(1)) != SideL; ++n) Tick();
  ASSERT_EQ(SideAtPoint(1, 1, Cx(1), Cy(1)), SideL);
  int heading = t.Heading;
  int loads = fake.screen.pictureLoads;

  CheckSwitchZone(g, 1);
  EXPECT_EQ(Played("reverse"), 1);
  EXPECT_EQ(t.Turn, "ru");
  EXPECT_EQ(t.TurnSide, "L");
  EXPECT_EQ(t.StartAngle, 1.57f);
  EXPECT_EQ(t.EndAngle, 6.28f);
  EXPECT_EQ(t.Heading, heading + 12);
  EXPECT_TRUE(t.Backwards);
  EXPECT_EQ(fake.screen.pictureLoads, loads);

  ASSERT_GT(TicksUntilTurn(1, false), 0);
  EXPECT_EQ(t.Heading, 12);
  EXPECT_EQ(Cx(1), 360);
  EXPECT_EQ(Cy(1), 180);  // out through side U
  EXPECT_EQ(Played("reverse"), 1);  // the zone is not judged twice
}

struct ZoneCase {
  char sw;
  char flipTo;  // set after 110 ticks, inside the zone; 0 = no flip
  int destination;
  int ticks;
  bool live;
  int heading;
  int cy;
  int reverses;
};

// Pieces 1 and 3 meet at side U of junction (1, 1); a train runs straight up
// on piece 1 and enters that side's zone at cy 225.
TEST_F(TrainMotion, StraightTrainIsJudgedOnceWhenItEntersASwitchZone) {
  const ZoneCase cases[] = {
      {'L', 0, 1, 106, true, 0, 226, 1},
      {'R', 0, 1, 106, true, 12, 224, 0},
      {'R', 'L', 1, 130, true, 12, 200, 0},
      {'L', 0, 0, 106, false, 0, 0, 0},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << " flip " << c.flipTo << " destination " << c.destination);
    Reset();
    Lay(1, 1, {1, 3});
    SetSwitch(1, 1, SideU, c.sw);
    Train& t = Place(1, 360, 330, 12, c.destination);
    if (c.flipTo) {
      Tick(110);
      SetSwitch(1, 1, SideU, c.flipTo);
      Tick(c.ticks - 110);
    } else {
      Tick(c.ticks);
    }
    EXPECT_EQ(t.InUse, c.live);
    EXPECT_EQ(Played("reverse"), c.reverses);
    if (c.live) {
      EXPECT_EQ(t.Heading, c.heading);
      EXPECT_EQ(Cy(1), c.cy);
    } else {
      EXPECT_EQ(Played("blowup"), 1);
      EXPECT_EQ(s.Money, 960);
      EXPECT_EQ(s.CrashSites[1].Y, 225 - 15 + 7);
    }
  }
}

// The switch-zone rule on every side of junction (1, 1), for every pair of
// pieces that can meet there, both settings, every piece of the pair, run
// out through the side (straight or curve) and curves run in through it.
// A train conflicts exactly when it runs out on the piece the switch does
// not select; curves coming in through the side are never judged there.
TEST_F(TrainMotion, SwitchZoneConflictOnEverySideSettingAndPiece) {
  struct SideRule {
    int side;
    int branches[3];  // left to right for a train coming in through the side
    Entry inZone;  // a centre inside the side's zone
    int outHeading;  // straight out through the side
    const char* outCurve[7];  // by piece: the code leaving through the side
    const char* inCurve[7];   // by piece: the code coming in through it
  };
  const SideRule rules[] = {
      {SideU, {3, 1, 4}, {360, 185}, 12, {"", "", "", "lu", "ru", "", ""}, {"", "", "", "dr", "dl", "", ""}},
      {SideR, {5, 2, 3}, {445, 269}, 18, {"", "", "", "dr", "", "ur", ""}, {"", "", "", "lu", "", "ld", ""}},
      {SideD, {6, 1, 5}, {360, 355}, 0, {"", "", "", "", "", "ld", "rd"}, {"", "", "", "", "", "ur", "ul"}},
      {SideL, {4, 2, 6}, {275, 269}, 6, {"", "", "", "", "dl", "", "ul"}, {"", "", "", "", "ru", "", "rd"}},
  };
  for (const SideRule& r : rules) {
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        const int left = r.branches[a], right = r.branches[b];
        for (char sw : {'L', 'R'}) {
          const int selected = sw == 'L' ? left : right;
          for (int piece : {left, right}) {
            for (bool out : {true, false}) {
              const bool straight = piece <= 2;
              if (straight && !out) continue;  // straight track is judged either way: once is enough
              SCOPED_TRACE(testing::Message() << "side " << r.side << " pieces " << left << "," << right
                                              << " switch " << sw << " on " << piece << (out ? " out" : " in"));
              Reset();
              Lay(1, 1, {left, right});
              SetSwitch(1, 1, r.side, sw);
              Train& t = Place(1, r.inZone.cx, r.inZone.cy, straight ? r.outHeading : 3);
              if (!straight) t.Turn = out ? r.outCurve[piece] : r.inCurve[piece];
              ASSERT_TRUE(straight || !t.Turn.Empty());
              CheckSwitchZone(g, 1);
              const bool conflict = out && piece != selected;
              EXPECT_EQ(Played("reverse"), conflict ? 1 : 0);
              EXPECT_EQ(t.Backwards, conflict);
            }
          }
        }
      }
    }
  }
}

// Turned back at a dead end, a train takes the branch that the switch behind
// it selects, not the piece it came on: here the switch was flipped while
// the train was in its zone, after it had been judged.
TEST_F(TrainMotion, TurnBackAtADeadEndTakesTheBranchTheSwitchBehindSelects) {
  Lay(1, 1, {2, 3});
  Lay(1, 0, {1});
  SetSwitch(1, 1, SideR, 'L');  // selects piece 2 for a train coming in through R
  Train& t = Place(1, 400, 269, 18);
  Tick(10);  // judged in the zone at 405, and passed
  ASSERT_EQ(Played("reverse"), 0);
  SetSwitch(1, 1, SideR, 'R');  // now selects piece 3
  Tick(40);  // reaches the edge at 450: nothing beyond
  EXPECT_EQ(Played("reverse"), 1);
  EXPECT_TRUE(t.Backwards);
  EXPECT_EQ(t.Turn, "lu");
  EXPECT_EQ(TicksUntilTurn(1, false), 157);
  EXPECT_EQ(t.Heading, 12);
  EXPECT_EQ(Cx(1), 360);
  EXPECT_EQ(Cy(1), 180);  // out through side U on the curve
}

TEST_F(TrainMotion, PieceKeyNamesJunctionAndPiece) {
  struct {
    const char* turn;
    int cx, cy;
    const char* key;
  } const cases[] = {
      {"", 360, 250, "1-1-1"}, {"", 300, 269, "1-1-2"}, {"", 360, 269, "1-1-2"},
      {"", 300, 250, "1-1-"},  {"", 50, 89, ""},        {"", 360, 540, ""},
      {"dl", 300, 200, "1-1-4"}, {"ur", 100, 500, "0-2-5"}, {"lu", 629, 0, "2-0-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turn << " " << c.cx << "," << c.cy);
    Train& t = Place(1, c.cx, c.cy, 0);
    t.PieceKey = "9-9-9";
    t.Turn = c.turn;
    UpdatePieceKey(s, 1);
    EXPECT_EQ(t.PieceKey, c.key);
  }
}

}  // namespace
