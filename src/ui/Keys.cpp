#include "ui/Keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

#include "flow/FrontButtons.h"
#include "flow/Status.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "track/JunctionText.h"
#include "track/Switches.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"
#include "ui/Speaker.h"

namespace {

// What a click on `control` does, if the player could click it now.
void Press(QWidget* control) {
  if (!control || !control->isVisible() || !control->isEnabled()) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->click();
  } else if (auto* label = dynamic_cast<ClickLabel*>(control)) {
    if (label->onClick) label->onClick();
  }
}

void OnKey(QWidget& window, const QKeySequence& key, std::function<void()> action) {
  auto* shortcut = new QShortcut(key, &window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

// The button of `window` that has the keyboard focus, if any.
QAbstractButton* FocusedButton(QWidget& window) {
  auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
  return button && button->window() == &window && button->hasFocus() ? button : nullptr;
}

// Each row's key presses its control; Enter also on the keypad. Plain
// Enter presses the button that has the focus, as in any dialog, and its
// row's control where no button has it (the name box). The quit key is the
// whole window's.
// `pressed`: called after a row's key pressed its control.
template <typename Window, typename Id>
void AddKeys(Window& window, std::span<const ControlRow<Id>> table, Game& game,
             void (*pressed)(Window&, const Game&, Id) = nullptr) {
  Window* w = &window;
  for (const ControlRow<Id>& row : table) {
    if (row.key == kNoKey || row.key == kQuitKey) continue;
    const Id id = row.id;
    const bool plainEnter = row.key == QKeyCombination(Qt::Key_Return);
    for (QKeyCombination key : {row.key, row.otherKey, KeypadTwin(row.key)}) {
      if (key == kNoKey) continue;
      OnKey(window, QKeySequence(key), [w, &game, id, plainEnter, pressed] {
        QAbstractButton* focused = plainEnter ? FocusedButton(*w) : nullptr;
        Press(focused ? focused : w->Control(id, 0));
        if (pressed && !focused) pressed(*w, game, id);
      });
    }
  }
  OnKey(window, QKeySequence(kQuitKey), [&game] { QuitGame(game); });
}

QString JunctionWords(Game& g, Cell c) {
  return QString::fromStdString(DescribeJunction(g.texts(), g.state.Grid, c.column, c.row));
}

// What a board key did, in the game's words, for a screen reader; nothing
// is worded while none listens. A refusal is the message box's to say.
void SayWhatHappened(MainWindow& w, Game& g, BoardAction action, int value, bool laid) {
  const Cell cell = w.Cursor().cell();
  const GameState& s = g.state;
  QString said;
  switch (action) {
    case BoardAction::MoveCursor:
    case BoardAction::FlipSwitch: said = JunctionWords(g, cell); break;
    case BoardAction::LayPiece:
      if (laid) said = QCoreApplication::translate("Speech", "Laid. %1").arg(JunctionWords(g, s.HoverCell));
      else if (s.SelectedPiece == 0 && GameOnBoard(s))
        said = QCoreApplication::translate("Speech", "Choose a piece first, with 1 to 6.");
      break;
    case BoardAction::ChoosePiece:
      if (s.SelectedPiece == value) said = PieceName(value);
      break;
    case BoardAction::TownDeparts:
      if (value >= 1 && value <= kTownSlots && s.DepartTown == value && s.Towns[value].Open)
        said = QCoreApplication::translate("Speech", "The next train leaves %1.")
                   .arg(QString::fromStdString(s.Towns[value].Name));
      break;
    case BoardAction::SayStatus: said = QString::fromStdString(StatusReport(g)); break;
    case BoardAction::ToggleAnnouncements:
      said = g.announcementsOn ? QCoreApplication::translate("Speech", "Announcements on.")
                               : QCoreApplication::translate("Speech", "Announcements off.");
      break;
  }
  w.Voice().Say(said);
}

// The board's keys call the rules' verbs, which decide whether they act.
// The junction cursor is the keys' own: it shows and moves only over a game
// the player can act on, as the verbs act only there.
void ActOnBoard(MainWindow& w, Game& g, BoardAction action, int value) {
  JunctionCursor& cursor = w.Cursor();
  const bool onBoard = GameOnBoard(g.state);
  bool laid = false;
  switch (action) {
    case BoardAction::MoveCursor:
      if (!onBoard) return;
      if (cursor.shown()) cursor.Step(value);
      else cursor.Show();
      PointAtJunction(g, cursor.cell());
      break;
    case BoardAction::FlipSwitch:
      if (onBoard) cursor.Show();
      FlipSwitch(g, cursor.cell(), value);
      break;
    case BoardAction::LayPiece: {
      // Into the junction last pointed at: the cursor's, once a key moved
      // it, where the preview shows. A practice note that shows takes the
      // key before it comes here (PracticeHints).
      const int16_t moneyBefore = g.state.Money;
      LayChosenPiece(g);
      laid = g.state.Money < moneyBefore;
      break;
    }
    case BoardAction::ChoosePiece: {
      QWidget* palette = w.Control(MainControl::picAddRails, 0);
      if (!palette || !palette->isVisible()) return;
      ChoosePiece(g, value);
      // The choice is previewed at the cursor, which shows where it stands.
      if (onBoard) cursor.Show();
      PointAtJunction(g, cursor.cell());
      break;
    }
    case BoardAction::TownDeparts: TownNameClick(g, value); break;
    case BoardAction::SayStatus:
      if (!onBoard) return;
      break;
    case BoardAction::ToggleAnnouncements:
      g.announcementsOn = !g.announcementsOn;
      if (g.announcementsKept) g.announcementsKept(g.announcementsOn);
      break;
  }
  w.UpdateBoardName();
  if (Speaker::Heard()) SayWhatHappened(w, g, action, value, laid);
}

// The state a main-window key left its control in, for a screen reader.
void SayControlState(MainWindow& w, const Game& g, MainControl id) {
  if (!Speaker::Heard()) return;
  if (id == MainControl::imgPause)
    w.Voice().Say(g.state.Paused ? QCoreApplication::translate("Speech", "Paused.")
                                 : QCoreApplication::translate("Speech", "Running."));
  if (id == MainControl::imgSound)
    w.Voice().Say(g.state.SoundOn ? QCoreApplication::translate("Speech", "Sound on.")
                                  : QCoreApplication::translate("Speech", "Sound off."));
}

}  // namespace

void AddMainWindowKeys(MainWindow& window, Game& game) {
  AddKeys(window, MainWindowTable(), game, SayControlState);
  MainWindow* w = &window;
  for (const BoardKey& k : BoardKeys()) {
    const BoardAction action = k.action;
    const int value = k.value;
    for (QKeyCombination key : {k.key, KeypadTwin(k.key)})
      if (key != kNoKey)
        OnKey(window, QKeySequence(key), [w, &game, action, value] { ActOnBoard(*w, game, action, value); });
  }
}

void AddFrontScreenKeys(FrontWindow& window, Game& game) { AddKeys(window, FrontScreenTable(), game); }
