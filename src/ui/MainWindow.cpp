#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "core/BoardGeometry.h"
#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "flow/SoundButton.h"
#include "flow/Ticks.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "track/Switches.h"
#include "ui/AccessibleNames.h"
#include "ui/PictureScale.h"
#include "ui/SpriteStore.h"

int TemplateIndex(MainControl array) {
  switch (array) {
    case MainControl::lblTown:
    case MainControl::imgTrain: return 100;
    default: return 0;
  }
}

const char* ControlName(MainControl c) {
  switch (c) {
    case MainControl::picGround: return "picGround";
    case MainControl::picHilite: return "picHilite";
    case MainControl::imgTrain: return "imgTrain";
    case MainControl::imgCrash: return "imgCrash";
    case MainControl::lblDepart: return "lblDepart";
    case MainControl::lblTown: return "lblTown";
    case MainControl::lblPlaceHigher: return "lblPlaceHigher";
    case MainControl::lblNameHigher: return "lblNameHigher";
    case MainControl::lblScoreHigher: return "lblScoreHigher";
    case MainControl::lblPlace: return "lblPlace";
    case MainControl::lblName: return "lblName";
    case MainControl::lblScore: return "lblScore";
    case MainControl::lblMoney: return "lblMoney";
    case MainControl::picAddRails: return "picAddRails";
    case MainControl::imgAuthor: return "imgAuthor";
    case MainControl::imgVersion: return "imgVersion";
    case MainControl::imgPause: return "imgPause";
    case MainControl::imgSound: return "imgSound";
    case MainControl::lblYear: return "lblYear";
    case MainControl::cmdCheatAddTown: return "cmdCheatAddTown";
    case MainControl::cmdCheatTimeFaster: return "cmdCheatTimeFaster";
    case MainControl::cmdCheatTimeSlower: return "cmdCheatTimeSlower";
  }
  return "";
}

MainWindow::MainWindow(Game& game) : game_(game) {
  setObjectName("frmMain");
  setWindowTitle("Tollivar");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(720, 609);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(colours::kBoard));
  setPalette(pal);
  setFont(GameFont());
  setMouseTracking(true);
  // Before anything is drawn: the surfaces and pictures are made at it.
  scale_ = PictureScaleFor(devicePixelRatioF());
  Build();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  for (Clock c : {Clock::timerYears, Clock::timerDepart, Clock::timerMotion})
    clocks_[Index(c)].timer.setTimerType(Qt::PreciseTimer);
  connect(&clocks_[Index(Clock::timerYears)].timer, &QTimer::timeout, this, [this] {
    if (!held_) CalendarTick(game_);
  });
  connect(&clocks_[Index(Clock::timerDepart)].timer, &QTimer::timeout, this, [this] {
    if (!held_) DepartTick(game_);
  });
  connect(&clocks_[Index(Clock::timerMotion)].timer, &QTimer::timeout, this, [this] { MotionTimerFired(); });
}

MainWindow::~MainWindow() = default;

ClickLabel* MainWindow::MakeLabel(QWidget* parent, MainControl c, QRect r, const char* text,
                                  Qt::Alignment align) {
  ClickLabel* l = MakeGameLabel(parent, ControlName(c), r, text, align);
  controls_[c] = l;
  return l;
}

ClickLabel* MainWindow::MakeImage(QWidget* parent, MainControl c, QRect r, const QPixmap& picture) {
  auto* l = new ClickLabel(parent);
  l->setObjectName(ControlName(c));
  l->setGeometry(r);
  l->setPixmap(picture);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  controls_[c] = l;
  return l;
}

QPushButton* MainWindow::MakeButton(MainControl c, QRect r, const char* text) {
  QPushButton* b = MakeGameButton(this, ControlName(c), r, text);
  b->setEnabled(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->setStyleSheet("QPushButton { padding: 0px; }");
  controls_[c] = b;
  return b;
}

void MainWindow::Build() {
  SpriteStore& store = SpriteStore::Instance();

  // The board surface starts in the label background; the new game fills it.
  board_ = new ImageSurface(this, {720, 545}, colours::kLabelBack, scale_);
  board_->setObjectName("picGround");
  board_->move(0, 0);
  board_->setMouseTracking(true);
  board_->onRelease = [this](QPoint p) { BoardClick(game_, p.x(), p.y()); };
  board_->onMove = [this](QPoint p) { BoardPointerMoved(game_, p.x(), p.y()); };
  controls_[MainControl::picGround] = board_;

  // Trains and crash sites let every click through to the board beneath.
  // They stay enabled: Qt paints a disabled label's picture greyed out.
  auto* train = MakeImage(board_, MainControl::imgTrain, {8, 8, kTrainPictureSize, kTrainPictureSize},
                          store.LocoTemplate(scale_));
  train->setAttribute(Qt::WA_TransparentForMouseEvents);
  train->hide();
  elements_[{MainControl::imgTrain, 100}] = train;
  controls_.erase(MainControl::imgTrain);

  auto* crash = MakeImage(board_, MainControl::imgCrash, {8, 32, 17, 17}, store.CrashPicture(scale_));
  crash->setAttribute(Qt::WA_TransparentForMouseEvents);
  crash->hide();
  elements_[{MainControl::imgCrash, 0}] = crash;
  controls_.erase(MainControl::imgCrash);

  auto* depart = MakeLabel(board_, MainControl::lblDepart, {200, 472, 90, 17}, "--", Qt::AlignHCenter);
  depart->onClick = [this] { DepartLabelClick(game_); };

  auto* town = MakeLabel(board_, MainControl::lblTown, {200, 456, 90, 17}, "Town", Qt::AlignHCenter);
  town->hide();
  elements_[{MainControl::lblTown, 100}] = town;
  controls_.erase(MainControl::lblTown);

  hilite_ = new ImageSurface(board_, {kJunctionSize, kJunctionSize}, colours::kBlack, scale_);
  hilite_->setObjectName("picHilite");
  hilite_->move(48, 24);
  hilite_->hide();
  // The preview covers its junction exactly, so the pointer over it is over
  // that junction: tracking goes on through it, and a click builds into the
  // junction under the pointer even if the pointer came back to it from a
  // junction that could not take the piece.
  hilite_->setMouseTracking(true);
  hilite_->onMove = [this](QPoint p) {
    const QPoint onBoard = hilite_->pos() + p;
    BoardPointerMoved(game_, onBoard.x(), onBoard.y());
  };
  hilite_->onRelease = [this](QPoint p) {
    const QPoint onBoard = hilite_->pos() + p;
    // A button pressed on the preview and released off it was released
    // over the board.
    if (!hilite_->rect().contains(p)) {
      BoardClick(game_, onBoard.x(), onBoard.y());
      return;
    }
    BoardPointerMoved(game_, onBoard.x(), onBoard.y());
    PreviewClick(game_);
  };
  controls_[MainControl::picHilite] = hilite_;

  // Status strip.
  MakeLabel(this, MainControl::lblPlaceHigher, {8, 552, 17, 15}, "--", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblNameHigher, {26, 552, 73, 15}, "", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblScoreHigher, {100, 552, 41, 15}, "", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblPlace, {8, 568, 17, 15}, "", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblName, {26, 568, 73, 15}, "", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblScore, {100, 568, 41, 15}, "", Qt::AlignHCenter);
  MakeLabel(this, MainControl::lblMoney, {144, 568, 49, 15}, "", Qt::AlignHCenter);

  palette_ = new ImageSurface(this, {53, 53}, colours::kLabelBack, scale_);
  palette_->setObjectName("picAddRails");
  palette_->move(333, 552);
  palette_->onRelease = [this](QPoint p) {
    PaletteClick(game_, std::clamp(p.x(), 0, 52), std::clamp(p.y(), 0, 52));
  };
  controls_[MainControl::picAddRails] = palette_;

  MakeImage(this, MainControl::imgAuthor, {416, 554, 124, 27}, store.AuthorPicture(scale_));
  MakeImage(this, MainControl::imgVersion, {446, 581, 94, 12}, store.VersionPicture(scale_));
  auto* pause = MakeImage(this, MainControl::imgPause, {544, 552, 32, 42}, store.PauseButton(false, scale_));
  pause->onClick = [this] { PauseClick(game_); };
  pause->setCursor(Qt::PointingHandCursor);
  auto* sound = MakeImage(this, MainControl::imgSound, {576, 552, 32, 42}, store.SoundButton(true, scale_));
  sound->onClick = [this] { SoundButtonClick(game_); };
  sound->setCursor(Qt::PointingHandCursor);
  MakeLabel(this, MainControl::lblYear, {616, 552, 65, 15}, "", Qt::AlignRight);

  connect(MakeButton(MainControl::cmdCheatAddTown, {616, 570, 65, 15}, "Add Town"), &QPushButton::clicked,
          this, [this] { AddTownClick(game_); });
  connect(MakeButton(MainControl::cmdCheatTimeFaster, {688, 552, 25, 15}, "+"), &QPushButton::clicked, this,
          [this] { TimeFasterClick(game_); });
  connect(MakeButton(MainControl::cmdCheatTimeSlower, {688, 570, 25, 15}, "-"), &QPushButton::clicked, this,
          [this] { TimeSlowerClick(game_); });
}

QWidget* MainWindow::Control(MainControl c, int index) const {
  if (auto it = elements_.find({c, index}); it != elements_.end()) return it->second;
  if (auto it = controls_.find(c); it != controls_.end() && index == 0) return it->second;
  return nullptr;
}

ClickLabel* MainWindow::Label(MainControl c, int index) const {
  return dynamic_cast<ClickLabel*>(Control(c, index));
}

void MainWindow::CreateElement(MainControl array, int index) {
  const int t = TemplateIndex(array);
  auto it = elements_.find({array, t});
  if (it == elements_.end() || index == t) return;
  DestroyElement(array, index);
  ClickLabel* e = it->second->CloneHidden(board_);
  e->setObjectName(QString("%1_%2").arg(ControlName(array)).arg(index));
  if (array == MainControl::lblTown) e->onClick = [this, index] { TownNameClick(game_, index); };
  NameElement(e, array, index);
  elements_[{array, index}] = e;
  hilite_->raise();  // the preview lies above every picture and label of the board
}

void MainWindow::DestroyElement(MainControl array, int index) {
  if (index == TemplateIndex(array)) return;
  auto it = elements_.find({array, index});
  if (it == elements_.end()) return;
  it->second->hide();
  it->second->deleteLater();
  elements_.erase(it);
}

void MainWindow::SetClockPeriod(Clock c, int ms) {
  if (clocks_[Index(c)].period == ms) return;
  clocks_[Index(c)].period = ms;
  ApplyClock(c);
}

void MainWindow::SetClockEnabled(Clock c, bool on) {
  if (clocks_[Index(c)].enabled == on) return;
  clocks_[Index(c)].enabled = on;
  ApplyClock(c);
}

void MainWindow::ApplyClock(Clock c) {
  ClockState& s = clocks_[Index(c)];
  if (s.enabled && s.period > 0) {
    s.timer.start(s.period);
    if (c == Clock::timerMotion) RestartMotionSchedule();
  } else {
    s.timer.stop();
  }
}

void MainWindow::HoldClocks(bool hold) {
  held_ = hold;
  if (!hold && clocks_[Index(Clock::timerMotion)].timer.isActive()) RestartMotionSchedule();
}

void MainWindow::RestartMotionSchedule() {
  motionClock_.restart();
  motionPacing_.Restart(0, clocks_[Index(Clock::timerMotion)].period);
}

void MainWindow::MotionTimerFired() {
  if (held_) return;
  const QTimer& timer = clocks_[Index(Clock::timerMotion)].timer;
  const qint64 now = motionClock_.nsecsElapsed();
  const int generation = motionPacing_.Generation();
  for (int ran = 0; motionPacing_.TickDue(now, ran); ++ran) {
    MotionTick(game_);
    ++motionTicksRun_;
    motionPacing_.TickRan();
    // A tick may stop the clocks (game over), change the period or open a
    // message box; each of those starts a fresh schedule, never a burst.
    if (held_ || !timer.isActive() || generation != motionPacing_.Generation()) return;
  }
  motionPacing_.FiringDone(now);
}

void MainWindow::CloseQuietly() {
  quietClose_ = true;
  for (auto& s : clocks_) s.timer.stop();
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!quietClose_) {
    quietClose_ = true;  // a second close request must not end the game again
    MainWindowClosing(game_);
  }
  for (auto& s : clocks_) s.timer.stop();
  closed_ = true;
  e->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* e) {
  WindowPointerMoved(game_);
  QWidget::mouseMoveEvent(e);
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  if (onPlaced) onPlaced();
}
