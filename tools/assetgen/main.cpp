// assetgen: draws the picture files and synthesises the sound files that lie
// beside the program.
//
//   assetgen <programFolder>           writes pic/ (each picture with its
//                                      @2x companion), wav/, icons/ and
//                                      doc/kinds.png (never dat/)
//   assetgen --window-pictures <scale> <programFolder>
//                                      writes the window pictures of one
//                                      scale (run by the first form)
//   assetgen --contact-sheets <folder> writes overview PNGs of all the art
#include <QGuiApplication>
#include <QImage>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContactSheets.h"
#include "GifFile.h"
#include "Sounds.h"
#include "art/Art.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

// Writes the window pictures of one scale (WriteWindowPictures).
constexpr const char* kWindowPicturesFlag = "--window-pictures";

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
  // The built-in pictures the windows read rather than draw as they open:
  // each scale in a process of its own (WriteWindowPictures).
  for (const char* scale : {"1", "2"}) {
    const std::string folder = program.string();
    const char* args[] = {"assetgen", kWindowPicturesFlag, scale, folder.c_str(), nullptr};
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(args), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "assetgen: cannot write the window pictures at scale %s\n", scale);
      ok = false;
    }
  }
  // The desktop's icons, in the hicolor theme's sizes.
  for (int size : kDesktopIconSizes) {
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

// The window pictures at `scale`, lossless, in the order the windows first
// draw them (kArtFiles), in a process that
// has drawn nothing else: Qt rounds the antialiased edges of large text a
// level differently once a process has drawn the same shapes before, and
// so the files hold the very pixels a window that draws them shows.
bool WriteWindowPictures(const fs::path& program, int scale) {
  bool ok = true;
  for (const ArtFile* art : kArtFiles) {
    const fs::path file(art->file);
    const fs::path path =
        program / "pic" / (scale == 1 ? file : fs::path(file.stem().string() + "@2x" + file.extension().string()));
    // The format follows the file's extension.
    if (!art->draw(scale).save(QString::fromStdString(path.string()))) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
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
  if (argc == 4 && std::string(argv[1]) == kWindowPicturesFlag)
    return WriteWindowPictures(argv[3], std::atoi(argv[2])) ? 0 : 1;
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
