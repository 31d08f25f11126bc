// What a screen reader is told as the game is played by keys: each sentence
// reaches it as the focus of a fresh object, named with the sentence, while
// the keyboard focus stays on the board; the score table read row by row.
#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "UiFixture.h"
#include "core/ScoreColumns.h"
#include "flow/Flow.h"
#include "ui/ScoreList.h"
#include "ui/Speaker.h"

namespace {

// What a screen reader hears: the names of the objects that take the focus.
std::vector<QString>* heard = nullptr;
void Hear(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Focus || !heard) return;
  if (QAccessibleInterface* focused = event->accessibleInterface()) heard->push_back(focused->text(QAccessible::Name));
}

class Speech : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    heard = &heard_;
    QAccessible::installUpdateHandler(Hear);
    // As the platform does when a screen reader connects.
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
  }
  void TearDown() override {
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    UiFixture::TearDown();
  }
  // What the keys made heard, after each has been handled.
  std::vector<QString> Keys(QWidget* to, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    heard_.clear();
    AnswerMessages([&] {
      for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(to, key, modifiers);
        QApplication::processEvents();
      }
    });
    return heard_;
  }
  std::vector<QString> heard_;
};

TEST_F(Speech, EachBoardKeySaysWhatItDidWhileTheBoardKeepsTheFocus) {
  ASSERT_TRUE(Speaker::Heard()) << "the test's screen reader is not listening";
  Play();
  Activate(main());
  state().Money = 100;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* said;  // nullptr: the first words of a longer sentence below
  };
  const Case cases[] = {
      {Qt::Key_Right, {}, "Junction 2, 2: no rails"},  // the first press shows the cursor where it stands
      {Qt::Key_Right, {}, "Junction 3, 2: no rails"},
      {Qt::Key_Right, {}, "Junction 3, 2: no rails"},  // at the edge: said again, so the player knows
      {Qt::Key_Return, {}, "Choose a piece first, with 1 to 6."},
      {Qt::Key_1, {}, "Straight rail, top to bottom"},
      {Qt::Key_Return, {}, "Laid. Junction 3, 2: straight up-down"},
      {Qt::Key_2, {}, "Straight rail, left to right"},
      {Qt::Key_Return, {}, "Laid. Junction 3, 2: straight up-down, straight across"},
      {Qt::Key_P, {}, "Paused."},
      {Qt::Key_P, {}, "Running."},
      {Qt::Key_N, {}, "Announcements off."},
      {Qt::Key_N, {}, "Announcements on."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + " → " + c.said);
    const std::vector<QString> said = Keys(main()->board(), {{c.key, c.modifiers}});
    ASSERT_FALSE(said.empty()) << "nothing was said";
    EXPECT_EQ(said.back(), QString::fromUtf8(c.said));
    EXPECT_TRUE(main()->board()->hasFocus()) << "the keys' focus left the board";
  }
  const std::vector<QString> status = Keys(main()->board(), {{Qt::Key_S, {}}});
  ASSERT_FALSE(status.empty());
  EXPECT_TRUE(status.back().startsWith("Money 80, score 0.")) << status.back().toStdString();
}

TEST_F(Speech, TheCommentarySpeaksOnTheBoardAndCanBeTurnedOffForGood) {
  Play();
  Activate(main());
  heard_.clear();
  EXPECT_TRUE(app->screen().Announcing());
  app->screen().Announce("Train for Norwich leaves Mistley.");
  app->screen().Announce("Train at Mistley held back.");
  QApplication::processEvents();
  // Said in one go: joined, so the second does not cut off the first.
  EXPECT_EQ(heard_, std::vector<QString>{"Train for Norwich leaves Mistley. Train at Mistley held back."});
  heard_.clear();
  app->screen().Announce("Train at Mistley held back.");  // the same again at once: not said
  QApplication::processEvents();
  EXPECT_TRUE(heard_.empty());

  // Told just after a key's answer, which it would cut short: that answer
  // is said again first.
  Keys(main()->board(), {{Qt::Key_1, {}}});
  heard_.clear();
  app->screen().Announce("New town: Ely.");
  QApplication::processEvents();
  EXPECT_EQ(heard_, std::vector<QString>{"Straight rail, top to bottom New town: Ely."});

  Keys(main()->board(), {{Qt::Key_N, {}}});
  EXPECT_FALSE(app->screen().Announcing());
  EXPECT_FALSE(game().announcementsOn);
  EXPECT_FALSE(app->settings().AnnouncementsOn()) << "the choice is kept for the next start";
  Keys(main()->board(), {{Qt::Key_N, {}}});
  EXPECT_TRUE(app->settings().AnnouncementsOn());
}

TEST_F(Speech, TheScoreTableIsReadRowByRowAfterBack) {
  Play();
  EndGame(game());
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  Activate(front());
  ScoreList* list = front()->Rows();
  ASSERT_TRUE(list->isVisible());
  Keys(front()->focusWidget(), {{Qt::Key_Tab, {}}});
  EXPECT_EQ(front()->focusWidget(), FrontChild("cmdBack"));
  std::vector<QString> said = Keys(front()->focusWidget(), {{Qt::Key_Tab, {}}});
  ASSERT_EQ(front()->focusWidget(), list) << "Tab from Back enters the table";
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "The best scores. Place 1: Rosa, 400, 14 Mar 2024.");
  said = Keys(list, {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}});
  EXPECT_EQ(said, (std::vector<QString>{"Place 2: Tom, 360, 2 May 2024.", "Place 3: Ivy, 320, 21 Jun 2024."}));
  said = Keys(list, {{Qt::Key_End, {}}, {Qt::Key_Down, {}}, {Qt::Key_Home, {}}, {Qt::Key_Up, {}}});
  EXPECT_EQ(said.front(), "Place 10: Ed, 40, 4 Apr 2025.");
  EXPECT_EQ(said.back(), "Place 1: Rosa, 400, 14 Mar 2024.");
  EXPECT_EQ(list->Row(), 1);

  // The row it stands on is ringed in white while it has the focus, and
  // only then.
  const QRect ring = list->RowRect(1).translated(list->pos());
  auto ringShown = [&] {
    const QImage shot = front()->grab().toImage();
    const QColor white(Qt::white);
    return shot.pixelColor(ring.left(), ring.center().y()) == white &&
           shot.pixelColor(ring.right(), ring.center().y()) == white &&
           shot.pixelColor(ring.center().x(), ring.top()) == white &&
           shot.pixelColor(ring.center().x(), ring.bottom()) == white;
  };
  EXPECT_TRUE(ringShown());
  Keys(list, {{Qt::Key_Tab, {}}});
  EXPECT_NE(front()->focusWidget(), list);
  EXPECT_FALSE(ringShown());
}

}  // namespace
