/*
 * Runs an action whenever one object receives one event type, through an event filter the watch
 * installs on itself; the watch is that object's child, so it is deleted with it.
 */
#include "ui/EventWatch.h"

namespace {
class EventWatch : public QObject {
 public:
  EventWatch(QObject* watched, QEvent::Type type, std::function<void()> action)
      : QObject(watched), watched_(watched), type_(type), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == watched_ && e->type() == type_) action_();
    // Returns the base result so the event is never swallowed, and the watched object still
    // handles it after the action.
    return QObject::eventFilter(watched, e);
  }

 private:
  QObject* watched_;
  QEvent::Type type_;
  std::function<void()> action_;
};
}  // namespace

void OnEvent(QObject* watched, QEvent::Type type, std::function<void()> action) {
  new EventWatch(watched, type, std::move(action));
}
