#pragma once
// The front screen as the rules see it: the menu, the best-scores table and
// the game-over view, drawn by the front rules and the front buttons.
#include <string>
#include <string_view>

#include "core/Colours.h"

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

// The front screen's two background pictures.
enum class Backdrop { TitlePicture, TablePicture };

class FrontView {
 public:
  virtual ~FrontView() = default;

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
};
