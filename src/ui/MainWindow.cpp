#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "flow/Clocks.h"
#include "flow/Flow.h"
#include "flow/SoundButton.h"
#include "towns/Departures.h"
#include "towns/Towns.h"
#include "track/Building.h"
#include "track/JunctionText.h"
#include "ui/AwayWatch.h"
#include "ui/BoardPointer.h"
#include "ui/PictureScale.h"
#include "ui/Speaker.h"
#include "ui/SpriteStore.h"

MainWindow::MainWindow(Game& game) : game_(game) {
  setObjectName("frmMain");
  setWindowTitle("Tollivar");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kMainWindowWidth, kMainWindowHeight);
  ApplyWindowLook(this);
  // Before anything is drawn: the surfaces and pictures are made at it.
  scale_ = PictureScaleFor(devicePixelRatioF());
  Build();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }

  clocks_ = new GameClocks(game_, this);
  away_ = new AwayWatch(*this, game_, [this] { return quietClose_; });
}

// The watch goes first: the window's last events, as Qt takes it down, are
// no player going away.
MainWindow::~MainWindow() { delete away_; }

std::function<QPixmap()> MainWindow::Source(QPixmap (*picture)(SpriteStore&, int)) const {
  return [picture, scale = scale_] { return picture(SpriteStore::Instance(), scale); };
}

QWidget* MainWindow::MakeControl(const MainRow& row) {
  QWidget* parent = row.layer == Layer::Board ? static_cast<QWidget*>(board_) : this;
  SpriteStore& store = SpriteStore::Instance();
  switch (row.id) {
    case MainControl::picGround: return board_ = new ImageSurface(parent, row.place.size(), colours::kLabelBack, scale_);
    case MainControl::picHilite: return hilite_ = new ImageSurface(parent, row.place.size(), colours::kBlack, scale_);
    case MainControl::picAddRails:
      return palette_ = new ImageSurface(parent, row.place.size(), colours::kLabelBack, scale_);
    case MainControl::imgAuthor: return MakeRowControl(parent, row, store.AuthorPicture(scale_));
    case MainControl::imgVersion: return MakeRowControl(parent, row, store.VersionPicture(scale_));
    // The templates never show, and the sound button shows its picture file
    // from the first frame on: their built-in pictures are drawn only if
    // they are ever shown (a train or a wreck, a missing file).
    case MainControl::imgTrain: return MakeRowControl(parent, row, Source([](SpriteStore& s, int k) { return s.LocoTemplate(k); }));
    case MainControl::imgCrash: return MakeRowControl(parent, row, Source([](SpriteStore& s, int k) { return s.CrashPicture(k); }));
    case MainControl::imgPause: return MakeRowControl(parent, row, Source([](SpriteStore& s, int k) { return s.PauseButton(false, k); }));
    case MainControl::imgSound: return MakeRowControl(parent, row, Source([](SpriteStore& s, int k) { return s.SoundButton(true, k); }));
    default: return MakeRowControl(parent, row);
  }
}

void MainWindow::Build() {
  for (const MainRow& row : MainWindowTable()) {
    QWidget* w = MakeControl(row);
    w->setObjectName(row.objectName);
    w->setGeometry(row.place);
    if (row.hidden) w->hide();
    controls_.Add(row, w);
    // The quick buttons wait for a game (which enables them) and never take
    // the focus from the board.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      b->setEnabled(false);
      b->setFocusPolicy(Qt::NoFocus);
      b->setStyleSheet("QPushButton { padding: 0px; }");
    }
  }
  // The board surface starts in the label background (the new game fills
  // it) and holds the keyboard focus: its keys move the junction cursor,
  // and screen readers follow the cursor through the board's name.
  board_->setFocusPolicy(Qt::StrongFocus);
  board_->setFocus();
  cursor_ = std::make_unique<JunctionCursor>(board_);
  voice_ = new Speaker(board_);
  // The mouse, a child of the window that goes with it.
  new BoardPointer(*this, controls_, *cursor_, game_);

  // A piece not yet bought is shown lighter than laid track, so the two are
  // told apart at a glance; the rules copy the junction's look onto it as
  // onto the board.
  hilite_->veil = QColor(255, 255, 255, colours::kPreviewVeilAlpha);
  ConnectClicks();
}

void MainWindow::ConnectClicks() {
  const std::pair<MainControl, void (*)(Game&)> clicks[] = {
      {MainControl::lblDepart, DepartLabelClick},       {MainControl::imgPause, PauseClick},
      {MainControl::imgSound, SoundButtonClick},        {MainControl::cmdCheatAddTown, AddTownClick},
      {MainControl::cmdCheatTimeFaster, TimeFasterClick}, {MainControl::cmdCheatTimeSlower, TimeSlowerClick},
  };
  for (const auto& [id, handler] : clicks) {
    QWidget* w = Control(id, 0);
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      connect(b, &QPushButton::clicked, this, [this, handler = handler] { handler(game_); });
    } else if (auto* l = dynamic_cast<ClickLabel*>(w)) {
      l->onClick = [this, handler = handler] { handler(game_); };
      if (l->pixmap().isNull() && !l->pictureSource) continue;
      l->setCursor(Qt::PointingHandCursor);  // a picture that is a button
    }
  }
}

void MainWindow::ChoosePalettePiece(int piece) { ChoosePiece(game_, piece); }

void MainWindow::UpdateBoardName() {
  const Cell c = cursor_->cell();
  const QString name = QString::fromStdString(DescribeJunction(game_.texts(), game_.state.Grid, c.column, c.row));
  if (board_->accessibleName() != name) board_->setAccessibleName(name);
}

void MainWindow::CreateElement(MainControl array, int index) {
  ClickLabel* e = controls_.CreateElement(array, index, board_);
  if (!e) return;
  if (array == MainControl::lblTown) e->onClick = [this, index] { TownNameClick(game_, index); };
  hilite_->raise();  // the preview lies above every picture and label of the board
  cursor_->ring()->raise();  // and the cursor above the preview
}

void MainWindow::CloseQuietly() {
  quietClose_ = true;
  clocks_->StopAll();
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!quietClose_) {
    quietClose_ = true;  // a second close request must not end the game again
    MainWindowClosing(game_);
  }
  clocks_->StopAll();
  closed_ = true;
  // The windows that stand over this one (the front screen) outlive it. On
  // Wayland Qt closes a window's transient children as the window goes,
  // and the front screen takes such a close as Exit: they are let go first.
  if (QWindow* own = windowHandle())
    for (QWindow* w : QGuiApplication::topLevelWindows())
      if (w->transientParent() == own) w->setTransientParent(nullptr);
  e->accept();
}
