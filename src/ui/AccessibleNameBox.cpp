/*
 * Gives a QLineEdit an accessibility interface that screen readers can read and edit as a text
 * field. Reads of text, cursor, selection and character positions go straight to the box. Every
 * edit, whether a new Value, a delete, an insert or a replace, first builds the whole new string
 * and then passes it through SetIfValid, so it meets the box's validator just as typed text would.
 * Word, sentence, line and paragraph queries at or past the end get an empty range at the end
 * instead of going to the base class. MakeAccessibleNameBox is the only name this file exports.
 */
#include "ui/AccessibleNameBox.h"

#include <QAccessibleWidget>
#include <QValidator>
#include <algorithm>

namespace {

class AccessibleNameBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  // The EditableText role is what marks the box as a text field to a screen reader.
  explicit AccessibleNameBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // This one object implements both text interfaces, so it hands itself out for either; any other
  // interface type falls back to the widget's answer.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  // Only the Value is the box's content; the name, description and other texts stay with the
  // widget base.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) SetIfValid(text);
    else QAccessibleWidget::setText(t, text);
  }
  // Editable and read-only both come from the one read-only flag, so they can never disagree; a
  // read-only box still reports selectable text.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Box()->isReadOnly();
    s.readOnly = Box()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // --- reading ---
  QString text(int start, int end) const override { return Box()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Box()->text().size()); }
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  // An offset past the end is clamped to the character count before the base walks back: with 5
  // characters, offset 9 asks for the unit before 5.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    return QAccessibleTextInterface::textBeforeOffset(std::min(offset, characterCount()), boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (PastTheText(offset, boundary)) return AtTheEnd(start, end);
    return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (PastTheText(offset, boundary)) return AtTheEnd(start, end);
    return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
  }
  // Places a character by measuring text widths from the caret. The caret rectangle gives the
  // on-screen x of the cursor, so the character's left is that x, minus the width of the text
  // before the cursor, plus the width of the text before the offset. For example, a caret centre
  // at 40, "abc" before the cursor measuring 21 and "a" measuring 7 give offset 1 a left of 26. An
  // offset at the end has zero width.
  QRect characterRect(int offset) const override {
    const QLineEdit* box = Box();
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QString text = box->text();
    const int before = box->fontMetrics().horizontalAdvance(text.left(offset));
    const int width = offset < text.size() ? box->fontMetrics().horizontalAdvance(text.at(offset)) : 0;
    // The caret stands at the cursor position; a character's place is
    // measured from there.
    const int left = caret.center().x() - box->fontMetrics().horizontalAdvance(text.left(box->cursorPosition())) + before;
    return QRect(box->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height()));
  }
  // This tries every character's rectangle in turn; a point over no character, including one past
  // the text, gives -1.
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i)
      if (characterRect(i).contains(point)) return i;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  // No formatting is reported, and the range given is the whole text, so one empty answer covers
  // every offset.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // --- selection ---
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  // The box has at most one selection, at index 0; any other index, or no selection, gives 0..0.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Box()->hasSelectedText()) return;
    *start = Box()->selectionStart();
    *end = Box()->selectionEnd();
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Box()->deselect(); }
  // QLineEdit takes a start and a length, hence end - start; the selection index is ignored.
  void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }

  // --- editing: through the box's validator, as typing does ---
  void deleteText(int start, int end) override {
    // The edit is made on a copy, and the box is changed only if SetIfValid accepts the result.
    QString text = Box()->text();
    text.remove(start, end - start);
    SetIfValid(text);
  }
  void insertText(int offset, const QString& inserted) override {
    QString text = Box()->text();
    text.insert(offset, inserted);
    SetIfValid(text);
  }
  void replaceText(int start, int end, const QString& replacement) override {
    QString text = Box()->text();
    text.replace(start, end - start, replacement);
    SetIfValid(text);
  }

 private:
  // The widget is the QLineEdit given to the constructor, which is why the static cast holds.
  QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
  // Queries by unit at or past the end of the text, the ones Qt loops on.
  bool PastTheText(int offset, QAccessible::TextBoundaryType boundary) const {
    return offset >= characterCount() && boundary != QAccessible::CharBoundary && boundary != QAccessible::NoBoundary;
  }
  QString AtTheEnd(int* start, int* end) const {
    *start = *end = characterCount();
    return {};
  }
  // Validates a copy with the cursor at 0 and sets the text only when the result is Acceptable, so
  // an Intermediate or Invalid result drops the edit. A box without a validator takes any text.
  // Because validate may rewrite the candidate, the rewritten string is what gets set.
  void SetIfValid(const QString& text) {
    QString candidate = text;
    int position = 0;
    if (const QValidator* v = Box()->validator(); v && v->validate(candidate, position) != QValidator::Acceptable)
      return;
    Box()->setText(candidate);
  }
};

}  // namespace

// Each call makes a new interface on the heap for `box`.
QAccessibleInterface* MakeAccessibleNameBox(QLineEdit* box) { return new AccessibleNameBox(box); }
