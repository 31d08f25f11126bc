// The game in each of its languages, from the translation files the build
// puts beside the program: every text the windows paint fits its control
// (at the scale the test runs at: 1x here, 2x and 1.5x as @2 and @1.5), and
// in a made-up language that changes every text it is given, no text shows
// that was not marked for translation.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <set>

#include "UiFixture.h"
#include "art/Art.h"
#include "core/Money.h"
#include "flow/Flow.h"
#include "flow/Ticks.h"
#include "front/EndReason.h"
#include "front/FrontScreen.h"
#include "front/ScoreTable.h"
#include "towns/Towns.h"
#include "ui/ControlTable.h"
#include "ui/FrontWindow.h"
#include "ui/PracticeHints.h"
#include "ui/QtWording.h"
#include "track/Building.h"

namespace {

// The room a text has left in its control, in logical pixels: negative
// where it is cut. A button keeps two pixels of its face each side; a
// label that wraps must hold every line its width makes.
int Room(const QWidget* w, const QString& text) {
  const QFontMetrics fm = w->fontMetrics();
  if (qobject_cast<const QPushButton*>(w)) return w->width() - 4 - fm.horizontalAdvance(text);
  const auto* label = qobject_cast<const QLabel*>(w);
  if (label && label->wordWrap()) {
    const QRect needed = fm.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text);
    return std::min(w->width() - needed.width(), w->height() - needed.height());
  }
  return w->contentsRect().width() - fm.horizontalAdvance(text);
}

QString TextOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// A language the build has translated; "en" for the texts as written.
class Fit : public UiFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    const QString code = GetParam();
    if (code != "en") {
      game_ = std::make_unique<QTranslator>();
      ASSERT_TRUE(game_->load("tollivar_" + code, QString(TOLLIVAR_BIN_DIR) + "/translations"))
          << "no translation file for " << GetParam();
      QCoreApplication::installTranslator(game_.get());
      qt_ = std::make_unique<QTranslator>();
      if (qt_->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    }
    UiFixture::SetUp();
  }
  void TearDown() override {
    UiFixture::TearDown();
    if (game_) QCoreApplication::removeTranslator(game_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
  }

  // Every label and button of a window, shown or not, as it holds its text
  // now: each stands for what its view shows.
  void ExpectAllFit(QWidget* window, const char* view) {
    ASSERT_NE(window, nullptr) << view;
    for (QWidget* w : window->findChildren<QWidget*>()) ExpectFits(w, TextOf(w), view);
  }
  void ExpectFits(const QWidget* w, const QString& text, const char* view) {
    if (text.trimmed().isEmpty()) return;
    const int room = Room(w, text);
    EXPECT_GE(room, 0) << GetParam() << ", " << view << ": \"" << text.toStdString() << "\" in "
                       << w->objectName().toStdString() << " (" << w->width() << " px) is cut by " << -room << " px";
    if (room < tightest_) {
      tightest_ = room;
      tightestText_ = w->objectName() + ": " + text;
    }
  }

  std::unique_ptr<QTranslator> game_, qt_;
  int tightest_ = 10000;
  QString tightestText_;
};

TEST_P(Fit, EveryTextFitsItsControl) {
  const Wording& w = PlayersWording();
  ExpectAllFit(front(), "menu");
  ExpectAllFit(main(), "before the first game");

  // The best scores, with every month in the date column.
  GameState& s = state();
  for (int r = 1; r <= kScoreRows; ++r) s.ScoreTable[r] = {static_cast<int16_t>(r), "Maximilian", 32000,
                                                            28, static_cast<int16_t>(r), 2026};
  FillScoreTable(game());
  ShowTableView(game());
  QApplication::processEvents();
  ExpectAllFit(front(), "best scores");
  for (int m = 11; m <= 12; ++m) {
    s.ScoreTable[1].m = static_cast<int16_t>(m);
    FillScoreTable(game());
    ExpectAllFit(front(), "best scores");
  }

  // A game: the calendar through a year, every town, the quick buttons'
  // tooltips aside (they wrap where they show).
  Play();
  for (int n = 0; n < 12; ++n) {
    CalendarTick(game());
    ExpectFits(MainChild("lblYear"), MainChild<QLabel>("lblYear")->text(), "calendar");
  }
  for (int n = 0; n < 6; ++n) TownCreate(game());
  s.Money = 99999;
  AddScore(game(), 30000);
  QApplication::processEvents();
  ExpectAllFit(main(), "a game");

  // The best scores' heading, drawn into its picture: its stars stand clear
  // of the words and within the front screen.
  const TableHeading heading = TableHeadingLayout();
  const QRectF words = heading.words.boundingRect();
  EXPECT_LT(heading.leftStar.x() + kHeadingStarRadius, words.left()) << GetParam();
  EXPECT_GT(heading.rightStar.x() - kHeadingStarRadius, words.right()) << GetParam();
  EXPECT_GE(heading.leftStar.x() - kHeadingStarRadius, 0) << GetParam();
  EXPECT_LE(heading.rightStar.x() + kHeadingStarRadius, kFrontScreenWidth) << GetParam();

  // The practice notes: no word wider than the narrowest note's text.
  for (int hint = 1; hint <= PracticeHints::kCount; ++hint)
    for (const QString& word : PracticeHints::Text(hint).split(' '))
      EXPECT_LE(main()->fontMetrics().horizontalAdvance(word), 150) << GetParam() << ": " << word.toStdString();

  // The game-over view, with the longest causes and figures the game gives.
  s.Money = 5;
  s.Record.lastLoss = {MoneyLoss::Collision, LossPlace::Junction(1, 2)};
  EndGame(game());
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  ExpectAllFit(front(), "game over");
  auto* cause = FrontChild<QLabel>("lblEndCause");
  auto* figures = FrontChild<QLabel>("lblEndFigures");
  for (bool practice : {false, true})
    for (MoneyLoss kind : {MoneyLoss::Collision, MoneyLoss::WrongTown, MoneyLoss::IntoWreck,
                           MoneyLoss::RunawayBlowUp, MoneyLoss::DepartureDelay, MoneyLoss::Building,
                           MoneyLoss::AddTown, MoneyLoss::TimeFaster, MoneyLoss::TimeSlower, MoneyLoss::None})
      for (LossPlace place : {LossPlace::Junction(2, 2), LossPlace::Town(3), LossPlace{}}) {
        GameState end = s;
        end.Practice = practice;
        end.Record = {};
        end.Record.lastLoss = {kind, place};
        end.Record.rightArrivals = end.Record.wrongArrivals = end.Record.collisions = 2222;
        end.Record.monthsPlayed = 12 * 2222 + 2;  // the plural forms of "few" in Polish
        const EndReason why = DescribeEnd(w, end);
        ExpectFits(cause, QString::fromStdString(why.cause), "game over");
        if (kind == MoneyLoss::None) ExpectFits(figures, QString::fromStdString(why.figures), "game over");
      }
  std::cout << "[ " << GetParam() << " ] tightest text: " << tightest_ << " px to spare, "
            << tightestText_.toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, ::testing::Values("en", "de", "fr", "es", "it", "pl"),
                         [](const auto& info) { return std::string(info.param); });


// A made-up language for the tests alone: every text of the game's own
// comes back bracketed, accented and 40 % longer, with its placeholders as
// they were; Qt's own texts are left as they are.
class PseudoLanguage : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!source || !*source || QByteArray(context).startsWith('Q')) return {};
    const QString text = QString::fromUtf8(source);
    QString out = QStringLiteral("\u27e6");
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c == '{') {  // a fact FillIn fills
        const qsizetype end = text.indexOf('}', i);
        out += text.mid(i, end - i + 1);
        i = end;
      } else if (c == '%' && i + 1 < text.size()) {
        out += text.mid(i, 2);
        ++i;
      } else {
        static const QString plain = "aeiouAEIOU", accented = QString::fromUtf8("\u00e1\u00e9\u00ed\u00f3\u00fa\u00c1\u00c9\u00cd\u00d3\u00da");
        const qsizetype k = plain.indexOf(c);
        out += k >= 0 ? accented[k] : c;
      }
    }
    return out + QString(text.size() * 2 / 5, '~') + QStringLiteral("\u27e7");
  }
};

// Everything a text may hold that is not the game's to translate: names
// (the towns', the players', the game's own) and what has no letters.
bool Unmarked(QString text, const std::set<QString>& names) {
  // Innermost first: a marked text may hold others (a tooltip its key's).
  static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
  while (text.contains(marked)) text.remove(marked);
  for (const QString& name : names) text.remove(name);
  for (QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

class Pseudo : public UiFixture {
 protected:
  void SetUp() override {
    QCoreApplication::installTranslator(&language_);
    UiFixture::SetUp();
  }
  void TearDown() override {
    UiFixture::TearDown();
    QCoreApplication::removeTranslator(&language_);
  }
  // Every text a shown control of `window` paints or says.
  void ExpectAllMarked(QWidget* window, const char* view) {
    ASSERT_NE(window, nullptr) << view;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
      if (!w->isVisible()) continue;
      for (const QString& text : {TextOf(w), w->toolTip(), w->accessibleName(), w->accessibleDescription()})
        EXPECT_FALSE(Unmarked(text, Names()))
            << view << ": " << w->objectName().toStdString() << " shows \"" << text.toStdString() << "\"";
    }
  }
  std::set<QString> Names() {
    std::set<QString> names = {"Tollivar", QString::fromStdString(state().PlayerName)};
    for (const Town& t : state().Towns) names.insert(QString::fromStdString(t.Name));
    for (const ScoreEntry& e : state().ScoreTable) names.insert(QString::fromStdString(e.name));
    names.erase(QString());
    return names;
  }
  PseudoLanguage language_;
};

TEST_F(Pseudo, EveryTextShownWasMarkedForTranslation) {
  ExpectAllMarked(front(), "menu");
  QTest::mouseClick(FrontChild<QPushButton>("cmdScore"), Qt::LeftButton);
  ExpectAllMarked(front(), "best scores");
  QTest::mouseClick(FrontChild<QPushButton>("cmdBack"), Qt::LeftButton);

  // A practice game, with its first note, the palette's refusal and the
  // board's name.
  QTest::mouseClick(FrontChild<QPushButton>("cmdPractice"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitFor([&] { return app->practiceHints() && app->practiceHints()->Showing() == 1; }, 5000));
  Activate(main());
  ExpectAllMarked(main(), "a practice game");
  state().Money = 0;
  ChoosePiece(game(), 1);
  PointAtJunction(game(), {1, 1});
  for (const std::string& message : AnswerMessages([&] { LayChosenPiece(game()); }))
    EXPECT_FALSE(Unmarked(QString::fromStdString(message), Names())) << message;

  // The game-over view.
  state().Record.lastLoss = {MoneyLoss::Collision, LossPlace::Town(1)};
  EndGame(game());
  QApplication::processEvents();
  ExpectAllMarked(front(), "game over");
}

}  // namespace
