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

const QImage& SpriteStore::Rails(int scale) {
  return Lazy(At(scale).rails, [s = Scale(scale)] { return DrawRailsSheet(s); });
}
const QImage& SpriteStore::Switches(int scale) {
  return Lazy(At(scale).switches, [s = Scale(scale)] { return DrawSwitchesSheet(s); });
}
const QImage& SpriteStore::Controls(int scale) {
  return Lazy(At(scale).controls, [s = Scale(scale)] { return DrawControlsSheet(s); });
}
QImage& SpriteStore::Town(int scale) {
  QImage& town = At(scale).town;
  if (town.isNull()) ResetTown(scale);
  return town;
}
void SpriteStore::ResetTown(int scale) {
  At(scale).town = DrawTownPicture(0, Scale(scale)).convertToFormat(QImage::Format_RGB32);
}
const QPixmap& SpriteStore::TitlePicture(int scale) {
  return LazyPixmap(At(scale).title, [s = Scale(scale)] { return DrawTitlePicture(s); });
}
const QPixmap& SpriteStore::TablePicture(int scale) {
  return LazyPixmap(At(scale).table, [s = Scale(scale)] { return DrawTablePicture(s); });
}
const QPixmap& SpriteStore::GameOverBanner(int scale) {
  return LazyPixmap(At(scale).banner, [s = Scale(scale)] { return DrawGameOverBanner(s); });
}
const QPixmap& SpriteStore::AuthorPicture(int scale) {
  return LazyPixmap(At(scale).author, [s = Scale(scale)] { return DrawAuthorPicture(s); });
}
const QPixmap& SpriteStore::VersionPicture(int scale) {
  return LazyPixmap(At(scale).version, [s = Scale(scale)] { return DrawVersionPicture(s); });
}
const QPixmap& SpriteStore::PauseButton(bool paused, int scale) {
  return LazyPixmap(At(scale).pause[paused], [paused, s = Scale(scale)] { return DrawPauseButton(paused, s); });
}
const QPixmap& SpriteStore::SoundButton(bool on, int scale) {
  return LazyPixmap(At(scale).sound[on], [on, s = Scale(scale)] { return DrawSoundButton(on, s); });
}
const QPixmap& SpriteStore::LocoTemplate(int scale) {
  return LazyPixmap(At(scale).loco, [s = Scale(scale)] { return DrawLocoTemplate(s); });
}
const QPixmap& SpriteStore::CrashPicture(int scale) {
  return LazyPixmap(At(scale).crash, [s = Scale(scale)] { return DrawCrashPicture(s); });
}
