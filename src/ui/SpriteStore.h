#pragma once
// frmDepot: the never-shown store of pre-drawn pictures that the drawing
// code copies rectangles from. Created at first use; lives to the end.
//
// Every picture is kept per scale (1 or 2 device pixels per logical pixel,
// see PictureScale.h), each drawn at first use at that scale with the
// device pixel ratio set, so a window on an ordinary screen never pays for
// the dense pictures and a window on a dense screen never shows enlarged
// ones. Sizes and rectangles the rules use stay logical at both scales.
//
// The pictures the windows show from their first frame, and the front
// screen's others, lie beside the program as files too (ArtFile in
// art/Art.h): those are read from the files, which is much quicker than
// drawing them, and drawn only where a file is missing or unreadable.
// Either way they hold the same pixels.
#include <QImage>
#include <QPixmap>
#include <string>

struct ArtFile;

class SpriteStore {
 public:
  static SpriteStore& Instance();

  // The program's folder, whose pic/ holds the picture files; empty (the
  // folder is unknown): every picture is drawn. The pictures read from the
  // folder before (or drawn for want of them) are read again as they are
  // next asked for.
  void SetProgramFolder(std::string folder);

  const QImage& Rails(int scale = 1);
  // One tile of the rails sheet, the junction of track code `code` (0..63),
  // drawn alone at first use: a game uses a few of the 64, and the whole
  // sheet would hold 8 MB at 1x, 33 MB at 2x.
  const QImage& RailsTile(int code, int scale = 1);
  const QImage& Switches(int scale = 1);
  const QImage& Controls(int scale = 1);
  // Scratch surface for town pictures; starts with the built-in town.
  QImage& Town(int scale = 1);
  // Puts the built-in town picture back into the scratch surface.
  void ResetTown(int scale = 1);
  // Puts `picture` (its size and ratio those of the scratch surface) into
  // the scratch surface, without drawing the built-in town first.
  void SetTown(QImage picture, int scale = 1);
  // The logical size of the scratch surface.
  static QSize TownSize();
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
    QImage railsTiles[64];
    QPixmap title, table, banner, author, version, pause[2], sound[2], loco, crash;
  };
  // The pictures at a scale; any scale other than 2 is taken as 1.
  Pictures& At(int scale) { return scale == 2 ? dense_ : plain_; }
  static int Scale(int scale) { return scale == 2 ? 2 : 1; }
  // The picture of `art` at `scale` in `slot`: read from its file at first
  // use, or drawn where that fails.
  const QPixmap& FromFile(QPixmap& slot, const ArtFile& art, int scale);
  // The same as an image.
  const QImage& FromFile(QImage& slot, const ArtFile& art, int scale);
  Pictures plain_, dense_;
  std::string folder_;
};
