#pragma once
// frmDepot: the never-shown store of pre-drawn pictures that the drawing
// code copies rectangles from. Created at first use; lives to the end.
//
// Every picture is kept per scale (1 or 2 device pixels per logical pixel,
// see PictureScale.h), each drawn at first use at that scale with the
// device pixel ratio set, so a window on an ordinary screen never pays for
// the dense pictures and a window on a dense screen never shows enlarged
// ones. Sizes and rectangles the rules use stay logical at both scales.
#include <QImage>
#include <QPixmap>

class SpriteStore {
 public:
  static SpriteStore& Instance();

  const QImage& Rails(int scale = 1);
  const QImage& Switches(int scale = 1);
  const QImage& Controls(int scale = 1);
  // Scratch surface for town pictures; starts with the built-in town.
  QImage& Town(int scale = 1);
  // Puts the built-in town picture back into the scratch surface.
  void ResetTown(int scale = 1);
  const QPixmap& TitlePicture(int scale = 1);
  const QPixmap& TablePicture(int scale = 1);
  const QPixmap& GameOverBanner(int scale = 1);
  const QPixmap& AuthorPicture(int scale = 1);
  const QPixmap& VersionPicture(int scale = 1);
  const QPixmap& PauseButton(bool paused, int scale = 1);
  const QPixmap& SoundButton(bool on, int scale = 1);
  const QPixmap& LocoTemplate(int scale = 1);
  const QPixmap& CrashPicture(int scale = 1);

 private:
  SpriteStore() = default;
  struct Pictures {
    QImage rails, switches, controls, town;
    QPixmap title, table, banner, author, version, pause[2], sound[2], loco, crash;
  };
  // The pictures at a scale; any scale other than 2 is taken as 1.
  Pictures& At(int scale) { return scale == 2 ? dense_ : plain_; }
  static int Scale(int scale) { return scale == 2 ? 2 : 1; }
  Pictures plain_, dense_;
};
