#pragma once
// A desktop of its own for one test: a virtual X server on a free display,
// a real window manager on it, and the test's own connection for reading
// the window stack, taking screenshots and sending synthetic input.
// Xlib stays inside XDesktop.cpp: its macros clash with Qt and GoogleTest.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

struct _XDisplay;

class XDesktop {
 public:
  using WindowId = unsigned long;
  struct Client {
    WindowId id = 0;
    QRect area;  // the client area in screen coordinates, without the frame
    bool viewable = false;
  };

  XDesktop() = default;
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;
  ~XDesktop();

  // Starts the server and the window manager, logging into `folder`, and
  // returns once the window manager manages the screen. Returns what went
  // wrong, or an empty text. The screen is `screen` pixels.
  std::string Start(const std::filesystem::path& folder, QSize screen = QSize(1280, 1024));
  // Ends the window manager and the server (also done on destruction).
  void Stop();
  // ":N"
  std::string DisplayName() const { return display_; }
  // What has gone wrong with the server or the window manager since Start,
  // or an empty text while both run.
  std::string Problem();

  // The managed top-level windows, bottom of the stack first.
  std::vector<Client> ClientsBottomToTop();
  // The pixels shown on the screen in `area` (screen coordinates).
  QImage Grab(QRect area);
  QImage GrabScreen();

  // Moves the pointer to `to` (screen coordinates) in several steps, as a
  // hand does, so the programs see the path and not just the end.
  void MovePointer(QPoint to);
  // Moves there, then presses and releases the left button, with Shift
  // held down when asked.
  void Click(QPoint at, bool shift = false);
  // Presses and releases a key, named as X names it ("p", "Return", "F1"),
  // with Control held down when asked; the key goes where the window
  // manager has put the focus.
  void PressKey(const std::string& keysym, bool control = false, bool shift = false);
  // Types letters and digits, one key each (capitals with Shift).
  void Type(const std::string& text);

  // Asks the window manager to close `window`, as its close box does
  // (_NET_CLOSE_WINDOW; the window manager sends the window WM_DELETE_WINDOW).
  void AskWindowManagerToClose(WindowId window);

  // The sizes of the icons a window offers the desktop (_NET_WM_ICON).
  std::vector<QSize> IconSizes(WindowId window);

  // Asks the window manager to minimise `window`, as a task bar does
  // (ICCCM: WM_CHANGE_STATE with IconicState, sent to the root window).
  void Iconify(WindowId window);
  // Asks the window manager to activate `window` on the user's behalf, as a
  // pager or task bar does (_NET_ACTIVE_WINDOW, source 2): it maps a
  // minimised window again, raises it and gives it the focus.
  void Activate(WindowId window);
  // The window the window manager has made active (_NET_ACTIVE_WINDOW on
  // the root window), or 0.
  WindowId ActiveWindow();
  // Shows a small top-level window of the test's own connection, which to
  // the game is another program's window, asking for the place `area`
  // (screen coordinates), and asks the window manager to activate it once
  // it manages it. Returns its id, or 0 if the window manager did not take
  // it in time. The window lives until CloseOtherProgramWindow or Stop.
  WindowId ShowOtherProgramWindow(QRect area);
  void CloseOtherProgramWindow(WindowId window);

 private:
  // Sends the window manager a client message about `window` (an EWMH
  // request on the root window) with its first two data fields.
  void AskWindowManager(WindowId window, const char* message, long first, long second);
  bool WindowManagerReady();
  void Settle(int ms);

  ChildProcess server_;
  ChildProcess wm_;
  std::string display_;
  _XDisplay* x_ = nullptr;
};

// A window of another X server (XWayland's, say) as the test reads it:
// where it stands, where its program asked for it (WM_NORMAL_HINTS), and
// the window it is transient for.
struct OtherServerWindow {
  XDesktop::WindowId id = 0;
  QRect area;               // in that server's screen coordinates
  std::optional<QPoint> asked;  // the position its program asked for, if any
  XDesktop::WindowId transientFor = 0;
};
// The viewable windows of `size` on the X server `display`, at any depth
// below its root (a window manager's frames hold the clients); empty when
// it cannot be reached.
std::vector<OtherServerWindow> WindowsOfSizeOn(const std::string& display, QSize size);
