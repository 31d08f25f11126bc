#include "ui/QtScreen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWindow>

#include "art/Art.h"
#include "core/BoardGeometry.h"
#include "ui/EventWatch.h"
#include "ui/Keys.h"
#include "ui/LogCategories.h"
#include "ui/PictureFiles.h"
#include "ui/PictureScale.h"
#include "ui/Speaker.h"
#include "ui/SpriteStore.h"
#include "ui/WindowNames.h"

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// What a train or a wreck shows where its picture file cannot be loaded.
QPixmap BuiltInPicture(MainControl c, int scale) {
  SpriteStore& store = SpriteStore::Instance();
  return c == MainControl::imgCrash ? store.CrashPicture(scale) : store.LocoTemplate(scale);
}
}  // namespace

QtScreen::~QtScreen() {
  delete front_.data();
  delete main_.data();
}

MainWindow* QtScreen::MainOpen() const {
  MainWindow* m = main_.data();
  return m && !m->IsClosed() ? m : nullptr;
}

void QtScreen::SetText(MainControl c, int index, std::string_view text) {
  if (MainWindow* m = MainOpen())
    if (ClickLabel* l = m->Label(c, index)) l->setText(Q(text));
}

std::string QtScreen::Text(MainControl c, int index) const {
  if (MainWindow* m = MainOpen())
    if (ClickLabel* l = m->Label(c, index)) return l->text().toStdString();
  return {};
}

void QtScreen::SetTextColour(MainControl c, int index, Rgb colour) {
  if (MainWindow* m = MainOpen())
    if (ClickLabel* l = m->Label(c, index)) l->SetColours(colour, ToRgb(l->palette().color(QPalette::Window)));
}

Rgb QtScreen::TextColour(MainControl c, int index) const {
  if (MainWindow* m = MainOpen())
    if (ClickLabel* l = m->Label(c, index)) return l->TextColour();
  return colours::kLabelText;
}

void QtScreen::SetVisible(MainControl c, int index, bool visible) {
  if (MainWindow* m = MainOpen())
    if (QWidget* w = m->Control(c, index)) w->setVisible(visible);
}

bool QtScreen::Visible(MainControl c, int index) const {
  if (MainWindow* m = MainOpen())
    if (QWidget* w = m->Control(c, index)) return !w->isHidden();
  return false;
}

void QtScreen::Move(MainControl c, int index, int left, int top) {
  if (MainWindow* m = MainOpen())
    if (QWidget* w = m->Control(c, index)) w->move(left, top);
}

void QtScreen::SetEnabled(MainControl c, bool enabled) {
  if (MainWindow* m = MainOpen())
    if (QWidget* w = m->Control(c, 0)) w->setEnabled(enabled);
}

void QtScreen::SetToolTip(MainControl c, int index, std::string_view text) {
  if (MainWindow* m = MainOpen())
    if (QWidget* w = m->Control(c, index)) w->setToolTip(Q(text));
}

bool QtScreen::ShowPictureFile(MainControl c, int index, const std::string& path,
                               QPixmap (*builtIn)(MainControl, int)) {
  MainWindow* m = MainOpen();
  ClickLabel* l = m ? m->Label(c, index) : nullptr;
  if (!l) return false;
  // The state buttons' files carry English words.
  if ((c == MainControl::imgPause || c == MainControl::imgSound) && PictureWordsTranslated()) {
    l->setPixmap(builtIn(c, m->PictureScale()));
    return true;
  }
  const QPixmap picture = PictureFilePixmap(path, m->PictureScale());
  const bool loaded = !picture.isNull();
  // A missing or broken file shows the built-in picture instead.
  if (!loaded) qCInfo(lcPictures).noquote() << "missing or unreadable picture, the built-in one shows:" << Q(path);
  l->setPixmap(loaded ? picture : builtIn(c, m->PictureScale()));
  return loaded;
}

bool QtScreen::SetPictureFile(MainControl c, int index, const std::string& path) {
  return ShowPictureFile(c, index, path, BuiltInPicture);
}

void QtScreen::ShowPauseButton(bool paused, const std::string& path) {
  ShowPictureFile(MainControl::imgPause, 0, path,
                  paused ? +[](MainControl, int scale) { return SpriteStore::Instance().PauseButton(true, scale); }
                         : +[](MainControl, int scale) { return SpriteStore::Instance().PauseButton(false, scale); });
}

void QtScreen::ShowSoundButton(bool on, const std::string& path) {
  ShowPictureFile(MainControl::imgSound, 0, path,
                  on ? +[](MainControl, int scale) { return SpriteStore::Instance().SoundButton(true, scale); }
                     : +[](MainControl, int scale) { return SpriteStore::Instance().SoundButton(false, scale); });
}

void QtScreen::CreateElement(MainControl array, int index) {
  if (MainWindow* m = MainOpen()) m->CreateElement(array, index);
}

void QtScreen::DestroyElement(MainControl array, int index) {
  if (MainWindow* m = MainOpen()) m->DestroyElement(array, index);
}

int QtScreen::PictureScale() const {
  if (MainWindow* m = MainOpen()) return m->PictureScale();
  return PictureScaleFor(qApp->devicePixelRatio());
}

QImage* QtScreen::Image(Surface s) {
  SpriteStore& store = SpriteStore::Instance();
  MainWindow* m = MainOpen();
  const int scale = PictureScale();
  switch (s) {
    case Surface::picRails: return const_cast<QImage*>(&store.Rails(scale));
    case Surface::picSwitches: return const_cast<QImage*>(&store.Switches(scale));
    case Surface::picControls: return const_cast<QImage*>(&store.Controls(scale));
    case Surface::picTown: return &store.Town(scale);
    case Surface::picGround: return m ? &m->board()->image : nullptr;
    case Surface::picHilite: return m ? &m->hilite()->image : nullptr;
    case Surface::picAddRails: return m ? &m->paletteSurface()->image : nullptr;
  }
  return nullptr;
}

QWidget* QtScreen::SurfaceWidget(Surface s) const {
  MainWindow* m = MainOpen();
  if (!m) return nullptr;
  switch (s) {
    case Surface::picGround: return m->board();
    case Surface::picHilite: return m->hilite();
    case Surface::picAddRails: return m->paletteSurface();
    default: return nullptr;
  }
}

void QtScreen::Fill(Surface s, Rgb colour) {
  if (QImage* img = Image(s)) img->fill(ToQColor(colour));
}

void QtScreen::Copy(Surface from, int sx, int sy, int w, int h, Surface to, int dx, int dy) {
  CopyImage(Image(from), sx, sy, w, h, Image(to), dx, dy);
}

void QtScreen::CopyImage(const QImage* src, int sx, int sy, int w, int h, QImage* dst, int dx, int dy) {
  if (!src || !dst || src == dst) return;
  // The rectangle is in logical pixels; the source is taken in its device
  // pixels, and the painter on the destination maps logical to device
  // pixels, so at equal scales the copy is exact, pixel for pixel.
  const qreal scale = src->devicePixelRatio();
  QPainter p(dst);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPointF(dx, dy), *src, QRectF(sx * scale, sy * scale, w * scale, h * scale));
}

void QtScreen::DrawRailsTile(int code, Surface to, int dx, int dy) {
  // One tile is all of the rails sheet that needs drawing.
  if (code < 0 || code >= kRailsSheetColumns * kRailsSheetRows) return;
  CopyImage(&SpriteStore::Instance().RailsTile(code, PictureScale()), 0, 0, kJunctionSize, kJunctionSize, Image(to),
            dx, dy);
}

bool QtScreen::LoadPicture(Surface s, const std::string& path) {
  SpriteStore& store = SpriteStore::Instance();
  const int scale = PictureScale();
  // The town surface is replaced whole: its built-in picture is not drawn
  // just to be covered.
  QImage* dst = s == Surface::picTown ? nullptr : Image(s);
  if (!dst && s != Surface::picTown) return false;
  const QSize size = dst ? dst->size() : SpriteStore::TownSize() * scale;
  const qreal ratio = dst ? dst->devicePixelRatio() : scale;
  const QImage picture = ReadPictureFile(path, scale);
  if (picture.isNull()) {
    qCInfo(lcPictures).noquote() << "missing or unreadable picture, the built-in one shows:" << Q(path);
    // The built-in picture of the surface stands in for a missing file.
    if (s == Surface::picTown) store.ResetTown(scale);
    return false;
  }
  QImage fitted(size, QImage::Format_RGB32);
  fitted.setDevicePixelRatio(ratio);
  fitted.fill(ToQColor(colours::kBoard));
  QPainter p(&fitted);
  // A picture without its companion is enlarged smoothly.
  if (picture.devicePixelRatio() != fitted.devicePixelRatio()) p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, picture);
  p.end();
  if (dst) *dst = fitted;
  else store.SetTown(std::move(fitted), scale);
  return true;
}

void QtScreen::Refresh(Surface s) {
  if (QWidget* w = SurfaceWidget(s)) w->update();
}

void QtScreen::JunctionsChanged() {
  // The board's name tells what the cursor's junction now holds.
  if (MainWindow* m = MainOpen()) m->UpdateBoardName();
}

bool QtScreen::Announcing() const { return game_.announcementsOn && MainOpen() && Speaker::Heard(); }

void QtScreen::Announce(std::string_view sentence) {
  MainWindow* m = MainOpen();
  if (!m) return;
  // A train that bounces between a wrong town and the board's edge is
  // fined at every return: told once, not over every key's answer.
  const QString said = QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
  if (said == lastAnnounced_ && lastAnnouncedAt_.isValid() && lastAnnouncedAt_.elapsed() < kRepeatQuietMs) return;
  lastAnnounced_ = said;
  lastAnnouncedAt_.start();
  m->Voice().Tell(said);
}

void QtScreen::SetClockPeriod(Clock c, int ms) {
  if (MainWindow* m = MainOpen()) m->Clocks().SetPeriod(c, ms);
}

int QtScreen::ClockPeriod(Clock c) const {
  MainWindow* m = MainOpen();
  return m ? m->Clocks().Period(c) : 0;
}

void QtScreen::SetClockEnabled(Clock c, bool enabled) {
  if (MainWindow* m = MainOpen()) m->Clocks().SetEnabled(c, enabled);
}

void QtScreen::BuildMainWindow() {
  if (MainWindow* old = main_.data()) {
    old->CloseQuietly();
    old->deleteLater();
  }
  auto* m = new MainWindow(game_);
  m->setAttribute(Qt::WA_DeleteOnClose);
  AddMainWindowKeys(*m, game_);
  NameMainWindowControls(*m);
  // The front screen stays in the middle as the main window is placed or moved.
  OnEvent(m, QEvent::Move, [this] { CentreFrontScreen(); });
  main_ = m;
}

void QtScreen::ShowMainWindow() {
  if (MainWindow* m = MainOpen()) {
    // Shown, it paints as the event loop next runs, with the front screen
    // that the new game may open: not first on its own, which would keep
    // the front screen waiting for the board (and the fonts) to be drawn.
    m->show();
    // A main window built again while the front screen is open (the player
    // closed the old one, then the front screen took the name) opens above
    // it: the front screen becomes the new window's and comes back on top.
    if (front_ && front_->isVisible()) ShowFrontScreen();
  }
}

void QtScreen::ShowModal(QMessageBox::Icon icon, std::string_view text, QWidget* parent) {
  QMessageBox box(icon, "Tollivar", Q(text), QMessageBox::Ok, parent);
  // Messages carry paths and names: text, never markup.
  box.setTextFormat(Qt::PlainText);
  // The clocks wait while the box does, so no handler runs inside another.
  if (MainWindow* m = MainOpen()) m->Clocks().Hold(true);
  box.exec();
  if (MainWindow* m = MainOpen()) m->Clocks().Hold(false);
}

void QtScreen::MessageBox(std::string_view text) { ShowModal(QMessageBox::NoIcon, text, MainOpen()); }

void QtScreen::CreateFrontScreen() {
  if (front_) {
    front_->CloseQuietly();
    front_->deleteLater();
  }
  auto* f = new FrontWindow(game_);
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->onPracticeStarted = onPracticeStarted;
  AddFrontScreenKeys(*f, game_);
  NameFrontScreenControls(*f);
  front_ = f;
}

void QtScreen::ShowFrontScreen() {
  FrontWindow* f = front_.data();
  if (!f) return;
  MainWindow* m = MainOpen();
  CentreFrontScreen();
  // Transient for the main window, so that the window manager keeps it
  // above; not for a window that the player is closing. The window manager
  // learns a window's owner as the window is shown, so a front screen shown
  // already (the main window was built again under it) is shown afresh.
  f->winId();
  QWindow* owner = m && !m->IsClosing() ? m->windowHandle() : nullptr;
  if (owner && f->windowHandle() && f->windowHandle()->transientParent() != owner) {
    if (f->isVisible()) f->hide();
    f->windowHandle()->setTransientParent(owner);
  }
  f->show();
  f->raise();
  f->activateWindow();
}

void QtScreen::CentreFrontScreen() {
  FrontWindow* f = front_.data();
  MainWindow* m = MainOpen();
  if (!f || !m) return;
  // On the client area (geometry(), without the frame): the window manager
  // may frame and place the main window after the front screen opened, and
  // the main window's move brings it back here.
  const QRect client = m->geometry();
  f->move(client.topLeft() + QPoint((client.width() - f->width()) / 2, (client.height() - f->height()) / 2));
}

void QtScreen::CloseFrontScreen() {
  if (FrontWindow* f = front_.data()) {
    front_ = nullptr;
    f->CloseQuietly();
  }
}

void QtScreen::SetBackdrop(Backdrop b) {
  if (front_) front_->SetBackdrop(b);
}

void QtScreen::SetText(FrontControl c, int index, std::string_view text) {
  if (!front_) return;
  QWidget* w = front_->Control(c, index);
  if (auto* l = dynamic_cast<QLabel*>(w)) l->setText(Q(text));
  else if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setText(Q(text));
}

std::string QtScreen::Text(FrontControl c, int index) const {
  if (!front_) return {};
  QWidget* w = front_->Control(c, index);
  if (auto* l = dynamic_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* e = dynamic_cast<QLineEdit*>(w)) return e->text().toStdString();
  return {};
}

void QtScreen::SetBackColour(FrontControl c, int index, Rgb colour) {
  if (!front_) return;
  if (auto* l = dynamic_cast<ClickLabel*>(front_->Control(c, index))) l->SetColours(l->TextColour(), colour);
}

void QtScreen::SetVisible(FrontControl c, int index, bool visible) {
  if (!front_) return;
  if (QWidget* w = front_->Control(c, index)) w->setVisible(visible);
  if (c == FrontControl::imgGameOver) front_->NameByView();
}

bool QtScreen::Visible(FrontControl c, int index) const {
  if (!front_) return false;
  QWidget* w = front_->Control(c, index);
  return w && !w->isHidden();
}

void QtScreen::Move(FrontControl c, int index, int left, int top) {
  if (!front_) return;
  if (QWidget* w = front_->Control(c, index)) w->move(left, top);
}

void QtScreen::CreateElement(FrontControl array, int index) {
  if (front_) front_->CreateElement(array, index);
}

void QtScreen::FocusFirst() {
  if (front_) front_->FocusFirst();
}

void QtScreen::SetAccessibleName(FrontControl c, int index, std::string_view name) {
  if (!front_) return;
  if (QWidget* w = front_->Control(c, index)) w->setAccessibleName(Q(name));
}

void QtScreen::Focus(FrontControl c) {
  if (!front_) return;
  if (QWidget* w = front_->Control(c, 0)) w->setFocus();
}

bool QtScreen::OpenUrl(const std::string& url) {
  if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return true;
  qCInfo(lcPlatform).noquote() << "the desktop cannot open" << Q(url);
  return false;
}

void QtScreen::EndProgram() {
  if (FrontWindow* f = front_.data()) {
    front_ = nullptr;
    f->CloseQuietly();
  }
  if (MainWindow* m = main_.data()) m->CloseQuietly();
  QApplication::exit(0);
}

void QtScreen::Notice(std::string_view text) {
  // Over the front screen once it shows; before that (a notice while it
  // opens) over the main window, not in a corner of the desktop.
  QWidget* parent = front_ && front_->isVisible() ? static_cast<QWidget*>(front_.data()) : MainOpen();
  ShowModal(QMessageBox::Information, text, parent);
}
