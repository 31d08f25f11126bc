/*
 * Pauses the game when the player leaves its window. Minimising or hiding the window pauses at
 * once. Losing activation starts a short single-shot check, which pauses only if the application
 * is still inactive when it fires. Nothing counts while `closing_` reports a close in progress.
 */
#include "ui/AwayWatch.h"

#include <QEvent>
#include <QGuiApplication>

#include "flow/Clocks.h"

namespace {
// Long enough for the activation to pass to a window of the game's own.
constexpr int kActivationCheckMs = 250;
}  // namespace

AwayWatch::AwayWatch(QWidget& window, Game& game, std::function<bool()> closing)
    : QObject(&window), window_(window), game_(game), closing_(std::move(closing)) {
  activationCheck_.setSingleShot(true);
  activationCheck_.setInterval(kActivationCheckMs);
  connect(&activationCheck_, &QTimer::timeout, this, [this] {
    // Closing is checked again here, because a close may have begun during the wait.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive && !closing_()) PauseWhenAway(game_);
  });
  window_.installEventFilter(this);
}

bool AwayWatch::eventFilter(QObject* watched, QEvent* e) {
  if (watched == &window_ && !closing_()) {
    switch (e->type()) {
      case QEvent::WindowStateChange:
        if (window_.isMinimized()) PauseWhenAway(game_);
        break;
      case QEvent::ActivationChange:
        // Regaining activation before the check fires cancels it, so a brief hop to one of the
        // game's own windows pauses nothing.
        if (window_.isActiveWindow()) activationCheck_.stop();
        else activationCheck_.start();
        break;
      case QEvent::Hide: PauseWhenAway(game_); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, e);
}
