#include "ui/NameBox.h"

#include "front/Settings.h"

namespace {
// Characters (code points) in a text: a character outside the Basic
// Multilingual Plane is two UTF-16 units.
qsizetype Characters(const QString& text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++n;
  return n;
}

// UTF-16 units of the character that ends just before `pos`.
int WidthBefore(const QString& text, qsizetype pos) {
  return pos >= 2 && text[pos - 1].isLowSurrogate() && text[pos - 2].isHighSurrogate() ? 2 : 1;
}
}  // namespace

NameValidator::NameValidator(QLineEdit* box) : QValidator(box), box_(box) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
    before_ = text;
    selectedBefore_ = 0;
  });
  connect(box, &QLineEdit::selectionChanged, this,
          [this] { selectedBefore_ = static_cast<int>(box_->selectedText().size()); });
}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
  QString kept;
  kept.reserve(input.size());
  int keptPos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    // Unit by unit: every refused character lies in the Basic Multilingual
    // Plane, and no half of a surrogate pair is refused.
    const char32_t c = input[i].unicode();
    const bool leading = kept.isEmpty() && IsRefusedFirstNameCharacter(c);
    if (IsRefusedNameCharacter(c) || leading) {
      if (i < pos) --keptPos;
      continue;
    }
    kept += input[i];
  }
  // A name keeps at most kMaxNameLength characters: what came in is cut from
  // its end (the cursor stands there), a whole character at a time, so no
  // character is ever split in half.
  for (qsizetype excess = Characters(kept) - static_cast<qsizetype>(kMaxNameLength); excess > 0 && keptPos > 0;
       --excess) {
    const int width = WidthBefore(kept, keptPos);
    kept.remove(keptPos - width, width);
    keptPos -= width;
  }
  if (kept == input) return Acceptable;
  // What came in (typed or pasted) and survives; none of it: the edit is
  // refused whole, and the box keeps its text.
  const qsizetype cameIn = kept.size() - (before_.size() - selectedBefore_);
  if (cameIn <= 0) return Invalid;
  input = kept;
  pos = keptPos;
  return Acceptable;
}
