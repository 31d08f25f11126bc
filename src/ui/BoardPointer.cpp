#include "ui/BoardPointer.h"

#include <QEvent>

#include "track/Building.h"
#include "track/Switches.h"
#include "ui/Controls.h"
#include "ui/JunctionCursor.h"

namespace {
// The drawing surfaces of the main window's table (ControlKind::Surface),
// which the window makes as ImageSurfaces.
ImageSurface& SurfaceOf(const ControlRegistry<MainControl>& controls, MainControl id) {
  return *static_cast<ImageSurface*>(controls.Control(id, 0));
}
}  // namespace

BoardPointer::BoardPointer(QWidget& window, const ControlRegistry<MainControl>& controls, JunctionCursor& cursor,
                           Game& game)
    : QObject(&window),
      window_(window),
      preview_(SurfaceOf(controls, MainControl::picHilite)),
      cursor_(cursor),
      game_(game) {
  window_.setMouseTracking(true);
  window_.installEventFilter(this);

  ImageSurface& board = SurfaceOf(controls, MainControl::picGround);
  board.setMouseTracking(true);
  board.onRelease = [this](QPoint p) { BoardClick(game_, p.x(), p.y()); };
  board.onMove = [this](QPoint p) { MovedOnBoard(p); };

  // Trains and crash sites let every click through to the board beneath.
  // They stay enabled: Qt paints a disabled label's picture greyed out.
  // Their elements are copies of the templates, and take this with them.
  for (MainControl array : {MainControl::imgTrain, MainControl::imgCrash})
    controls.Control(array, TemplateIndex(array))->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The preview covers its junction exactly, so the pointer over it is over
  // that junction: tracking goes on through it, and a click builds into the
  // junction under the pointer even if the pointer came back to it from a
  // junction that could not take the piece.
  preview_.setMouseTracking(true);
  preview_.onMove = [this](QPoint p) { MovedOnBoard(preview_.pos() + p); };
  preview_.onRelease = [this](QPoint p) { ReleasedOnPreview(p); };

  // A button pressed on the palette and released off it names the piece
  // nearest to where it was released.
  ImageSurface& palette = SurfaceOf(controls, MainControl::picAddRails);
  palette.onRelease = [this](QPoint p) { PaletteClick(game_, p.x(), p.y()); };
  SetToolTipSource(&palette, [](QPoint p) { return PaletteToolTip(PaletteZonePiece(p.x(), p.y())); });

  for (MainControl quick :
       {MainControl::cmdCheatAddTown, MainControl::cmdCheatTimeFaster, MainControl::cmdCheatTimeSlower}) {
    QWidget* button = controls.Control(quick, 0);
    SetToolTipSource(button, [game = &game, button, quick](QPoint) {
      return QuickButtonToolTip(RowOf(quick), button->isEnabled(), game->state.Money);
    });
  }
}

void BoardPointer::MovedOnBoard(QPoint onBoard) {
  cursor_.Hide();
  BoardPointerMoved(game_, onBoard.x(), onBoard.y());
}

void BoardPointer::ReleasedOnPreview(QPoint p) {
  const QPoint onBoard = preview_.pos() + p;
  // A button pressed on the preview and released off it was released
  // over the board.
  if (!preview_.rect().contains(p)) {
    BoardClick(game_, onBoard.x(), onBoard.y());
    return;
  }
  BoardPointerMoved(game_, onBoard.x(), onBoard.y());
  PreviewClick(game_);
}

// The window's own mouse moves are the pointer's over the rest of the
// window, off the board and the preview, which track it themselves: there
// it points at no junction.
bool BoardPointer::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_ && e->type() == QEvent::MouseMove) WindowPointerMoved(game_);
  return QObject::eventFilter(watched, e);
}
