#include "ui/Keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

#include "flow/FrontButtons.h"
#include "ui/Controls.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"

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
template <typename Window, typename Id>
void AddKeys(Window& window, std::span<const ControlRow<Id>> table, Game& game) {
  Window* w = &window;
  for (const ControlRow<Id>& row : table) {
    if (row.key == kNoKey || row.key == kQuitKey) continue;
    const Id id = row.id;
    const bool enter = row.key.key() == Qt::Key_Return;
    const QKeyCombination keypad = enter ? QKeyCombination(row.key.keyboardModifiers(), Qt::Key_Enter) : kNoKey;
    const bool plainEnter = row.key == QKeyCombination(Qt::Key_Return);
    for (QKeyCombination key : {row.key, row.otherKey, keypad}) {
      if (key == kNoKey) continue;
      OnKey(window, QKeySequence(key), [w, id, plainEnter] {
        QAbstractButton* focused = plainEnter ? FocusedButton(*w) : nullptr;
        Press(focused ? focused : w->Control(id, 0));
      });
    }
  }
  OnKey(window, QKeySequence(kQuitKey), [&game] { QuitGame(game); });
}

}  // namespace

void AddMainWindowKeys(MainWindow& window, Game& game) { AddKeys(window, MainWindowTable(), game); }

void AddFrontScreenKeys(FrontWindow& window, Game& game) { AddKeys(window, FrontScreenTable(), game); }
