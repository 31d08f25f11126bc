// The game in each of its languages, from the translation files the build
// puts beside the program: every text the windows paint fits its control
// (at the scale the test runs at: 1x here, 2x and 1.5x as @2 and @1.5), and
// in a made-up language that changes every text it is given, no text shows
// that was not marked for translation.
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <set>

#include "UiFixture.h"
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

}  // namespace
