/*
 * Holds the main window's and the front screen's control tables and the board's key table as
 * constexpr arrays, and turns their entries into the text players see. A row is found by its id
 * with a linear scan. Text fields are untranslated source strings marked for the Controls context
 * and translated when used. Tooltips and descriptions may hold braced placeholders, which FillIn
 * replaces with prices and with key names drawn from the key table; WithKeys then adds a control's
 * keys in parentheses. The palette, town and quick-button tooltips are built from these pieces.
 */
#include "ui/ControlTable.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <array>

#include "core/BoardGeometry.h"
#include "core/Money.h"
#include "front/ScoreTable.h"
#include "towns/Departures.h"
#include "track/Building.h"
#include "track/JunctionText.h"
#include "ui/QtWording.h"

namespace {

using enum ControlKind;
// This sets horizontal centring alone, with no vertical flag.
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// One row per main-window control, giving its place in window pixels, its kind, its screen-reader
// texts and any keys. A row that sets templateIndex is an array whose hidden template sits under
// that index: 100 for trains and towns, 0 for crash sites. The rules make the other elements under
// their own indexes. Braced names in descriptions and tooltips, such as {lay key} or {piece cost},
// are left for FillIn, so prices and keys are written in only one place.
constexpr MainRow kMainWindow[] = {
    {.id = MainControl::picGround, .objectName = "picGround", .place = {0, 0, kBoardWidth, kBoardHeight},
     .kind = Surface, .accessibleName = QT_TRANSLATE_NOOP("Controls", "Board"),
     .description = QT_TRANSLATE_NOOP("Controls", "The junctions between the towns. Click a junction to lay the chosen rail piece there, "
                    "or a switch square to flip its switch. The arrow keys move the junction cursor, {lay key} "
                    "lays the chosen piece there and {flip modifier} with an arrow key flips the switch on that "
                    "side.")},
    {.id = MainControl::imgTrain, .objectName = "imgTrain", .place = {8, 8, kTrainPictureSize, kTrainPictureSize},
     .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Train"), .description = QT_TRANSLATE_NOOP("Controls", "A train on the board"), .templateIndex = 100, .hidden = true,
     .layer = Layer::Board},
    {.id = MainControl::imgCrash, .objectName = "imgCrash", .place = {8, 32, 17, 17}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Crash site"), .description = QT_TRANSLATE_NOOP("Controls", "Wreckage that destroys every train running onto it"),
     .templateIndex = 0, .hidden = true, .layer = Layer::Board},
    {.id = MainControl::lblDepart, .objectName = "lblDepart", .place = {200, 472, 90, 17}, .kind = Label,
     .text = "--", .align = kCentre,
     .tooltip = QT_TRANSLATE_NOOP("Controls", "Countdown to the next departure. Click to hold the train back for {hold-back cost} money."), .key = Qt::Key_D,
     .layer = Layer::Board},
    {.id = MainControl::lblTown, .objectName = "lblTown", .place = {200, 456, 90, 17}, .kind = Label,
     .text = QT_TRANSLATE_NOOP("Controls", "Town"), .align = kCentre, .tooltip = QT_TRANSLATE_NOOP("Controls", "A town. Click to make it the next departure; that costs nothing."),
     .templateIndex = 100, .hidden = true, .layer = Layer::Board},
    {.id = MainControl::picHilite, .objectName = "picHilite", .place = {48, 24, kJunctionSize, kJunctionSize},
     .kind = Surface,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Preview"), .description = QT_TRANSLATE_NOOP("Controls", "Where the chosen piece would be laid. Click to lay it for {piece cost} money."),
     .hidden = true, .layer = Layer::Board},
    // The status strip.
    {.id = MainControl::lblPlaceHigher, .objectName = "lblPlaceHigher", .place = {8, 552, 17, 15}, .kind = Label,
     .text = "--", .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "The place to beat")},
    {.id = MainControl::lblNameHigher, .objectName = "lblNameHigher", .place = {26, 552, 73, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "The player to beat")},
    {.id = MainControl::lblScoreHigher, .objectName = "lblScoreHigher", .place = {100, 552, 41, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "The score to beat")},
    {.id = MainControl::lblPlace, .objectName = "lblPlace", .place = {8, 568, 17, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Your place in the best scores")},
    {.id = MainControl::lblName, .objectName = "lblName", .place = {26, 568, 73, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Your name")},
    {.id = MainControl::lblScore, .objectName = "lblScore", .place = {100, 568, 41, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Your score")},
    {.id = MainControl::lblMoney, .objectName = "lblMoney", .place = {144, 568, 49, 15}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Your money")},
    {.id = MainControl::picAddRails, .objectName = "picAddRails", .place = {333, 552, kPaletteSize, kPaletteSize}, .kind = Surface,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Rail pieces"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Click a piece to choose it for laying.")},
    {.id = MainControl::imgAuthor, .objectName = "imgAuthor", .place = {416, 554, 124, 27}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Credits"), .description = QT_TRANSLATE_NOOP("Controls", "Who made Tollivar")},
    {.id = MainControl::imgVersion, .objectName = "imgVersion", .place = {446, 581, 94, 12}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Version"), .description = QT_TRANSLATE_NOOP("Controls", "The version of Tollivar")},
    {.id = MainControl::imgPause, .objectName = "imgPause", .place = {544, 552, 32, 42}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Pause"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Pause or resume the game"), .key = Qt::Key_P,
     .otherKey = Qt::Key_Space},
    {.id = MainControl::imgSound, .objectName = "imgSound", .place = {576, 552, 32, 42}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Sound"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Sound effects on or off"), .key = Qt::Key_M},
    {.id = MainControl::lblYear, .objectName = "lblYear", .place = {616, 552, 65, 15}, .kind = Label,
     .align = Qt::AlignRight, .description = QT_TRANSLATE_NOOP("Controls", "The month and year of the game")},
    // The quick buttons.
    {.id = MainControl::cmdCheatAddTown, .objectName = "cmdCheatAddTown", .place = {616, 570, 65, 15},
     .kind = Button, .text = QT_TRANSLATE_NOOP("Controls", "Add Town"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Add Town"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Opens a new town, for {quick button price} money"),
     .key = Qt::Key_A},
    {.id = MainControl::cmdCheatTimeFaster, .objectName = "cmdCheatTimeFaster", .place = {688, 552, 25, 15},
     .kind = Button, .text = "+", .accessibleName = QT_TRANSLATE_NOOP("Controls", "Faster"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Trains run twice as fast, for {quick button price} money"),
     .key = Qt::Key_Plus},
    {.id = MainControl::cmdCheatTimeSlower, .objectName = "cmdCheatTimeSlower", .place = {688, 570, 25, 15},
     .kind = Button, .text = "-", .accessibleName = QT_TRANSLATE_NOOP("Controls", "Slower"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Trains run half as fast, for {quick button price} money"),
     .key = Qt::Key_Minus},
};

// The template label of score column `i`: the rules place row r from it.
constexpr FrontRow ScoreColumnRow(int i, const char* objectName, const char* description) {
  // Builds a hidden template label at index 0 from column i of kScoreColumns, taking the left,
  // width, sample text and alignment from the column and the top and height from the shared first
  // score row. Because the table using it is constexpr, an i outside kScoreColumns stops the
  // build.
  const ScoreColumn& c = kScoreColumns[i];
  return {.id = c.control, .objectName = objectName, .place = {c.left, kScoreRowTop, c.width, kScoreRowHeight},
          .kind = Label, .text = c.sample, .align = c.rightAligned ? Qt::AlignRight : Qt::AlignLeft,
          .description = description, .templateIndex = 0, .hidden = true};
}

// The front screen's rows; rows marked hidden are shown by the view that needs them. cmdPractice
// has two keys, so its tooltip ends "(A or B)". lblEndCause is 24 pixels high and wraps, which is
// room for two lines, and it ends at y 387 exactly where lblEndFigures begins. The four
// score-column rows at the end are templates for the cells of each score row.
constexpr FrontRow kFrontScreen[] = {
    // In focus order.
    {.id = FrontControl::txtName, .objectName = "txtName", .place = {32, 296, 81, 19}, .kind = NameBox,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Your name"), .tooltip = QT_TRANSLATE_NOOP("Controls", "The name your scores are kept under"), .hidden = true},
    {.id = FrontControl::cmdPlay, .objectName = "cmdPlay", .place = {32, 320, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "Play"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Play"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Start playing"), .key = Qt::Key_Return},
    // Below Play, in the menu's free space.
    {.id = FrontControl::cmdPractice, .objectName = "cmdPractice", .place = {32, 344, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "Practice"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Practice"),
     .tooltip = QT_TRANSLATE_NOOP("Controls", "A game that waits paused while you build, and keeps no score. With Shift "
                                               "held, it shows the first hints again"),
     .key = Qt::CTRL | Qt::Key_Return, .otherKey = Qt::CTRL | Qt::SHIFT | Qt::Key_Return},
    {.id = FrontControl::cmdExit, .objectName = "cmdExit", .place = {336, 320, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "Exit"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Exit"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Quit Tollivar"), .key = kQuitKey},
    {.id = FrontControl::cmdScore, .objectName = "cmdScore", .place = {336, 296, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "Score"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Score"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Show the best scores"), .hidden = true},
    {.id = FrontControl::cmdBack, .objectName = "cmdBack", .place = {184, 320, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "Back"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "Back"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Back to the menu"), .hidden = true},
    {.id = FrontControl::cmdAbout, .objectName = "cmdAbout", .place = {336, 80, 81, 21}, .kind = Button,
     .text = QT_TRANSLATE_NOOP("Controls", "About"), .accessibleName = QT_TRANSLATE_NOOP("Controls", "About"), .tooltip = QT_TRANSLATE_NOOP("Controls", "Open the guide"), .key = Qt::Key_F1},
    // Taking no focus.
    {.id = FrontControl::imgGameOver, .objectName = "imgGameOver", .place = {104, 267, 249, 50}, .kind = Image,
     .accessibleName = QT_TRANSLATE_NOOP("Controls", "Game over"), .description = QT_TRANSLATE_NOOP("Controls", "The game has ended"),
     .hidden = true},
    {.id = FrontControl::lblNameEnter, .objectName = "lblNameEnter", .place = {32, 280, 81, 17}, .kind = Label,
     .text = QT_TRANSLATE_NOOP("Controls", "Enter your name:"), .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Asks for your name"), .hidden = true},
    // Why the game ended and its figures, in the game-over view only: below
    // the panel of rows, banner and Back (which ends at y 362), two text
    // lines for the reason and one for the figures.
    {.id = FrontControl::lblEndCause, .objectName = "lblEndCause", .place = {6, 363, 442, 24}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "Why the game ended"), .hidden = true, .wrap = true},
    {.id = FrontControl::lblEndFigures, .objectName = "lblEndFigures", .place = {6, 387, 442, 13}, .kind = Label,
     .align = kCentre, .description = QT_TRANSLATE_NOOP("Controls", "What you did in the game"), .hidden = true},
    // For a first-time player, in the menu view: one line across the foot.
    {.id = FrontControl::lblNewcomer, .objectName = "lblNewcomer", .place = {6, 378, 442, 15}, .kind = Label,
     .text = QT_TRANSLATE_NOOP("Controls", "New here? Practice is the way to learn: it waits while you build."), .align = kCentre,
     .description = QT_TRANSLATE_NOOP("Controls", "Where a new player starts"), .hidden = true},
    ScoreColumnRow(0, "lblPlace", QT_TRANSLATE_NOOP("Controls", "Place in the best scores")),
    ScoreColumnRow(1, "lblPlayer", QT_TRANSLATE_NOOP("Controls", "Player")),
    ScoreColumnRow(2, "lblScore", QT_TRANSLATE_NOOP("Controls", "The score")),
    ScoreColumnRow(3, "lblDate", QT_TRANSLATE_NOOP("Controls", "Date the score was made")),
};

using enum BoardAction;
// Binds each key combination to a board action and a value: a side for cursor moves and switch
// flips, a piece from 1 to 6, a town slot from 1 to 6, or 0 for actions that take none.
// BoardKeyFor reads this table, so the help texts name whatever keys stand here; putting another
// modifier on the flip rows changes the {flip modifier} wording with them.
constexpr BoardKey kBoardKeys[] = {
    {Qt::Key_Up, MoveCursor, SideU},
    {Qt::Key_Right, MoveCursor, SideR},
    {Qt::Key_Down, MoveCursor, SideD},
    {Qt::Key_Left, MoveCursor, SideL},
    {Qt::SHIFT | Qt::Key_Up, FlipSwitch, SideU},
    {Qt::SHIFT | Qt::Key_Right, FlipSwitch, SideR},
    {Qt::SHIFT | Qt::Key_Down, FlipSwitch, SideD},
    {Qt::SHIFT | Qt::Key_Left, FlipSwitch, SideL},
    {Qt::Key_Return, LayPiece, 0},
    {Qt::Key_1, ChoosePiece, 1},
    {Qt::Key_2, ChoosePiece, 2},
    {Qt::Key_3, ChoosePiece, 3},
    {Qt::Key_4, ChoosePiece, 4},
    {Qt::Key_5, ChoosePiece, 5},
    {Qt::Key_6, ChoosePiece, 6},
    {Qt::CTRL | Qt::Key_1, TownDeparts, 1},
    {Qt::CTRL | Qt::Key_2, TownDeparts, 2},
    {Qt::CTRL | Qt::Key_3, TownDeparts, 3},
    {Qt::CTRL | Qt::Key_4, TownDeparts, 4},
    {Qt::CTRL | Qt::Key_5, TownDeparts, 5},
    {Qt::CTRL | Qt::Key_6, TownDeparts, 6},
    {Qt::Key_S, SayStatus, 0},
    {Qt::Key_N, ToggleAnnouncements, 0},
};

// Returns the first row whose id matches, so a repeated id hides every later row with that id.
template <typename Row, typename Id>
const Row& Find(std::span<const Row> table, Id id) {
  for (const Row& row : table)
    if (row.id == id) return row;
  // Every control has its row (the tables' test holds it); the first row
  // keeps a missing one from reaching past the table.
  return table.front();
}

}  // namespace

std::span<const MainRow> MainWindowTable() { return kMainWindow; }
std::span<const FrontRow> FrontScreenTable() { return kFrontScreen; }
// Each lookup scans its whole table at worst; both tables hold a few dozen rows at most.
const MainRow& RowOf(MainControl c) { return Find(MainWindowTable(), c); }
const FrontRow& RowOf(FrontControl c) { return Find(FrontScreenTable(), c); }

// Null and empty source strings both give an empty QString without a translation lookup, so an
// unset field never reaches translate.
QString RowText(const char* text) {
  return text && *text ? QCoreApplication::translate("Controls", text) : QString();
}

// Takes the platform's own name for the combination, then replaces the Return key's native name
// inside it with the translated "Enter", so Ctrl+Return reads as Ctrl+Enter. The test is on the
// key without its modifiers; every other key passes through unchanged.
QString KeyName(QKeyCombination key) {
  QString name = QKeySequence(key).toString(QKeySequence::NativeText);
  // The key the player knows as Enter (the keypad's Enter does the same).
  if (key.key() == Qt::Key_Return)
    name.replace(QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                 QCoreApplication::translate("Controls", "Enter"));
  return name;
}

// With no key the text is returned as is, with one key it reads "text (key)", and with two it
// reads "text (key or other)". A second key without a first is dropped, because the first test
// returns before otherKey is looked at. For example, Pause with P and Space becomes "Pause or
// resume the game (P or Space)".
QString WithKeys(const QString& text, QKeyCombination key, QKeyCombination otherKey) {
  if (key == kNoKey) return text;
  // The pattern is translated, so a language can reorder the text and the key.
  if (otherKey == kNoKey) return QCoreApplication::translate("Controls", "%1 (%2)").arg(text, KeyName(key));
  return QCoreApplication::translate("Controls", "%1 (%2 or %3)").arg(text, KeyName(key), KeyName(otherKey));
}

std::span<const BoardKey> BoardKeys() { return kBoardKeys; }

// Text without a '{' comes back as an unchanged copy. Otherwise every known placeholder is
// replaced wherever it occurs, and an unknown braced name stays in the text.
QString FillIn(const QString& text) {
  QString filled = text;
  if (!filled.contains('{')) return filled;
  // The modifier alone: "Shift" of "Shift+Up".
  const QString flip = KeyName(BoardKeyFor(BoardAction::FlipSwitch, SideU)).section('+', 0, -2);
  // The values are built on each call that finds a brace, from the cost constants and the key
  // table.
  const std::pair<const char*, QString> facts[] = {
      {"{piece cost}", QString::number(kPieceCost)},
      {"{hold-back cost}", QString::number(kHoldBackCost)},
      {"{quick button price}", QString::number(kQuickButtonPrice)},
      {"{lay key}", KeyName(BoardKeyFor(BoardAction::LayPiece, 0))},
      {"{flip modifier}", flip},
  };
  for (const auto& [name, value] : facts) filled.replace(QString::fromUtf8(name), value);
  return filled;
}

// Returns the first entry matching both the action and the value, or kNoKey when none does, for
// example ChoosePiece with 7; WithKeys then leaves the key out.
QKeyCombination BoardKeyFor(BoardAction action, int value) {
  for (const BoardKey& k : kBoardKeys)
    if (k.action == action && k.value == value) return k.key;
  return kNoKey;
}

// Uses the wording-based PieceName with the players' wording and converts its std::string result.
QString PieceName(int piece) { return QString::fromStdString(PieceName(PlayersWording(), piece)); }

// Anything outside pieces 1 to 6 gives an empty tooltip. Piece 3, for example, gives its name, the
// cost sentence and then "(3)" from the key table.
QString PaletteToolTip(int piece) {
  if (piece < 1 || piece > 6) return {};
  return WithKeys(QCoreApplication::translate("Controls", "%1. Click it, then a junction to lay it there for %2 money.")
                      .arg(PieceName(piece))
                      .arg(kPieceCost),
                  BoardKeyFor(BoardAction::ChoosePiece, piece));
}

// The town row's tooltip, filled in, with the Ctrl key for `slot` added; a slot outside 1 to 6 has
// no key and gets the text alone.
QString TownToolTip(int slot) {
  return WithKeys(FillIn(RowText(RowOf(MainControl::lblTown).tooltip)), BoardKeyFor(BoardAction::TownDeparts, slot));
}

// An enabled button shows its usual tooltip. A disabled one also states the price and the player's
// money, so 20 money ends it "…; you have 20." It is followed by the row's first key only, never
// otherKey.
QString QuickButtonToolTip(const MainRow& row, bool enabled, int money) {
  if (enabled) return ToolTipOf(row);
  // What it waits for, then its key.
  return WithKeys(QCoreApplication::translate("Controls", "%1. It can be bought with %2 money or more; you have %3.")
                      .arg(FillIn(RowText(row.tooltip)))
                      .arg(kQuickButtonPrice)
                      .arg(money),
                  row.key);
}
