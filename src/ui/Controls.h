#pragma once
// Small widgets behind the game's controls: labels and images that report
// clicks, and drawing surfaces that keep their pixels.
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/Screen.h"
#include "ui/ControlTable.h"

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline Rgb ToRgb(const QColor& c) {
  return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

// The one font of every text: small DejaVu Sans, so 15-pixel labels fit.
QFont GameFont();

// A label or image control. A click is a button released over it. Its
// text is always plain text: labels show the player's name and paths, and a
// QLabel left to guess would read "<img src=...>" in a name as a picture to
// load (from any file, a device or a pipe).
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  std::function<void()> onClick;
  // Where the picture comes from while none is set: asked the first time the
  // control is painted without one, so a picture that may never show (the
  // game-over banner, a template, a button's built-in picture that its file
  // replaces before the first frame) is not made before it does.
  std::function<QPixmap()> pictureSource;

  void SetColours(Rgb text, Rgb back);
  Rgb TextColour() const { return ToRgb(palette().color(QPalette::WindowText)); }
  // A hidden copy of this control, with its place, size, colours,
  // alignment, text, picture (or its source) and mouse behaviour.
  ClickLabel* CloneHidden(QWidget* parent) const;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (onClick && rect().contains(e->position().toPoint())) onClick();
    QLabel::mouseReleaseEvent(e);
  }
  // A picture drawn for another density than the screen's (the 2x pictures
  // on a screen of ratio 1.5) is scaled smoothly, not by dropping pixels.
  void paintEvent(QPaintEvent* e) override;
};

// Gives `control` a tooltip that depends on where the pointer rests on it
// or on the moment (a palette's pieces, a button that waits for money),
// shown also while the control is disabled. An empty text shows none.
void SetToolTipSource(QWidget* control, std::function<QString(QPoint)> text);

// The look both windows share: the board colour behind everything, the
// game's font.
void ApplyWindowLook(QWidget* window);

// A label in the game's look: label text colour on the label background.
ClickLabel* MakeGameLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                          Qt::Alignment align);
// A button in the game's font.
QPushButton* MakeGameButton(QWidget* parent, const char* name, QRect geometry, const QString& text);
// A picture control, its picture in the top left corner.
ClickLabel* MakeGameImage(QWidget* parent, const char* name, QRect geometry, const QPixmap& picture);
// The same with its picture made when it first shows (ClickLabel::pictureSource).
ClickLabel* MakeGameImage(QWidget* parent, const char* name, QRect geometry, std::function<QPixmap()> source);

// The label, picture or button of a table row, placed, named and labelled
// as the row says; null for the kinds each window makes itself (surfaces,
// the name box). `picture` is an image's first picture.
// An image may take its picture's source instead (see ClickLabel::pictureSource).
template <typename Id, typename Picture = QPixmap>
QWidget* MakeRowControl(QWidget* parent, const ControlRow<Id>& row, Picture picture = {}) {
  switch (row.kind) {
    case ControlKind::Label: {
      ClickLabel* label = MakeGameLabel(parent, row.objectName, row.place, RowText(row.text), row.align);
      label->setWordWrap(row.wrap);
      return label;
    }
    case ControlKind::Image: return MakeGameImage(parent, row.objectName, row.place, std::move(picture));
    case ControlKind::Button: return MakeGameButton(parent, row.objectName, row.place, RowText(row.text));
    default: return nullptr;
  }
}

// A drawing surface that keeps its image: copies land in `image`, and its
// paint event shows the image as it stands. The widget is `size` logical
// pixels; the image holds them at `scale` device pixels each (its device
// pixel ratio), so the pictures copied onto it keep their full detail.
class ImageSurface : public QWidget {
 public:
  ImageSurface(QWidget* parent, QSize size, Rgb fill, int scale = 1);
  QImage image;
  // Laid over the image as it is shown (the image itself keeps its pixels):
  // transparent, nothing.
  QColor veil = Qt::transparent;
  std::function<void(QPoint)> onRelease;
  std::function<void(QPoint)> onMove;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (onRelease) onRelease(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (onMove) onMove(e->position().toPoint());
  }
};
