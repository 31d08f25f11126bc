#pragma once
// The main window's board as the rules see it: its controls, its drawing
// surfaces, and the few states the screen shows in its own way. Towns,
// track, trains, the money ledger and the game flow draw through it.
#include <string>
#include <string_view>

#include "core/Colours.h"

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

// Drawing surfaces that rectangles are copied between: the sprite store's
// sheets and the main window's surfaces.
enum class Surface { picRails, picSwitches, picControls, picTown, picGround, picHilite, picAddRails };

class BoardView {
 public:
  virtual ~BoardView() = default;

  // --- controls ---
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

  // --- the two buttons that show a state ---
  // The pause button shows `paused` with the picture file `path` (the
  // built-in picture of that state where the file cannot be loaded).
  virtual void ShowPauseButton(bool paused, const std::string& path) = 0;
  // The sound button shows whether sound is on, likewise.
  virtual void ShowSoundButton(bool on, const std::string& path) = 0;

  // --- surfaces ---
  virtual void Fill(Surface s, Rgb colour) = 0;
  // Plain source copy of a w x h rectangle (no scaling, no transparency).
  virtual void Copy(Surface from, int sx, int sy, int w, int h, Surface to, int dx, int dy) = 0;
  // Copies the rails tile of a track code (its place on the rails sheet,
  // RailsTile) whole onto a surface.
  virtual void DrawRailsTile(int code, Surface to, int dx, int dy) = 0;
  // Loads a picture file into a surface; false (and a built-in picture)
  // when it cannot be loaded.
  virtual bool LoadPicture(Surface s, const std::string& path) = 0;
  // Makes the latest copies onto a surface visible.
  virtual void Refresh(Surface s) = 0;
  // What the junctions hold has changed (a piece laid, a fresh board): what
  // the board tells a screen reader about them follows.
  virtual void JunctionsChanged() = 0;
  // The running commentary for a player who plays by ear: whether it is
  // heard now (a screen reader listens and the player has not turned the
  // announcements off), and one short sentence of what just happened. A
  // rule words its sentence only when it is heard, so a game without a
  // screen reader pays one check and builds no text.
  virtual bool Announcing() const = 0;
  virtual void Announce(std::string_view sentence) = 0;
};
