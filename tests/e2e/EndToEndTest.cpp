// The game as a player meets it: its own windows under a real window
// manager, real pointer input, and the pixels that reach the screen.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "GameOnDesktop.h"
#include "TestFiles.h"

using namespace e2e;

class EndToEnd : public GameOnDesktop {};

namespace {

// The rows of the three town tracks that no town label reaches, across the
// whole board: a new train's picture appears there first.
bool TrainAppeared(const QImage& before, const QImage& now) {
  int changed = 0;
  for (int top : {0, 180, 360})
    for (int y = top + 78; y <= top + 104; ++y)
      for (int x = 0; x < kBoard.width(); ++x) changed += before.pixel(x, y) != now.pixel(x, y);
  return changed >= 60;
}

struct Loco {
  std::string file;
  QImage picture;  // ARGB32; a GIF's pixels are either opaque or clear
};

// How far the screen at `at` is from the opaque pixels of `loco`: the sum
// of their colour differences, counted up to `limit`; 0 is an exact match.
int Distance(const QImage& screen, const QImage& loco, QPoint at, int limit) {
  int d = 0;
  for (int y = 0; y < loco.height() && d < limit; ++y) {
    const auto* want = reinterpret_cast<const QRgb*>(loco.constScanLine(y));
    const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
    for (int x = 0; x < loco.width(); ++x)
      if (qAlpha(want[x]) == 255)
        d += std::abs(qRed(shown[x]) - qRed(want[x])) + std::abs(qGreen(shown[x]) - qGreen(want[x])) +
             std::abs(qBlue(shown[x]) - qBlue(want[x]));
  }
  return d;
}

// Opaque pixels of `loco` at `at` that the screen shows otherwise.
int Mismatches(const QImage& screen, const QImage& loco, QPoint at) {
  int n = 0;
  for (int y = 0; y < loco.height(); ++y)
    for (int x = 0; x < loco.width(); ++x) {
      const QRgb want = loco.pixel(x, y);
      n += qAlpha(want) == 255 && (screen.pixel(at.x() + x, at.y() + y) & 0xffffff) != (want & 0xffffff);
    }
  return n;
}

int OpaquePixels(const QImage& loco) {
  int n = 0;
  for (int y = 0; y < loco.height(); ++y)
    for (int x = 0; x < loco.width(); ++x) n += qAlpha(loco.pixel(x, y)) == 255;
  return n;
}

// How many pixels differ between two shots of the same size in any
// rectangle, from a table of running sums.
class Changes {
 public:
  Changes(const QImage& a, const QImage& b) : w_(a.width() + 1), sums_(size_t(w_) * (a.height() + 1), 0) {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        at(x + 1, y + 1) = (a.pixel(x, y) != b.pixel(x, y)) + at(x, y + 1) + at(x + 1, y) - at(x, y);
  }
  // Changed pixels under the opaque pixels of `picture` placed at `at`.
  int UnderOpaque(const QImage& picture, QPoint at) const {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        n += qAlpha(picture.pixel(x, y)) == 255 && In(QRect(at + QPoint(x, y), QSize(1, 1)));
    return n;
  }
  int In(QRect r) const {
    return at(r.right() + 1, r.bottom() + 1) - at(r.left(), r.bottom() + 1) - at(r.right() + 1, r.top()) +
           at(r.left(), r.top());
  }

 private:
  int& at(int x, int y) { return sums_[size_t(y) * w_ + x]; }
  int at(int x, int y) const { return sums_[size_t(y) * w_ + x]; }
  int w_;
  std::vector<int> sums_;
};

}  // namespace

// The front screen belongs to the main window: clicks on the board where it
// does not cover it leave it in front, and it stands centred on the main
// window's client area, whatever frame the window manager puts round that.
TEST_F(EndToEnd, FrontScreenStaysInFrontOfTheMainWindowAndCentredOnIt) {
  std::optional<XDesktop::Client> front = SettledWindow(kFrontSize);
  ASSERT_TRUE(front) << "the front screen (454 x 401) did not appear";

  // The game may place it again once the window manager has placed the
  // main window, so it has until the deadline to come to the centre.
  QPointF off;
  EXPECT_TRUE(WaitFor([&] {
    if (const auto now = ClientOfSize(kFrontSize)) front = now;
    off = QRectF(front->area).center() - QRectF(mainArea()).center();
    return std::abs(off.x()) <= 1.0 && std::abs(off.y()) <= 1.0;
  })) << "the front screen's centre lies (" << off.x() << ", " << off.y()
      << ") px from the centre of the main window's client area";

  // What the front screen shows round its centre, once painted; the board
  // below it is plain there.
  const QRect middle(front->area.center() - QPoint(32, 32), QSize(64, 64));
  QImage shown;
  ASSERT_TRUE(WaitFor(
      [&] {
        const QImage now = Screen(middle);
        const bool settled = now == shown && !AllOneColour(now, kBoardColour);
        shown = now;
        return settled;
      },
      kStartWait))
      << "the front screen's centre never showed the front screen";

  for (QPoint p : {QPoint(45, 10), QPoint(100, 20), QPoint(650, 600)}) {
    ASSERT_FALSE(front->area.contains(mainArea().topLeft() + p)) << "the click must miss the front screen";
    ClickInMain(p);
    Pause(200);
  }
  // The window manager restacks on its own time, and leaving the stack
  // alone shows nothing to wait for: this is long enough for a raise.
  Pause(1000);

  int mainAt = -1, frontAt = -1, i = 0;
  for (const XDesktop::Client& c : Clients()) {
    if (c.id == front->id) frontAt = i;
    if (c.area.size() == kMainClientSize) mainAt = i;
    ++i;
  }
  ASSERT_NE(frontAt, -1) << "the front screen went away";
  ASSERT_NE(mainAt, -1) << "the main window went away";
  EXPECT_GT(frontAt, mainAt) << "the main window was raised above the front screen";
  EXPECT_TRUE(Screen(middle) == shown) << "the screen no longer shows the front screen at its centre";
}

// A train on the board shows its locomotive picture as drawn: each opaque
// pixel of the picture reaches the screen unchanged.
TEST_F(EndToEnd, TrainShowsItsLocomotivePicture) {
  // A new train heads into the grid: right from a left-hand town, left from
  // a right-hand one; its destination may be any.
  std::vector<Loco> locos;
  for (int destination = 0; destination <= 7; ++destination)
    for (int heading : {6, 18}) {
      char file[32];
      std::snprintf(file, sizeof file, "pic/loco/%d%02d.gif", destination, heading);
      const QImage picture = Load(QString("/") + file);
      ASSERT_FALSE(picture.isNull()) << "cannot load " << file;
      locos.push_back({file, picture});
    }

  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  const QImage before = MainShot(kBoard);
  ASSERT_TRUE(WaitFor([&] { return TrainAppeared(before, MainShot(kBoard)); }, kStartWait))
      << "no train left a town";
  const QImage runningPause = MainShot(kPauseButton);
  ClickInMain(kPauseButton.center());
  ASSERT_TRUE(WaitFor([&] { return MainShot(kPauseButton) != runningPause; })) << "the pause button did not change";
  QImage board;
  ASSERT_TRUE(WaitFor([&] {
    const QImage now = MainShot(kBoard);
    const bool still = now == board;
    board = now;
    return still;
  })) << "the board kept changing while paused";

  // Anywhere on the board where the picture's opaque pixels lie, nearly
  // all, on pixels that changed since the start: where a train stands. Of
  // those places the one closest in colour is judged, so a train drawn
  // wrongly is still found and reported.
  const Changes changes(before, board);
  const Loco* best = nullptr;
  QPoint bestAt;
  int bestDistance = std::numeric_limits<int>::max();
  for (const Loco& loco : locos) {
    const int opaque = OpaquePixels(loco.picture);
    for (int y = 0; y + loco.picture.height() <= board.height(); ++y)
      for (int x = 0; x + loco.picture.width() <= board.width(); ++x) {
        if (changes.In(QRect(QPoint(x, y), loco.picture.size())) * 10 < opaque * 9) continue;
        if (changes.UnderOpaque(loco.picture, QPoint(x, y)) * 10 < opaque * 9) continue;
        const int d = Distance(board, loco.picture, QPoint(x, y), bestDistance);
        if (d < bestDistance) {
          bestDistance = d;
          best = &loco;
          bestAt = QPoint(x, y);
        }
      }
  }
  ASSERT_NE(best, nullptr) << "no train-shaped change on the board";
  EXPECT_EQ(bestDistance, 0) << "closest picture " << best->file << " at (" << bestAt.x() << ", " << bestAt.y()
                             << "): " << Mismatches(board, best->picture, bestAt) << " of "
                             << OpaquePixels(best->picture) << " opaque pixels differ on screen";
}

// A click on the preview lays the chosen piece into the junction under the
// pointer, nowhere else.
TEST_F(EndToEnd, ClickOnThePreviewBuildsIntoTheJunctionUnderIt) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  ASSERT_NO_FATAL_FAILURE(ChoosePiece(1));
  const QRect junction = Junction(1, 1);
  const QPoint onRail = junction.topLeft() + QPoint(89, 10);
  MoveInMain(junction.center());
  ASSERT_TRUE(WaitFor([&] { return ColourRoughlyNear(MainShot(), onRail, kPreviewRailColour, 0); }))
      << "no preview of a vertical straight over junction (1, 1)";
  ClickInMain(junction.center());
  ASSERT_EQ(WaitForBuildHandled(), "");

  const QImage board = MainShot();
  EXPECT_EQ(Describe(board.pixel(onRail)), Describe(kRailColour)) << "on the rail";
  EXPECT_EQ(Describe(board.pixel(onRail - QPoint(10, 0))), Describe(kBoardColour)) << "left of the rail";
  EXPECT_EQ(Describe(board.pixel(onRail + QPoint(10, 0))), Describe(kBoardColour)) << "right of the rail";
}

// The preview only moves to junctions that can take the chosen piece, so a
// click on it must build where it stands, even after the pointer has
// passed over a junction that refused the piece.
TEST_F(EndToEnd, ClickOnThePreviewBuildsWhereItStandsAfterARefusingJunction) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  const QRect left = Junction(0, 0), right = Junction(1, 0);
  // A straight and a curve leave the top of junction (1, 0); piece 4 would
  // be a third branch there, so (1, 0) refuses it.
  for (const auto& [piece, probe] : {std::pair{1, QPoint(89, 150)}, std::pair{3, QPoint(116, 63)}}) {
    ASSERT_NO_FATAL_FAILURE(ChoosePiece(piece));
    MoveInMain(right.center());
    ASSERT_TRUE(WaitFor([&] { return ColourRoughlyNear(MainShot(), right.topLeft() + probe, kPreviewRailColour); }))
        << "no preview of piece " << piece << " over junction (1, 0)";
    ClickInMain(right.center());
    ASSERT_EQ(WaitForBuildHandled(), "") << "laying piece " << piece << " in junction (1, 0)";
  }
  const QImage rightBefore = MainShot(right);

  // Piece 4 joins the top and left sides: a quarter circle about the
  // junction's top-left corner, here probed at 45 degrees.
  ASSERT_NO_FATAL_FAILURE(ChoosePiece(4));
  const QPoint arc = left.topLeft() + QPoint(63, 63);
  MoveInMain(left.center());
  ASSERT_TRUE(WaitFor([&] { return ColourRoughlyNear(MainShot(), arc, kPreviewRailColour); }))
      << "no preview of piece 4 over junction (0, 0)";
  MoveInMain(right.center());
  MoveInMain(right.center() + QPoint(20, 20));
  // Nothing on screen marks the moment the game has seen the pointer over
  // (1, 0); give it that moment before going back.
  Pause(500);
  EXPECT_TRUE(ColourRoughlyNear(MainShot(), arc, kPreviewRailColour)) << "the preview left junction (0, 0)";
  MoveInMain(left.center());
  ClickInMain(left.center());
  ASSERT_EQ(WaitForBuildHandled(), "") << "after the click on the preview over junction (0, 0)";

  EXPECT_TRUE(WaitFor([&] { return ColourNear(MainShot(), arc, kRailColour); }))
      << "piece 4 was not laid in junction (0, 0)";
  EXPECT_TRUE(MainShot(right) == rightBefore) << "junction (1, 0) changed";
}

// The desktop shows the game's icon on its main window, and the game's keys
// reach it through the window manager's focus: F1 and Enter on the front
// screen, P and M on the board, and Ctrl+Q, which ends the game with its
// score saved and leaves.
TEST_F(EndToEnd, IconAndKeysOnADesktop) {
  const std::vector<QSize> icons = MainWindowIconSizes();
  EXPECT_NE(std::find(icons.begin(), icons.end(), QSize(32, 32)), icons.end()) << icons.size() << " icons";

  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  PressKey("F1");
  ASSERT_TRUE(WaitFor([&] { return ReadFile(folder() / "opened.txt").find("doc/index.html") != std::string::npos; }))
      << "F1 did not open the guide";
  Type("Kit");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); })) << "Enter did not press Play";

  ClickInMain(kVersion.center());  // the main window has the focus
  for (const auto& [key, button] : {std::pair{"p", kPauseButton}, std::pair{"m", kSoundButton}}) {
    const QImage before = MainShot(button);
    PressKey(key);
    EXPECT_TRUE(WaitFor([&] { return MainShot(button) != before; })) << key << " did not change its button";
    PressKey(key);
    EXPECT_TRUE(WaitFor([&] { return MainShot(button) == before; })) << key << " did not change its button back";
  }

  PressKey("q", true);
  EXPECT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos) << "Ctrl+Q did not end the program";
  EXPECT_NE(ReadFile(folder() / "program/dat/config.dat").find("Kit"), std::string::npos);
  EXPECT_FALSE(ReadFile(folder() / "program/dat/score.dat").empty()) << "the score file was not saved";
}

// A main window the player closes from its frame is built again when the
// front screen takes the player's name (here by Score from the menu): the
// front screen belongs to the new window, centred on it and in front of it
// even when the player clicks the window, showing the table of scores.
TEST_F(EndToEnd, TableOfScoresStaysInFrontOfAMainWindowBuiltAgain) {
  // Front screen pixels above the banner: the table of scores, alike in the
  // game-over view and the table view.
  const QRect table(0, 0, kFrontSize.width(), 267);
  const auto tableOn = [&](const XDesktop::Client& front) { return Screen(table.translated(front.area.topLeft())); };

  ASSERT_NO_FATAL_FAILURE(StartPlaying());
  CloseMainWindowFromDesktop();
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kMainClientSize); })) << "the main window stayed after its close";
  std::optional<XDesktop::Client> front = SettledWindow(kFrontSize);
  ASSERT_TRUE(front) << "the game-over view did not open";
  QImage gameOverTable;
  ASSERT_TRUE(WaitFor([&] {
    const QImage now = tableOn(*front);
    const bool settled = now == gameOverTable && !AllOneColour(now, kBoardColour);
    gameOverTable = now;
    return settled;
  })) << "the game-over view never showed its table";

  ClickOnScreen(front->area.topLeft() + QPoint(184 + 40, 320 + 10));  // Back
  ASSERT_TRUE(WaitFor([&] { return tableOn(*front) != gameOverTable; })) << "Back did not show the menu";
  ClickOnScreen(front->area.topLeft() + QPoint(336 + 40, 296 + 10));  // Score
  const std::optional<XDesktop::Client> main = SettledWindow(kMainClientSize);
  ASSERT_TRUE(main) << "no main window was built again";

  // Where the two windows stand in the stack, and whether the table shows
  // where the front screen stands.
  int frontAt = -1, mainAt = -1;
  bool tableShown = false;
  const auto tableInFront = [&] {
    frontAt = mainAt = -1;
    int i = 0;
    for (const XDesktop::Client& c : Clients()) {
      if (c.viewable && c.area.size() == kFrontSize) frontAt = i, front = c;
      if (c.viewable && c.id == main->id) mainAt = i;
      ++i;
    }
    tableShown = frontAt != -1 && tableOn(*front) == gameOverTable;
    return mainAt != -1 && frontAt > mainAt && tableShown;
  };
  const auto where = [&] {
    return "the front screen at " + std::to_string(frontAt) + ", the main window at " + std::to_string(mainAt) +
           " in the stack (bottom 0); the table " + (tableShown ? "shows" : "does not show");
  };
  // The window manager restacks on its own time: the front screen has
  // until the deadline to come out on top with the table shown.
  EXPECT_TRUE(WaitFor(tableInFront)) << "after Score: " << where();
  const QPointF off = QRectF(front->area).center() - QRectF(main->area).center();
  EXPECT_TRUE(std::abs(off.x()) <= 1.0 && std::abs(off.y()) <= 1.0)
      << "the front screen's centre lies (" << off.x() << ", " << off.y() << ") px from the main window's";

  // The window manager keeps a window's own dialog above it.
  for (QPoint p : {QPoint(45, 10), QPoint(650, 600)}) {
    ASSERT_FALSE(front->area.contains(main->area.topLeft() + p)) << "the click must miss the front screen";
    ClickOnScreen(main->area.topLeft() + p);
    Pause(200);
  }
  // Long enough for a raise; leaving the stack alone shows nothing to wait for.
  Pause(1000);
  EXPECT_TRUE(tableInFront()) << "after clicks on the main window: " << where();
}

// A portable copy in a folder whose name is not UTF-8 (Latin-1 "caf" and
// the byte E9): the game finds its own folder, has nothing to tell about
// it, and keeps the player's files in its own dat/, not in the data folder.
class Latin1Folder : public GameOnDesktop {
 protected:
  std::filesystem::path PrepareProgram(const std::filesystem::path& folder) override {
    const std::filesystem::path copy = GameOnDesktop::PrepareProgram(folder).parent_path();
    std::filesystem::rename(copy, folder / "caf\xe9");
    return folder / "caf\xe9/tollivar";
  }
};

TEST_F(Latin1Folder, KeepsThePlayersFilesInItsOwnFolder) {
  ASSERT_TRUE(SettledWindow(kFrontSize)) << "the front screen did not appear";
  EXPECT_EQ(OtherWindows(), 0) << "a message box opened";
  Type("Kit");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return !ClientOfSize(kFrontSize); })) << "Enter did not press Play";
  ClickInMain(kVersion.center());
  PressKey("q", true);
  EXPECT_NE(WaitForGameToEnd().find("exited with status 0"), std::string::npos) << "Ctrl+Q did not end the program";
  EXPECT_NE(ReadFile(folder() / "caf\xe9/dat/config.dat").find("Kit"), std::string::npos);
  EXPECT_FALSE(ReadFile(folder() / "caf\xe9/dat/score.dat").empty()) << "the score file was not saved";
  EXPECT_FALSE(std::filesystem::exists(folder() / "home/data/tollivar")) << "the data folder was used";
}
