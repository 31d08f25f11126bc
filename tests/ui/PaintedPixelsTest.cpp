// What the player sees: the painted main window, pixel for pixel. Every
// picture on the board must show as drawn (trains in their destination's
// colours, crash sites yellow), not in some greyed or tinted style.
#include <QPainter>

#include "Pixels.h"
#include "UiFixture.h"
#include "flow/Clocks.h"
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

}  // namespace
