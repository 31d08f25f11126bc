#include "ui/SpriteStore.h"

#include "art/Art.h"

SpriteStore& SpriteStore::Instance() {
  static SpriteStore store;
  return store;
}

namespace {
template <typename Draw>
const QImage& Lazy(QImage& slot, Draw draw) {
  if (slot.isNull()) slot = draw();
  return slot;
}
template <typename Draw>
const QPixmap& LazyPixmap(QPixmap& slot, Draw draw) {
  if (slot.isNull()) slot = QPixmap::fromImage(draw());
  return slot;
}
}  // namespace

const QImage& SpriteStore::Rails() { return Lazy(rails_, DrawRailsSheet); }
const QImage& SpriteStore::Switches() { return Lazy(switches_, DrawSwitchesSheet); }
const QImage& SpriteStore::Controls() { return Lazy(controls_, DrawControlsSheet); }
QImage& SpriteStore::Town() {
  if (town_.isNull()) town_ = DrawTownPicture(0).convertToFormat(QImage::Format_RGB32);
  return town_;
}
void SpriteStore::ResetTown() { town_ = DrawTownPicture(0).convertToFormat(QImage::Format_RGB32); }
const QPixmap& SpriteStore::TitlePicture() { return LazyPixmap(title_, DrawTitlePicture); }
const QPixmap& SpriteStore::TablePicture() { return LazyPixmap(table_, DrawTablePicture); }
const QPixmap& SpriteStore::GameOverBanner() { return LazyPixmap(banner_, DrawGameOverBanner); }
const QPixmap& SpriteStore::AuthorPicture() { return LazyPixmap(author_, DrawAuthorPicture); }
const QPixmap& SpriteStore::VersionPicture() { return LazyPixmap(version_, DrawVersionPicture); }
const QPixmap& SpriteStore::PauseButton(bool paused) {
  return LazyPixmap(pause_[paused], [paused] { return DrawPauseButton(paused); });
}
const QPixmap& SpriteStore::SoundButton(bool on) {
  return LazyPixmap(sound_[on], [on] { return DrawSoundButton(on); });
}
const QPixmap& SpriteStore::LocoTemplate() { return LazyPixmap(loco_, DrawLocoTemplate); }
const QPixmap& SpriteStore::CrashPicture() { return LazyPixmap(crash_, DrawCrashPicture); }
