#pragma once
// The one narrow interface through which the rules reach the screen. The Qt
// layer implements it; rules tests use a recording fake. No toolkit type
// appears here: controls are named by the game's own control names.
#include <cstdint>
#include <string>
#include <string_view>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
constexpr Rgb kBoard{24, 125, 79};
constexpr Rgb kLabelBack{8, 93, 47};
constexpr Rgb kLabelText{229, 218, 161};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kImpossibleTile{18, 97, 62};
// The keyboard's junction cursor: at least 3:1 against the board and the
// rails alike.
constexpr Rgb kCursorRing{0, 0, 0};
// The preview of a piece not yet bought shows the junction's look under
// white at this opacity (of 255), so it is told from laid track.
constexpr int kPreviewVeilAlpha = 96;
// A colour as the preview shows it.
constexpr Rgb Veiled(Rgb c) {
  auto v = [](uint8_t x) {
    return static_cast<uint8_t>((255 * kPreviewVeilAlpha + x * (255 - kPreviewVeilAlpha) + 127) / 255);
  };
  return {v(c.r), v(c.g), v(c.b)};
}
}  // namespace colours

// Controls of the main window frmMain. Arrays: lblTown (template 100),
// imgTrain (template 100), imgCrash (template 0); other controls use index 0.
enum class MainControl {
  picGround, picHilite, imgTrain, imgCrash, lblDepart, lblTown,
  lblPlaceHigher, lblNameHigher, lblScoreHigher, lblPlace, lblName, lblScore, lblMoney,
  picAddRails, imgAuthor, imgVersion, imgPause, imgSound, lblYear,
  cmdCheatAddTown, cmdCheatTimeFaster, cmdCheatTimeSlower,
};
// How many there are: one more than the last.
inline constexpr int kMainControlCount = static_cast<int>(MainControl::cmdCheatTimeSlower) + 1;

// Controls of the front screen frmScore. The four score columns are arrays
// with template 0; other controls use index 0.
enum class FrontControl {
  cmdAbout, lblPlace, lblPlayer, lblScore, lblDate, imgGameOver,
  lblNameEnter, txtName, cmdScore, cmdPlay, cmdBack, cmdExit,
  lblEndCause, lblEndFigures,  // why the game ended, and its figures
  cmdPractice,                  // a game that waits while the player builds, and keeps no score
  lblNewcomer,                  // the menu's line for a first-time player
};
inline constexpr int kFrontControlCount = static_cast<int>(FrontControl::lblNewcomer) + 1;

// Drawing surfaces that rectangles are copied between: the sprite store's
// sheets and the main window's surfaces.
enum class Surface { picRails, picSwitches, picControls, picTown, picGround, picHilite, picAddRails };

// The front screen's two background pictures.
enum class Backdrop { TitlePicture, TablePicture };

enum class Clock { timerYears, timerDepart, timerMotion };

class Screen {
 public:
  virtual ~Screen() = default;

  // --- main window controls ---
  virtual void SetText(MainControl c, int index, std::string_view text) = 0;
  virtual std::string Text(MainControl c, int index) const = 0;
  virtual void SetTextColour(MainControl c, int index, Rgb colour) = 0;
  virtual Rgb TextColour(MainControl c, int index) const = 0;
  virtual void SetVisible(MainControl c, int index, bool visible) = 0;
  virtual bool Visible(MainControl c, int index) const = 0;
  virtual void Move(MainControl c, int index, int left, int top) = 0;
  virtual void SetEnabled(MainControl c, bool enabled) = 0;
  virtual void SetToolTip(MainControl c, int index, std::string_view text) = 0;
  // Loads a picture file (GIF, honouring transparency) into an image
  // control. A file that cannot be loaded leaves a built-in picture and
  // returns false.
  virtual bool SetPictureFile(MainControl c, int index, const std::string& path) = 0;
  // Control arrays: element i as a hidden copy of the template; destroy it.
  virtual void CreateElement(MainControl array, int index) = 0;
  virtual void DestroyElement(MainControl array, int index) = 0;

  // --- surfaces ---
  virtual void Fill(Surface s, Rgb colour) = 0;
  // Plain source copy of a w x h rectangle (no scaling, no transparency).
  virtual void Copy(Surface from, int sx, int sy, int w, int h, Surface to, int dx, int dy) = 0;
  // Loads a picture file into a surface; false (and a built-in picture)
  // when it cannot be loaded.
  virtual bool LoadPicture(Surface s, const std::string& path) = 0;
  // Makes the latest copies onto a surface visible.
  virtual void Refresh(Surface s) = 0;

  // --- clocks of the main window (period 0 = no ticks) ---
  virtual void SetClockPeriod(Clock c, int ms) = 0;
  virtual int ClockPeriod(Clock c) const = 0;
  virtual void SetClockEnabled(Clock c, bool enabled) = 0;

  // --- windows ---
  // Whether the main window exists (the player may have closed it).
  virtual bool MainWindowOpen() const = 0;
  // Discards the main window (if any) and builds a fresh one with the
  // initial layout. The caller runs the new-game sequence afterwards.
  virtual void BuildMainWindow() = 0;
  // Shows the main window and lets it paint once.
  virtual void ShowMainWindow() = 0;
  // Modal message box with the application's title and one OK button.
  virtual void MessageBox(std::string_view text) = 0;

  virtual bool FrontScreenOpen() const = 0;
  // Creates the front screen with its initial layout (not yet shown).
  virtual void CreateFrontScreen() = 0;
  // Shows it centred over the main window, in front, without waiting.
  virtual void ShowFrontScreen() = 0;
  virtual void CloseFrontScreen() = 0;
  virtual void SetBackdrop(Backdrop b) = 0;
  virtual void SetText(FrontControl c, int index, std::string_view text) = 0;
  virtual std::string Text(FrontControl c, int index) const = 0;
  virtual void SetBackColour(FrontControl c, int index, Rgb colour) = 0;
  virtual void SetVisible(FrontControl c, int index, bool visible) = 0;
  // Whether the control is set to show (false when it does not exist).
  virtual bool Visible(FrontControl c, int index) const = 0;
  virtual void Move(FrontControl c, int index, int left, int top) = 0;
  virtual void CreateElement(FrontControl array, int index) = 0;
  // Gives keyboard focus to the first visible control of the focus order.
  virtual void FocusFirst() = 0;
  // Gives keyboard focus to one control.
  virtual void Focus(FrontControl c) = 0;
  // What a screen reader says for a control, where its own text or picture
  // does not say it.
  virtual void SetAccessibleName(FrontControl c, int index, std::string_view name) = 0;

  // Opens a document or address in the desktop's browser; false when the
  // desktop reports that it cannot (it may also fail later, unseen).
  virtual bool OpenUrl(const std::string& url) = 0;
  // Ends the program at once, without any close handling.
  virtual void EndProgram() = 0;
  // Tells the player something once, in plain words (not a game message).
  virtual void Notice(std::string_view text) = 0;
};
