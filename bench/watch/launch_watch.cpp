// launch_watch: starts a program on the X display and watches, with the X
// server's own events, for its window of a given size to be mapped and then
// first drawn (the first damage to it). At that moment the program is
// stopped, its resident memory read from /proc and it is killed; its CPU
// time to then comes from the kernel as it is reaped (every thread, ended
// ones too, to the microsecond).
//
// Usage: launch_watch <width>x<height> <program> [arguments...]
// Prints one line: mapped_ms drawn_ms cpu_ms rss_kb, times from the fork.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string key;
  long value = 0;
  while (rollup >> key) {
    if (key == "Rss:") {
      rollup >> value;
      return value;
    }
    rollup.ignore(1 << 12, '\n');
  }
  return -1;
}

// Windows come and go as the program starts; a request about one that has
// gone is no reason to stop watching.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

constexpr double kTimeoutMs = 30000;

}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: launch_watch <width>x<height> <program> [arguments...]\n");
    return 2;
  }
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "launch_watch: no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(x, &damageEvent, &damageError)) {
    std::fprintf(stderr, "launch_watch: the X server has no DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(x);
  XSelectInput(x, root, SubstructureNotifyMask);
  XSync(x, False);

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(x));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  if (pid < 0) return 1;

  // Every window the program makes at the top level is watched from its
  // creation, before it can be mapped or drawn.
  std::set<Window> watched;
  Window front = 0;
  double mapped = -1, drawn = -1;
  while (drawn < 0) {
    if (NowMs() - start > kTimeoutMs) break;
    if (!XPending(x)) {
      pollfd p{ConnectionNumber(x), POLLIN, 0};
      poll(&p, 1, 100);
      if (waitpid(pid, nullptr, WNOHANG) == pid) {
        std::fprintf(stderr, "launch_watch: %s ended before its window was drawn\n", argv[2]);
        return 1;
      }
      continue;
    }
    XEvent e;
    XNextEvent(x, &e);
    // Whether `w` is the window looked for; if so, it counts as mapped now.
    auto take = [&](Window w) {
      Window r = 0;
      int wx = 0, wy = 0;
      unsigned ww = 0, wh = 0, border = 0, depth = 0;
      if (front || !XGetGeometry(x, w, &r, &wx, &wy, &ww, &wh, &border, &depth) || static_cast<int>(ww) != width ||
          static_cast<int>(wh) != height)
        return;
      front = w;
      mapped = NowMs() - start;
    };
    if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
      const Window w = e.xcreatewindow.window;
      XSelectInput(x, w, StructureNotifyMask);
      XDamageCreate(x, w, XDamageReportNonEmpty);
      watched.insert(w);
      // Mapped before the watch began (this watcher was slow to see it made).
      XWindowAttributes a;
      if (XGetWindowAttributes(x, w, &a) && a.map_state != IsUnmapped) take(w);
    } else if (e.type == MapNotify && e.xmap.event == e.xmap.window && watched.count(e.xmap.window)) {
      take(e.xmap.window);
    } else if (e.type == damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (front && d.drawable == front) {
        drawn = NowMs() - start;
        kill(pid, SIGSTOP);
      } else {
        XDamageSubtract(x, d.damage, 0, 0);
      }
    }
  }
  long rss = -1;
  if (drawn >= 0) {
    // Stopped: nothing moves while its memory is read.
    waitpid(pid, nullptr, WUNTRACED);
    rss = ResidentKilobytes(pid);
  }
  kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (drawn < 0) {
    std::fprintf(stderr, "launch_watch: no %dx%d window of %s was drawn in time\n", width, height, argv[2]);
    return 1;
  }
  const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  std::printf("%.1f %.1f %.1f %ld\n", mapped, drawn, cpu, rss);
  return 0;
}
