// A whole game by keyboard alone after the start (no pointer event): the
// name and Enter, pieces laid with digits, arrows and Enter, a switch
// flipped with Shift+arrow, a departure put off with D and another sent
// from a chosen town with Ctrl+digit, a train delivered, P and Space, and
// Ctrl+Q. The test reads the board as a player does: which towns are open,
// and where the first train is bound by its colour, then lays its way.
#include <QColor>
#include <array>

#include "GameOnDesktop.h"
#include "art/Art.h"

namespace e2e {
namespace {

constexpr QRect kMoney(144, 568, 49, 15);
constexpr QRect kScore(100, 568, 41, 15);

// Town slots 1..6: 1..3 down the left edge, 4..6 down the right.
int SlotRow(int slot) { return (slot - 1) % 3; }
bool LeftSlot(int slot) { return slot <= 3; }

// The way a train runs, in the board's left-to-right sense; a town on the
// right edge is the mirror image: columns and curves swap sides.
struct Piece {
  int column, row, piece;
};

class KeyboardOnly : public GameOnDesktop {
 protected:
  // The town's picture shows in its slot where a town is open.
  bool TownOpen(int slot) {
    const int x = LeftSlot(slot) ? 0 : 630;
    const QImage picture = MainShot(QRect(x + 5, SlotRow(slot) * 180 + 95, 80, 40));
    return !AllOneColour(picture, kBoardColour);
  }
  // The countdown stands over the departing town, in the labels' colour.
  bool CountdownShows() {
    for (int slot = 1; slot <= 6; ++slot) {
      const QImage label = MainShot(QRect(LeftSlot(slot) ? 0 : 630, SlotRow(slot) * 180 + 40, 90, 17));
      for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
          if ((label.pixel(x, y) | 0xff000000) == PixelOf(colours::kLabelBack)) return true;
    }
    return false;
  }
  // The band of a town's own track, where its trains stand and run.
  static QRect TownTrack(int slot) {
    return {LeftSlot(slot) ? 0 : 630, SlotRow(slot) * 180 + 74, 90, 31};
  }

  void Key(const std::string& keysym, bool control = false, bool shift = false) {
    PressKey(keysym, control, shift);
  }
  // Moves the cursor to a junction (the first arrow shows it on the middle).
  void CursorTo(int column, int row) {
    if (!cursorShown_) {
      Key("Up");
      cursorShown_ = true;
    }
    for (; at_[0] < column; ++at_[0]) Key("Right");
    for (; at_[0] > column; --at_[0]) Key("Left");
    for (; at_[1] < row; ++at_[1]) Key("Down");
    for (; at_[1] > row; --at_[1]) Key("Up");
  }
  void Lay(Piece p) {
    CursorTo(p.column, p.row);
    Key(std::to_string(p.piece));
    Key("Return");
  }
  // The way from a town on the left, in `row`, to town `slot`; for a town
  // on the right the caller mirrors it.
  static std::vector<Piece> WayFromTheLeft(int row, int slot) {
    const int to = SlotRow(slot);
    std::vector<Piece> way = {{0, row, 2}};
    if (!LeftSlot(slot) && to == row) return {{0, row, 2}, {1, row, 2}, {2, row, 2}};
    const bool down = to > row;
    way.push_back({1, row, down ? 6 : 4});
    for (int r = std::min(row, to) + 1; r < std::max(row, to); ++r) way.push_back({1, r, 1});
    if (LeftSlot(slot)) {
      way.push_back({1, to, down ? 4 : 6});
      way.push_back({0, to, 2});
    } else {
      way.push_back({1, to, down ? 3 : 5});
      way.push_back({2, to, 2});
    }
    return way;
  }
  static Piece Mirrored(Piece p) {
    static constexpr int kMirror[] = {0, 1, 2, 4, 3, 6, 5};
    return {2 - p.column, p.row, kMirror[p.piece]};
  }
  // The destination (0..6) whose colour the train standing in `band`
  // wears, judged against the band before it came; -1 while none shows. A
  // locomotive shows only a few pixels of its body colour.
  int BoundFor(const QImage& before, QRect band) {
    const QImage now = MainShot(band);
    std::array<int, 7> counts{};
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x) {
        const QRgb p = now.pixel(x, y) | 0xff000000;
        if (p == (before.pixel(x, y) | 0xff000000)) continue;
        for (int d = 0; d <= 6; ++d) counts[d] += p == (DestinationColour(d).rgb() | 0xff000000);
      }
    const auto best = std::max_element(counts.begin(), counts.end());
    return *best >= 8 ? static_cast<int>(best - counts.begin()) : -1;
  }

  int at_[2] = {1, 1};
  bool cursorShown_ = false;
};

TEST_F(KeyboardOnly, AWholeGameWithoutThePointer) {
  // The name, then Enter: Play.
  const auto front = SettledWindow(kFrontSize);
  ASSERT_TRUE(front);
  Type("Kit");
  const QImage money = MainShot(kMoney);
  Key("Return");
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); })) << "Enter did not start the game";
  // D as soon as the countdown shows (from 10 down): the first train waits
  // while its way is begun.
  // A key while it hides (the moment it hides) does nothing and costs
  // nothing, so D is pressed again then.
  EXPECT_TRUE(WaitFor([&] {
    if (!CountdownShows()) return false;
    Key("d");
    Pause(300);
    return MainShot(kMoney) != money;
  })) << "D never held a train back";
  ASSERT_NO_FATAL_FAILURE(WaitForBoard(front->area));

  std::vector<int> open;
  for (int slot = 1; slot <= 6; ++slot)
    if (TownOpen(slot)) open.push_back(slot);
  ASSERT_EQ(open.size(), 3u) << "a game starts with three towns";
  const int origin = open.front();
  const bool mirrored = !LeftSlot(origin);
  const auto place = [&](Piece p) { return mirrored ? Mirrored(p) : p; };

  // The first piece of every way from the chosen town; then that town
  // sends the next train, in place of the one put off.
  const int row = SlotRow(origin);
  Lay(place({0, row, 2}));
  const QRect band = TownTrack(origin);
  const QImage empty = MainShot(band);
  Key(std::to_string(origin), true);
  int bound = -1;
  ASSERT_TRUE(WaitFor([&] { return (bound = BoundFor(empty, band)) >= 0; }, std::chrono::seconds(20)))
      << "no train left town " << origin;
  // A runaway counts at any town: the first other one.
  const int target = bound == 0 ? open[1] : bound;
  ASSERT_NE(target, origin);
  const int mirroredTarget = mirrored ? (LeftSlot(target) ? target + 3 : target - 3) : target;
  const QImage score = MainShot(kScore);
  for (const Piece& p : WayFromTheLeft(row, mirroredTarget))
    if (p.column != 0 || p.row != row || p.piece != 2) Lay(place(p));
  EXPECT_TRUE(WaitFor([&] { return MainShot(kScore) != score; }, std::chrono::seconds(40)))
      << "no train delivered to town " << target;

  // A switch where no train runs: by the far edge, in a row whose far town
  // is closed. A straight and a curve from the top meet there.
  int quietRow = 0;
  for (int r = 0; r < 3; ++r)
    if (!TownOpen(mirrored ? r + 1 : r + 4)) quietRow = r;
  const Piece straight = place({2, quietRow, 1});
  const QRect quiet = Junction(straight.column, straight.row);
  Lay(straight);
  Lay(place({2, quietRow, 3}));
  ASSERT_TRUE(WaitFor([&] { return ColourNear(MainShot(quiet), QPoint(90, 40), kRailColour); }))
      << "no straight laid by keys";
  const QImage unflipped = MainShot(quiet);
  Key("Up", false, true);
  EXPECT_TRUE(WaitFor([&] { return MainShot(quiet) != unflipped; })) << "Shift+Up flipped no switch";

  // P pauses, Space resumes.
  Key("p");
  Pause(1600);
  const QImage month = MainShot(kCalendar);
  Pause(1600);
  EXPECT_EQ(MainShot(kCalendar), month) << "the calendar moved while paused";
  Key("space");
  EXPECT_TRUE(WaitFor([&] { return MainShot(kCalendar) != month; })) << "Space did not resume";

  // Ctrl+Q: the game's score is saved and the program leaves.
  Key("q", true);
  EXPECT_NE(WaitForGameToEnd(), "") << "Ctrl+Q did not end the program";
  EXPECT_FALSE(ReadFile(folder() / "program/dat/score.dat").empty()) << "the game's end was not saved";
  EXPECT_NE(ReadFile(folder() / "program/dat/config.dat").find("Kit"), std::string::npos) << "the name was not kept";
}

}  // namespace
}  // namespace e2e
