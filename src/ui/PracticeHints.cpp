#include "ui/PracticeHints.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "core/BoardGeometry.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/HintsRead.h"
#include "ui/MainWindow.h"
#include "ui/Speaker.h"

namespace {
constexpr int kNoteWidth = 236;
// The palette's note stands within one junction of the bottom row, beside
// the junction the keyboard cursor may stand on.
constexpr int kNarrowNoteWidth = kJunctionSize - 4;
constexpr int kPadding = 8;
constexpr int kPointerLength = 12;
constexpr int kPointerHalfBase = 8;
constexpr int kMargin = 4;  // kept free at the board's edges
constexpr QRect kBoardArea(0, 0, kBoardWidth, kBoardHeight);
// Paper and ink: dark text on the rails' pale colour, which stands out from
// the board and the labels alike.
constexpr Rgb kPaper = colours::kLabelText;
constexpr Rgb kInk{20, 24, 20};

enum class Pointing { Left, Right, Down };

QFont NoteFont(bool bold = false) {
  QFont f = GameFont();
  f.setPixelSize(11);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  f.setBold(bold);
  return f;
}

// Enter, the board's key that lays a piece, closes the note first.
QString Footer() { return FillIn(QCoreApplication::translate("PracticeHints", "Click this note or press {lay key}.")); }

// Whether `e` is that key, on the main keys or the keypad; the window's
// shortcuts pass over the keypad's modifier as well.
bool IsLayKey(const QKeyEvent& e) {
  const QKeyCombination lay = BoardKeyFor(BoardAction::LayPiece, 0);
  const QKeyCombination pressed(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key()));
  return pressed == lay || pressed == KeypadTwin(lay);
}
}  // namespace

// A note with a pointer; it takes the clicks on its own shape only.
class HintNote : public QWidget {
 public:
  HintNote(QWidget* parent, int hint, const QString& text, int width, std::function<void()> onClick)
      : QWidget(parent), width_(width), heading_(QCoreApplication::translate("PracticeHints", "Hint %1 of %2").arg(hint).arg(PracticeHints::kCount)), text_(text),
        onClick_(std::move(onClick)) {
    setObjectName(QString("practiceHint%1").arg(hint));
    setAccessibleName(text);
    setAccessibleDescription(heading_ + ". " + Footer());
    setCursor(Qt::PointingHandCursor);
  }

  // Puts the note beside `target` (window coordinates), its pointer on it.
  // Pointing down, the note stands centred over its target, or with its
  // left edge at `bodyLeft` where one is given (the pointer then slants).
  void Place(QRect target, Pointing pointing, std::optional<int> bodyLeft = std::nullopt) {
    const int textHeight = TextHeight();
    const QSize body(width_, textHeight + 2 * kPadding);
    QRect b(QPoint(), body);
    QPoint tip;
    switch (pointing) {
      case Pointing::Left:
        tip = {target.right() + 1, target.center().y()};
        b.moveTo(tip.x() + kPointerLength, tip.y() - body.height() / 2);
        break;
      case Pointing::Right:
        tip = {target.left() - 1, target.center().y()};
        b.moveTo(tip.x() - kPointerLength - body.width(), tip.y() - body.height() / 2);
        break;
      case Pointing::Down:
        tip = {target.center().x(), target.top() - 1};
        b.moveTo(bodyLeft.value_or(tip.x() - body.width() / 2), tip.y() - kPointerLength - body.height());
        break;
    }
    // Kept on the board, the pointer's base inside the note's side.
    const QRect area = kBoardArea.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (pointing == Pointing::Down)
      b.moveLeft(std::clamp(b.left(), area.left(), area.right() - b.width() + 1));
    else
      b.moveTop(std::clamp(b.top(), area.top(), area.bottom() - b.height() + 1));
    QPolygon pointer;
    if (pointing == Pointing::Down) {
      const int x = std::clamp(tip.x(), b.left() + kPointerHalfBase + 4, b.right() - kPointerHalfBase - 4);
      pointer << QPoint(x - kPointerHalfBase, b.bottom()) << QPoint(x + kPointerHalfBase, b.bottom()) << tip;
      slanted_ = x != tip.x();
    } else {
      const int y = std::clamp(tip.y(), b.top() + kPointerHalfBase + 4, b.bottom() - kPointerHalfBase - 4);
      const int side = pointing == Pointing::Left ? b.left() : b.right();
      pointer << QPoint(side, y - kPointerHalfBase) << QPoint(side, y + kPointerHalfBase) << tip;
      slanted_ = y != tip.y();
    }
    const QRect whole = b.united(pointer.boundingRect());
    setGeometry(whole);
    body_ = b.translated(-whole.topLeft());
    pointer_ = pointer.translated(-whole.topLeft());
    QRegion shape(body_);
    shape += QRegion(pointer_);
    setMask(shape);
    update();
  }

  // The note's box without its pointer, in its parent's coordinates.
  QRect Body() const { return body_.translated(pos()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A slanting pointer is drawn smooth; the box and an upright pointer
    // stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, slanted_);
    // Smooth, the pen is centred on the pixels, so the box's edge stays crisp.
    if (slanted_) p.translate(0.5, 0.5);
    p.setPen(QPen(ToQColor(kInk), 1));
    p.setBrush(ToQColor(kPaper));
    QPainterPath shape;
    shape.addRect(body_.adjusted(0, 0, -1, -1));
    QPainterPath pointer;
    pointer.addPolygon(pointer_);
    pointer.closeSubpath();
    p.drawPath(shape.united(pointer));
    p.setPen(ToQColor(kInk));
    const QRect inner = body_.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    p.setFont(NoteFont(true));
    const int line = QFontMetrics(NoteFont(true)).height();
    p.drawText(inner.left(), inner.top(), inner.width(), line, Qt::AlignLeft | Qt::TextSingleLine, heading_);
    p.setFont(NoteFont());
    const int textHeight = WrappedHeight(text_);
    p.drawText(QRect(inner.left(), inner.top() + line + 2, inner.width(), textHeight), Qt::TextWordWrap, text_);
    p.drawText(QRect(inner.left(), inner.top() + line + 2 + textHeight + 4, inner.width(), WrappedHeight(Footer())),
               Qt::TextWordWrap, Footer());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (rect().contains(e->position().toPoint()) && onClick_) onClick_();
  }
  // Presses and moves on the note stay on the note.
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }

 private:
  // The height of `text` wrapped within the note.
  int WrappedHeight(const QString& text) const {
    return QFontMetrics(NoteFont())
        .boundingRect(QRect(0, 0, width_ - 2 * kPadding, 1000), Qt::TextWordWrap, text)
        .height();
  }
  int TextHeight() const {
    const int line = QFontMetrics(NoteFont(true)).height();
    return line + 2 + WrappedHeight(text_) + 4 + WrappedHeight(Footer());
  }

  int width_;
  bool slanted_ = false;
  QString heading_;
  QString text_;
  std::function<void()> onClick_;
  QRect body_;
  QPolygon pointer_;
};

PracticeHints::PracticeHints(MainWindow& window, Game& game, HintsRead& settings)
    : QObject(&window), window_(window), game_(game), settings_(settings) {
  read_ = std::clamp(settings_.PracticeHintsRead(), 0, kCount);
  // The board's keys (a key goes to the focus widget, the board, and on to
  // its window) and its painting; the window's activation and its hiding.
  window_.installEventFilter(this);
  window_.board()->installEventFilter(this);
  // The window standing on the screen. A practice game starts on a window
  // that its new game has shown, so it has its handle.
  if (QWindow* shown = window_.windowHandle()) shown->installEventFilter(this);
  Follow();
}

bool PracticeHints::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // Asked of the focus widget and its window before any shortcut of the
      // window acts: Enter, the board's key that lays a piece, closes the
      // note shown instead. Without a note it lays the piece as ever.
      if (note_ && IsLayKey(*static_cast<QKeyEvent*>(e))) {
        Dismiss();
        e->accept();
        return true;
      }
      break;
    case QEvent::Expose:
      if (watched == window_.windowHandle()) FollowSoon();
      break;
    case QEvent::Paint:
      if (watched == window_.board()) FollowSoon();
      break;
    case QEvent::ActivationChange:
    case QEvent::Hide:
      if (watched == &window_) FollowSoon();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, e);
}

void PracticeHints::FollowSoon() {
  // Once every hint is read there is nothing left to follow.
  if (followDue_ || read_ >= kCount) return;
  followDue_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        followDue_ = false;
        Follow();
      },
      Qt::QueuedConnection);
}

QString PracticeHints::Text(int hint) {
  switch (hint) {
    case 1:
      return QCoreApplication::translate("PracticeHints",
                                         "The town with the countdown sends the next train. A train wears the "
                                         "colour and mark of the town it must reach.");
    case 2:
      return FillIn(QCoreApplication::translate("PracticeHints",
                                                "Choose a piece here, then click a junction to lay it there. Each "
                                                "piece costs {piece cost} money."));
    case 3:
      return QCoreApplication::translate("PracticeHints",
                                         "Where two pieces meet at a side of a junction, a switch appears: one "
                                         "branch runs on to the edge, the other stops short. Click where they meet "
                                         "to choose the branch trains take.");
    default: return {};
  }
}

int PracticeHints::CursorColumn() const { return window_.Cursor().cell().column; }

int PracticeHints::Showing() const { return note_ ? showing_ : 0; }

QWidget* PracticeHints::Note() const { return note_; }

QRect PracticeHints::NoteBody() const { return note_ ? note_->Body() : QRect(); }

QRect PracticeHints::Target(int hint) const {
  switch (hint) {
    case 1: {
      QWidget* countdown = window_.Control(MainControl::lblDepart, 0);
      if (!countdown || countdown->isHidden()) return {};
      return QRect(countdown->mapTo(&window_, QPoint()), countdown->size());
    }
    case 2: {
      QWidget* palette = window_.Control(MainControl::picAddRails, 0);
      return palette ? palette->geometry() : QRect();
    }
    case 3: {
      const JunctionGrid& grid = game_.state.Grid;
      for (int16_t row = 0; row < 3; ++row)
        for (int16_t column = 0; column < 3; ++column)
          for (int side = SideU; side <= SideL; ++side)
            if (grid.Switches[column][row][side] != kNoSwitch) return ToQRect(SwitchSquare({column, row}, side));
      return {};
    }
    default: return {};
  }
}

void PracticeHints::Follow() {
  if (game_.state.GameEnded || window_.IsClosed()) {
    if (note_) note_->deleteLater();
    note_ = nullptr;
    return;
  }
  const int due = read_ + 1;
  if (due > kCount) return;
  const QRect target = Target(due);
  if (target.isEmpty()) return;
  // A note shown on a window that is not on the screen yet (a window built
  // for the new game, which the window manager has still to map) is drawn
  // but does not reach the screen until the window is drawn whole again:
  // the note waits until the window stands on the screen.
  const QWindow* shown = window_.windowHandle();
  if (!note_ && (!shown || !shown->isExposed())) return;
  if (!note_ || showing_ != due || target != shownTarget_ || CursorColumn() != shownCursorColumn_)
    Show(due, target);
}

void PracticeHints::Show(int hint, QRect target) {
  if (!note_ || showing_ != hint) {
    if (note_) note_->deleteLater();
    note_ = new HintNote(&window_, hint, Text(hint), hint == 2 ? kNarrowNoteWidth : kNoteWidth, [this] { Dismiss(); });
    showing_ = hint;
    // Heard as it appears, with the key that closes it.
    if (Speaker::Heard())
      window_.Voice().Tell(
          QCoreApplication::translate("PracticeHints", "Practice note: %1 Enter closes the note.").arg(Text(hint)));
  }
  if (hint == 2) {
    // Within a junction of the bottom row, on the side away from the
    // keyboard cursor's column, so the junction the player builds at and
    // the town strips stay clear.
    const int column = CursorColumn() == 0 ? 2 : 0;
    note_->Place(target, Pointing::Down, JunctionOrigin(column, 2).x + (kJunctionSize - kNarrowNoteWidth) / 2);
  } else {
    note_->Place(target, target.center().x() < kBoardArea.center().x() ? Pointing::Left : Pointing::Right);
  }
  shownTarget_ = target;
  shownCursorColumn_ = CursorColumn();
  note_->raise();
  note_->show();
}

void PracticeHints::Dismiss() {
  if (!note_) return;
  note_->hide();
  note_->deleteLater();
  note_ = nullptr;
  read_ = std::max(read_, showing_);
  showing_ = 0;
  settings_.SetPracticeHintsRead(read_);
  Follow();
}
