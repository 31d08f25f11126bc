// The name box: what it refuses when typed or pasted, and that a refused
// paste leaves the player's text alone.
#include <QClipboard>
#include <QLineEdit>
#include <filesystem>

#include "TestFiles.h"
#include "UiFixture.h"

namespace {

using NameBox = UiFixture;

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
  }

  box->setText("Ann");
  box->end(false);
  for (QChar typed : QString::fromUtf16(u"\u202E\u2067,x"))
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(typed), Qt::NoModifier);
  EXPECT_EQ(box->text(), "Annx");
}

// A save cut short by a crash leaves a temporary file in dat/; the next
// start of the game clears it away.
TEST(GameStart, ClearsStaleTemporaryFiles) {
  TempFolder folder;
  const auto stale = folder.path / "dat/score.dat.tmp123-0";
  WriteFile(stale, "half a table");
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  {
    GameApp app(folder.path.string());
    app.Start();
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(stale));
  }
  QApplication::processEvents();
}

}  // namespace
