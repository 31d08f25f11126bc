#include "ui/NameBox.h"

NameValidator::NameValidator(QLineEdit* box) : QValidator(box), box_(box) {
  connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
    before_ = text;
    selectedBefore_ = 0;
  });
  connect(box, &QLineEdit::selectionChanged, this,
          [this] { selectedBefore_ = static_cast<int>(box_->selectedText().size()); });
}

bool NameValidator::Refused(QChar c) {
  const char16_t u = c.unicode();
  return u == ',' || u < 0x20 || u == 0x7F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
  QString kept;
  kept.reserve(input.size());
  int keptPos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const bool leading = kept.isEmpty() && (input[i] == u' ' || input[i] == u'"');
    if (Refused(input[i]) || leading) {
      if (i < pos) --keptPos;
      continue;
    }
    kept += input[i];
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
