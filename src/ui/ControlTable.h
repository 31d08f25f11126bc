#pragma once
// A window is a table: one row per control, holding every fact about it
// that building, naming, tooltips and keys read. Adding a control is a row
// here plus, where it acts, its callback in its window.
#include <QKeyCombination>
#include <QRect>
#include <QString>
#include <span>

#include "core/BoardGeometry.h"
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

// The main window: the board, and the status strip below it.
inline constexpr int kMainWindowWidth = kBoardWidth;
inline constexpr int kMainWindowHeight = 609;
// The front screen: a borderless window in the middle of the main window,
// smaller than its title picture, which it cuts off at the right and the
// foot.
inline constexpr int kFrontScreenWidth = 454;
inline constexpr int kFrontScreenHeight = 401;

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
  // description, its tooltip. Descriptions and tooltips name the game's
  // prices and keys by placeholder (FillIn).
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

// A row's text in the player's language (the rows' texts are marked for
// the translation tools under "Controls"); empty for none.
QString RowText(const char* text);
// The key as the player reads it ("P", "Ctrl+Q", "Enter").
QString KeyName(QKeyCombination key);
// A text the player reads, with the game's prices and keys filled in where
// it names them, so that a price or a key is written in one place:
// {piece cost}, {hold-back cost}, {quick button price}, {lay key} (the
// board's key that lays the chosen piece and closes a practice note) and
// {flip modifier} (held with an arrow key to flip a switch). The text is
// already in the player's language; the placeholders stay as written.
QString FillIn(const QString& text);
// A text with its key, or its two keys, in brackets.
QString WithKeys(const QString& text, QKeyCombination key, QKeyCombination otherKey = kNoKey);
// The tooltip with its key, or an empty text.
template <typename Id>
QString ToolTipOf(const ControlRow<Id>& row) {
  return row.tooltip ? WithKeys(FillIn(RowText(row.tooltip)), row.key, row.otherKey) : QString();
}
// The description for screen readers, or an empty text.
template <typename Id>
QString DescriptionOf(const ControlRow<Id>& row) {
  return row.description ? FillIn(RowText(row.description)) : QString();
}

// Keys of the board that act beyond pressing one control of their own: the
// junction cursor and what lies under it, and keys that stand for one part
// of a control (a palette piece, a town's name). Each calls the verb that
// the mouse reaches there, with the same rule, costs, refusals, messages
// and sounds.
enum class BoardAction {
  MoveCursor,   // the junction cursor one junction towards side `value`, pointing at its junction
  FlipSwitch,   // the switch on side `value` of the cursor's junction
  LayPiece,     // the chosen piece at the junction pointed at, where the preview shows it
  ChoosePiece,  // palette piece `value`
  TownDeparts,  // the town in slot `value` departs next
  SayStatus,    // a screen reader says the game's status
  ToggleAnnouncements,  // a screen reader's running commentary on or off
};
struct BoardKey {
  QKeyCombination key;
  BoardAction action;
  int value;  // a side (1 up, 2 right, 3 down, 4 left), a piece or a town slot
};
std::span<const BoardKey> BoardKeys();
// The key of an action on a value, or kNoKey.
QKeyCombination BoardKeyFor(BoardAction action, int value);
// The keypad's Enter beside a key with Return, with the same modifiers;
// no key for any other. Every key with Return is also taken on the keypad.
inline QKeyCombination KeypadTwin(QKeyCombination key) {
  return key.key() == Qt::Key_Return ? QKeyCombination(key.keyboardModifiers(), Qt::Key_Enter) : kNoKey;
}

// A rectangle of the board's geometry as Qt's.
inline QRect ToQRect(BoardRect r) { return QRect(r.left, r.top, r.width, r.height); }
// A rail piece 1..6 in words, as the palette names it ("Straight rail, top
// to bottom"); empty for another number.
QString PieceName(int piece);
// The tooltip of a town's name in slot 1..6, with its key.
QString TownToolTip(int slot);
// The tooltip of palette piece 1..6 (as the palette's zones number them),
// where the pointer rests on it.
QString PaletteToolTip(int piece);
// A quick button's tooltip: its row's, and while it waits for money, what
// it costs and how much more is needed.
QString QuickButtonToolTip(const MainRow& row, bool enabled, int money);
