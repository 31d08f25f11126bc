#pragma once
// The mouse on the main window. Each input is one hit test, a point on the
// board (through the preview that lies over it) or on the palette in the
// rules' pixels, followed by the rules' verb for it, which holds the one
// rule of when it acts; the pointer over the rest of the window points at
// no junction. The tooltips that depend on where the pointer rests (the
// palette's pieces) or on the moment (a quick button waiting for money)
// are the pointer's too. It lives as long as its window.
#include <QObject>
#include <QPoint>

#include "core/Game.h"
#include "ui/ControlRegistry.h"

class ImageSurface;
class JunctionCursor;

class BoardPointer : public QObject {
 public:
  // The window's board, preview, palette, quick buttons, trains and crash
  // sites are taken from `controls`, which the window built from its table.
  BoardPointer(QWidget& window, const ControlRegistry<MainControl>& controls, JunctionCursor& cursor, Game& game);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The pointer moved to `onBoard`: a mouse player never sees the keyboard
  // cursor.
  void MovedOnBoard(QPoint onBoard);
  // What a button released at `p` on the preview does.
  void ReleasedOnPreview(QPoint p);

  QWidget& window_;
  ImageSurface& preview_;
  JunctionCursor& cursor_;
  Game& game_;
};
