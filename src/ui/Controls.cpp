#include "ui/Controls.h"

QFont GameFont() {
  QFont f("DejaVu Sans");
  f.setPixelSize(10);
  // Slightly tighter than the face's own spacing, so the longest caption
  // ("Enter your name:") fits its 81-pixel label.
  f.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

void ClickLabel::SetColours(Rgb text, Rgb back) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, ToQColor(text));
  pal.setColor(QPalette::Window, ToQColor(back));
  setPalette(pal);
  setAutoFillBackground(true);
}

ClickLabel* ClickLabel::CloneHidden(QWidget* parent) const {
  auto* e = new ClickLabel(parent);
  e->hide();
  e->setGeometry(geometry());
  e->setPalette(palette());
  e->setAutoFillBackground(autoFillBackground());
  e->setFont(font());
  e->setAlignment(alignment());
  e->setText(text());
  e->setPixmap(pixmap());
  e->setToolTip(toolTip());
  e->setAttribute(Qt::WA_TransparentForMouseEvents, testAttribute(Qt::WA_TransparentForMouseEvents));
  e->setEnabled(isEnabled());
  return e;
}

ImageSurface::ImageSurface(QWidget* parent, QSize size, Rgb fill)
    : QWidget(parent), image(size, QImage::Format_RGB32) {
  image.fill(ToQColor(fill));
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ClickLabel* MakeGameLabel(QWidget* parent, const char* name, QRect geometry, const char* text,
                          Qt::Alignment align) {
  auto* l = new ClickLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setText(text);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setFont(GameFont());
  l->SetColours(colours::kLabelText, colours::kLabelBack);
  return l;
}

QPushButton* MakeGameButton(QWidget* parent, const char* name, QRect geometry, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  b->setFont(GameFont());
  return b;
}
