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

// Each row's key presses its control; Enter also on the keypad. The quit
// key is the whole window's.
template <typename Window, typename Id>
void AddKeys(Window& window, std::span<const ControlRow<Id>> table, Game& game) {
  Window* w = &window;
  for (const ControlRow<Id>& row : table) {
    if (row.key == kNoKey || row.key == kQuitKey) continue;
    const Id id = row.id;
    for (QKeyCombination key : {row.key, row.otherKey, row.key == QKeyCombination(Qt::Key_Return)
                                                           ? QKeyCombination(Qt::Key_Enter)
                                                           : kNoKey})
      if (key != kNoKey) OnKey(window, QKeySequence(key), [w, id] { Press(w->Control(id, 0)); });
  }
  OnKey(window, QKeySequence(kQuitKey), [&game] { QuitGame(game); });
}

}  // namespace

void AddMainWindowKeys(MainWindow& window, Game& game) { AddKeys(window, MainWindowTable(), game); }

void AddFrontScreenKeys(FrontWindow& window, Game& game) { AddKeys(window, FrontScreenTable(), game); }
