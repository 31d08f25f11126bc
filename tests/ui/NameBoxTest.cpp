// The name box: what it refuses when typed or pasted, and that a refused
// paste leaves the player's text alone.
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "NameRuleSweep.h"
#include "TestFiles.h"
#include "UiFixture.h"
#include "front/Settings.h"
#include "ui/NameBox.h"

namespace {

using NameBox = UiFixture;

QString Times(int n, const char16_t* text) { return QString::fromUtf16(text).repeated(n); }

TEST_F(NameBox, RefusedCharactersAreDroppedFromTypingAndPastes) {
  auto* box = FrontChild<QLineEdit>("txtName");
  ASSERT_NE(box, nullptr);
  struct Case {
    const char* what;
    QString before;
    bool selectAll;
    QString pasted;
    QString after;
  };
  const Case cases[] = {
      {"plain paste", "Ann", false, "e Lee", "Anne Lee"},
      {"a right-to-left override is dropped", "Ann", false, QString::fromUtf16(u"\u202Eabc"), "Annabc"},
      {"isolates and a comma are dropped", "Bo", false, QString::fromUtf16(u"\u2066b,\u2069"), "Bob"},
      {"nothing left: the text stays", "Ann", false, QString::fromUtf16(u"\u202E\t,"), "Ann"},
      {"nothing left over a selection: the text stays", "Ann", true, QString::fromUtf16(u"\u202D"), "Ann"},
      {"a selection replaced by what is left", "Ann", true, QString::fromUtf16(u"Zo\u202E\r\n"), "Zo"},
      {"no leading blank or quotation mark", "", false, "  \"Cy", "Cy"},
      // Names are 20 characters, and a character outside the Basic
      // Multilingual Plane (two UTF-16 units) is never cut in half.
      {"a long paste keeps what fits", "A", false, Times(20, u"\U0001F682"), "A" + Times(19, u"\U0001F682")},
      {"the limit falls inside a pair", Times(19, u"s"), false, QString::fromUtf16(u"\U0001D11E\U00020000"),
       Times(19, u"s") + QString::fromUtf16(u"\U0001D11E")},
      {"a selection replaced by a long paste", Times(20, u"x"), true, Times(25, u"\U0001F600"),
       Times(20, u"\U0001F600")},
      {"a full box takes nothing more", Times(20, u"y"), false, QString::fromUtf16(u"\U0001F682"), Times(20, u"y")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->setText(c.before);
    box->setFocus();
    if (c.selectAll) box->selectAll();
    else box->end(false);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), c.after);
    // What the box holds is a name the data files keep as it is.
    EXPECT_EQ(QString::fromStdString(CleanPlayerName(box->text().toStdString())), box->text());
  }

  // Typing in the middle of a full name: refused, and the cursor's
  // neighbours stay whole.
  box->setText(Times(10, u"\U0001F682"));
  box->setCursorPosition(4);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf16(u"\U0001D11E"), Qt::NoModifier);
  EXPECT_EQ(box->text(), Times(2, u"\U0001F682") + QString::fromUtf16(u"\U0001D11E") + Times(8, u"\U0001F682"));
  box->setText(Times(20, u"\U0001F682"));
  box->setCursorPosition(4);
  QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, "z", Qt::NoModifier);
  EXPECT_EQ(box->text(), Times(20, u"\U0001F682"));

  box->setText("Ann");
  box->end(false);
  for (QChar typed : QString::fromUtf16(u"\u202E\u2067,x"))
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(typed), Qt::NoModifier);
  EXPECT_EQ(box->text(), "Annx");
}

// Each character of the Basic Multilingual Plane pasted between two letters:
// the box drops exactly those the settings' name rule drops from a name
// read from a file, and keeps every other.
// Runs `action`; should it not come back within seconds, the test program
// ends with a failure instead of hanging (it cannot be stopped otherwise).
void WithinSeconds(const char* what, const std::function<void()>& action) {
  std::atomic<bool> done = false;
  std::thread watchdog([&] {
    for (int n = 0; n < 100 && !done; ++n) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done) return;
    std::fprintf(stderr, "hung: %s\n", what);
    _exit(1);
  });
  action();
  done = true;
  watchdog.join();
}

// A screen reader moving the caret by words asks for the unit at the end of
// the text; the answer is an empty range there, and inside the text the
// words and characters are as before.
TEST_F(NameBox, ScreenReaderQueriesAtTheEndOfTheTextAreAnswered) {
  auto* box = FrontChild<QLineEdit>("txtName");
  ASSERT_NE(box, nullptr);
  box->setText("Ada Lee");
  QAccessibleInterface* box11y = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(box11y, nullptr);
  QAccessibleTextInterface* text = box11y->textInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 7);
  const QAccessible::TextBoundaryType units[] = {QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                                 QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
  for (QAccessible::TextBoundaryType unit : units)
    for (int offset : {7, 8, 20}) {
      SCOPED_TRACE(testing::Message() << "unit " << unit << " at " << offset);
      int start = -1, end = -1;
      WithinSeconds("textAtOffset", [&] { EXPECT_EQ(text->textAtOffset(offset, unit, &start, &end), ""); });
      EXPECT_EQ(start, 7);
      EXPECT_EQ(end, 7);
      WithinSeconds("textAfterOffset", [&] { EXPECT_EQ(text->textAfterOffset(offset, unit, &start, &end), ""); });
      EXPECT_EQ(start, 7);
      EXPECT_EQ(end, 7);
      WithinSeconds("textBeforeOffset", [&] { text->textBeforeOffset(offset, unit, &start, &end); });
      EXPECT_LE(end, 7);
    }
  int start = -1, end = -1;
  EXPECT_EQ(text->textAtOffset(1, QAccessible::WordBoundary, &start, &end).trimmed(), "Ada");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end), "L");
  EXPECT_EQ(text->textBeforeOffset(7, QAccessible::WordBoundary, &start, &end).trimmed(), "Lee");
  // Editing as a screen reader does goes through the box's rules.
  QAccessibleEditableTextInterface* editing = box11y->editableTextInterface();
  ASSERT_NE(editing, nullptr);
  editing->insertText(7, "n");
  EXPECT_EQ(box->text(), "Ada Leen");
  editing->insertText(0, QString::fromUtf16(u"\u202E"));  // refused, as typing it is
  EXPECT_EQ(box->text(), "Ada Leen");
  EXPECT_EQ(box11y->text(QAccessible::Value), "Ada Leen");
}

TEST(NameValidator, RefusesWhatTheNameRuleRefusesAndNothingElse) {
  QLineEdit box;
  NameValidator validator(&box);
  const int dropped = SweepNameCharacters(0xFFFF, [&](char32_t c) {
    const QString pasted = QStringLiteral("a") + QChar(static_cast<char16_t>(c)) + QStringLiteral("b");
    QString input = pasted;
    int pos = static_cast<int>(input.size());
    if (validator.validate(input, pos) != QValidator::Acceptable) return NameOutcome::kOther;
    if (input == "ab" && pos == 2) return NameOutcome::kDropped;
    return input == pasted && pos == 3 ? NameOutcome::kKept : NameOutcome::kOther;
  });
  EXPECT_EQ(dropped, kRefusedNameCharacters);
}

// A save cut short by a crash leaves a temporary file in dat/; the next
// start of the game clears it away.
TEST(GameStart, ClearsStaleTemporaryFiles) {
  TempFolder folder;
  const auto stale = folder.path() / "dat/score.dat.tmp123-0";
  WriteFile(stale, "half a table");
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  {
    GameApp app(folder.str());
    app.Start();
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(stale));
  }
  QApplication::processEvents();
}

}  // namespace
