// assetgen: draws the picture files and synthesises the sound files that lie
// beside the program.
//
//   assetgen <programFolder>           writes pic/ (each picture with its
//                                      @2x companion), wav/, icons/ and
//                                      doc/kinds.png (never dat/)
//   assetgen --contact-sheets <folder> writes overview PNGs of all the art
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContactSheets.h"
#include "GifFile.h"
#include "Sounds.h"
#include "art/Art.h"

namespace fs = std::filesystem;

namespace {

bool WritePicture(const QImage& image, const fs::path& path) {
  if (WriteGif(image, path.string())) return true;
  std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
  return false;
}

// Writes `folder/stem.gif` and its companion for screens of twice the
// density, `folder/stem@2x.gif`: the same picture drawn afresh at twice the
// size (the name under which Qt's image reader gives a picture a device
// pixel ratio of 2).
template <typename Draw>
bool WritePictureAndCompanion(const fs::path& folder, const std::string& stem, Draw draw) {
  const bool plain = WritePicture(draw(1.0), folder / (stem + ".gif"));
  const bool dense = WritePicture(draw(2.0), folder / (stem + "@2x.gif"));
  return plain && dense;
}

bool WritePictures(const fs::path& program) {
  const fs::path pic = program / "pic";
  std::error_code error;
  fs::create_directories(pic / "town", error);
  fs::create_directories(pic / "loco", error);
  bool ok = true;
  for (int town = 1; town <= 6; ++town)
    ok = WritePictureAndCompanion(pic / "town", std::to_string(town),
                                  [town](qreal scale) { return DrawTownPicture(town, scale); }) && ok;
  for (int destination = 0; destination <= 7; ++destination)
    for (int index = 0; index < 24; ++index) {
      char stem[16];
      std::snprintf(stem, sizeof stem, "%d%02d", destination, index);
      ok = WritePictureAndCompanion(pic / "loco", stem, [destination, index](qreal scale) {
             return DrawLoco(destination, index, scale);
           }) && ok;
    }
  for (bool state : {false, true}) {
    const std::string digit = state ? "1" : "0";
    ok = WritePictureAndCompanion(pic, "pause" + digit,
                                  [state](qreal scale) { return DrawPauseButton(state, scale); }) && ok;
    ok = WritePictureAndCompanion(pic, "sound" + digit,
                                  [state](qreal scale) { return DrawSoundButton(state, scale); }) && ok;
  }
  // The desktop's icons, in the hicolor theme's sizes.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const fs::path folder = program / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(folder, error);
    const fs::path path = folder / "org.tollivar.Tollivar.png";
    if (!DrawIcon(size).save(QString::fromStdString(path.string()), "PNG")) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  // The guide's picture of the kinds of train, drawn from the same art.
  fs::create_directories(program / "doc", error);
  if (!KindsPicture().save(QString::fromStdString((program / "doc" / "kinds.png").string()), "PNG")) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", (program / "doc" / "kinds.png").c_str());
    ok = false;
  }
  return ok;
}

bool WriteSounds(const fs::path& program) {
  const fs::path wav = program / "wav";
  std::error_code error;
  fs::create_directories(wav, error);
  bool ok = true;
  for (const char* name : SoundNames()) {
    const fs::path path = wav / (std::string(name) + ".wav");
    if (!WriteWave(SynthesiseSound(name), path.string())) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--contact-sheets") {
    std::error_code error;
    fs::create_directories(argv[2], error);
    return WriteContactSheets(argv[2]) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen <programFolder>\n       assetgen --contact-sheets <folder>\n");
    return 2;
  }
  const fs::path program(argv[1]);
  const bool pictures = WritePictures(program);
  const bool sounds = WriteSounds(program);
  return pictures && sounds ? 0 : 1;
}
