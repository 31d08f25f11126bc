// A switch flipped at the moment a train enters its junction. The train
// takes its branch on the grid line and the zone is judged afterwards; a
// flip in between must neither send the train off the rails nor hang the
// motion tick.
#include <ostream>
#include <string>
#include <vector>

#include "OnRails.h"
#include "TrainWorld.h"
#include "track/Switches.h"

namespace {

class SwitchTiming : public TrainWorld {
 protected:
  // Runs ticks and checks after each one that every train is on the board
  // and on track that exists.
  void RunOnRails(int ticks, const std::string& when) {
    for (int n = 0; n < ticks; ++n) {
      Tick();
      for (int i = 1; i <= kTrainSlots; ++i) {
        const Train& t = s.Trains[i];
        if (!t.InUse) continue;
        ASSERT_TRUE(onrails::OnLaidRail(s, t))
            << when << ": train " << i << " off the rails at centre (" << t.X + 15 << ", " << t.Y + 15
            << ") heading " << t.Heading << " turn '" << t.Turn.View() << "' after " << n + 1 << " ticks";
      }
    }
  }
};

struct TimingCase {
  const char* name;
  int side;  // the side of junction (1, 1) the train enters through
  int heading;
  int curve;  // the curve that meets the straight piece at that side
  char straightState;  // the switch state that selects the straight piece
  const char* curveTurn;  // the travel code when the curve is taken
  int startCx, startCy;  // five pixels before the side's grid line
};

// Where a train ends up, and what it sounded on the way.
struct Outcome {
  int x, y, heading;
  bool backwards, inUse;
  std::string turn;
  std::vector<std::string> sounds;
  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << "centre (" << o.x + 15 << ", " << o.y + 15 << ") heading " << o.heading
       << (o.backwards ? " backwards" : "") << (o.inUse ? "" : " gone") << " turn '" << o.turn << "' sounds";
    for (const std::string& name : o.sounds) os << " " << name;
    return os;
  }
};

// Junction (1, 1) holds the straight through it and one curve at the entry
// side; its four neighbours carry straight track away from it. A flip before
// the train reaches the grid line sends it along the newly selected branch.
// A flip in the tick it stands on the line, or one tick later, comes too
// late for this passage: the two end alike, and the train stays on rails.
TEST_F(SwitchTiming, FlipWhileTheTrainEntersComesTooLateForThisPassage) {
  const TimingCase cases[] = {
      {"U", SideU, 0, 4, 'L', "dl", 360, 175},
      {"R", SideR, 6, 3, 'L', "lu", 455, 269},
      {"D", SideD, 12, 5, 'L', "ur", 360, 365},
      {"L", SideL, 18, 4, 'R', "ru", 265, 269},
  };
  for (const TimingCase& c : cases) {
    for (bool startStraight : {true, false}) {
      const char startState = startStraight ? c.straightState : (c.straightState == 'L' ? 'R' : 'L');
      Outcome outcome[3];
      for (int flipAfter : {4, 5, 6}) {  // ticks; the centre reaches the line in tick 5
        const std::string when = std::string(c.name) + (startStraight ? " straight" : " curve") +
                                 ", flip after tick " + std::to_string(flipAfter);
        SCOPED_TRACE(when);
        Reset();
        const int straight = c.heading % 12 == 0 ? 1 : 2;
        Lay(1, 1, {straight, c.curve});
        Lay(1, 0, {1});
        Lay(1, 2, {1});
        Lay(0, 1, {2});
        Lay(2, 1, {2});
        SetSwitch(1, 1, c.side, startState);
        Train& t = Place(1, c.startCx, c.startCy, c.heading);
        Tick(flipAfter);
        FlipSwitch(g, {1, 1}, c.side);
        ASSERT_NE(s.Grid.Switches[1][1][c.side], startState);
        RunOnRails(5 - flipAfter + 1, when);
        if (HasFatalFailure()) return;
        // The branch taken on the line: the new setting's only if the flip came first.
        const bool takesStraight = (flipAfter == 4) != startStraight;
        EXPECT_EQ(t.Turn.View(), takesStraight ? "" : c.curveTurn);
        RunOnRails(400, when);
        if (HasFatalFailure()) return;
        outcome[flipAfter - 4] = {t.X, t.Y, t.Heading, t.Backwards, t.InUse, std::string(t.Turn.View()),
                                  fake.sound.played};
      }
      EXPECT_EQ(outcome[1], outcome[2]) << c.name << (startStraight ? " straight" : " curve")
                                        << ": a flip in the tick on the line acts as one a tick later";
    }
  }
}

// The smallest boards on which the flip on the grid line once sent a train
// off the rails: through a junction with no rail, to a town it could not
// reach, or into an endless turning back at the edge of the grid.
struct Laid {
  int column, row, piece;
};
struct BoardCase {
  const char* name;
  std::vector<Laid> pieces;
  Cell switchAt;
  int switchSide;
  char switchState;
  int fromTown, toTown;
  int lineCx, lineCy;  // the grid line point where the flip comes
};

TEST_F(SwitchTiming, FlipOnTheGridLineNeverSendsATrainOffTheRails) {
  const BoardCase cases[] = {
      {"side L of (0,0)", {{0, 0, 2}, {0, 0, 4}}, {0, 0}, SideL, 'R', 1, 4, 90, 89},
      {"side L of (1,0)", {{0, 1, 4}, {0, 0, 5}, {1, 0, 2}, {1, 0, 4}}, {1, 0}, SideL, 'R', 2, 1, 270, 89},
      {"side U of (0,1)", {{0, 0, 6}, {0, 1, 1}, {0, 1, 4}}, {0, 1}, SideU, 'L', 1, 2, 180, 180},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    for (const Laid& l : c.pieces) Lay(l.column, l.row, {l.piece});
    SetSwitch(c.switchAt.column, c.switchAt.row, c.switchSide, c.switchState);
    Open({c.fromTown, c.toTown});
    // A new train at a left-hand town, as CreateTrain leaves it.
    Train& t = Place(1, 15, 180 * (c.fromTown - 1) + 89, 18, c.toTown, 0);
    t.RepairWait = -1;
    int ticks = 0;
    while (!(t.X + 15 == c.lineCx && t.Y + 15 == c.lineCy && t.Turn.Empty()) && ticks < 2000) {
      Tick();
      ++ticks;
    }
    ASSERT_LT(ticks, 2000) << "the train never reached the grid line";
    FlipSwitch(g, c.switchAt, c.switchSide);
    ASSERT_EQ(Played("switch"), 1);
    const int16_t money = s.Money;
    RunOnRails(4000, c.name);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Played("dinky"), 0) << "no rail leads to its town";
    EXPECT_LE(s.Money, money);
    EXPECT_TRUE(t.InUse);
  }
}

}  // namespace
