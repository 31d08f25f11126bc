/*
 * Gives chosen game widgets their own Qt accessibility interfaces through a factory installed
 * once. The main window and front screen get window and dialog roles, and click labels report a
 * role that follows their live state. The board and score list append their Speaker's sentences as
 * extra children after their own. The palette registers six widgetless piece interfaces and
 * deletes them with itself. Each piece finds its screen area, window and parent through the
 * palette widget, held by QPointer. Any other object gets null from the factory, which leaves it
 * to Qt's default handling.
 */
#include "ui/AccessibleControls.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "track/Building.h"
#include "ui/AccessibleNameBox.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FrontWindow.h"
#include "ui/MainWindow.h"
#include "ui/ScoreList.h"
#include "ui/Speaker.h"

namespace {

// A click label: a button while it acts on a click, with the label's text
// as its name where the table gives it none.
class AccessibleClickLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickLabel(ClickLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    // With a click handler the label is a Button; without one, a label holding no pixmap is
    // StaticText and one holding a pixmap is Graphic.
    return Label()->onClick ? QAccessible::Button : Label()->pixmap().isNull() ? QAccessible::StaticText
                                                                                : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    // Only the Name falls back to the shown text, and only while no accessible name is set.
    if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    // Without a handler no press action is offered at all.
    return Label()->onClick ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    ClickLabel* l = Label();
    // The handler runs only while the label is visible and enabled, as a mouse click would
    // require.
    if (action == pressAction() && l->onClick && l->isVisible() && l->isEnabled()) l->onClick();
  }

 private:
  ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

// One piece of the palette: no widget of its own.
class AccessiblePiece : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessiblePiece(ImageSurface* palette, int piece) : palette_(palette), piece_(piece) {}

  // palette_ is a QPointer, so the piece turns invalid, windowless and invisible once the palette
  // widget is deleted.
  bool isValid() const override { return palette_; }
  // The piece has no QObject; Qt reaches it only as a child that AccessiblePalette hands out.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return palette_ ? palette_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(palette_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return PieceName(piece_);
    if (t == QAccessible::Description) return PaletteToolTip(piece_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!palette_) return {};
    // PalettePieceArea is in palette-local pixels; its corner is mapped to screen coordinates, as
    // accessibility clients expect.
    const QRect area = ToQRect(PalettePieceArea(piece_));
    return QRect(palette_->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    // Invisibility is the only state flag ever set; everything else stays at its default.
    s.invisible = !palette_ || !palette_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !palette_ || !palette_->isVisible()) return;
    // The press goes through MainWindow's own palette choice; a palette whose top window is not a
    // MainWindow ignores it.
    if (auto* window = dynamic_cast<MainWindow*>(palette_->window())) window->ChoosePalettePiece(piece_);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction()) return {};
    // Names the board key that chooses this piece, so a screen reader can announce the shortcut.
    return {KeyName(BoardKeyFor(BoardAction::ChoosePiece, piece_))};
  }

 private:
  QPointer<ImageSurface> palette_;
  int piece_;
};

// The palette: six pieces.
class AccessiblePalette : public QAccessibleWidget {
 public:
  explicit AccessiblePalette(ImageSurface* palette) : QAccessibleWidget(palette, QAccessible::Grouping) {
    // Pieces 1..6 land in ids_[0..5]; the registered interfaces stay alive until the destructor
    // deletes them by id.
    for (int p = 1; p <= 6; ++p) ids_[p - 1] = QAccessible::registerAccessibleInterface(new AccessiblePiece(palette, p));
  }
  ~AccessiblePalette() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return 6; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < 6 ? QAccessible::accessibleInterface(ids_[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < 6; ++i)
      if (QAccessible::accessibleInterface(ids_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes screen coordinates here; they are mapped into the palette before testing.
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    if (!widget()->rect().contains(p)) return nullptr;
    // Zone pieces count from 1, children from 0; a result outside 1..6 gives an index that child()
    // rejects, so null.
    return child(PaletteZonePiece(p.x(), p.y()) - 1);
  }

 private:
  std::array<QAccessible::Id, 6> ids_{};
};

// A widget that speaks (ui/Speaker): its sentences follow its own
// children, and the one said last is its focused child.
class AccessibleSpeakingWidget : public QAccessibleWidget {
 public:
  AccessibleSpeakingWidget(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  // Widget children come first, then one child for each sentence the Speaker holds.
  int childCount() const override {
    const Speaker* speaker = Speaker::Of(widget());
    return QAccessibleWidget::childCount() + (speaker ? speaker->Count() : 0);
  }
  QAccessibleInterface* child(int index) const override {
    const int own = QAccessibleWidget::childCount();
    // Example: with 2 widget children, index 3 is sentence 1.
    if (index < own) return QAccessibleWidget::child(index);
    const Speaker* speaker = Speaker::Of(widget());
    return speaker ? speaker->Sentence(index - own) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const Speaker* speaker = Speaker::Of(widget());
    // A spoken sentence maps back to widget-child count plus its own index; anything else goes to
    // the base lookup.
    const int said = speaker ? speaker->IndexOf(child) : -1;
    return said >= 0 ? QAccessibleWidget::childCount() + said : QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface* focusChild() const override {
    const Speaker* speaker = Speaker::Of(widget());
    // Focus falls on the Speaker's current sentence when there is one, so it can be read at once;
    // otherwise on the widget's own focused child.
    QAccessibleInterface* current = speaker ? speaker->Current() : nullptr;
    return current ? current : QAccessibleWidget::focusChild();
  }
};

// Each test returns at its first match; null leaves the object to Qt's built-in interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Qt reports a top-level widget as a plain client area: the main window
  // is a frame and the front screen, standing over it, a dialog.
  if (auto* w = dynamic_cast<MainWindow*>(object)) return new QAccessibleWidget(w, QAccessible::Window);
  if (auto* w = dynamic_cast<FrontWindow*>(object)) return new QAccessibleWidget(w, QAccessible::Dialog);
  if (auto* label = dynamic_cast<ClickLabel*>(object)) return new AccessibleClickLabel(label);
  // The board speaks as it is played by keys; it may be asked for before
  // its speaker is made, so it is known by name.
  if (auto* surface = dynamic_cast<ImageSurface*>(object); surface && surface->objectName() == "picGround")
    return new AccessibleSpeakingWidget(surface, QAccessible::Client);
  if (auto* rows = dynamic_cast<ScoreList*>(object)) return new AccessibleSpeakingWidget(rows, QAccessible::List);
  // The name box is recognised only by its object name and is built elsewhere.
  if (auto* box = qobject_cast<QLineEdit*>(object); box && box->objectName() == "txtName")
    return MakeAccessibleNameBox(box);
  if (auto* surface = dynamic_cast<ImageSurface*>(object); surface && surface->objectName() == "picAddRails")
    return new AccessiblePalette(surface);
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The static flag turns later calls into no-ops, so the factory is installed only once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
