#pragma once
// The name box as a screen reader reads and edits it.
#include <QAccessibleInterface>
#include <QLineEdit>

// The interface of a one-line text box. Qt 6.4's own loops for ever when
// asked for the word, sentence, line or paragraph at (or after) the end of
// the text, which a screen reader asks as the caret reaches the end (Ctrl+
// Left then Ctrl+Right); this one answers those with an empty range at the
// end, and everything else as Qt's text interface does.
QAccessibleInterface* MakeAccessibleNameBox(QLineEdit* box);
