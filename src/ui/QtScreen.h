#pragma once
// The Qt side of the screen interface: routes each operation to the main
// window, the front screen or the sprite store.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include "core/Game.h"
#include "core/Screen.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"

class QtScreen : public Screen {
 public:
  explicit QtScreen(Game& game) : game_(game) {}
  ~QtScreen() override;

  MainWindow* mainWindow() const { return MainOpen(); }
  // Given to each front screen: a practice game has started.
  std::function<void(bool again)> onPracticeStarted;
  FrontWindow* frontWindow() const { return front_; }

  void SetText(MainControl c, int index, std::string_view text) override;
  std::string Text(MainControl c, int index) const override;
  void SetTextColour(MainControl c, int index, Rgb colour) override;
  Rgb TextColour(MainControl c, int index) const override;
  void SetVisible(MainControl c, int index, bool visible) override;
  bool Visible(MainControl c, int index) const override;
  bool Visible(FrontControl c, int index) const override;
  void Move(MainControl c, int index, int left, int top) override;
  void SetEnabled(MainControl c, bool enabled) override;
  void SetToolTip(MainControl c, int index, std::string_view text) override;
  bool SetPictureFile(MainControl c, int index, const std::string& path) override;
  void CreateElement(MainControl array, int index) override;
  void DestroyElement(MainControl array, int index) override;
  void ShowPauseButton(bool paused, const std::string& path) override;
  void ShowSoundButton(bool on, const std::string& path) override;

  void Fill(Surface s, Rgb colour) override;
  void Copy(Surface from, int sx, int sy, int w, int h, Surface to, int dx, int dy) override;
  void DrawRailsTile(int code, Surface to, int dx, int dy) override;
  bool LoadPicture(Surface s, const std::string& path) override;
  void Refresh(Surface s) override;
  void JunctionsChanged() override;
  bool Announcing() const override;
  void Announce(std::string_view sentence) override;

  void SetClockPeriod(Clock c, int ms) override;
  int ClockPeriod(Clock c) const override;
  void SetClockEnabled(Clock c, bool enabled) override;

  bool MainWindowOpen() const override { return MainOpen() != nullptr; }
  void BuildMainWindow() override;
  void ShowMainWindow() override;
  void MessageBox(std::string_view text) override;

  bool FrontScreenOpen() const override { return front_ != nullptr; }
  void CreateFrontScreen() override;
  void ShowFrontScreen() override;
  void CloseFrontScreen() override;
  void SetBackdrop(Backdrop b) override;
  void SetText(FrontControl c, int index, std::string_view text) override;
  std::string Text(FrontControl c, int index) const override;
  void SetBackColour(FrontControl c, int index, Rgb colour) override;
  void SetVisible(FrontControl c, int index, bool visible) override;
  void Move(FrontControl c, int index, int left, int top) override;
  void CreateElement(FrontControl array, int index) override;
  void FocusFirst() override;
  void Focus(FrontControl c) override;
  void SetAccessibleName(FrontControl c, int index, std::string_view name) override;

  bool OpenUrl(const std::string& url) override;
  void EndProgram() override;
  void Notice(std::string_view text) override;

 private:
  MainWindow* MainOpen() const;
  // The scale of the pictures: the main window's, or with none open, the
  // one a window would get on the densest screen.
  int PictureScale() const;
  // Puts the front screen in the middle of the main window's client area.
  void CentreFrontScreen();
  void ShowModal(QMessageBox::Icon icon, std::string_view text, QWidget* parent);
  QImage* Image(Surface s);
  // Shows a picture file in an image control, or where it cannot be loaded
  // the built-in picture that `builtIn` draws at a scale.
  bool ShowPictureFile(MainControl c, int index, const std::string& path, QPixmap (*builtIn)(MainControl, int));
  static void CopyImage(const QImage* src, int sx, int sy, int w, int h, QImage* dst, int dx, int dy);
  QWidget* SurfaceWidget(Surface s) const;

  Game& game_;
  QPointer<MainWindow> main_;
  // The running commentary's last sentence, and when it was said: the same
  // sentence again within kRepeatQuietMs is not said.
  QString lastAnnounced_;
  QElapsedTimer lastAnnouncedAt_;
  static constexpr int kRepeatQuietMs = 5000;
  QPointer<FrontWindow> front_;
};
