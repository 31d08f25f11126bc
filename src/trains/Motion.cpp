// One motion tick of a train: its way through the junction grid, the
// switches it meets, the town gates and the dead ends.
//
// Curve positions are recomputed from the angle on every tick, and every
// position test elsewhere compares whole pixels, so the arithmetic here is
// pinned down: double precision, nearest with ties to even (the default
// rounding mode), angles kept to two decimals in single precision.
#include "trains/Motion.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "towns/Towns.h"
#include "trains/Curves.h"
#include "trains/Trains.h"

namespace {

Train& TrainAt(Game& g, int slot) { return g.state.Trains[slot]; }

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// The curve piece a travel code runs on, 0 for straight track.
int CurvePiece(std::string_view turn) {
  const Curve* c = CurveByTurn(turn);
  return c ? c->piece : 0;
}

// A train that has to go back the way it came: a runaway train cannot, so
// it blows up where it stands, leaving a crash site, and is gone (false);
// any other plays the reverse sound and from now on runs backwards (true).
// The caller turns its heading round.
bool ReverseOrBlowUp(Game& g, int slot) {
  Train& t = TrainAt(g, slot);
  if (t.Destination == kRunawayTrain) {
    g.Play("blowup");
    AddMoney(g, -40, {MoneyLoss::RunawayBlowUp, TrainPlace(g.state, slot)});
    CreateCrashSite(g, slot);
    RemoveTrain(g, slot);
    return false;
  }
  g.Play("reverse");
  t.Backwards = !t.Backwards;
  return true;
}

// Whether a train on `turn` (empty on straight track) runs out through
// `side` on a piece that the switch state `sw` does not select there: a
// curve leaving through the side on its left branch against "R", or on its
// right branch against "L"; straight track against the laid branch the
// switch turns to. Curves coming in through the side are never judged.
bool ConflictsWithSwitch(std::string_view turn, int side, char sw, const PieceFlags& rails) {
  const auto& branch = BranchesAt(side);  // left, straight, right
  if (turn.empty()) return (rails[branch[2]] && sw == kSwitchRight) || (rails[branch[0]] && sw == kSwitchLeft);
  const Curve* c = CurveByTurn(turn);
  if (c == nullptr || c->exitSide != side) return false;
  return (c->piece == branch[0] && sw == kSwitchRight) || (c->piece == branch[2] && sw == kSwitchLeft);
}

// Whether a train stands on the grid line of `side` (local point lx, ly of
// its junction) heading into the junction through it. Only the zones of U
// and L reach onto their own grid line.
bool EnteringOnGridLine(const Train& t, int side, int lx, int ly) {
  if (side == SideU) return ly == 0 && t.Heading == kHeadingDown;
  if (side == SideL) return lx == 0 && t.Heading == kHeadingRight;
  return false;
}

// Where a train on straight track decides which way to go: the point 30
// pixels ahead of its centre, and the junction side it comes in through.
struct Approach {
  BoardPoint ahead;
  int side;
};
// None for a heading between the four main ones: decisions are taken on
// straight track only.
std::optional<Approach> ApproachOf(const Train& t) {
  const BoardPoint centre = TrainCentre(t);
  switch (t.Heading) {
    case kHeadingDown: return Approach{{centre.x, centre.y + 30}, SideU};
    case kHeadingLeft: return Approach{{centre.x - 30, centre.y}, SideR};
    case kHeadingUp: return Approach{{centre.x, centre.y - 30}, SideD};
    case kHeadingRight: return Approach{{centre.x + 30, centre.y}, SideL};
    default: return std::nullopt;
  }
}

// A train whose way ahead leaves the grid: it goes into the town whose gate
// it stands at, or turns back. A train in a town goes on.
void ReachGridEdge(Game& g, int slot) {
  Train& t = TrainAt(g, slot);
  if (t.InTown) return;
  for (int town = 1; town <= kTownSlots; ++town) {
    if (AtTownGate(g.state, slot, town)) {
      t.InTown = true;
      return;
    }
  }
  TurnBack(g, slot);
}

// Sets a train at the start of `curve` (none: it stays as it is) in the
// junction `cell`.
void StartCurve(Train& t, const Curve* curve, Cell cell) {
  if (curve == nullptr) return;
  t.TurnSide = curve->turnSide == 'L' ? "L" : "R";
  t.Turn = curve->turn;
  t.StartAngle = static_cast<float>(curve->startAngle);
  t.EndAngle = static_cast<float>(curve->endAngle);
  t.Angle = t.StartAngle;
  const BoardPoint origin = JunctionOrigin(cell);
  t.ArcX = static_cast<int16_t>(origin.x + curve->arcX);
  t.ArcY = static_cast<int16_t>(origin.y + curve->arcY);
}

}  // namespace

void MoveTrain(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  ++t.Age;
  CheckCrashSites(g, slot);
  if (!t.InUse) return;
  CheckBreakdown(g, slot);
  if (!t.InUse) return;
  if (t.RepairWait >= 0) return;  // a repair train stands while it repairs
  CheckSwitchZone(g, slot);
  if (!t.InUse) return;
  if (t.Turn.Empty())
    StepStraight(g, slot);
  else
    StepCurve(g, slot);
  CheckGridLine(g, slot);
  if (!t.InUse) return;
  UpdatePieceKey(s, slot);
}

void StepStraight(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  switch (TrainAt(g, slot).Heading) {
    case kHeadingDown: ShiftTrain(g, slot, 0, 1); break;
    case kHeadingLeft: ShiftTrain(g, slot, -1, 0); break;
    case kHeadingUp: ShiftTrain(g, slot, 0, -1); break;
    case kHeadingRight: ShiftTrain(g, slot, 1, 0); break;
    default: break;  // straight track only knows the four main headings
  }
}

void StepCurve(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  Train& t = TrainAt(g, slot);
  double angle = t.Angle;
  int dx = Nearest((std::cos(angle) + 1.0) * 90.0 + t.ArcX - t.X);
  int dy = Nearest((std::sin(angle) + 1.0) * 90.0 + t.ArcY - t.Y);
  ShiftTrain(g, slot, dx, dy);

  int heading;
  if (t.TurnSide == "L") {  // the angle falls
    t.Angle = static_cast<float>(std::nearbyint((static_cast<double>(t.Angle) - 0.01) * 100.0) / 100.0);
    if (t.Angle == 0.0f) t.Angle = 6.28f;
    if (t.Angle == t.EndAngle) {
      t.Turn.Clear();
      return;
    }
    heading = Nearest(t.Angle / 0.26179) + 12;
    if (heading > 23) heading -= 24;
  } else {  // the angle grows
    t.Angle = static_cast<float>(std::nearbyint((static_cast<double>(t.Angle) + 0.01) * 100.0) / 100.0);
    if (t.Angle == 6.29f) t.Angle = 0.01f;
    if (t.Angle == t.EndAngle) {
      t.Turn.Clear();
      return;
    }
    heading = Nearest(t.Angle / 0.26179);
    if (heading > 23) heading = 0;
  }
  SetTrainHeading(g, slot, heading);
}

void CheckGridLine(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  const Train& t = TrainAt(g, slot);
  if (!t.Turn.Empty()) return;
  const auto& lines = g.state.Grid.GridLines;
  const BoardPoint centre = TrainCentre(t);
  for (const auto& line : lines) {
    if (centre.x == line[0] || centre.y == line[1]) {
      EnterJunction(g, slot);
      return;
    }
  }
}

void EnterJunction(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  const std::optional<Approach> approach = ApproachOf(t);
  if (!approach) return;
  const Cell cell = CellFromPoint(approach->ahead.x, approach->ahead.y);
  if (cell.column == -1) {
    ReachGridEdge(g, slot);
    return;
  }
  const char sw = s.Grid.Switches[cell.column][cell.row][approach->side];
  switch (BranchTaken(s.Grid.Rails[cell.column][cell.row], approach->side, sw)) {
    case Branch::kNone: TurnBack(g, slot); break;
    case Branch::kStraight: t.TurnSide.Clear(); break;
    case Branch::kLeft: StartCurve(t, CurveEntering(t.Heading, 'L'), cell); break;
    case Branch::kRight: StartCurve(t, CurveEntering(t.Heading, 'R'), cell); break;
  }
}

void CheckSwitchZone(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  const BoardPoint centre = TrainCentre(t);
  Cell cell = CellFromPoint(centre.x, centre.y);
  int side = cell.column == -1 ? -1 : SideAtPoint(cell.column, cell.row, centre.x, centre.y);
  if (side == -1 || s.Grid.Switches[cell.column][cell.row][side] == kNoSwitch) {
    t.ZoneKey.Clear();
    return;
  }
  const char key[3] = {static_cast<char>('0' + cell.column), static_cast<char>('0' + cell.row),
                       static_cast<char>('0' + side)};
  // One judgement per visit to a zone, even if the switch is flipped meanwhile.
  if (t.ZoneKey == std::string_view(key, 3)) return;
  t.ZoneKey.Assign(std::string_view(key, 3));

  // A train standing on the grid line through which it is entering took,
  // on this very pixel, the branch the switch selected (EnterJunction). A
  // flip since then comes too late for this visit, as it would one tick
  // later: reversing here would leave the train on no grid line to cross and
  // send it off the rails.
  const BoardPoint origin = JunctionOrigin(cell);
  if (EnteringOnGridLine(t, side, centre.x - origin.x, centre.y - origin.y)) return;

  char sw = s.Grid.Switches[cell.column][cell.row][side];
  if (!ConflictsWithSwitch(t.Turn.View(), side, sw, s.Grid.Rails[cell.column][cell.row])) return;

  // Back along the piece it came on; with Backwards flipped the picture
  // already shows the new heading, so none is loaded.
  if (!ReverseOrBlowUp(g, slot)) return;
  t.Heading = static_cast<int16_t>((t.Heading + 12) % 24);
  t.TurnSide = t.TurnSide == "L" ? "R" : "L";
  std::swap(t.StartAngle, t.EndAngle);
  const Curve* curve = CurveByTurn(t.Turn.View());
  t.Turn = curve ? curve->partner : std::string_view();
}

void TurnBack(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  if (!ReverseOrBlowUp(g, slot)) return;
  const Train& t = TrainAt(g, slot);
  int heading = t.Heading;
  switch (t.Heading) {
    case kHeadingDown: heading = kHeadingUp; break;
    case kHeadingLeft: heading = kHeadingRight; break;
    case kHeadingUp: heading = kHeadingDown; break;
    case kHeadingRight: heading = kHeadingLeft; break;
    default: break;
  }
  SetTrainHeading(g, slot, heading);
  EnterJunction(g, slot);
}

bool AtTownGate(const GameState& s, int slot, int townSlot) {
  if (!TrainLive(s, slot) || townSlot < 1 || townSlot > kTownSlots) return false;
  const Train& t = s.Trains[slot];
  if (t.Age < 70 || !s.Towns[townSlot].Open) return false;
  const BoardPoint origin = TownSlotOrigin(townSlot);
  if (std::abs(t.Y - (origin.y + kTownTrackTop)) >= 4) return false;
  if (townSlot <= 3) return std::abs(t.X - (origin.x + 75)) < 4;
  return std::abs(TrainCentre(t).x - origin.x) < 4;
}

int StraightAtPoint(int column, int row, int cx, int cy) {
  const BoardPoint origin = JunctionOrigin(column, row);
  int piece = 0;
  if (cx - origin.x == kVerticalStraightX) piece = 1;
  if (cy - origin.y == kHorizontalStraightY) piece = 2;
  return piece;
}

void UpdatePieceKey(GameState& s, int slot) {
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  const BoardPoint centre = TrainCentre(t);
  Cell cell = CellFromPoint(centre.x, centre.y);
  t.PieceKey.Clear();
  if (cell.column == -1) return;
  int piece =
      t.Turn.Empty() ? StraightAtPoint(cell.column, cell.row, centre.x, centre.y) : CurvePiece(t.Turn.View());
  t.PieceKey.Push(static_cast<char>('0' + cell.column));
  t.PieceKey.Push('-');
  t.PieceKey.Push(static_cast<char>('0' + cell.row));
  t.PieceKey.Push('-');
  if (piece != 0) t.PieceKey.Push(static_cast<char>('0' + piece));
}
