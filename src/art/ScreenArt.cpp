// Pictures of the front screen and the status strip.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <iterator>

#include "art/Art.h"
#include "art/ArtCommon.h"
#include "core/BoardGeometry.h"
#include "core/ScoreColumns.h"

namespace {
// The words of the pictures, as written.
constexpr const char* kPictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "THE RAILWAY PUZZLE"), QT_TRANSLATE_NOOP("Pictures", "Best Ten"),
    QT_TRANSLATE_NOOP("Pictures", "GAME OVER"),          QT_TRANSLATE_NOOP("Pictures", "a game by"),
    QT_TRANSLATE_NOOP("Pictures", "The Tollivar Team"),  QT_TRANSLATE_NOOP("Pictures", "VERSION 1.0"),
    QT_TRANSLATE_NOOP("Pictures", "PAUSE"),              QT_TRANSLATE_NOOP("Pictures", "SOUND"),
};
QString Words(const char* english) { return QCoreApplication::translate("Pictures", english); }
// The font for `text` where it stands in for `english` in a place `width`
// wide: a translation that is longer is drawn smaller until it fits; the
// English words keep the picture as it always was.
QFont Fitted(QFont font, const QString& text, const char* english, qreal width) {
  if (text == QLatin1String(english)) return font;
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}
}  // namespace

bool PictureWordsTranslated() {
  for (const char* words : kPictureWords)
    if (Words(words) != QLatin1String(words)) return true;
  for (const ScoreColumn& c : kScoreColumns)
    if (QCoreApplication::translate("ScoreTable", c.heading) != QLatin1String(c.heading)) return true;
  return false;
}

namespace {

using art::ArtFont;

constexpr int kScreenWidth = kFrontPictureWidth, kScreenHeight = kFrontPictureHeight;

// Text as a path, centred on `centre` (horizontally) with its baseline at `baseline`.
QPainterPath TextPath(const QString& text, const QFont& font, qreal centreX, qreal baseline) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centreX - box.center().x(), baseline);
  return path;
}

// A five-pointed star.
QPainterPath StarPath(QPointF c, qreal outer, qreal inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const QPointF point = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(point);
    else path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

// A straight double-rail track with sleepers, as the board's rails look
// close up, running across the picture at height `y`.
void DrawTrack(QPainter& p, qreal y, qreal from, qreal to) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 34, 16, 70));
  p.drawRect(QRectF(from, y - 15, to - from, 30));
  for (qreal x = from + 2; x < to; x += 12) {
    p.setBrush(QColor(92, 70, 48));
    p.drawRect(QRectF(x, y - 13, 6, 26));
    p.setBrush(QColor(120, 94, 66));
    p.drawRect(QRectF(x, y - 13, 2, 26));
  }
  p.setBrush(art::kLabelText);
  p.drawRect(QRectF(from, y - 9, to - from, 3));
  p.drawRect(QRectF(from, y + 6, to - from, 3));
}

// A coach seen from above: a long roof with ventilators.
void DrawCoach(QPainter& p, QPointF centre, qreal length, const QColor& colour) {
  const QRectF roof(centre.x() - length / 2, centre.y() - 17, length, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 24, 22));
  p.drawRoundedRect(roof.adjusted(-2, -2, 2, 2), 8, 8);
  QLinearGradient round(0, roof.top(), 0, roof.bottom());
  round.setColorAt(0.0, colour.darker(150));
  round.setColorAt(0.4, colour.lighter(115));
  round.setColorAt(1.0, colour.darker(170));
  p.setBrush(round);
  p.drawRoundedRect(roof, 7, 7);
  p.setBrush(colour.darker(140));
  for (qreal x = roof.left() + 12; x < roof.right() - 8; x += 16) p.drawEllipse(QPointF(x, centre.y()), 2.6, 2.6);
}

}  // namespace

QImage DrawTitlePicture(qreal scale) {
  QImage image = art::MottledBackground(kScreenWidth, kScreenHeight, scale);
  QPainter p(&image);
  art::Smooth(p);

  // Faded rails in the grass: the board's junction pattern, curves and straights.
  QPen faded(QColor(229, 218, 161, 26), 5.0);
  faded.setCapStyle(Qt::FlatCap);
  p.setPen(faded);
  p.setBrush(Qt::NoBrush);
  constexpr int kHalf = kJunctionSize / 2;
  for (int cx = -70; cx < kScreenWidth + kJunctionSize; cx += kJunctionSize) {
    p.drawLine(QPointF(cx + kHalf, 0), QPointF(cx + kHalf, kScreenHeight));
    for (int cy = -30; cy < kScreenHeight + kJunctionSize; cy += kJunctionSize) {
      p.drawEllipse(QPointF(cx, cy), kHalf, kHalf);
      if (cx < 0) p.drawLine(QPointF(0, cy + kHalf), QPointF(kScreenWidth, cy + kHalf));
    }
  }

  // A train on a track below the logo, between it and the buttons.
  const qreal trackY = 240;
  DrawTrack(p, trackY, -10, kScreenWidth + 10);
  DrawCoach(p, QPointF(96, trackY), 78, DestinationColour(3));
  DrawCoach(p, QPointF(180, trackY), 78, DestinationColour(2));
  art::PaintLoco(p, 1, QPointF(270, trackY), 0.0, 3.0);

  // The logo: raised gold-cream letters with a dark rim and a soft shadow.
  QFont logoFont = ArtFont(76, true);
  logoFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  const QPainterPath logo = TextPath(QStringLiteral("Tollivar"), logoFont, 227, 172);
  p.setPen(Qt::NoPen);
  for (int i = 4; i >= 1; --i) {
    p.setBrush(QColor(0, 24, 10, 34));
    p.drawPath(logo.translated(i * 1.2, i * 1.6));
  }
  QPen rim(QColor(6, 46, 24), 5.0);
  rim.setJoinStyle(Qt::RoundJoin);
  p.strokePath(logo, rim);
  const QRectF box = logo.boundingRect();
  QLinearGradient gold(0, box.top(), 0, box.bottom());
  gold.setColorAt(0.0, QColor(252, 246, 212));
  gold.setColorAt(0.5, art::kLabelText);
  gold.setColorAt(1.0, QColor(204, 170, 88));
  p.fillPath(logo, gold);
  p.strokePath(logo, QPen(QColor(120, 96, 40), 1.0));

  // The tagline, with a rule either side.
  const QString tag = Words("THE RAILWAY PUZZLE");
  const QFont tagFont = Fitted(ArtFont(15, true), tag, "THE RAILWAY PUZZLE", 330);
  const QFontMetricsF tagMetrics(tagFont);
  const qreal tagWidth = tagMetrics.horizontalAdvance(tag);
  const qreal tagX = 227 - tagWidth / 2, tagY = 202;
  p.setFont(tagFont);
  p.setPen(QColor(6, 46, 24));
  p.drawText(QPointF(tagX + 1, tagY + 1), tag);
  p.setPen(art::kLabelText);
  p.drawText(QPointF(tagX, tagY), tag);
  p.fillRect(QRectF(tagX - 44, tagY - 6, 34, 2), art::kLabelText);
  p.fillRect(QRectF(tagX + tagWidth + 10, tagY - 6, 34, 2), art::kLabelText);
  return image;
}

TableHeading TableHeadingLayout() {
  const QString words = Words("Best Ten");
  TableHeading layout{TextPath(words, Fitted(ArtFont(30, true), words, "Best Ten", 300), 229, 44), {140, 33},
                      {318, 33}};
  // A star either side, as far from the words as from the English ones.
  if (words != QLatin1String("Best Ten")) {
    const QRectF english = TextPath(QStringLiteral("Best Ten"), ArtFont(30, true), 229, 44).boundingRect();
    const QRectF box = layout.words.boundingRect();
    layout.leftStar.setX(box.left() - (english.left() - 140));
    layout.rightStar.setX(box.right() + (318 - english.right()));
  }
  return layout;
}

QImage DrawTablePicture(qreal scale) {
  QImage image = art::MottledBackground(kScreenWidth, kScreenHeight, scale);
  QPainter p(&image);
  art::Smooth(p);

  // Heading.
  const TableHeading layout = TableHeadingLayout();
  const QPainterPath& heading = layout.words;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 24, 10, 90));
  p.drawPath(heading.translated(1.5, 2));
  p.strokePath(heading, QPen(QColor(6, 46, 24), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(heading, art::kLabelText);
  p.setBrush(art::kLabelText);
  p.drawPath(StarPath(layout.leftStar, kHeadingStarRadius, 3.4));
  p.drawPath(StarPath(layout.rightStar, kHeadingStarRadius, 3.4));

  // The panel behind the score rows, the banner and the Back button.
  const QRectF panel(93.5, 60.5, 272, 298);
  p.setBrush(QColor(0, 20, 8, 60));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(panel.translated(3, 4), 10, 10);
  p.setBrush(QColor(6, 54, 29, 235));
  p.setPen(QPen(QColor(229, 218, 161, 170), 1.5));
  p.drawRoundedRect(panel, 10, 10);
  p.setPen(QPen(QColor(229, 218, 161, 60), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(panel.adjusted(4, 4, -4, -4), 7, 7);

  // Column headings above the rows (rows start at y 90), aligned as the
  // column's texts and kept as far from its inner end as their two blanks.
  p.setFont(ArtFont(10, true));
  p.setPen(QColor(229, 218, 161, 200));
  constexpr int kInset = 8;
  for (const ScoreColumn& c : kScoreColumns) {
    const QRectF box(c.rightAligned ? c.left : c.left + kInset, 70, c.width - kInset, 14);
    const Qt::Alignment side = c.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(box, side | Qt::AlignVCenter, QCoreApplication::translate("ScoreTable", c.heading));
  }
  const ScoreColumn& first = kScoreColumns[0];
  const ScoreColumn& last = kScoreColumns[std::size(kScoreColumns) - 1];
  p.fillRect(QRectF(first.left, 86, last.left + last.width - first.left, 1), QColor(229, 218, 161, 110));
  return image;
}

QImage DrawGameOverBanner(qreal scale) {
  QImage image = art::Filled(249, 50, art::kBoard, QImage::Format_RGB32, scale);
  QPainter p(&image);
  art::Smooth(p);
  QLinearGradient band(0, 0, 0, 50);
  band.setColorAt(0.0, QColor(10, 70, 36));
  band.setColorAt(0.5, QColor(4, 44, 22));
  band.setColorAt(1.0, QColor(8, 60, 30));
  p.setPen(QPen(QColor(96, 200, 110), 2.0));
  p.setBrush(band);
  p.drawRoundedRect(QRectF(1, 1, 247, 48), 8, 8);
  p.setPen(QPen(QColor(96, 200, 110, 90), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4.5, 4.5, 240, 41), 6, 6);

  const QString gameOver = Words("GAME OVER");
  const QPainterPath words = TextPath(gameOver, Fitted(ArtFont(24, true), gameOver, "GAME OVER", 190), 124.5, 34);
  p.strokePath(words, QPen(QColor(0, 26, 10), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient green(0, 14, 0, 36);
  green.setColorAt(0.0, QColor(170, 255, 160));
  green.setColorAt(1.0, QColor(60, 200, 90));
  p.fillPath(words, green);

  // A star either side of the words, midway between them and the band's end.
  const QRectF text = words.boundingRect();
  const qreal gap = text.left();
  p.setPen(QPen(QColor(0, 26, 10), 1.0));
  p.setBrush(QColor(250, 226, 120));
  for (qreal x : {gap / 2 + 1, 249 - gap / 2 - 1}) p.drawPath(StarPath(QPointF(x, 25), 10, 4.2));
  return image;
}

QImage DrawAuthorPicture(qreal scale) {
  QImage image = art::Canvas(124, 27, QImage::Format_ARGB32_Premultiplied, scale);
  image.fill(Qt::transparent);
  QPainter p(&image);
  art::Smooth(p);
  p.setPen(QColor(229, 218, 161, 210));
  const QString by = Words("a game by"), team = Words("The Tollivar Team");
  p.setFont(Fitted(ArtFont(9, false), by, "a game by", 124));
  p.drawText(QRectF(0, 0, 124, 11), Qt::AlignHCenter | Qt::AlignVCenter, by);
  p.setPen(art::kLabelText);
  p.setFont(Fitted(ArtFont(12, true, true), team, "The Tollivar Team", 124));
  p.drawText(QRectF(0, 11, 124, 16), Qt::AlignHCenter | Qt::AlignVCenter, team);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage DrawVersionPicture(qreal scale) {
  QImage image = art::Filled(94, 12, art::kBoard, QImage::Format_RGB32, scale);
  QPainter p(&image);
  art::Smooth(p);
  p.setPen(QColor(150, 232, 160));
  const QString version = Words("VERSION 1.0");
  p.setFont(Fitted(ArtFont(9, true), version, "VERSION 1.0", 94));
  p.drawText(QRectF(0, 0, 94, 12), Qt::AlignHCenter | Qt::AlignVCenter, version);
  return image;
}

namespace {

// A vertical slider in a dark green frame with a lamp and a caption below.
// `up` puts the knob at the top; `lamp` is the lit colour, or invalid for off;
// the caption is `english` in the player's language.
QImage DrawSliderButton(const char* english, bool up, const QColor& lamp, qreal scale) {
  QImage image = art::Filled(32, 42, art::kBoard, QImage::Format_RGB32, scale);
  QPainter p(&image);
  art::Smooth(p);
  // Frame.
  p.setPen(QPen(QColor(2, 34, 16), 1.0));
  QLinearGradient frame(0, 0, 0, 30);
  frame.setColorAt(0.0, QColor(16, 84, 46));
  frame.setColorAt(1.0, QColor(6, 56, 28));
  p.setBrush(frame);
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 30), 4, 4);
  // Slot with scale marks.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 22, 8));
  p.drawRoundedRect(QRectF(17, 4, 4, 23), 2, 2);
  p.setBrush(QColor(120, 180, 130));
  for (int y = 6; y <= 25; y += 4) p.drawRect(QRectF(24, y, 3, 1));
  // Knob.
  const qreal knobTop = up ? 3.5 : 17.5;
  QLinearGradient metal(0, knobTop, 0, knobTop + 10);
  metal.setColorAt(0.0, QColor(250, 250, 246));
  metal.setColorAt(0.5, QColor(196, 198, 192));
  metal.setColorAt(1.0, QColor(128, 130, 126));
  p.setPen(QPen(QColor(20, 24, 20), 1.0));
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(13.5, knobTop, 11, 10), 2, 2);
  p.setPen(QPen(QColor(90, 92, 88), 1.0));
  p.drawLine(QPointF(15.5, knobTop + 5), QPointF(22.5, knobTop + 5));
  // Lamp.
  p.setPen(QPen(QColor(0, 22, 8), 1.0));
  if (lamp.isValid()) {
    p.setBrush(lamp);
    p.drawEllipse(QPointF(7.5, 15.5), 3.6, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(6.6, 14.4), 1.2, 1.2);
  } else {
    p.setBrush(QColor(24, 44, 30));
    p.drawEllipse(QPointF(7.5, 15.5), 3.6, 3.6);
  }
  // Caption.
  p.setPen(Qt::white);
  const QString caption = Words(english);
  p.setFont(Fitted(ArtFont(9, true, true), caption, english, 36));
  p.drawText(QRectF(-2, 31, 36, 11), Qt::AlignHCenter | Qt::AlignVCenter, caption);
  return image;
}

}  // namespace

QImage DrawPauseButton(bool paused, qreal scale) {
  return DrawSliderButton(QT_TRANSLATE_NOOP("Pictures", "PAUSE"), paused, paused ? QColor(255, 184, 36) : QColor(), scale);
}

QImage DrawRunningPauseButton(qreal scale) { return DrawPauseButton(false, scale); }

QImage DrawSoundButton(bool on, qreal scale) {
  return DrawSliderButton(QT_TRANSLATE_NOOP("Pictures", "SOUND"), on, on ? QColor(96, 255, 120) : QColor(), scale);
}
