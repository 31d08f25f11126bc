#pragma once
// The game's pictures, drawn by our own code. The sprite store draws the
// sheets and built-in pictures from here at first use; the build-time asset
// generator draws the picture files beside the program from the same
// functions, so every look has one source.
//
// Every function returns a fresh image of the stated size in
// QImage::Format_ARGB32 (pictures with a transparent background) or
// QImage::Format_RGB32 (opaque pictures). Texts use DejaVu Sans by name.
//
// Sizes and coordinates below are logical pixels. `scale` (1 or more) is the
// number of device pixels per logical pixel: the picture is drawn afresh at
// that resolution by a scaled painter (never enlarged from the scale-1
// picture), its pixel size is the stated size times the scale, and its
// device pixel ratio is the scale. Scale 1 gives the pictures as the game
// has always had them; scale 2 gives the same pictures for screens of twice
// the density, with the finer detail those can show.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include "core/BoardGeometry.h"

// --- sprite sheets ---------------------------------------------------------

// 2880 x 720: tile (c, r) shows the junction whose track code is 16r + c on
// the board colour. Rails are 5 px wide in the label text colour; the
// vertical straight covers x 88..92 and the horizontal one y 87..91 of a
// tile (where trains run: centre x 90, centre y 89), and every curve is a
// quarter circle of radius 90 about the tile corner (0 or 180, -1 or 179)
// that meets both straights exactly. Codes that would put three pieces at
// one side are plain squares of the impossible-tile colour.
QImage DrawRailsSheet(qreal scale = 1);
// 180 x 180: the tile of one track code alone, the same pixels as in the sheet.
QImage DrawRailsTile(int code, qreal scale = 1);

// 540 x 540: 3 x 3 blocks of 180 x 180. Block column 0 holds pieces
// {1, 2, 3, 6}, column 1 {1, 2, 4, 5}, column 2 the four curves. Row 0 has
// every branch joined; rows 1 and 2 have every switch set "L" and "R": in
// each 45 x 45 switch square the selected branch runs on to the junction's
// edge and the other stops short behind a gap with a red buffer stop.
// Outside the switch squares a block equals the rails tile of its pieces.
QImage DrawSwitchesSheet(qreal scale = 1);

// 371 x 53: seven 53 x 53 palette frames; frame k (1..6) shows piece k of
// the emblem in white, frame 0 none.
QImage DrawControlsSheet(qreal scale = 1);

// --- pictures of the board -------------------------------------------------

// 90 x 180 town picture. Number 0 is the built-in plain layout; 1..6 are the
// six towns, each showing the colour and mark of trains bound for it.
QImage DrawTownPicture(int number, qreal scale = 1);

// 31 x 31 locomotive seen from above on a transparent background, front
// towards heading index 0..23 (0 down, 6 left, 12 up, 18 right, 15 degrees
// clockwise per step). Destination 1..6 gives the town's colour and mark,
// 0 the runaway train, 7 the repair train. Pixels are either fully
// transparent or opaque; edges are blended towards the board colour.
QImage DrawLoco(int destination, int pictureIndex, qreal scale = 1);
// The built-in template picture of the train array.
QImage DrawLocoTemplate(qreal scale = 1);

// 17 x 17 warning triangle with an exclamation mark, transparent background.
QImage DrawCrashPicture(qreal scale = 1);

// --- front screen and status strip -------------------------------------------

// The words drawn into the pictures below are in the player's language
// (context "Pictures", and the score table's headings under "ScoreTable").
// Whether any of them reads otherwise than in English: then the pictures
// are drawn for the language instead of read from the English files.
bool PictureWordsTranslated();

// 473 x 416 title picture: the logo on a mottled green background.
QImage DrawTitlePicture(qreal scale = 1);
// 473 x 416 table picture: the same background, a heading and a darker panel
// from about (93, 60) to (365, 358).
QImage DrawTablePicture(qreal scale = 1);
// The table picture's heading in the player's language: the words'
// outline and the centres of the stars either side of it.
struct TableHeading {
  QPainterPath words;
  QPointF leftStar, rightStar;
};
inline constexpr qreal kHeadingStarRadius = 8;
TableHeading TableHeadingLayout();
// 249 x 50 game-over banner.
QImage DrawGameOverBanner(qreal scale = 1);
// 124 x 27 credit picture, transparent background.
QImage DrawAuthorPicture(qreal scale = 1);
// 94 x 12 version text on the board colour.
QImage DrawVersionPicture(qreal scale = 1);
// 32 x 42 pause button: running (false) or paused (true).
QImage DrawPauseButton(bool paused, qreal scale = 1);
// 32 x 42 sound button: off (false) or on (true).
QImage DrawSoundButton(bool on, qreal scale = 1);

// size x size icon of the game (the window's and the desktop's), on a
// transparent background with soft edges.
QImage DrawIcon(int size);
// The sizes of the icon the program gives its windows; the desktop's theme
// has these and more (kDesktopIconSizes).
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64, 128};
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// --- pictures kept as files --------------------------------------------------

// The pause button as the main window first shows it, running.
QImage DrawRunningPauseButton(qreal scale = 1);

// The built-in pictures the windows show from their first frame (and the
// front screen's others), which the build also writes beside the program as
// lossless files (pic/<file> and its companion pic/<name>@2x.<ext>, drawn
// afresh at scale 2): the windows read them as they open instead of
// drawing them, and draw them only where a file is missing. Opaque pictures
// are kept as uncompressed BMP files, the quickest to read; pictures with
// soft transparency as PNG. A file holds exactly the pixels its function
// draws.
struct ArtFile {
  const char* file;  // in pic/
  int width, height;  // logical pixels
  QImage (*draw)(qreal scale);
  // It carries words (drawn in the player's language, where the file holds
  // them in English).
  bool worded = false;
};
// The front screen's two backgrounds, drawn larger than its client area,
// which cuts them off.
inline constexpr int kFrontPictureWidth = 473, kFrontPictureHeight = 416;
inline constexpr ArtFile kTitleFile{"title.bmp", kFrontPictureWidth, kFrontPictureHeight, &DrawTitlePicture, true};
inline constexpr ArtFile kTableFile{"table.bmp", kFrontPictureWidth, kFrontPictureHeight, &DrawTablePicture, true};
inline constexpr ArtFile kGameOverFile{"gameover.bmp", 249, 50, &DrawGameOverBanner, true};
inline constexpr ArtFile kAuthorFile{"author.png", 124, 27, &DrawAuthorPicture, true};
inline constexpr ArtFile kVersionFile{"version.bmp", 94, 12, &DrawVersionPicture, true};
inline constexpr ArtFile kPauseButtonFile{"pausebutton.bmp", 32, 42, &DrawRunningPauseButton, true};
inline constexpr ArtFile kControlsFile{"controls.bmp", kPaletteFrames * kPaletteSize, kPaletteSize,
                                       &DrawControlsSheet};
// In the order the windows draw them; the build draws them so.
inline constexpr const ArtFile* kArtFiles[] = {&kControlsFile, &kAuthorFile, &kVersionFile, &kPauseButtonFile,
                                               &kTitleFile,    &kGameOverFile, &kTableFile};

// --- shared looks -------------------------------------------------------------

// The colour of trains bound for destination 0..7 and of town 1..6.
QColor DestinationColour(int destination);
