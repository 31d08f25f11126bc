#include "app/GameApp.h"

#include <QApplication>
#include <QDate>
#include <QPixmapCache>
#include <QTime>
#include <string>

#include "app/Languages.h"
#include "flow/Flow.h"
#include "front/DataFile.h"
#include "sound/SoundEffects.h"
#include "ui/AccessibleControls.h"
#include "ui/QtWording.h"
#include "ui/LogCategories.h"
#include "ui/PictureScale.h"
#include "ui/SpriteStore.h"

namespace {
// Qt's pixmap cache holds every picture loaded from a file
// (PictureFilePixmap) and the pieces of buttons that the style draws, keyed
// among others by the palette; every window built anew brings new palettes
// and so new entries, and the default 10 MB would fill slowly over a long
// session. The 192 locomotive pictures, the most the game loads, take about
// 0.75 MB of this; their 2x companions four times as much, so on a dense
// screen the bound is four times higher too, and a turning train still
// finds its picture without reading a file.
constexpr int kPictureCacheKilobytes = 1024;
// How soon after the last effect ends the sound output rests, at most.
constexpr int kSilenceCheckMs = 250;
}  // namespace

GameApp::GameApp(std::string programFolder, std::string playerFolder, const QString& settingsFile)
    : settings_(std::make_unique<PlayerSettings>(settingsFile)) {
  ConnectDeveloperLog();
  InstallAccessibleControls();
  game_.newcomer = settings_->FirstStart();
  game_.announcementsOn = settings_->AnnouncementsOn();
  game_.announcementsKept = [this](bool on) { settings_->SetAnnouncementsOn(on); };
  const int scale = PictureScaleFor(qApp->devicePixelRatio());
  QPixmapCache::setCacheLimit(kPictureCacheKilobytes * scale * scale);
  ConnectFlow(game_);
  game_.programFolder = std::move(programFolder);
  SpriteStore::Instance().SetProgramFolder(game_.programFolder);
  game_.playerFolder = std::move(playerFolder);
  game_.today = [] {
    const QDate d = QDate::currentDate();
    return Date{d.day(), d.month(), d.year()};
  };
  game_.secondsSinceMidnight = [] { return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000); };
  screen_ = std::make_unique<QtScreen>(game_);
  game_.screen = screen_.get();
  game_.wording = &PlayersWording();
  screen_->onPracticeStarted = [this](bool again) { PracticeStarted(again); };
  // Without the program's folder there are no sound files to play.
  if (!game_.programFolder.empty()) {
    sound_ = std::make_unique<SoundEffects>(game_.programFolder, &game_.state.SoundOn);
    game_.sound = sound_.get();
    // The output mixes only while effects sound: an idle mixer would cost
    // CPU time all game long.
    silenceCheck_.setInterval(kSilenceCheckMs);
    QObject::connect(&silenceCheck_, &QTimer::timeout, [this] {
      if (sound_->RestWhenSilent()) silenceCheck_.stop();
    });
    sound_->onEffectStarted = [this] {
      if (!silenceCheck_.isActive()) silenceCheck_.start();
    };
  }
}

GameApp::~GameApp() {
  // Windows go before the sound output and the state they refer to.
  screen_.reset();
  game_.screen = nullptr;
}

void GameApp::Start() {
  RemoveStaleTemporaryFiles(game_.PlayerFolder());
  screen_->BuildMainWindow();
  NewGameSequence(game_);
  if (game_.programFolder.empty()) TellProgramFolderUnknown();
}

void GameApp::BringToFront() {
  MainWindow* main = screen_->mainWindow();
  FrontWindow* front = screen_->frontWindow();
  // The window manager minimises the front screen with the main window, its
  // owner, and shows it again with it. Only the minimised state goes: a
  // window the player closed stays closed.
  for (QWidget* w : {static_cast<QWidget*>(main), static_cast<QWidget*>(front)})
    if (w && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  QWidget* top = front && front->isVisible() ? static_cast<QWidget*>(front) : main;
  if (!top || !top->isVisible()) return;
  top->raise();
  top->activateWindow();
}

void GameApp::PracticeStarted(bool again) {
  if (again) settings_->SetPracticeHintsRead(0);
  if (hints_) delete hints_.data();
  MainWindow* window = screen_->mainWindow();
  if (window && settings_->PracticeHintsRead() < PracticeHints::kCount)
    hints_ = new PracticeHints(*window, game_, *settings_);
}

void GameApp::TellProgramFolderUnknown() {
  std::string text;
  if (game_.PlayerFolder().empty()) {
    // Once is enough: a failed save does not tell it again.
    game_.toldCannotSave = true;
    text = game_.Tr("ProgramFolder", "Tollivar could not find its own folder, so it shows its built-in pictures and "
                                     "plays no sounds. It found no data folder either, so your scores and your name "
                                     "will not be kept after you quit. You can still play as usual.");
  } else {
    text = Fill(game_.Tr("ProgramFolder", "Tollivar could not find its own folder, so it shows its built-in "
                                          "pictures and plays no sounds. Your scores and your name are kept in %1. "
                                          "You can still play as usual."),
                game_.PlayerPath("dat"));
  }
  screen_->Notice(text);
}

void GameApp::SpeakLanguage(const QString& language) { game_.guidePage = GuidePage(game_.programFolder, language); }
