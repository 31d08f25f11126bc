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

void Tip(QWidget* control, const QString& tip) {
  if (control) control->setToolTip(tip);
}

}  // namespace

void AddMainWindowKeys(MainWindow& window, Game& game) {
  MainWindow* w = &window;
  OnKey(window, QKeySequence(Qt::Key_P), [w] { Press(w->Control(MainControl::imgPause, 0)); });
  OnKey(window, QKeySequence(Qt::Key_M), [w] { Press(w->Control(MainControl::imgSound, 0)); });
  OnKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), [&game] { QuitGame(game); });
  Tip(window.Control(MainControl::imgPause, 0), "Pause or resume the game (P)");
  Tip(window.Control(MainControl::imgSound, 0), "Sound effects on or off (M)");
}

void AddFrontScreenKeys(FrontWindow& window, Game& game) {
  FrontWindow* w = &window;
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
    OnKey(window, QKeySequence(enter), [w] { Press(w->Control(FrontControl::cmdPlay, 0)); });
  OnKey(window, QKeySequence(Qt::Key_F1), [w] { Press(w->Control(FrontControl::cmdAbout, 0)); });
  OnKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), [&game] { QuitGame(game); });
  Tip(window.Control(FrontControl::cmdPlay, 0), "Start playing (Enter)");
  Tip(window.Control(FrontControl::cmdAbout, 0), "Open the guide (F1)");
  Tip(window.Control(FrontControl::cmdExit, 0), "Quit Tollivar (Ctrl+Q)");
}
