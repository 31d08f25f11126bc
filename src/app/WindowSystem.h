#pragma once
// The window system Qt is asked for when the player names none: X11 first
// (a native X server or XWayland), where the front screen stands centred
// over the main window as the window manager is told; native Wayland only
// where no X server answers, as a Wayland client cannot place its windows.
// A QT_QPA_PLATFORM of the player's own is left as it is. Called before the
// QApplication is made; Forget() afterwards, so that programs the game
// starts (the browser) see the environment the player gave.
class WindowSystemChoice {
 public:
  static constexpr const char* kChoice = "xcb;wayland";
  WindowSystemChoice(bool chosen, bool wasSetEmpty) : chosen_(chosen), wasSetEmpty_(wasSetEmpty) {}
  bool Chosen() const { return chosen_; }
  void Forget() const;

 private:
  bool chosen_;
  bool wasSetEmpty_;  // the player had set it, to nothing
};
WindowSystemChoice ChooseWindowSystem();
