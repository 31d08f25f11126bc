#include "XDesktop.h"

// Qt before Xlib: Xlib defines macros (Bool, None, Status...) that Qt's
// headers would trip over.
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while the test looks at them; a request about one
// that has just gone is answered with an error, which is no reason to end
// the test process (Xlib's default handler would).
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

int LoseServer(Display*) {
  std::fprintf(stderr, "The X server went away during the test.\n");
  std::fflush(stderr);
  _exit(1);
}

// Whole-screen deadline for the server and the window manager to come up:
// generous, for a loaded two-core machine.
constexpr auto kStartTimeout = std::chrono::seconds(30);

// Reads the display number that the server writes once it accepts
// connections.
std::string ReadDisplayNumber(int fd, ChildProcess& server) {
  std::string text;
  const auto deadline = Clock::now() + kStartTimeout;
  while (Clock::now() < deadline && text.find('\n') == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char buffer[32];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    } else if (!server.Running()) {
      break;
    }
  }
  if (text.find('\n') == std::string::npos) return {};
  text.erase(text.find('\n'));
  return text;
}

std::vector<Window> WindowListProperty(Display* x, Window w, const char* name) {
  std::vector<Window> list;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(x, name, False);
  if (XGetWindowProperty(x, w, property, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    if (type == XA_WINDOW && format == 32) {
      const auto* ids = reinterpret_cast<const unsigned long*>(data);  // format 32 arrives as longs
      list.assign(ids, ids + count);
    }
    XFree(data);
  }
  return list;
}

}  // namespace

XDesktop::~XDesktop() { Stop(); }

std::string XDesktop::Start(const std::filesystem::path& folder, QSize screen) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return "cannot make a pipe";
  // -displayfd lets the server take the first free display and tell which:
  // two tests running at once each get their own.
  const bool started = server_.Start(
      {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
       std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24", "-nolisten", "tcp"},
      EnvironmentWith({}), folder, folder / "xvfb.log", fds[1]);
  close(fds[1]);
  const std::string number = started ? ReadDisplayNumber(fds[0], server_) : "";
  close(fds[0]);
  if (number.empty()) return "Xvfb did not start: " + (server_.Running() ? "no display number" : server_.HowEnded());
  display_ = ":" + number;

  XSetErrorHandler(IgnoreXErrors);
  XSetIOErrorHandler(LoseServer);
  x_ = XOpenDisplay(display_.c_str());
  if (!x_) return "cannot connect to " + display_;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(x_, &event, &error, &major, &minor)) return "the X server has no XTEST";

  if (!wm_.Start({"openbox"},
                 EnvironmentWith({"DISPLAY=" + display_, "HOME=" + folder.string(),
                                  "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                  "XDG_CACHE_HOME=" + (folder / "cache").string()}),
                 folder, folder / "openbox.log"))
    return "cannot start openbox";
  const auto deadline = Clock::now() + kStartTimeout;
  while (!WindowManagerReady()) {
    if (!wm_.Running()) return "openbox ended: " + wm_.HowEnded();
    if (Clock::now() > deadline) return "openbox did not manage the screen in time";
    Settle(50);
  }
  return {};
}

void XDesktop::Stop() {
  if (x_) {
    XCloseDisplay(x_);
    x_ = nullptr;
  }
  wm_.Stop();
  server_.Stop();
}

std::string XDesktop::Problem() {
  if (!server_.Running()) return "the X server ended: " + server_.HowEnded();
  if (!wm_.Running()) return "the window manager ended: " + wm_.HowEnded();
  return {};
}

bool XDesktop::WindowManagerReady() {
  // A window manager announces itself with this property once it manages
  // the screen.
  return !WindowListProperty(x_, DefaultRootWindow(x_), "_NET_SUPPORTING_WM_CHECK").empty();
}

void XDesktop::Settle(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::vector<XDesktop::Client> XDesktop::ClientsBottomToTop() {
  std::vector<Client> clients;
  const Window root = DefaultRootWindow(x_);
  for (Window w : WindowListProperty(x_, root, "_NET_CLIENT_LIST_STACKING")) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, w, &a)) continue;
    int left = 0, top = 0;
    Window child = 0;
    if (!XTranslateCoordinates(x_, w, root, 0, 0, &left, &top, &child)) continue;
    clients.push_back({w, QRect(left, top, a.width, a.height), a.map_state == IsViewable});
  }
  return clients;
}

QImage XDesktop::Grab(QRect area) {
  const QRect screen(0, 0, DisplayWidth(x_, DefaultScreen(x_)), DisplayHeight(x_, DefaultScreen(x_)));
  area = area.intersected(screen);
  QImage shot(area.size(), QImage::Format_RGB32);
  shot.fill(Qt::black);
  if (area.isEmpty()) return shot;
  XImage* image = XGetImage(x_, DefaultRootWindow(x_), area.x(), area.y(), static_cast<unsigned>(area.width()),
                            static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  if (!image) return shot;
  auto shift = [](unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  };
  const int rs = shift(image->red_mask), gs = shift(image->green_mask), bs = shift(image->blue_mask);
  for (int y = 0; y < area.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      line[x] = qRgb(static_cast<int>((p & image->red_mask) >> rs), static_cast<int>((p & image->green_mask) >> gs),
                     static_cast<int>((p & image->blue_mask) >> bs));
    }
  }
  XDestroyImage(image);
  return shot;
}

QImage XDesktop::GrabScreen() {
  return Grab(QRect(0, 0, DisplayWidth(x_, DefaultScreen(x_)), DisplayHeight(x_, DefaultScreen(x_))));
}

void XDesktop::MovePointer(QPoint to) {
  Window root = 0, child = 0;
  int fromX = 0, fromY = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  XQueryPointer(x_, DefaultRootWindow(x_), &root, &child, &fromX, &fromY, &wx, &wy, &mask);
  // A step of at most about 30 pixels, and never fewer than four steps, each
  // flushed and given time to be seen on its own rather than merged with
  // the next motion.
  const double distance = std::hypot(to.x() - fromX, to.y() - fromY);
  const int steps = std::max(4, static_cast<int>(std::ceil(distance / 30.0)));
  for (int i = 1; i <= steps; ++i) {
    const int x = fromX + static_cast<int>(std::lround((to.x() - fromX) * double(i) / steps));
    const int y = fromY + static_cast<int>(std::lround((to.y() - fromY) * double(i) / steps));
    XTestFakeMotionEvent(x_, DefaultScreen(x_), x, y, CurrentTime);
    XSync(x_, False);
    Settle(15);
  }
}

void XDesktop::Click(QPoint at, bool shift) {
  MovePointer(at);
  Settle(50);
  const KeyCode shiftKey = XKeysymToKeycode(x_, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(x_, shiftKey, True, CurrentTime);
  XTestFakeButtonEvent(x_, 1, True, CurrentTime);
  XSync(x_, False);
  Settle(50);
  XTestFakeButtonEvent(x_, 1, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(x_, shiftKey, False, CurrentTime);
  XSync(x_, False);
}

void XDesktop::PressKey(const std::string& keysym, bool control, bool shift) {
  const KeyCode code = XKeysymToKeycode(x_, XStringToKeysym(keysym.c_str()));
  const KeyCode ctrl = XKeysymToKeycode(x_, XK_Control_L);
  const KeyCode shiftKey = XKeysymToKeycode(x_, XK_Shift_L);
  if (control) XTestFakeKeyEvent(x_, ctrl, True, CurrentTime);
  if (shift) XTestFakeKeyEvent(x_, shiftKey, True, CurrentTime);
  XTestFakeKeyEvent(x_, code, True, CurrentTime);
  XSync(x_, False);
  Settle(30);
  XTestFakeKeyEvent(x_, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(x_, shiftKey, False, CurrentTime);
  if (control) XTestFakeKeyEvent(x_, ctrl, False, CurrentTime);
  XSync(x_, False);
  Settle(30);
}

void XDesktop::Type(const std::string& text) {
  const KeyCode shift = XKeysymToKeycode(x_, XK_Shift_L);
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char lower[2] = {upper ? static_cast<char>(c - 'A' + 'a') : c, 0};
    if (upper) XTestFakeKeyEvent(x_, shift, True, CurrentTime);
    PressKey(lower);
    if (upper) XTestFakeKeyEvent(x_, shift, False, CurrentTime);
    XSync(x_, False);
  }
}

void XDesktop::AskWindowManager(WindowId window, const char* message, long first, long second) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(x_, message, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = first;
  e.xclient.data.l[1] = second;
  XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(x_, False);
}

void XDesktop::AskWindowManagerToClose(WindowId window) {
  // On the user's behalf (2), as a pager or task bar asks.
  AskWindowManager(window, "_NET_CLOSE_WINDOW", CurrentTime, 2);
}

std::vector<QSize> XDesktop::IconSizes(WindowId window) {
  std::vector<QSize> sizes;
  const Atom icon = XInternAtom(x_, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x_, window, icon, 0, 1 << 22, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success || !data)
    return sizes;
  // Each icon: width, height, then width * height pixels (longs on the client side).
  const auto* longs = reinterpret_cast<const unsigned long*>(data);
  for (unsigned long i = 0; i + 2 <= count;) {
    const unsigned long w = longs[i], h = longs[i + 1];
    if (w == 0 || h == 0 || i + 2 + w * h > count) break;
    sizes.emplace_back(static_cast<int>(w), static_cast<int>(h));
    i += 2 + w * h;
  }
  XFree(data);
  return sizes;
}

void XDesktop::Iconify(WindowId window) {
  // XIconifyWindow sends WM_CHANGE_STATE (IconicState) to the root window,
  // where the window manager listens.
  XIconifyWindow(x_, window, DefaultScreen(x_));
  XSync(x_, False);
}

void XDesktop::Activate(WindowId window) {
  // On the user's behalf (2): the window manager does not treat it as focus
  // stealing. No window of ours is active (the third field, 0).
  AskWindowManager(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

XDesktop::WindowId XDesktop::ActiveWindow() {
  const std::vector<Window> active = WindowListProperty(x_, DefaultRootWindow(x_), "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

XDesktop::WindowId XDesktop::ShowOtherProgramWindow(QRect area) {
  const int screen = DefaultScreen(x_);
  const Window w = XCreateSimpleWindow(x_, DefaultRootWindow(x_), area.x(), area.y(),
                                       static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), 0,
                                       BlackPixel(x_, screen), WhitePixel(x_, screen));
  XStoreName(x_, w, "another program");
  // The place is the user's choice, so the window manager keeps it rather
  // than placing the window where it sees room.
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = area.x();
  size.y = area.y();
  size.width = area.width();
  size.height = area.height();
  XSetWMNormalHints(x_, w, &size);
  // A window that takes the keyboard focus when given it.
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XSetWMHints(x_, w, &hints);
  XMapWindow(x_, w);
  XSync(x_, False);

  // Activation is only honoured for a window the window manager manages.
  const auto deadline = Clock::now() + kStartTimeout;
  for (;;) {
    const std::vector<Client> clients = ClientsBottomToTop();
    if (std::any_of(clients.begin(), clients.end(), [&](const Client& c) { return c.id == w && c.viewable; })) break;
    if (Clock::now() > deadline) {
      CloseOtherProgramWindow(w);
      return 0;
    }
    Settle(50);
  }
  Activate(w);
  return w;
}

void XDesktop::CloseOtherProgramWindow(WindowId window) {
  XDestroyWindow(x_, window);
  XSync(x_, False);
}

namespace {
void CollectOfSize(Display* x, Window w, QSize size, int depth, std::vector<OtherServerWindow>& found) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, w, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable) continue;
    if (a.width == size.width() && a.height == size.height()) {
      OtherServerWindow window;
      window.id = children[i];
      int left = 0, top = 0;
      Window child = 0;
      if (!XTranslateCoordinates(x, children[i], root, 0, 0, &left, &top, &child)) continue;
      window.area = QRect(left, top, a.width, a.height);
      XSizeHints hints;
      long supplied = 0;
      if (XGetWMNormalHints(x, children[i], &hints, &supplied) && (hints.flags & (USPosition | PPosition)))
        window.asked = QPoint(hints.x, hints.y);
      Window owner = 0;
      if (XGetTransientForHint(x, children[i], &owner)) window.transientFor = owner;
      found.push_back(window);
    }
    if (depth > 0) CollectOfSize(x, children[i], size, depth - 1, found);
  }
  if (children) XFree(children);
}
}  // namespace

std::vector<OtherServerWindow> WindowsOfSizeOn(const std::string& display, QSize size) {
  std::vector<OtherServerWindow> found;
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return found;
  CollectOfSize(x, DefaultRootWindow(x), size, 3, found);
  XCloseDisplay(x);
  return found;
}
