// The game on a dense screen. CTest runs these tests with QT_SCALE_FACTOR 2
// and 1.5 (see tests/CMakeLists.txt; the factor must be set before the
// application starts): the pictures show at the device resolution, drawn
// afresh for it rather than enlarged, and every click lands on the junction
// or control it lands on at 1x, since the rules work in logical pixels.
#include <QLabel>
#include <QPainter>
#include <QWindow>
#include <QtMath>
#include <algorithm>

#include "CursorLook.h"
#include "PreviewLook.h"
#include "UiFixture.h"
#include "art/Art.h"
#include "flow/Clocks.h"
#include "towns/Towns.h"
#include "track/BoardDrawing.h"
#include "track/Building.h"
#include "track/Junctions.h"
#include "trains/Trains.h"
#include "ui/SpriteStore.h"

namespace {

class DenseScreen : public UiFixture {
 protected:
  void SetUp() override {
    if (qApp->devicePixelRatio() <= 1) GTEST_SKIP() << "runs with QT_SCALE_FACTOR above 1";
    UiFixture::SetUp();
  }

  // A picture file's companion at scale 2, as the game loads it.
  static QImage DenseFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
    QImage i(name.left(name.size() - 4) + "@2x.gif");
    EXPECT_FALSE(i.isNull()) << path;
    EXPECT_EQ(i.devicePixelRatio(), 2) << path;
    return i.convertToFormat(QImage::Format_ARGB32);
  }

  // The device pixels of a logical rectangle of an image drawn at scale 2,
  // as a plain image (ratio 1) to compare and paint on pixel by pixel.
  static QImage Region(const QImage& image, QRect logical) {
    QImage region =
        image.copy(QRect(logical.topLeft() * 2, logical.size() * 2)).convertToFormat(QImage::Format_ARGB32);
    region.setDevicePixelRatio(1);
    return region;
  }

  // `picture` (device pixels) drawn over `under`, as a label shows it.
  static QImage Over(const QImage& under, const QImage& picture) {
    QImage out = under;
    QImage top = picture;
    top.setDevicePixelRatio(1);
    QPainter p(&out);
    p.drawImage(0, 0, top);
    return out;
  }

  // The grabbed window (or front screen) shows the 2x picture `dense` over
  // the logical rectangle `at`, except where a board label other than
  // `what` lies over it. At ratio 2: device pixel for device pixel, and with
  // detail inside its 2 x 2 blocks of device pixels (at least `detail`
  // blocks are not one colour), which no picture enlarged from a 1x one can
  // give. At another ratio: as the 2x picture scaled smoothly to it, within
  // a few levels of rounding, which neither an enlarged 1x picture nor a 2x
  // one thinned out pixel by pixel comes near. `at` lies on whole device
  // pixels.
  void ExpectShown(const QImage& grab, QRect at, const QImage& dense, int detail, const std::string& what) {
    ASSERT_EQ(dense.size(), at.size() * 2) << what;
    const qreal ratio = grab.devicePixelRatio();
    QImage expected = dense.convertToFormat(QImage::Format_ARGB32);
    if (ratio != 2) {
      QImage source = expected;
      source.setDevicePixelRatio(2);
      expected = QImage(qCeil(at.width() * ratio), qCeil(at.height() * ratio), QImage::Format_ARGB32);
      expected.setDevicePixelRatio(ratio);
      QPainter p(&expected);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(QRectF(QPointF(0, 0), QSizeF(at.size())), source);
    }
    const QPoint origin(qRound(at.x() * ratio), qRound(at.y() * ratio));
    const int width = qFloor(at.width() * ratio), height = qFloor(at.height() * ratio);
    const int tolerance = ratio == 2 ? 0 : 8;
    int wrong = 0, uneven = 0;
    QString first;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const QPoint w = origin + QPoint(x, y);
        if (Covered(QPoint(qFloor(w.x() / ratio), qFloor(w.y() / ratio)), what)) continue;
        const QRgb painted = grab.pixel(w), drawn = expected.pixel(x, y);
        const int difference = std::max({std::abs(qRed(painted) - qRed(drawn)),
                                         std::abs(qGreen(painted) - qGreen(drawn)),
                                         std::abs(qBlue(painted) - qBlue(drawn))});
        if (difference > tolerance && wrong++ == 0)
          first = QString("(%1, %2): painted %3, drawn %4")
                      .arg(x)
                      .arg(y)
                      .arg(QColor(painted).name(), QColor(drawn).name());
        if (ratio == 2 && x % 2 == 0 && y % 2 == 0)
          uneven += grab.pixel(w + QPoint(1, 0)) != painted || grab.pixel(w + QPoint(0, 1)) != painted ||
                    grab.pixel(w + QPoint(1, 1)) != painted;
      }
    EXPECT_EQ(wrong, 0) << what << ": first wrong device pixel " << first.toStdString();
    if (ratio == 2) {
      EXPECT_GE(uneven, detail) << what << ": blocks with detail";
    }
  }
};

// A train, a curve, a town, the pause button and the palette on the board,
// and the title picture on the front screen, each compared with the 2x
// picture drawn directly.
TEST_F(DenseScreen, PicturesShowDrawnForTheDeviceResolution) {
  Game& g = game();
  GameState& s = state();
  for (int n = 0; n < 50; ++n) TownCreate(g);  // every town open
  s.Random.ScriptResults({2, 3});               // not a runaway; bound for town 3
  CreateTrain(g, 1);
  ASSERT_TRUE(s.Trains[1].InUse);
  ShiftTrain(g, 1, 120 - s.Trains[1].X, 220 - s.Trains[1].Y);  // on plain board
  BuildPiece(g, 1, 1, 5);                                       // a curve into junction (1, 1)
  QApplication::processEvents();

  const qreal ratio = main()->devicePixelRatioF();
  const QImage window = main()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(window.size(), QSize(qCeil(720 * ratio), qCeil(609 * ratio)));
  // Denser than 1, the board is held at scale 2.
  const QImage board = main()->board()->image;
  EXPECT_EQ(board.size(), QSize(1440, 1090));

  PieceFlags curve{};
  curve[5] = true;
  const int code = TrackCode(curve);
  const std::string town = g.Path("pic/town/" + std::to_string(s.Towns[1].PictureNumber) + ".gif");
  ExpectShown(window, {270, 180, 180, 180}, Region(DrawRailsSheet(2), {180 * (code % 16), 180 * (code / 16), 180, 180}),
              100, "junction (1, 1)");
  ExpectShown(window, {0, 0, 90, 180}, DenseFile(town), 200, "town 1");
  ExpectShown(window, {544, 552, 32, 42}, DrawPauseButton(false, 2), 100, "imgPause");
  const QImage screen = front()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const QRect logo(0, 110, 454, 150);  // where no control of the front screen lies
  ExpectShown(screen, logo, Region(DrawTitlePicture(2), logo), 1000, "title picture");

  // Pictures that meet the board at fractions of a device pixel when the
  // ratio is fractional (the palette's left edge, the train's soft edge over
  // the board), compared where they meet it on whole pixels.
  if (ratio != 2) return;
  const Train& t = s.Trains[1];
  const QRect train(t.X, t.Y, 31, 31);
  ExpectShown(window, train, Over(Region(board, train), DenseFile(g.Path(LocoPicturePath(t.Destination, t.Heading)))),
              100, "imgTrain_1");
  ExpectShown(window, {333, 552, 53, 53}, Region(DrawControlsSheet(2), {0, 0, 53, 53}), 100, "picAddRails");
}

// Building, previewing and switching by mouse at logical positions; what
// each click paints lands at the same logical place, exactly as the sheets
// hold it at the device resolution. The pointer acts on the window, at
// window positions, as the window system delivers it: Qt maps them to
// device pixels and back and picks the widget under them.
TEST_F(DenseScreen, ClicksLandOnTheSameJunctionsAndControls) {
  StartClocks(game());
  GameState& s = state();
  SpriteStore& store = SpriteStore::Instance();
  QWidget* hilite = MainChild("picHilite");
  QWindow* window = main()->windowHandle();
  ASSERT_NE(window, nullptr);
  auto click = [window](QPoint at) { QTest::mouseClick(window, Qt::LeftButton, {}, at); };
  const QPoint palette(333, 552);
  // Denser than 1, the surfaces hold the board at scale 2.
  const QImage& ground = main()->board()->image;
  ASSERT_EQ(ground.size(), QSize(1440, 1090));
  ASSERT_EQ(ground.devicePixelRatio(), 2);

  auto tileOf = [&](const PieceFlags& pieces) {
    const int code = TrackCode(pieces);
    return Region(store.Rails(2), {180 * (code % 16), 180 * (code / 16), 180, 180});
  };
  PieceFlags laid{};
  for (const auto& [pieceAt, piece] : {std::pair{QPoint(26, 10), 1}, std::pair{QPoint(10, 45), 3}}) {
    click(palette + pieceAt);
    ASSERT_EQ(s.SelectedPiece, piece);
    EXPECT_EQ(Region(main()->paletteSurface()->image, {0, 0, 53, 53}),
              Region(store.Controls(2), {53 * piece, 0, 53, 53}))
        << "palette frame " << piece;
    QTest::mouseMove(window, QPoint(300, 100));
    EXPECT_EQ(s.HoverCell, (Cell{1, 0}));
    ASSERT_TRUE(hilite->isVisible());
    EXPECT_EQ(hilite->pos(), QPoint(270, 0));
    PieceFlags with = laid;
    with[piece] = true;
    EXPECT_EQ(Region(main()->hilite()->image, {0, 0, 180, 180}), tileOf(with)) << "preview of piece " << piece;
    EXPECT_TRUE(AnswerMessages([&] { click({360, 90}); }).empty());
    EXPECT_TRUE(s.Grid.Rails[1][0][piece]) << piece;
    laid = with;
  }

  // Pieces 1 and 3 meet at the upper side: a switch whose square lies at
  // (68, 0) in the junction, (338, 0) on the board.
  ASSERT_EQ(s.Grid.Switches[1][0][SideU], kSwitchLeft);
  ASSERT_FALSE(hilite->isVisible());
  click({334, 20});  // beside the square: nothing
  EXPECT_EQ(s.Grid.Switches[1][0][SideU], kSwitchLeft);
  click({341, 20});
  EXPECT_EQ(s.Grid.Switches[1][0][SideU], kSwitchRight);
  const int kind = SwitchKind(1, 3);
  const QImage square = Region(store.Switches(2), {68 + 180 * (kind - 1), 2 * 180, 45, 45});
  EXPECT_EQ(Region(ground, {338, 0, 45, 45}), square);
  // The rest of the junction is the rails tile of its two pieces.
  QImage junction = Region(ground, {270, 0, 180, 180});
  QImage tile = tileOf(laid);
  for (QImage* i : {&junction, &tile}) QPainter(i).fillRect(QRect(68 * 2, 0, 90, 90), Qt::black);
  EXPECT_EQ(junction, tile);

  // The pause button, and the picture it shows once pressed.
  auto* pause = MainChild<QLabel>("imgPause");
  click({560, 572});
  EXPECT_FALSE(s.ClocksRunning);
  EXPECT_EQ(pause->pixmap().devicePixelRatio(), 2);
  EXPECT_EQ(pause->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            DenseFile(game().Path("pic/pause1.gif")));
  click({560, 572});
  EXPECT_TRUE(s.ClocksRunning);
}

TEST_F(DenseScreen, PreviewLighterThanLaidTrack) { ExpectPreviewLighterThanLaidTrack(game(), main()); }

// The keyboard's cursor ring, drawn for the density: solid and as wide as
// at 1x times the density.
TEST_F(DenseScreen, CursorRingIsCrisp) {
  StartClocks(game());
  app->screen().CloseFrontScreen();
  main()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
  QTest::keyClick(main(), Qt::Key_Up);
  QTest::keyClick(main(), Qt::Key_Up);
  const QImage shot = main()->grab().toImage();
  ASSERT_EQ(shot.devicePixelRatio(), qApp->devicePixelRatio());
  ExpectCursorRing(shot, QRect(270, 0, kJunctionSize, kJunctionSize));
}

}  // namespace
