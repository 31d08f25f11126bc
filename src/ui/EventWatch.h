#pragma once
// A watch on one kind of event of one object, for a window that answers
// another window's events (the front screen stays over the middle of the
// main window as that one moves) without either knowing of it.
#include <QEvent>
#include <QObject>
#include <functional>

// Calls `action` each time `watched` receives an event of `type`, just
// before `watched` handles it, for as long as `watched` lives (the watch
// is its child).
void OnEvent(QObject* watched, QEvent::Type type, std::function<void()> action);
