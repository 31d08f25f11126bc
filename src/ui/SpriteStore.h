#pragma once
// frmDepot: the never-shown store of pre-drawn pictures that the drawing
// code copies rectangles from. Created at first use; lives to the end.
#include <QImage>
#include <QPixmap>

class SpriteStore {
 public:
  static SpriteStore& Instance();

  const QImage& Rails();
  const QImage& Switches();
  const QImage& Controls();
  // Scratch surface for town pictures; starts with the built-in town.
  QImage& Town();
  // Puts the built-in town picture back into the scratch surface.
  void ResetTown();
  const QPixmap& TitlePicture();
  const QPixmap& TablePicture();
  const QPixmap& GameOverBanner();
  const QPixmap& AuthorPicture();
  const QPixmap& VersionPicture();
  const QPixmap& PauseButton(bool paused);
  const QPixmap& SoundButton(bool on);
  const QPixmap& LocoTemplate();
  const QPixmap& CrashPicture();

 private:
  SpriteStore() = default;
  QImage rails_, switches_, controls_, town_;
  QPixmap title_, table_, banner_, author_, version_, pause_[2], sound_[2], loco_, crash_;
};
