/*
 * Renders the game's art into PNG contact sheets for inspection. Each sheet builder fills a canvas
 * with the board colour or a dark grey, paints pictures from the art functions at fixed offsets,
 * and most then enlarge the result by a whole factor so single pixels can be judged.
 * WriteContactSheets saves every sheet into one folder, and KindsPicture can also be called on its
 * own.
 */
#include "ContactSheets.h"

#include <QGuiApplication>
#include <QPainter>

#include "art/Art.h"
#include "core/GameState.h"
#include "core/Screen.h"
#include "towns/Towns.h"

namespace {

// The board and its labels' text, as the game shows them.
const QColor kBoard(colours::kBoard.r, colours::kBoard.g, colours::kBoard.b);
// Also used as the rail colour under the locos in LocoCloseUp.
const QColor kCaption(colours::kLabelText.r, colours::kLabelText.g, colours::kLabelText.b);

// The size is set in pixels, so captions keep the same height on any screen density.
QFont CaptionFont(int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// Pixel-exact enlargement, so the sheets show the real pixels.
QImage Enlarge(const QImage& image, int factor) {
  // FastTransformation copies each pixel into a factor-by-factor block without blending, e.g. a
  // 36-pixel cell at factor 6 becomes 216 pixels.
  return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The image is written as PNG whatever the name's extension; false means the file was not written.
bool Save(const QImage& image, const std::string& folder, const char* name) {
  return image.save(QString::fromStdString(folder + "/" + name), "PNG");
}

// A grid with one column per picture index 0..23 and one row per destination 0..7, each in a
// 36-pixel cell inset by 2: 90 + 24×36 = 954 by 24 + 8×36 = 312 pixels, then doubled to 1908 by
// 624.
QImage Locos() {
  constexpr int kCell = 36, kLeft = 90, kTop = 24;
  QImage sheet(kLeft + 24 * kCell, kTop + 8 * kCell, QImage::Format_RGB32);
  sheet.fill(kBoard);
  QPainter p(&sheet);
  p.setPen(kCaption);
  p.setFont(CaptionFont(11));
  for (int index = 0; index < 24; ++index)
    p.drawText(QRect(kLeft + index * kCell, 4, kCell, 16), Qt::AlignCenter, QString::asprintf("%02d", index));
  static const char* kRows[] = {"0 runaway", "1", "2", "3", "4", "5", "6", "7 repair"};
  for (int destination = 0; destination < 8; ++destination) {
    p.drawText(QRect(6, kTop + destination * kCell, kLeft - 10, kCell), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromLatin1(kRows[destination]));
    for (int index = 0; index < 24; ++index)
      p.drawImage(kLeft + index * kCell + 2, kTop + destination * kCell + 2, DrawLoco(destination, index));
  }
  p.end();
  return Enlarge(sheet, 2);
}

// A few pictures large enough to judge their pixels.
QImage LocoCloseUp() {
  constexpr int kCell = 36;
  QImage sheet(8 * kCell, 3 * kCell, QImage::Format_RGB32);
  sheet.fill(kBoard);
  QPainter p(&sheet);
  // A stretch of rail under each row, as on the board.
  for (int row = 0; row < 3; ++row) {
    for (int destination = 0; destination < 8; ++destination) {
      const int x = destination * kCell + 2, y = row * kCell + 2;
      // Row 0 shows index 18 over a 5-pixel band across each cell, row 1 shows index 21 with no
      // rail, and row 2 shows index 0 over an upright band; the 288 by 108 sheet is enlarged
      // sixfold.
      const int index = row == 0 ? 18 : row == 1 ? 21 : 0;
      if (row == 0) p.fillRect(QRect(destination * kCell, y + 13, kCell, 5), kCaption);
      if (row == 2) p.fillRect(QRect(x + 13, row * kCell, 5, kCell), kCaption);
      p.drawImage(x, y, DrawLoco(destination, index));
    }
  }
  p.end();
  return Enlarge(sheet, 6);
}

QImage Towns() {
  constexpr int kCell = 110;
  QImage sheet(7 * kCell, 240, QImage::Format_RGB32);
  sheet.fill(kBoard);
  QPainter p(&sheet);
  p.setPen(kCaption);
  p.setFont(CaptionFont(11));
  for (int town = 0; town <= 6; ++town) {
    const int x = town * kCell + 10;
    p.drawText(QRect(x, 2, 90, 16), Qt::AlignCenter, town == 0 ? QStringLiteral("built-in") : QString::number(town));
    p.drawImage(x, 20, DrawTownPicture(town));
    if (town > 0) p.drawImage(x + 30, 20 + 74, DrawLoco(town, town <= 3 ? 18 : 6));
    p.drawImage(x + 29, 206, town == 0 ? DrawCrashPicture() : DrawLoco(town, 0));
  }
  p.end();
  return Enlarge(sheet, 2);
}

// Unlike the other sheets this one is not enlarged: rails are stretched to 1440 by 360 with smooth
// scaling, and the controls are shown twice, at 742 by 106 and at half that, 371 by 53.
QImage Sheets() {
  const QImage rails = DrawRailsSheet();
  const QImage switches = DrawSwitchesSheet();
  const QImage controls = DrawControlsSheet();
  QImage sheet(1440, 360 + 20 + 540 + 20, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 40));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(0, 0, 1440, 360), rails);
  p.drawImage(0, 380, switches);
  p.drawImage(QRect(560, 380, 742, 106), controls);
  p.drawImage(QRect(560, 500, 742 / 2 * 1, 53), controls);
  return sheet;
}

QImage Screens() {
  QImage sheet(473 * 2 + 30, 416 + 140, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 40));
  QPainter p(&sheet);
  p.drawImage(0, 0, DrawTitlePicture());
  QImage table = DrawTablePicture();
  {
    // The banner is painted into the table picture inside its own scope, so that painter has ended
    // before the table is used as a source below.
    QPainter t(&table);
    t.drawImage(104, 267, DrawGameOverBanner());
  }
  p.drawImage(473 + 30, 0, table);
  QImage strip(720, 64, QImage::Format_RGB32);
  strip.fill(kBoard);
  {
    QPainter s(&strip);
    // Takes the fourth 53-pixel square of the controls sheet, starting at x 159.
    s.drawImage(333, 7, DrawControlsSheet().copy(53 * 3, 0, 53, 53));
    s.drawImage(416, 9, DrawAuthorPicture());
    s.drawImage(446, 36, DrawVersionPicture());
    s.drawImage(544, 7, DrawPauseButton(false));
    s.drawImage(576, 7, DrawSoundButton(true));
    s.drawImage(10, 7, DrawPauseButton(true));
    s.drawImage(42, 7, DrawSoundButton(false));
    s.drawImage(90, 20, DrawCrashPicture());
  }
  // The 720 by 64 strip is drawn at 1.5 times its size, 1080 by 96, below the 416-pixel-high
  // screens.
  p.drawImage(QRect(0, 416 + 10, 720 * 3 / 2, 64 * 3 / 2), strip);
  return sheet;
}

}  // namespace

QImage KindsPicture() {
  // One column per kind: the train facing right, twice its size, and for
  // towns 1..6 the town's station with the same colour and mark, then the
  // kind's name (a town's name is the one it has on the board).
  constexpr int kColumn = 96, kHeight = 170;
  // TownNames fills this state only so that each town kind can be captioned with its board name.
  GameState names;
  TownNames(names);
  QImage picture(8 * kColumn, kHeight, QImage::Format_RGB32);
  picture.fill(kBoard);
  QPainter p(&picture);
  p.setPen(kCaption);
  p.setFont(CaptionFont(11));
  for (int kind = 0; kind <= 7; ++kind) {
    const int left = kind * kColumn;
    p.drawImage(left + (kColumn - 62) / 2, 6, Enlarge(DrawLoco(kind, 18), 2));
    // Kinds equal to kRunawayTrain or kRepairTrain get a fixed word, and every other kind takes
    // names.Towns[kind].Name.
    QString name = kind == kRunawayTrain ? QStringLiteral("runaway")
                   : kind == kRepairTrain ? QStringLiteral("repair")
                                          : QString::fromStdString(names.Towns[kind].Name);
    if (kind >= 1 && kind <= 6)
      p.drawImage(left + (kColumn - 90) / 2, 76, DrawTownPicture(kind).copy(0, 86, 90, 64));
    p.drawText(QRect(left, kHeight - 22, kColumn, 18), Qt::AlignCenter, name);
  }
  return picture;
}

// The && chain stops at the first file that cannot be saved, so the sheets after it are not
// written.
bool WriteContactSheets(const std::string& folder) {
  return Save(Locos(), folder, "locos.png") && Save(LocoCloseUp(), folder, "locos-closeup.png") && Save(Towns(), folder, "towns.png") &&
         Save(Sheets(), folder, "sheets.png") && Save(Screens(), folder, "screens.png") &&
         Save(KindsPicture(), folder, "kinds.png");
}
