#include "WestonDesktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

#include "TestFiles.h"

namespace {
using Clock = std::chrono::steady_clock;
// For one start of Weston to show its desktop: it takes well under a
// second on a quiet machine.
constexpr auto kStartTimeout = std::chrono::seconds(10);

void Settle(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
}  // namespace

std::string WestonDesktop::Start(XDesktop& x, const std::filesystem::path& folder,
                                 const std::filesystem::path& runtime, bool xwayland) {
  // Now and then Weston makes its output window and never maps it (seen
  // about one start in six on a busy machine); a new Weston does.
  std::string problem;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    problem = StartOnce(x, folder, runtime, xwayland);
    if (problem.empty()) return {};
    weston_.Stop();
    output_ = QRect();
  }
  return problem + " (" + std::to_string(kAttempts) + " tries)";
}

std::string WestonDesktop::StartOnce(XDesktop& x, const std::filesystem::path& folder,
                                     const std::filesystem::path& runtime, bool xwayland) {
  x_ = &x;
  log_ = folder / "weston.log";
  // No panel, a background of a known colour, no idle blanking; the input
  // method is a program that does nothing, so no on-screen keyboard opens
  // over a window that takes text (Weston gives up on it after a few tries).
  const std::filesystem::path ini = folder / "weston.ini";
  WriteFile(ini,
            "[core]\nidle-time=0\n\n[shell]\npanel-position=none\nbackground-color=0xff336699\n"
            "locking=false\n\n[input-method]\npath=/bin/true\n");
  std::filesystem::remove(log_);
  std::vector<std::string> argv = {"weston",
                                   "--backend=x11-backend.so",
                                   "--use-pixman",
                                   "--idle-time=0",
                                   "--width=" + std::to_string(kOutputSize.width()),
                                   "--height=" + std::to_string(kOutputSize.height()),
                                   "--config=" + ini.string(),
                                   "--socket=" + SocketName(),
                                   "--log=" + log_.string()};
  if (xwayland) argv.push_back("--xwayland");
  if (!weston_.Start(argv,
                     EnvironmentWith({"DISPLAY=" + x.DisplayName(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                      "HOME=" + folder.string(), "WAYLAND_DISPLAY="}),
                     folder, folder / "weston-output.log"))
    return "cannot start weston";

  // Its output is a window on the X desktop, and the shell paints it.
  const auto deadline = Clock::now() + kStartTimeout;
  for (;;) {
    if (!weston_.Running()) return "weston ended: " + weston_.HowEnded();
    if (Clock::now() > deadline) {
      std::string seen = "weston did not show its desktop in time; its window ";
      if (output_.isEmpty()) return seen + "did not show";
      const QImage shot = Grab();
      char text[96];
      std::snprintf(text, sizeof text, "at %d,%d shows #%06x", output_.x(), output_.y(),
                    static_cast<unsigned>(shot.pixel(shot.width() - 8, 8) & 0xffffffu));
      return seen + text + (xwayland && XWaylandDisplay().empty() ? ", and XWayland was not announced" : "");
    }
    for (const XDesktop::Client& c : x.ClientsBottomToTop())
      if (c.viewable && c.area.size() == kOutputSize) output_ = c.area;
    if (!output_.isEmpty()) {
      const QImage shot = Grab();
      // Away from the middle and the top-left corner, where Weston draws
      // its pointer.
      const int right = shot.width() - 8, bottom = shot.height() - 8;
      if (shot.pixel(right, 8) == kBackground && shot.pixel(8, bottom) == kBackground &&
          (!xwayland || !XWaylandDisplay().empty()))
        return {};
    }
    Settle(50);
  }
}

void WestonDesktop::Stop() {
  weston_.Stop();
  x_ = nullptr;
}

std::string WestonDesktop::Problem() { return weston_.Running() ? "" : "weston ended: " + weston_.HowEnded(); }

std::string WestonDesktop::XWaylandDisplay() const {
  static const std::regex announced("xserver listening on display (:[0-9]+)");
  std::smatch m;
  const std::string log = ReadFile(log_);
  return std::regex_search(log, m, announced) ? m[1].str() : "";
}

QImage WestonDesktop::Grab() { return x_ ? x_->Grab(output_) : QImage(); }

void WestonDesktop::Click(QPoint p) {
  if (!x_) return;
  if (!entered_) {
    // Weston follows the pointer once it has entered its window.
    x_->MovePointer(output_.bottomRight() + QPoint(20, 20));
    entered_ = true;
  }
  x_->Click(output_.topLeft() + p);
}

std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture) {
  constexpr int kTolerance = 2;
  auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
  };
  const QImage s = shot.convertToFormat(QImage::Format_RGB32);
  const QImage p = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y + p.height() <= s.height(); ++y)
    for (int x = 0; x + p.width() <= s.width(); ++x) {
      bool same = true;
      for (int py = 0; same && py < p.height(); ++py) {
        const auto* a = reinterpret_cast<const QRgb*>(s.constScanLine(y + py)) + x;
        const auto* b = reinterpret_cast<const QRgb*>(p.constScanLine(py));
        for (int px = 0; same && px < p.width(); ++px) same = near(a[px], b[px]);
      }
      if (same) return QPoint(x, y);
    }
  return std::nullopt;
}
