#pragma once
// What the name box accepts. The name is stored in two comma- and
// line-based files and shown in labels, so the box refuses what the
// settings' name rule refuses (IsRefusedNameCharacter: commas, tabs, line
// breaks and other control characters, the bidirectional overrides and
// isolates; IsRefusedFirstNameCharacter: a leading blank or quotation
// mark). Typing such a character does nothing; a paste loses just those
// characters, and when nothing of it is left the box keeps its text. It
// also holds the length of a name, kMaxNameLength characters (not UTF-16
// units): a paste past it keeps what fits, whole characters only.
#include <QLineEdit>
#include <QValidator>

class NameValidator : public QValidator {
 public:
  explicit NameValidator(QLineEdit* box);
  State validate(QString& input, int& pos) const override;

 private:
  QLineEdit* box_;
  // The box's text and selection as they stood before the edit being
  // validated: Qt hands over only the text after it.
  QString before_;
  int selectedBefore_ = 0;
};
