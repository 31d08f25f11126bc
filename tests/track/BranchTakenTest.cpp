// The branch a train takes into a junction: chosen from the junction's rails
// and the switch state at the side it comes in through, nothing else.
#include <gtest/gtest.h>

#include <initializer_list>

#include "track/Junctions.h"

namespace {

PieceFlags Pieces(std::initializer_list<int> laid) {
  PieceFlags f{};
  for (int p : laid) f[p] = true;
  return f;
}

const char* Name(Branch b) {
  switch (b) {
    case Branch::kNone: return "none";
    case Branch::kLeft: return "left";
    case Branch::kStraight: return "straight";
    case Branch::kRight: return "right";
  }
  return "?";
}

// Left, straight and right seen from a train coming in: through U (heading
// down) 3, 1, 4; through R 5, 2, 3; through D 6, 1, 5; through L 4, 2, 6.
TEST(BranchTaken, TheSwitchsBranchFirstThenStraightOnThenTheOtherCurve) {
  struct Case {
    int side;
    std::initializer_list<int> pieces;
    char sw;
    Branch taken;
  };
  const Case cases[] = {
      // No rail in from the side: a dead end, whatever lies elsewhere.
      {SideU, {}, kNoSwitch, Branch::kNone},
      {SideU, {2}, kNoSwitch, Branch::kNone},
      {SideU, {5, 6}, kNoSwitch, Branch::kNone},
      {SideL, {1, 3, 5}, kNoSwitch, Branch::kNone},
      // One rail in: taken, whether the side has a switch or not.
      {SideU, {1}, kNoSwitch, Branch::kStraight},
      {SideU, {3}, kNoSwitch, Branch::kLeft},
      {SideU, {4}, kNoSwitch, Branch::kRight},
      {SideR, {5}, kNoSwitch, Branch::kLeft},
      {SideD, {5}, kNoSwitch, Branch::kRight},
      {SideL, {2, 1}, kNoSwitch, Branch::kStraight},
      // A straight and a curve: "L" and "R" choose between them.
      {SideU, {1, 3}, kSwitchLeft, Branch::kLeft},
      {SideU, {1, 3}, kSwitchRight, Branch::kStraight},
      {SideU, {1, 4}, kSwitchLeft, Branch::kStraight},
      {SideU, {1, 4}, kSwitchRight, Branch::kRight},
      {SideR, {2, 5}, kSwitchLeft, Branch::kLeft},
      {SideR, {2, 3}, kSwitchLeft, Branch::kStraight},
      {SideR, {2, 3}, kSwitchRight, Branch::kRight},
      {SideD, {1, 6}, kSwitchLeft, Branch::kLeft},
      {SideD, {1, 6}, kSwitchRight, Branch::kStraight},
      {SideD, {1, 5}, kSwitchRight, Branch::kRight},
      {SideL, {2, 4}, kSwitchLeft, Branch::kLeft},
      {SideL, {2, 6}, kSwitchRight, Branch::kRight},
      // Two curves.
      {SideU, {3, 4}, kSwitchLeft, Branch::kLeft},
      {SideU, {3, 4}, kSwitchRight, Branch::kRight},
      {SideL, {4, 6}, kSwitchLeft, Branch::kLeft},
      {SideL, {4, 6}, kSwitchRight, Branch::kRight},
      // A full switch block: only the pieces at the entry side count.
      {SideU, {1, 2, 3, 6}, kSwitchLeft, Branch::kLeft},
      {SideU, {1, 2, 3, 6}, kSwitchRight, Branch::kStraight},
      {SideR, {1, 2, 4, 5}, kSwitchRight, Branch::kStraight},
      {SideD, {3, 4, 5, 6}, kSwitchLeft, Branch::kLeft},
      {SideD, {3, 4, 5, 6}, kSwitchRight, Branch::kRight},
      // Two rails in at a side without a switch go the way "R" does.
      {SideU, {1, 4}, kNoSwitch, Branch::kRight},
      {SideU, {1, 3}, kNoSwitch, Branch::kStraight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << SideLetter(c.side) << ", switch " << c.sw);
    EXPECT_STREQ(Name(BranchTaken(Pieces(c.pieces), c.side, c.sw)), Name(c.taken));
  }
}

// Wherever two rails meet at a side, a train coming in through it runs onto
// the left one of the two when the switch is set "L" and onto the right one
// when it is set "R": the branch the switch's picture shows joined.
TEST(BranchTaken, EverySwitchSendsTheTrainOntoTheBranchItSelects) {
  int switches = 0;
  for (int code = 0; code < 64; ++code) {
    const PieceFlags rails = PiecesOfTrackCode(code);
    if (ThreeAtOneSide(rails)) continue;
    for (int side = SideU; side <= SideL; ++side) {
      const auto& branch = BranchesAt(side);  // left, straight, right
      int laid[3], n = 0;  // positions 0..2 of the laid branches
      for (int i = 0; i < 3; ++i)
        if (rails[branch[i]]) laid[n++] = i;
      if (n != 2) continue;
      ++switches;
      const Branch kBranchAt[3] = {Branch::kLeft, Branch::kStraight, Branch::kRight};
      SCOPED_TRACE(testing::Message() << "code " << code << ", side " << SideLetter(side));
      EXPECT_STREQ(Name(BranchTaken(rails, side, kSwitchLeft)), Name(kBranchAt[laid[0]]));
      EXPECT_STREQ(Name(BranchTaken(rails, side, kSwitchRight)), Name(kBranchAt[laid[1]]));
    }
  }
  EXPECT_GT(switches, 0);
}

}  // namespace
