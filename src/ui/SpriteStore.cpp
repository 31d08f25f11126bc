/*
 * Hands out shared pictures, each made at its first request for a scale and then kept in the plain
 * or dense set. Drawn pictures go through Lazy or LazyPixmap, which fill an empty slot once;
 * file-backed ones go through FromFile, which reads pic/ under the program folder and draws where
 * that fails. SetProgramFolder empties only the file-backed slots, so the next request reads them
 * from the new folder.
 */
#include "ui/SpriteStore.h"

#include "art/Art.h"
#include "ui/LogCategories.h"
#include "ui/PictureFiles.h"
#include "ui/PictureScale.h"

SpriteStore& SpriteStore::Instance() {
  static SpriteStore store;
  return store;
}

namespace {
template <typename Draw>
const QImage& Lazy(QImage& slot, Draw draw) {
  // A null slot means not yet made, so a draw that yields a null image is tried again on the next
  // call.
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
const QImage& SpriteStore::RailsTile(int code, int scale) {
  static const QImage none;
  // Codes outside 0..63 get one shared null image instead of indexing past railsTiles.
  if (code < 0 || code >= 64) return none;
  return Lazy(At(scale).railsTiles[code], [code, s = Scale(scale)] { return DrawRailsTile(code, s); });
}
const QImage& SpriteStore::Switches(int scale) {
  return Lazy(At(scale).switches, [s = Scale(scale)] { return DrawSwitchesSheet(s); });
}
const QImage& SpriteStore::Controls(int scale) { return FromFile(At(scale).controls, kControlsFile, scale); }
QImage& SpriteStore::Town(int scale) {
  QImage& town = At(scale).town;
  // Only a null surface is refilled with the built-in town; what SetTown or a caller put there
  // stays.
  if (town.isNull()) ResetTown(scale);
  return town;
}
void SpriteStore::ResetTown(int scale) {
  At(scale).town = DrawTownPicture(0, Scale(scale)).convertToFormat(QImage::Format_RGB32);
}
void SpriteStore::SetTown(QImage picture, int scale) { At(scale).town = std::move(picture); }
QSize SpriteStore::TownSize() { return {90, 180}; }

void SpriteStore::SetProgramFolder(std::string folder) {
  folder_ = std::move(folder);
  // Only slots that FromFile fills are cleared; pause[1], sound, loco, crash, rails and switches
  // are always drawn, so the folder does not change them.
  for (Pictures* at : {&plain_, &dense_}) {
    at->controls = QImage();
    for (QPixmap* picture : {&at->title, &at->table, &at->banner, &at->author, &at->version, &at->pause[0]})
      *picture = QPixmap();
  }
}

const QImage& SpriteStore::FromFile(QImage& slot, const ArtFile& art, int scale) {
  if (!slot.isNull()) return slot;
  const int s = Scale(scale);
  // The files hold the English words.
  if (!folder_.empty() && !(art.worded && PictureWordsTranslated())) {
    const std::string path = folder_ + "/pic/" + art.file;
    // Only the file made for this scale will do: a plain picture enlarged
    // would show less than the one drawn for the density.
    slot = ReadPictureFile(path, s);
    // For a 40x20 ArtFile at scale 2, the file must read as 80x40 device pixels with ratio 2.
    if (slot.devicePixelRatio() == s && slot.size() == QSize(art.width, art.height) * s) return slot;
    qCInfo(lcPictures).noquote() << "missing or unreadable picture, the built-in one is drawn:"
                                 << QString::fromUtf8(PicturePathAt(path, s).c_str());
  }
  slot = art.draw(s);
  return slot;
}

// The image is a temporary, so only the pixmap stays in the store.
const QPixmap& SpriteStore::FromFile(QPixmap& slot, const ArtFile& art, int scale) {
  if (slot.isNull()) {
    QImage picture;
    slot = QPixmap::fromImage(FromFile(picture, art, scale));
  }
  return slot;
}
const QPixmap& SpriteStore::TitlePicture(int scale) { return FromFile(At(scale).title, kTitleFile, scale); }
const QPixmap& SpriteStore::TablePicture(int scale) { return FromFile(At(scale).table, kTableFile, scale); }
const QPixmap& SpriteStore::GameOverBanner(int scale) { return FromFile(At(scale).banner, kGameOverFile, scale); }
const QPixmap& SpriteStore::AuthorPicture(int scale) { return FromFile(At(scale).author, kAuthorFile, scale); }
const QPixmap& SpriteStore::VersionPicture(int scale) { return FromFile(At(scale).version, kVersionFile, scale); }
const QPixmap& SpriteStore::PauseButton(bool paused, int scale) {
  // Only the unpaused button comes from a file; the paused one is always drawn.
  if (!paused) return FromFile(At(scale).pause[0], kPauseButtonFile, scale);
  return LazyPixmap(At(scale).pause[1], [s = Scale(scale)] { return DrawPauseButton(true, s); });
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
