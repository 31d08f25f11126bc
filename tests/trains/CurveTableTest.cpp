#include <gtest/gtest.h>

#include <utility>

#include "track/Junctions.h"
#include "trains/Curves.h"

namespace {

// The curve table agrees with itself and with the pieces: a code's letters
// are its headings in and out, its piece joins the sides it enters and
// leaves by, and its partner is the same piece run the other way.
TEST(CurveTable, CodesPiecesSidesAndPartnersAgree) {
  auto heading = [](char letter) { return letter == 'd' ? 0 : letter == 'l' ? 6 : letter == 'u' ? 12 : 18; };
  auto sideLeftBy = [](char letter) { return letter == 'd' ? SideD : letter == 'l' ? SideL : letter == 'u' ? SideU : SideR; };
  const int sideEnteredBy[4] = {SideU, SideR, SideD, SideL};  // by heading / 6
  auto joins = [](int piece, int side) {
    for (int p : BranchesAt(side))
      if (p == piece) return true;
    return false;
  };
  for (const Curve& c : kCurves) {
    SCOPED_TRACE(c.turn);
    EXPECT_EQ(CurveByTurn(c.turn), &c);
    EXPECT_EQ(c.entryHeading, heading(c.turn[0]));
    EXPECT_EQ(c.exitSide, sideLeftBy(c.turn[1]));
    EXPECT_TRUE(joins(c.piece, sideEnteredBy[c.entryHeading / 6]));
    EXPECT_TRUE(joins(c.piece, c.exitSide));
    EXPECT_EQ(CurveEntering(c.entryHeading, c.turnSide), &c);
    const Curve* partner = CurveByTurn(c.partner);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->partner, c.turn);
    EXPECT_EQ(partner->piece, c.piece);
    EXPECT_NE(partner->turnSide, c.turnSide);
    EXPECT_EQ(partner->startAngle, c.endAngle);
    EXPECT_EQ((std::pair{partner->arcX, partner->arcY}), (std::pair{c.arcX, c.arcY}));
  }
  EXPECT_EQ(CurveByTurn(""), nullptr);
  EXPECT_EQ(CurveByTurn("dd"), nullptr);
}

}  // namespace
