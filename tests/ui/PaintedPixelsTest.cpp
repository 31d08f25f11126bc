// What the player sees: the painted main window, pixel for pixel. Every
// picture on the board must show as drawn (trains in their destination's
// colours, crash sites yellow), not in some greyed or tinted style.
#include <QPainter>

#include "Pixels.h"
#include "UiFixture.h"
#include "art/Art.h"
#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "flow/SoundButton.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "trains/Trains.h"
#include "ui/SpriteStore.h"

namespace {

class PaintedPixels : public UiFixture {
 protected:
  // The grabbed window must show `picture` at `at`, drawn over `under` (what
  // lies beneath it), except where another control covers it.
  void ExpectShown(const QImage& window, QPoint at, const QImage& picture, const QImage& under,
                   const std::string& what) {
    QImage expected = under.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&expected);
    p.drawImage(0, 0, picture);
    p.end();
    int wrong = 0;
    QString first;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QPoint w = at + QPoint(x, y);
        if (Covered(w, what)) continue;
        if (window.pixel(w) != expected.pixel(x, y)) {
          if (wrong++ == 0)
            first = QString("(%1, %2): painted %3, drawn %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(window.pixel(w)).name(), QColor(expected.pixel(x, y)).name());
        }
      }
    EXPECT_EQ(wrong, 0) << what << ": first wrong pixel " << first.toStdString();
  }

  QImage Board(QRect r) { return main()->board()->image.copy(r); }
  static QImage Plain(QSize size) {
    QImage i(size, QImage::Format_ARGB32);
    i.fill(QColor(PixelOf(colours::kBoard)));
    return i;
  }
  static QImage File(const std::string& path) {
    QImage i(QString::fromStdString(path));
    EXPECT_FALSE(i.isNull()) << path;
    return i.convertToFormat(QImage::Format_ARGB32);
  }
};

// A train of each of the eight kinds, made by the game's own CreateTrain and
// moved apart on plain board, and a crash site.
TEST_F(PaintedPixels, TrainsAndCrashSitesShowTheirPicturesExactly) {
  Game& g = game();
  GameState& s = state();
  StartClocks(g);
  for (int n = 0; n < 50; ++n) TownCreate(g);  // every town open
  for (int k = 1; k <= 6; ++k) ASSERT_TRUE(s.Towns[k].Open) << k;

  for (int kind = 0; kind <= 7; ++kind) {
    const int from = kind == 1 ? 2 : 1;
    if (kind == 7) s.RepairPending = true;
    else if (kind == 0) s.Random.ScriptResults({1});  // the one-in-ten runaway draw
    else s.Random.ScriptResults({2, kind});  // not a runaway; bound for `kind`
    CreateTrain(g, from);
    const int slot = kind + 1;
    ASSERT_TRUE(s.Trains[slot].InUse);
    ASSERT_EQ(s.Trains[slot].Destination, kind);
    // Apart on the empty junctions, two rows of four.
    ShiftTrain(g, slot, 120 + 100 * (kind % 4) - s.Trains[slot].X, 220 + 120 * (kind / 4) - s.Trains[slot].Y);
  }
  // A crash site where a ninth train stood, on plain board too.
  s.Random.ScriptResults({2, 3});
  CreateTrain(g, 1);
  ShiftTrain(g, 9, 520 - s.Trains[9].X, 100 - s.Trains[9].Y);
  CreateCrashSite(g, 9);
  RemoveTrain(g, 9);
  QApplication::processEvents();

  const QImage window = main()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int slot = 1; slot <= 8; ++slot) {
    const Train& t = s.Trains[slot];
    const QPoint at(t.X, t.Y);
    ExpectShown(window, at, File(g.Path(LocoPicturePath(t.Destination, t.Heading))), Board({at, QSize(31, 31)}),
                "imgTrain_" + std::to_string(slot));
  }
  const CrashSite& site = s.CrashSites[1];
  ASSERT_TRUE(site.InUse);
  const QPoint at(site.X, site.Y);
  const QImage crash = SpriteStore::Instance().CrashPicture().toImage().convertToFormat(QImage::Format_ARGB32);
  ExpectShown(window, at, crash, Board({at, QSize(17, 17)}), "imgCrash_1");
  // The warning triangle is yellow: its brightest pixels have strong red and
  // green and little blue.
  int yellow = 0;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) {
      const QColor c = window.pixelColor(at + QPoint(x, y));
      yellow += c.red() > 200 && c.green() > 170 && c.blue() < 100;
    }
  EXPECT_GT(yellow, 40);
}

// The town pictures on the board, the pause and sound buttons and the
// palette in the status strip.
TEST_F(PaintedPixels, TownsButtonsAndPaletteShowTheirPicturesExactly) {
  Game& g = game();
  GameState& s = state();
  StartClocks(g);
  PaletteClick(g, 10, 45);  // piece 3 chosen: frame 3
  QApplication::processEvents();
  const QImage window = main()->grab().toImage().convertToFormat(QImage::Format_ARGB32);

  for (int k = 1; k <= 6; ++k) {
    if (!s.Towns[k].Open) continue;
    const QPoint at(k <= 3 ? 0 : 630, 180 * ((k - 1) % 3));
    const std::string file = g.Path("pic/town/" + std::to_string(s.Towns[k].PictureNumber) + ".gif");
    ExpectShown(window, at, File(file), Plain({90, 180}), "town " + std::to_string(k));
  }
  ExpectShown(window, {544, 552}, File(g.Path("pic/pause0.gif")), Plain({32, 42}), "imgPause");
  ExpectShown(window, {576, 552}, File(g.Path(s.SoundOn ? "pic/sound1.gif" : "pic/sound0.gif")), Plain({32, 42}),
              "imgSound");
  const QImage frame = SpriteStore::Instance().Controls().copy(53 * 3, 0, 53, 53);
  ExpectShown(window, {333, 552}, frame.convertToFormat(QImage::Format_ARGB32), Plain({53, 53}), "picAddRails");
}

// The built-in pictures of the front screen and the status strip, which the
// windows read from their files as they open, or draw where the files are
// missing (the parameter: whether they are there): each shows exactly as
// its function draws it, the pause and sound buttons in either state. The game-over banner, made only when it first
// shows, shows so too after a game.
class BuiltInPictures : public PaintedPixels, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PaintedPixels::SetUp();
    if (GetParam()) return;
    namespace fs = std::filesystem;
    fs::remove(fs::path(Folder()) / "pic");
    fs::create_directory(fs::path(Folder()) / "pic");
    StartGame();
  }
  // The picture of `art` as the build wrote it, read here. The windows
  // draw the same pixels where it is missing: the build draws each scale's
  // pictures in a process of their own, in the order the windows draw them
  // (Qt rounds large text differently once a process has drawn the same
  // shapes before).
  static QImage File(const ArtFile& art) {
    return QImage(QString::fromStdString(std::string(TOLLIVAR_BIN_DIR) + "/pic/" + art.file));
  }
  // The painted `window` must show `picture` at `at`, blended over the
  // board colour as the window's own painting blends it, wherever no other
  // control than `control` (an object name) lies over it.
  void ExpectPainted(QWidget* window, QPoint at, const QImage& picture, const QString& control) {
    QApplication::processEvents();
    ASSERT_FALSE(picture.isNull()) << control.toStdString();
    const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(PixelOf(colours::kBoard)));
    QPainter(&expected).drawImage(0, 0, picture);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    QString first;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QPoint p = at + QPoint(x, y);
        if (!painted.rect().contains(p) || CoveredIn(window, p, control)) continue;
        if (painted.pixel(p) != expected.pixel(x, y) && wrong++ == 0)
          first = QString("(%1, %2): painted %3, drawn %4")
                      .arg(x)
                      .arg(y)
                      .arg(QColor(painted.pixel(p)).name(), QColor(expected.pixel(x, y)).name());
      }
    EXPECT_EQ(wrong, 0) << control.toStdString() << ": first wrong pixel " << first.toStdString();
  }
  // Whether a shown control of `window` other than `control` and the front
  // screen's backdrop lies over a point of it.
  static bool CoveredIn(QWidget* window, QPoint p, const QString& control) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->isHidden() || w->objectName() == "backdrop" || w->objectName() == control) continue;
      if (QRect(w->mapTo(window, QPoint(0, 0)), w->size()).contains(p)) return true;
    }
    return false;
  }
};

TEST_P(BuiltInPictures, ShowExactlyAsDrawn) {
  ASSERT_NE(front(), nullptr);
  ExpectPainted(front(), {0, 0}, File(kTitleFile), "backdrop");
  ExpectPainted(main(), {416, 554}, File(kAuthorFile), "imgAuthor");
  ExpectPainted(main(), {446, 581}, File(kVersionFile), "imgVersion");
  ExpectPainted(main(), {544, 552}, File(kPauseButtonFile), "imgPause");
  ExpectPainted(main(), {333, 552}, File(kControlsFile).copy(0, 0, 53, 53), "picAddRails");

  // A game, and its end.
  QTest::mouseClick(FrontChild<QPushButton>("cmdPlay"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(front(), nullptr);
  // The two state buttons show the state the game gives them, from their
  // files or drawn where those are missing.
  PauseClick(game());
  SoundButtonClick(game());
  ExpectPainted(main(), {544, 552}, DrawPauseButton(true), "imgPause");
  ExpectPainted(main(), {576, 552}, DrawSoundButton(false), "imgSound");
  PauseClick(game());
  ExpectPainted(main(), {544, 552}, DrawPauseButton(false), "imgPause");
  EndGame(game());
  ASSERT_NE(front(), nullptr);
  QApplication::processEvents();
  ASSERT_TRUE(FrontChild("imgGameOver")->isVisible());
  ExpectPainted(front(), {0, 0}, File(kTableFile), "backdrop");
  ExpectPainted(front(), {104, 267}, File(kGameOverFile), "imgGameOver");
}

INSTANTIATE_TEST_SUITE_P(Files, BuiltInPictures, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Read" : "Missing"); });

}  // namespace
