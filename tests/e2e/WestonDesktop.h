#pragma once
// A Wayland desktop for one test: Weston, run as a window of the test's X
// desktop (its X11 back end, drawn without a GPU), with the desktop shell
// and, when asked, XWayland for X clients. The test sees Weston's output as
// that window's pixels and sends it input through the X desktop.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "XDesktop.h"

class WestonDesktop {
 public:
  // Weston's output: exactly the main window with the frame and title bar
  // Qt draws for it on Wayland (3 pixels each side, 30 above), so that
  // Weston, which places a new window anywhere it fits, puts that one in
  // the corner; the front screen still lands anywhere over it.
  static constexpr QSize kOutputSize{720 + 6, 609 + 33};
  // The background the shell paints where no window is.
  static constexpr QRgb kBackground = 0xff336699;

  WestonDesktop() = default;
  WestonDesktop(const WestonDesktop&) = delete;
  WestonDesktop& operator=(const WestonDesktop&) = delete;
  ~WestonDesktop() { Stop(); }

  // Starts Weston on `x`, with `runtime` as its XDG_RUNTIME_DIR (where its
  // socket lies) and its files and log (weston.log) in `folder`; returns
  // once the shell has painted the output, or what went wrong.
  std::string Start(XDesktop& x, const std::filesystem::path& folder, const std::filesystem::path& runtime,
                    bool xwayland);
  void Stop();
  // What has gone wrong with Weston since Start, or an empty text.
  std::string Problem();

  // The WAYLAND_DISPLAY of its clients.
  std::string SocketName() const { return "wayland-test"; }
  // XWayland's display (":N") as Weston announces it, or empty.
  std::string XWaylandDisplay() const;

  // The output as the X desktop shows it.
  QImage Grab();
  // A click at `p` on the output. The first one after Start moves the
  // pointer in from outside, so that Weston sees it enter.
  void Click(QPoint p);

 private:
  static constexpr int kAttempts = 3;
  std::string StartOnce(XDesktop& x, const std::filesystem::path& folder, const std::filesystem::path& runtime,
                        bool xwayland);

  XDesktop* x_ = nullptr;
  ChildProcess weston_;
  std::filesystem::path log_;
  QRect output_;  // on the X screen
  bool entered_ = false;
};

// Where `picture` shows in `shot` (its top-left corner), pixel for pixel
// within a small tolerance, or nothing.
std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture);
