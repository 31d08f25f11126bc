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

#include "game/Money.h"
#include "towns/Towns.h"
#include "trains/Trains.h"

namespace {

Train& TrainAt(Game& g, int slot) { return g.state.Trains[slot]; }

int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// The four angles of the curve table.
constexpr double kA90 = 6.28 / 4;
constexpr double kA180 = kA90 + kA90;
constexpr double kA270 = kA90 + kA180;
constexpr double kA360 = 6.28;

struct CurveEntry {
  const char* turn;
  double startAngle;
  double endAngle;
  int arcX;  // ArcX = 180 * column + arcX
  int arcY;  // ArcY = 180 * row + arcY
};

constexpr CurveEntry kCurves[] = {
    {"dl", kA360, kA90, -15, -106},  {"ru", kA90, kA360, -15, -106},
    {"lu", kA90, kA180, 165, -106},  {"dr", kA180, kA90, 165, -106},
    {"ur", kA180, kA270, 165, 74},   {"ld", kA270, kA180, 165, 74},
    {"rd", kA270, kA360, -15, 74},   {"ul", kA360, kA270, -15, 74},
};

// The code of the same curve run the other way.
std::string_view PartnerTurn(std::string_view turn) {
  if (turn == "dl") return "ru";
  if (turn == "ru") return "dl";
  if (turn == "lu") return "dr";
  if (turn == "dr") return "lu";
  if (turn == "ur") return "ld";
  if (turn == "ld") return "ur";
  if (turn == "rd") return "ul";
  if (turn == "ul") return "rd";
  return "";
}

// The curve piece a travel code runs on, 0 for straight track.
int CurvePiece(std::string_view turn) {
  if (turn == "lu" || turn == "dr") return 3;
  if (turn == "dl" || turn == "ru") return 4;
  if (turn == "ur" || turn == "ld") return 5;
  if (turn == "rd" || turn == "ul") return 6;
  return 0;
}

// A runaway train that cannot go on: it leaves a crash site and is gone.
void BlowUp(Game& g, int slot) {
  g.Play("blowup");
  AddMoney(g, -40);
  CreateCrashSite(g, slot);
  RemoveTrain(g, slot);
}

// Whether a train on `turn` (empty on straight track) runs on a piece of
// `side` that the switch state `sw` does not select.
bool ConflictsWithSwitch(std::string_view turn, int side, char sw, const PieceFlags& rails) {
  bool straight = turn.empty();
  switch (side) {
    case SideU:
      return (turn == "ru" && sw == 'L') || (turn == "lu" && sw == 'R') ||
             (straight && ((rails[4] && sw == 'R') || (rails[3] && sw == 'L')));
    case SideR:
      return (turn == "dr" && sw == 'L') || (turn == "ur" && sw == 'R') ||
             (straight && ((rails[3] && sw == 'R') || (rails[5] && sw == 'L')));
    case SideD:
      return (turn == "rd" && sw == 'R') || (turn == "ld" && sw == 'L') ||
             (straight && ((rails[5] && sw == 'R') || (rails[6] && sw == 'L')));
    case SideL:
      return (turn == "dl" && sw == 'R') || (turn == "ul" && sw == 'L') ||
             (straight && ((rails[4] && sw == 'L') || (rails[6] && sw == 'R')));
  }
  return false;
}

// Whether a train stands on the grid line of `side` (local point lx, ly of
// its junction) heading into the junction through it. Only the zones of U
// and L reach onto their own grid line.
bool EnteringOnGridLine(const Train& t, int side, int lx, int ly) {
  if (side == SideU) return ly == 0 && t.Heading == 0;
  if (side == SideL) return lx == 0 && t.Heading == 18;
  return false;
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
    case 0: PaintTrain(g, slot, 0, 1); break;
    case 6: PaintTrain(g, slot, -1, 0); break;
    case 12: PaintTrain(g, slot, 0, -1); break;
    case 18: PaintTrain(g, slot, 1, 0); break;
    default: break;  // straight track only knows the four main headings
  }
}

void StepCurve(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  Train& t = TrainAt(g, slot);
  double angle = t.Angle;
  int dx = Nearest((std::cos(angle) + 1.0) * 90.0 + t.ArcX - t.X);
  int dy = Nearest((std::sin(angle) + 1.0) * 90.0 + t.ArcY - t.Y);
  PaintTrain(g, slot, dx, dy);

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
  int cx = t.X + 15, cy = t.Y + 15;
  for (const auto& line : lines) {
    if (cx == line[0] || cy == line[1]) {
      EnterJunction(g, slot);
      return;
    }
  }
}

void EnterJunction(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  int aheadX = t.X + 15, aheadY = t.Y + 15;
  int side;
  switch (t.Heading) {
    case 0: aheadY += 30; side = SideU; break;
    case 6: aheadX -= 30; side = SideR; break;
    case 12: aheadY -= 30; side = SideD; break;
    case 18: aheadX += 30; side = SideL; break;
    default: return;  // decisions are taken on straight track only
  }

  Cell cell = CellFromPoint(aheadX, aheadY);
  if (cell.column == -1) {
    if (t.InTown) return;
    for (int town = 1; town <= kTownSlots; ++town) {
      if (AtTownGate(s, slot, town)) {
        t.InTown = true;
        return;
      }
    }
    TurnBack(g, slot);
    return;
  }

  const PieceFlags& rails = s.Grid.Rails[cell.column][cell.row];
  char sw = s.Grid.Switches[cell.column][cell.row][side];
  const auto& branch = BranchesAt(side);  // left, straight, right
  char turnSide;
  if (sw == 'L') {
    if (rails[branch[0]]) turnSide = 'L';
    else if (rails[branch[1]]) turnSide = 0;
    else if (rails[branch[2]]) turnSide = 'R';
    else turnSide = '?';
  } else {
    if (rails[branch[2]]) turnSide = 'R';
    else if (rails[branch[1]]) turnSide = 0;
    else if (rails[branch[0]]) turnSide = 'L';
    else turnSide = '?';
  }
  if (turnSide == '?') {
    TurnBack(g, slot);
    return;
  }
  if (turnSide == 0) {
    t.TurnSide.Clear();
    return;
  }
  t.TurnSide = turnSide == 'L' ? "L" : "R";

  static constexpr const char* kTurnByHeading[4][2] = {
      {"dl", "dr"}, {"lu", "ld"}, {"ur", "ul"}, {"rd", "ru"}};  // [heading / 6][R, L]
  std::string_view turn = kTurnByHeading[t.Heading / 6][turnSide == 'L' ? 1 : 0];
  for (const CurveEntry& curve : kCurves) {
    if (turn != curve.turn) continue;
    t.Turn = turn;
    t.StartAngle = static_cast<float>(curve.startAngle);
    t.EndAngle = static_cast<float>(curve.endAngle);
    t.Angle = t.StartAngle;
    t.ArcX = static_cast<int16_t>(180 * cell.column + curve.arcX);
    t.ArcY = static_cast<int16_t>(180 * cell.row + curve.arcY);
    return;
  }
}

void CheckSwitchZone(Game& g, int slot) {
  GameState& s = g.state;
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  int cx = t.X + 15, cy = t.Y + 15;
  Cell cell = CellFromPoint(cx, cy);
  int side = cell.column == -1 ? -1 : SideAtPoint(cell.column, cell.row, cx, cy);
  if (side == -1 || s.Grid.Switches[cell.column][cell.row][side] == 'N') {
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
  if (EnteringOnGridLine(t, side, cx - (90 + 180 * cell.column), cy - 180 * cell.row)) return;

  char sw = s.Grid.Switches[cell.column][cell.row][side];
  if (!ConflictsWithSwitch(t.Turn.View(), side, sw, s.Grid.Rails[cell.column][cell.row])) return;

  if (t.Destination == 0) {
    BlowUp(g, slot);
    return;
  }
  // Back along the piece it came on; with Backwards flipped the picture
  // already shows the new heading, so none is loaded.
  g.Play("reverse");
  t.Backwards = !t.Backwards;
  t.Heading = static_cast<int16_t>((t.Heading + 12) % 24);
  t.TurnSide = t.TurnSide == "L" ? "R" : "L";
  std::swap(t.StartAngle, t.EndAngle);
  t.Turn = PartnerTurn(t.Turn.View());
}

void TurnBack(Game& g, int slot) {
  if (!TrainLive(g.state, slot)) return;
  Train& t = TrainAt(g, slot);
  if (t.Destination == 0) {
    BlowUp(g, slot);
    return;
  }
  g.Play("reverse");
  t.Backwards = !t.Backwards;
  int heading = t.Heading;
  switch (t.Heading) {
    case 0: heading = 12; break;
    case 6: heading = 18; break;
    case 12: heading = 0; break;
    case 18: heading = 6; break;
    default: break;
  }
  SetTrainHeading(g, slot, heading);
  EnterJunction(g, slot);
}

bool AtTownGate(const GameState& s, int slot, int townSlot) {
  if (!TrainLive(s, slot) || townSlot < 1 || townSlot > kTownSlots) return false;
  const Train& t = s.Trains[slot];
  if (t.Age < 70 || !s.Towns[townSlot].Open) return false;
  Point16 origin = TownSlotOrigin(townSlot);
  if (std::abs(t.Y - (origin.y + 74)) >= 4) return false;
  if (townSlot <= 3) return std::abs(t.X - (origin.x + 75)) < 4;
  return std::abs(t.X + 15 - origin.x) < 4;
}

int StraightAtPoint(int column, int row, int cx, int cy) {
  int piece = 0;
  if (cx - (90 + 180 * column) == 90) piece = 1;
  if (cy - 180 * row == 89) piece = 2;
  return piece;
}

void UpdatePieceKey(GameState& s, int slot) {
  if (!TrainLive(s, slot)) return;
  Train& t = s.Trains[slot];
  int cx = t.X + 15, cy = t.Y + 15;
  Cell cell = CellFromPoint(cx, cy);
  t.PieceKey.Clear();
  if (cell.column == -1) return;
  int piece = t.Turn.Empty() ? StraightAtPoint(cell.column, cell.row, cx, cy) : CurvePiece(t.Turn.View());
  t.PieceKey.Push(static_cast<char>('0' + cell.column));
  t.PieceKey.Push('-');
  t.PieceKey.Push(static_cast<char>('0' + cell.row));
  t.PieceKey.Push('-');
  if (piece != 0) t.PieceKey.Push(static_cast<char>('0' + piece));
}
