#include "ui/Controls.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {
// Answers a control's tooltip events with the text of the moment. As an
// event filter it sees them before the control does, disabled or not.
class ToolTipSource : public QObject {
 public:
  ToolTipSource(QWidget* control, std::function<QString(QPoint)> text)
      : QObject(control), control_(control), text_(std::move(text)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != control_ || e->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(e);
    const QString text = text_(help->pos());
    if (text.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), text, control_);
    return true;
  }

 private:
  QWidget* control_;
  std::function<QString(QPoint)> text_;
};
}  // namespace

void SetToolTipSource(QWidget* control, std::function<QString(QPoint)> text) {
  control->installEventFilter(new ToolTipSource(control, std::move(text)));
}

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
  e->pictureSource = pictureSource;
  e->setToolTip(toolTip());
  e->setAttribute(Qt::WA_TransparentForMouseEvents, testAttribute(Qt::WA_TransparentForMouseEvents));
  e->setEnabled(isEnabled());
  return e;
}

void ClickLabel::paintEvent(QPaintEvent* e) {
  if (pictureSource && pixmap().isNull()) setPixmap(pictureSource());
  const QPixmap picture = pixmap();
  if (picture.isNull() || !isEnabled() || picture.devicePixelRatio() == devicePixelRatioF()) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  style()->drawItemPixmap(&p, contentsRect(), static_cast<int>(alignment()), picture);
}

ImageSurface::ImageSurface(QWidget* parent, QSize size, Rgb fill, int scale)
    : QWidget(parent), image(size * scale, QImage::Format_RGB32) {
  image.setDevicePixelRatio(scale);
  image.fill(ToQColor(fill));
  setFixedSize(size);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageSurface::paintEvent(QPaintEvent* e) {
  // Only the exposed rectangles, each on its own: trains moving over the
  // board expose two small rectangles each, hundreds of times a second, and
  // the box round all of them would be most of the board.
  QPainter p(this);
  const int scale = qRound(image.devicePixelRatio());
  const bool plain = scale == devicePixelRatioF();
  // Scaled to another density (the 2x image on a screen of ratio 1.5), the
  // image is drawn smoothly, and from a source a pixel wider all round than
  // the exposed rectangle, so its edge pixels are blended as a full repaint
  // would blend them and a train's trail leaves no seams.
  if (!plain) p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const QRect& exposed : e->region()) {
    if (plain) {
      // Image pixels and screen pixels match: a plain copy.
      p.drawImage(exposed, image, QRect(exposed.topLeft() * scale, exposed.size() * scale));
    } else {
      p.setClipRect(exposed);
      const QRect around = exposed.adjusted(-1, -1, 1, 1) & rect();
      p.drawImage(around, image, QRect(around.topLeft() * scale, around.size() * scale));
    }
    if (veil.alpha() > 0) p.fillRect(exposed, veil);
  }
}

void ApplyWindowLook(QWidget* window) {
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, ToQColor(colours::kBoard));
  window->setPalette(pal);
  window->setFont(GameFont());
}

ClickLabel* MakeGameImage(QWidget* parent, const char* name, QRect geometry, const QPixmap& picture) {
  auto* l = new ClickLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  l->setPixmap(picture);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

ClickLabel* MakeGameImage(QWidget* parent, const char* name, QRect geometry, std::function<QPixmap()> source) {
  ClickLabel* l = MakeGameImage(parent, name, geometry, QPixmap());
  l->pictureSource = std::move(source);
  return l;
}

ClickLabel* MakeGameLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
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

QPushButton* MakeGameButton(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  b->setFont(GameFont());
  return b;
}
