#pragma once
// frmMain: the board with its pictures and labels, and the status strip.
// The window builds them from its table and shows them; its rooms do the
// rest: its controls by id (ControlRegistry), the mouse (BoardPointer),
// the clocks (GameClocks), the watch for the player going away (AwayWatch)
// and the keyboard's junction cursor (JunctionCursor).
#include <QWidget>
#include <functional>
#include <memory>

#include "core/Game.h"
#include "ui/ControlRegistry.h"
#include "ui/Controls.h"
#include "ui/GameClocks.h"
#include "ui/JunctionCursor.h"

class AwayWatch;
class Speaker;
class SpriteStore;

class MainWindow : public QWidget {
 public:
  explicit MainWindow(Game& game);
  ~MainWindow() override;

  // Device pixels per logical pixel of this window's pictures (1 or 2),
  // chosen from its screen when it was built; see PictureScale.h.
  int PictureScale() const { return scale_; }

  ImageSurface* board() const { return board_; }
  ImageSurface* hilite() const { return hilite_; }
  ImageSurface* paletteSurface() const { return palette_; }

  // A single control or an array element; null when it does not exist.
  QWidget* Control(MainControl c, int index) const { return controls_.Control(c, index); }
  ClickLabel* Label(MainControl c, int index) const { return controls_.Label(c, index); }
  // An element of a control array on the board (see ControlRegistry): a
  // town's name takes its clicks, and the preview and the keyboard cursor
  // stay above it.
  void CreateElement(MainControl array, int index);
  void DestroyElement(MainControl array, int index) { controls_.DestroyElement(array, index); }

  // The three clocks of the game on this window.
  GameClocks& Clocks() { return *clocks_; }

  // Marks a close that the game itself asks for (a rebuild), which must not
  // end the game like a close by the player.
  void CloseQuietly();
  // Once closed (by the player or a rebuild) the window takes no more
  // orders from the game, even before Qt has deleted it.
  bool IsClosed() const { return closed_; }
  // Whether the player's close is under way (the game is ending while the
  // window goes).
  bool IsClosing() const { return quietClose_; }

  // The keyboard's junction cursor on the board.
  JunctionCursor& Cursor() { return *cursor_; }
  // The board tells screen readers where the cursor is and what that
  // junction holds; called when either may have changed.
  void UpdateBoardName();
  // What the board says to a screen reader as it is played: what a key
  // did, the status on demand, the running commentary.
  Speaker& Voice() { return *voice_; }
  // Palette piece 1..6 is chosen by an input that names the piece rather
  // than a point on the palette (a screen reader's Press).
  void ChoosePalettePiece(int piece);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The control of a table row, in its parent; the surfaces are kept.
  QWidget* MakeControl(const MainRow& row);
  // The source of a built-in picture at this window's scale.
  std::function<QPixmap()> Source(QPixmap (*picture)(SpriteStore&, int)) const;
  void Build();
  // What a click on each control does.
  void ConnectClicks();

  Game& game_;
  int scale_ = 1;
  ImageSurface* board_ = nullptr;
  ImageSurface* hilite_ = nullptr;
  ImageSurface* palette_ = nullptr;
  std::unique_ptr<JunctionCursor> cursor_;
  ControlRegistry<MainControl> controls_;
  Speaker* voice_ = nullptr;
  GameClocks* clocks_ = nullptr;
  AwayWatch* away_ = nullptr;
  bool quietClose_ = false;
  bool closed_ = false;
};
