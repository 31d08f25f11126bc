/*
 * Draws the keyboard cursor as a rounded ring in a junction-sized child of the board, and moves it
 * over the 3 by 3 junctions.
 */
#include "ui/JunctionCursor.h"

#include <QPainter>
#include <algorithm>

#include "core/BoardGeometry.h"
#include "core/Colours.h"
#include "ui/Controls.h"

namespace {
// The ring: solid, thick enough to find at a glance, inside the junction's
// square so that it never covers a neighbour's switch squares.
constexpr int kRingWidth = 4;
constexpr int kRingInset = 2;
constexpr int kRingRadius = 14;

class CursorRing : public QWidget {
 public:
  explicit CursorRing(QWidget* board) : QWidget(board) {
    setObjectName("junctionCursor");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kJunctionSize, kJunctionSize);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ToQColor(colours::kCursorRing), kRingWidth));
    p.setBrush(Qt::NoBrush);
    // The pen straddles the path, so moving in by half the stroke keeps the whole 4-pixel stroke 2
    // pixels inside the widget: edge = 2 + 4/2 = 4.
    const qreal edge = kRingInset + kRingWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), kRingRadius, kRingRadius);
  }
};
}  // namespace

// Placed at once, so the ring already sits on the centre junction before its first Show.
JunctionCursor::JunctionCursor(QWidget* board) : ring_(new CursorRing(board)) { Place(); }

void JunctionCursor::Show() {
  shown_ = true;
  Place();
  ring_->raise();
  ring_->show();
}

void JunctionCursor::Hide() {
  // Nothing is done when the ring is already hidden.
  if (!shown_) return;
  shown_ = false;
  ring_->hide();
}

void JunctionCursor::Step(int side) {
  // A side other than the four moves nothing. At column 2 a step right clamps 3 back to 2, so the
  // ring stays where it is and is still shown.
  const int dx = side == SideR ? 1 : side == SideL ? -1 : 0;
  const int dy = side == SideD ? 1 : side == SideU ? -1 : 0;
  cell_ = {static_cast<int16_t>(std::clamp(cell_.column + dx, 0, 2)),
           static_cast<int16_t>(std::clamp(cell_.row + dy, 0, 2))};
  Show();
}

void JunctionCursor::Place() {
  const BoardPoint o = JunctionOrigin(cell_);
  ring_->move(o.x, o.y);
}
