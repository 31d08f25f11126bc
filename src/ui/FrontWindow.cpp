#include "ui/FrontWindow.h"

#include <QCloseEvent>

#include "flow/FrontButtons.h"
#include "front/FrontScreen.h"
#include "front/ScoreTable.h"
#include "ui/AccessibleNames.h"
#include "ui/NameBox.h"
#include "ui/PictureScale.h"
#include "ui/SpriteStore.h"

const char* ControlName(FrontControl c) {
  switch (c) {
    case FrontControl::cmdAbout: return "cmdAbout";
    case FrontControl::lblPlace: return "lblPlace";
    case FrontControl::lblPlayer: return "lblPlayer";
    case FrontControl::lblScore: return "lblScore";
    case FrontControl::lblDate: return "lblDate";
    case FrontControl::imgGameOver: return "imgGameOver";
    case FrontControl::lblNameEnter: return "lblNameEnter";
    case FrontControl::txtName: return "txtName";
    case FrontControl::cmdScore: return "cmdScore";
    case FrontControl::cmdPlay: return "cmdPlay";
    case FrontControl::cmdBack: return "cmdBack";
    case FrontControl::cmdExit: return "cmdExit";
  }
  return "";
}

namespace {
bool IsArray(FrontControl c) {
  return c == FrontControl::lblPlace || c == FrontControl::lblPlayer || c == FrontControl::lblScore ||
         c == FrontControl::lblDate;
}
}  // namespace

FrontWindow::FrontWindow(Game& game) : game_(game) {
  setObjectName("frmScore");
  // A borderless dialog: shown with the main window as its transient
  // parent, every window manager keeps it above that window.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(454, 401);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(colours::kBoard));
  setPalette(pal);
  setFont(GameFont());
  scale_ = PictureScaleFor(devicePixelRatioF());

  // The 473 x 416 background is drawn from the corner and cut off by the
  // smaller client area.
  backdrop_ = new ClickLabel(this);
  backdrop_->setObjectName("backdrop");
  backdrop_->setGeometry(0, 0, 473, 416);
  backdrop_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  backdrop_->setPixmap(SpriteStore::Instance().TitlePicture(scale_));

  MakeButton(FrontControl::cmdAbout, {336, 80, 81, 21}, "About");
  for (const ScoreColumn& col : kScoreColumns) {
    ClickLabel* t = MakeLabel(col.control, {col.left, kScoreRowTop, col.width, kScoreRowHeight}, col.sample,
                              col.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    t->hide();
    elements_[{col.control, 0}] = t;
    controls_.erase(col.control);
  }

  auto* banner = new ClickLabel(this);
  banner->setObjectName("imgGameOver");
  banner->setGeometry(104, 267, 249, 50);
  banner->setPixmap(SpriteStore::Instance().GameOverBanner(scale_));
  banner->hide();
  controls_[FrontControl::imgGameOver] = banner;

  MakeLabel(FrontControl::lblNameEnter, {32, 280, 81, 17}, "Enter your name:", Qt::AlignHCenter)->hide();
  name_ = new QLineEdit(this);
  name_->setObjectName("txtName");
  name_->setGeometry(32, 296, 81, 19);
  name_->setFont(GameFont());
  // What it refuses, and how long a name may be, is the validator's: the
  // box's own limit counts UTF-16 units and would split a character.
  name_->setValidator(new NameValidator(name_));
  name_->hide();
  controls_[FrontControl::txtName] = name_;

  MakeButton(FrontControl::cmdScore, {336, 296, 81, 21}, "Score")->hide();
  MakeButton(FrontControl::cmdPlay, {32, 320, 81, 21}, "Play");
  MakeButton(FrontControl::cmdBack, {184, 320, 81, 21}, "Back")->hide();
  MakeButton(FrontControl::cmdExit, {336, 320, 81, 21}, "Exit");

  // The focus order of the front screen.
  QWidget::setTabOrder(name_, controls_[FrontControl::cmdPlay]);
  QWidget::setTabOrder(controls_[FrontControl::cmdPlay], controls_[FrontControl::cmdExit]);
  QWidget::setTabOrder(controls_[FrontControl::cmdExit], controls_[FrontControl::cmdScore]);
  QWidget::setTabOrder(controls_[FrontControl::cmdScore], controls_[FrontControl::cmdBack]);
  QWidget::setTabOrder(controls_[FrontControl::cmdBack], controls_[FrontControl::cmdAbout]);

  auto on = [this](FrontControl c, void (*handler)(Game&)) {
    connect(static_cast<QPushButton*>(controls_[c]), &QPushButton::clicked, this,
            [this, handler] { handler(game_); });
  };
  on(FrontControl::cmdPlay, PlayClick);
  on(FrontControl::cmdScore, ScoreClick);
  on(FrontControl::cmdBack, BackClick);
  on(FrontControl::cmdExit, ExitClick);
  on(FrontControl::cmdAbout, AboutClick);
}

ClickLabel* FrontWindow::MakeLabel(FrontControl c, QRect r, const char* text, Qt::Alignment align) {
  ClickLabel* l = MakeGameLabel(this, ControlName(c), r, text, align);
  controls_[c] = l;
  return l;
}

QPushButton* FrontWindow::MakeButton(FrontControl c, QRect r, const char* text) {
  QPushButton* b = MakeGameButton(this, ControlName(c), r, text);
  controls_[c] = b;
  return b;
}

QWidget* FrontWindow::Control(FrontControl c, int index) const {
  if (auto it = elements_.find({c, index}); it != elements_.end()) return it->second;
  if (auto it = controls_.find(c); it != controls_.end() && index == 0) return it->second;
  return nullptr;
}

void FrontWindow::CreateElement(FrontControl array, int index) {
  if (!IsArray(array) || index == 0) return;
  auto it = elements_.find({array, 0});
  if (it == elements_.end()) return;
  if (auto old = elements_.find({array, index}); old != elements_.end()) old->second->deleteLater();
  ClickLabel* e = it->second->CloneHidden(this);
  e->setObjectName(QString("%1_%2").arg(ControlName(array)).arg(index));
  NameElement(e, array, index);
  elements_[{array, index}] = e;
}

void FrontWindow::SetBackdrop(Backdrop b) {
  SpriteStore& store = SpriteStore::Instance();
  backdrop_->setPixmap(b == Backdrop::TitlePicture ? store.TitlePicture(scale_) : store.TablePicture(scale_));
}

void FrontWindow::FocusFirst() {
  for (FrontControl c : {FrontControl::txtName, FrontControl::cmdPlay, FrontControl::cmdExit,
                         FrontControl::cmdScore, FrontControl::cmdBack, FrontControl::cmdAbout}) {
    QWidget* w = controls_[c];
    if (!w->isHidden()) {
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
