#pragma once
// A window is a table: one row per control, holding every fact about it
// that building, naming, tooltips and keys read. Adding a control is a row
// here plus, where it acts, its callback in its window.
#include <QKeyCombination>
#include <QRect>
#include <QString>
#include <span>

#include "core/Screen.h"

enum class ControlKind {
  Surface,  // a drawing surface that keeps its pixels (ImageSurface)
  Image,    // a picture label
  Label,    // a text label in the game's look
  Button,   // a push button
  NameBox,  // the one-line text box of the player's name
};

// Where a main-window control lies: on the window, or on the board surface
// (picGround, the first row), whose pictures and labels move with it.
enum class Layer { Window, Board };

// A row's key presses its control. The quit key is a key of the whole
// window (it ends a running game first, and works in every view); the row
// that shows it in its tooltip only names it.
inline constexpr QKeyCombination kNoKey{};
inline constexpr QKeyCombination kQuitKey = Qt::CTRL | Qt::Key_Q;

template <typename Id>
struct ControlRow {
  Id id;
  const char* objectName;
  QRect place;  // in its parent: the window, or for Layer::Board the board
  ControlKind kind;
  const char* text = "";  // a label's first text, a button's caption
  Qt::Alignment align = Qt::AlignLeft;
  // For screen readers: null name, the control's own text; null
  // description, its tooltip.
  const char* accessibleName = nullptr;
  const char* description = nullptr;
  // Shown when the pointer rests on the control; its key is added in
  // brackets.
  const char* tooltip = nullptr;
  QKeyCombination key = kNoKey;
  // A second key that does the same (Space, as the pause key of most games).
  QKeyCombination otherKey = kNoKey;
  // A control array's template element (hidden, copied for each element),
  // or -1 for a single control.
  int templateIndex = -1;
  bool hidden = false;
  // A label whose text breaks between words onto the lines its height holds.
  bool wrap = false;
  Layer layer = Layer::Window;
};

using MainRow = ControlRow<MainControl>;
using FrontRow = ControlRow<FrontControl>;

// The main window's controls in the order they are made (which is their
// stacking order among siblings).
std::span<const MainRow> MainWindowTable();
// The front screen's controls: first those that take the focus, in focus
// order, then the rest.
std::span<const FrontRow> FrontScreenTable();

const MainRow& RowOf(MainControl c);
const FrontRow& RowOf(FrontControl c);

// The key as the player reads it ("P", "Ctrl+Q", "Enter").
QString KeyName(QKeyCombination key);
// The tooltip with its key, or an empty text.
template <typename Id>
QString ToolTipOf(const ControlRow<Id>& row) {
  if (!row.tooltip) return {};
  QString tip = QString::fromUtf8(row.tooltip);
  if (row.key == kNoKey) return tip;
  tip += " (" + KeyName(row.key);
  if (row.otherKey != kNoKey) tip += " or " + KeyName(row.otherKey);
  return tip + ")";
  return tip;
}

// Keys of the board that act beyond pressing one control of their own: the
// junction cursor and what lies under it, and keys that stand for one part
// of a control (a palette piece, a town's name). Each does what the mouse
// does there, with the same costs, refusals, messages and sounds.
enum class BoardAction {
  MoveCursor,   // the junction cursor one junction towards side `value`
  FlipSwitch,   // the switch on side `value` of the cursor's junction, as a click on its square
  LayPiece,     // the chosen piece at the cursor's junction, as a click on the preview there
  ChoosePiece,  // palette piece `value`, as a click on it
  TownDeparts,  // the town in slot `value` departs next, as a click on its name
};
struct BoardKey {
  QKeyCombination key;
  BoardAction action;
  int value;  // a side (1 up, 2 right, 3 down, 4 left), a piece or a town slot
};
std::span<const BoardKey> BoardKeys();
// The key of an action on a value, or kNoKey.
QKeyCombination BoardKeyFor(BoardAction action, int value);

// Where palette piece 1..6 lies on the palette, in the palette's pixels
// (every point of it names that piece); empty for another number.
QRect PalettePieceArea(int piece);
// A rail piece 1..6 in words ("Straight rail, top to bottom").
QString PieceName(int piece);
// The tooltip of a town's name in slot 1..6, with its key.
QString TownToolTip(int slot);
// The tooltip of palette piece 1..6 (as the palette's zones number them),
// where the pointer rests on it.
QString PaletteToolTip(int piece);
// A quick button's tooltip: its row's, and while it waits for money, what
// it costs and how much more is needed.
QString QuickButtonToolTip(const MainRow& row, bool enabled, int money);
