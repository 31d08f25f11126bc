/*
 * Implements every Screen override as an empty body or a fixed answer, so rules code runs without
 * drawing, recording or keeping any state. Queries answer as an open main window with the front
 * screen closed: main controls read visible, picture loads and address openings succeed, texts
 * read empty and commentary is off.
 */
#pragma once
// A screen that does nothing and answers as a shown main window would: for
// benchmarks, whose time must be the rules' own.
#include "core/Screen.h"

class NullScreen : public Screen {
 public:
  void SetText(MainControl, int, std::string_view) override {}
  std::string Text(MainControl, int) const override { return {}; }
  void SetTextColour(MainControl, int, Rgb) override {}
  // A default Rgb, not the label text colour that FakeScreen gives controls it never saw.
  Rgb TextColour(MainControl, int) const override { return {}; }
  void SetVisible(MainControl, int, bool) override {}
  // Every main control counts as shown, whether or not it was ever created or made visible.
  bool Visible(MainControl, int) const override { return true; }
  void Move(MainControl, int, int, int) override {}
  void SetEnabled(MainControl, bool) override {}
  void SetToolTip(MainControl, int, std::string_view) override {}
  bool SetPictureFile(MainControl, int, const std::string&) override { return true; }
  void CreateElement(MainControl, int) override {}
  void DestroyElement(MainControl, int) override {}
  void ShowPauseButton(bool, const std::string&) override {}
  void ShowSoundButton(bool, const std::string&) override {}
  void DrawRailsTile(int, Surface, int, int) override {}
  void JunctionsChanged() override {}
  bool Announcing() const override { return false; }
  void Announce(std::string_view) override {}
  void Fill(Surface, Rgb) override {}
  void Copy(Surface, int, int, int, int, Surface, int, int) override {}
  bool LoadPicture(Surface, const std::string&) override { return true; }
  void Refresh(Surface) override {}
  void SetClockPeriod(Clock, int) override {}
  // Always 8 for every clock, whatever SetClockPeriod was given before.
  int ClockPeriod(Clock) const override { return 8; }
  void SetClockEnabled(Clock, bool) override {}
  bool MainWindowOpen() const override { return true; }
  void BuildMainWindow() override {}
  void ShowMainWindow() override {}
  void MessageBox(std::string_view) override {}
  // Stays false even after CreateFrontScreen, since no call here changes it.
  bool FrontScreenOpen() const override { return false; }
  void CreateFrontScreen() override {}
  void ShowFrontScreen() override {}
  void CloseFrontScreen() override {}
  void SetBackdrop(Backdrop) override {}
  void SetText(FrontControl, int, std::string_view) override {}
  std::string Text(FrontControl, int) const override { return {}; }
  void SetBackColour(FrontControl, int, Rgb) override {}
  void SetVisible(FrontControl, int, bool) override {}
  // Front controls always read hidden, matching a front screen that never opens.
  bool Visible(FrontControl, int) const override { return false; }
  void Move(FrontControl, int, int, int) override {}
  void CreateElement(FrontControl, int) override {}
  void FocusFirst() override {}
  void Focus(FrontControl) override {}
  void SetAccessibleName(FrontControl, int, std::string_view) override {}
  bool OpenUrl(const std::string&) override { return true; }
  void EndProgram() override {}
  void Notice(std::string_view) override {}
};
