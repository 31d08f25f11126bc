#include "ui/FrontWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>

#include "art/Art.h"
#include "flow/FrontButtons.h"
#include "front/FrontScreen.h"
#include "front/ScoreTable.h"
#include "ui/AccessibleNames.h"
#include "ui/NameBox.h"
#include "ui/PictureScale.h"
#include "ui/ScoreList.h"
#include "ui/SpriteStore.h"

FrontWindow::FrontWindow(Game& game) : game_(game) {
  setObjectName("frmScore");
  // A borderless dialog: shown with the main window as its transient
  // parent, every window manager keeps it above that window.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(kFrontScreenWidth, kFrontScreenHeight);
  ApplyWindowLook(this);
  scale_ = PictureScaleFor(devicePixelRatioF());

  // The background is drawn from the corner and cut off by the smaller
  // client area.
  backdrop_ = MakeGameImage(this, "backdrop", {0, 0, kTitleFile.width, kTitleFile.height},
                            SpriteStore::Instance().TitlePicture(scale_));

  QWidget* previous = nullptr;
  for (const FrontRow& row : FrontScreenTable()) {
    QWidget* w = MakeControl(row);
    if (row.hidden) w->hide();
    controls_.Add(row, w);
    if (w->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }

  // The table's rows, read one by one: after Back in the focus order, so
  // that Tab from a game's end reaches Back first.
  rows_ = new ScoreList(this, controls_);
  QWidget::setTabOrder(Control(FrontControl::cmdBack, 0), rows_);
  QWidget::setTabOrder(rows_, Control(FrontControl::cmdAbout, 0));

  const std::pair<FrontControl, void (*)(Game&)> clicks[] = {
      {FrontControl::cmdPlay, PlayClick}, {FrontControl::cmdScore, ScoreClick}, {FrontControl::cmdBack, BackClick},
      {FrontControl::cmdExit, ExitClick}, {FrontControl::cmdAbout, AboutClick},
  };
  for (const auto& [id, handler] : clicks)
    connect(static_cast<QPushButton*>(Control(id, 0)), &QPushButton::clicked, this,
            [this, handler = handler] { handler(game_); });
  connect(static_cast<QPushButton*>(Control(FrontControl::cmdPractice, 0)), &QPushButton::clicked, this, [this] {
    const bool again = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    // The window goes with the click; what follows must not reach it.
    const auto started = onPracticeStarted;
    PracticeClick(game_);
    if (started) started(again);
  });
}

QWidget* FrontWindow::MakeControl(const FrontRow& row) {
  // The banner shows only after a game: it is made when it first shows. It
  // takes the focus at a game's end, so a screen reader starts there (its
  // name then gives the score); the keys leave it for Back.
  if (row.id == FrontControl::imgGameOver) {
    QWidget* banner = MakeRowControl(this, row, std::function<QPixmap()>([scale = scale_] {
                                       return SpriteStore::Instance().GameOverBanner(scale);
                                     }));
    banner->setFocusPolicy(Qt::TabFocus);
    return banner;
  }
  if (row.kind != ControlKind::NameBox) return MakeRowControl(this, row);
  name_ = new QLineEdit(this);
  name_->setObjectName(row.objectName);
  name_->setGeometry(row.place);
  name_->setFont(GameFont());
  // What it refuses, and how long a name may be, is the validator's: the
  // box's own limit counts UTF-16 units and would split a character.
  name_->setValidator(new NameValidator(name_));
  return name_;
}

void FrontWindow::SetBackdrop(Backdrop b) {
  SpriteStore& store = SpriteStore::Instance();
  backdrop_->setPixmap(b == Backdrop::TitlePicture ? store.TitlePicture(scale_) : store.TablePicture(scale_));
  backdropShown_ = b;
  rows_->setVisible(b == Backdrop::TablePicture);
  NameByView();
}

void FrontWindow::NameByView() {
  const QWidget* banner = Control(FrontControl::imgGameOver, 0);
  const bool gameOver = banner && !banner->isHidden();
  const QString name = FrontScreenName(gameOver, backdropShown_);
  if (accessibleName() != name) setAccessibleName(name);
}

void FrontWindow::FocusFirst() {
  for (const FrontRow& row : FrontScreenTable()) {
    QWidget* w = Control(row.id, 0);
    if (w && w->focusPolicy() != Qt::NoFocus && !w->isHidden()) {
      w->setFocus();
      return;
    }
  }
}

void FrontWindow::CloseQuietly() {
  quietClose_ = true;
  close();
}

void FrontWindow::closeEvent(QCloseEvent* e) {
  // The front screen has no close control; a close from the desktop is
  // taken as Exit, so the player's name is still saved.
  if (!quietClose_) {
    quietClose_ = true;
    ExitClick(game_);
  }
  e->accept();
}
