#pragma once
// The watch for the player going away from the game: its main window
// minimised or hidden, or the activation gone to another program. A game
// then pauses exactly as by the pause button (PauseWhenAway decides
// whether one runs). Leaving for a window of the game's own (a message box,
// the front screen) is no going away, so the activation is looked at again
// a moment after it left.
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/Game.h"

class AwayWatch : public QObject {
 public:
  // Watches `window`; `closing` tells when a close of the window is under
  // way, during which nothing counts as going away.
  AwayWatch(QWidget& window, Game& game, std::function<bool()> closing);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget& window_;
  Game& game_;
  std::function<bool()> closing_;
  QTimer activationCheck_;
};
