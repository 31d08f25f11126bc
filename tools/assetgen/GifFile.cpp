/*
 * Turns a picture into a one-frame GIF through giflib. WriteGif counts the opaque colours, keeps
 * them exactly when they fit the palette, and otherwise reduces them with MedianCut. Nearest then
 * gives each counted colour its index once, so the pixel loop only looks indices up. A transparent
 * slot, when one is needed, sits just after the palette. The file is written under a .part name
 * and renamed into place only when every step has succeeded.
 */
#include "GifFile.h"

#include <gif_lib.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

struct Colour {
  int r, g, b;
};

// A box of colours for median-cut reduction.
struct Box {
  std::vector<std::pair<QRgb, int>> colours;  // colour, pixel count
};

// Reduces the colours of the opaque pixels to at most `limit` by splitting
// the box with the widest channel at its weighted median until there are
// enough boxes; each box becomes its weighted mean.
std::vector<Colour> MedianCut(const std::unordered_map<QRgb, int>& histogram, int limit) {
  // All colours start in one box, and each round splits one box in two. The loop ends at `limit`
  // boxes, or when no box holds two colours, since distinct colours always differ in some channel.
  std::vector<Box> boxes(1);
  for (const auto& entry : histogram) boxes[0].colours.push_back(entry);
  auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
  while (static_cast<int>(boxes.size()) < limit) {
    int best = -1, bestRange = 0, bestChannel = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      if (boxes[i].colours.size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (const auto& [c, n] : boxes[i].colours) {
          lo = std::min(lo, channel(c, ch));
          hi = std::max(hi, channel(c, ch));
        }
        if (hi - lo > bestRange) best = i, bestRange = hi - lo, bestChannel = ch;
      }
    }
    if (best < 0) break;
    auto& colours = boxes[best].colours;
    std::sort(colours.begin(), colours.end(),
              [&](const auto& a, const auto& b) { return channel(a.first, bestChannel) < channel(b.first, bestChannel); });
    long total = 0;
    for (const auto& e : colours) total += e.second;
    long running = 0;
    // The split falls after the first colour at which the running count reaches half the total,
    // and always leaves both halves non-empty. For example, counts 5,1,1,1 (total 8) split after
    // the first colour, because 5*2 >= 8.
    size_t split = 1;
    for (size_t i = 0; i + 1 < colours.size(); ++i) {
      running += colours[i].second;
      split = i + 1;
      if (running * 2 >= total) break;
    }
    Box upper;
    upper.colours.assign(colours.begin() + static_cast<long>(split), colours.end());
    colours.resize(split);
    boxes.push_back(std::move(upper));
  }
  std::vector<Colour> palette;
  for (const Box& box : boxes) {
    double r = 0, g = 0, b = 0, n = 0;
    for (const auto& [c, count] : box.colours) {
      r += qRed(c) * count, g += qGreen(c) * count, b += qBlue(c) * count, n += count;
    }
    // The box's colour is its count-weighted mean, rounded to the nearest integer.
    if (n > 0) palette.push_back({int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)});
  }
  return palette;
}

int Nearest(const std::vector<Colour>& palette, QRgb c) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    const long dr = qRed(c) - palette[i].r, dg = qGreen(c) - palette[i].g, db = qBlue(c) - palette[i].b;
    // This is a weighted squared distance, with green weighted most and blue least. Only the order
    // of distances matters, so no square root is taken. On a tie the lower index wins.
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

}  // namespace

bool WriteGif(const QImage& source, const std::string& path) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int width = image.width(), height = image.height();

  std::unordered_map<QRgb, int> histogram;
  bool transparent = false;
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // Opaque pixels are keyed with alpha forced to 255, so pixels that differ only in alpha
      // share one histogram entry.
      if (qAlpha(line[x]) < 128) transparent = true;
      else ++histogram[line[x] | 0xff000000u];
    }
  }
  // One index is held back for the transparent colour when any pixel needs it.
  const int limit = transparent ? 255 : 256;
  std::vector<Colour> palette;
  if (static_cast<int>(histogram.size()) <= limit) {
    std::vector<QRgb> exact;
    for (const auto& entry : histogram) exact.push_back(entry.first);
    // Sorting makes the exact palette independent of the hash map's iteration order.
    std::sort(exact.begin(), exact.end());
    for (QRgb c : exact) palette.push_back({qRed(c), qGreen(c), qBlue(c)});
  } else {
    palette = MedianCut(histogram, limit);
  }
  std::unordered_map<QRgb, int> index;
  for (const auto& entry : histogram) index[entry.first] = Nearest(palette, entry.first);

  // The transparent index is the first slot after the palette; with 200 colours it is 200.
  const int transparentIndex = transparent ? static_cast<int>(palette.size()) : -1;
  int used = static_cast<int>(palette.size()) + (transparent ? 1 : 0);
  // The colour map's size is a power of two, at least 2. For example, 200 colours plus
  // transparency make 201, which rounds up to 256. Unused slots stay black.
  int mapSize = 2;
  while (mapSize < used) mapSize *= 2;
  std::vector<GifColorType> colours(static_cast<size_t>(mapSize), GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = GifColorType{GifByteType(palette[i].r), GifByteType(palette[i].g), GifByteType(palette[i].b)};
  ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
  if (map == nullptr) return false;

  const std::string temporary = path + ".part";
  int error = 0;
  GifFileType* gif = EGifOpenFileName(temporary.c_str(), false, &error);
  if (gif == nullptr) {
    GifFreeMapObject(map);
    return false;
  }
  // This selects GIF89a, the version that carries the graphics control extension used for
  // transparency.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map) == GIF_OK;
  if (ok && transparent) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    // The graphics control block names the palette index that viewers treat as see-through.
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
  }
  // One image covers the whole screen, with no local colour map, so it uses the global map.
  ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<size_t>(width));
  for (int y = 0; ok && y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x)
      row[static_cast<size_t>(x)] = qAlpha(line[x]) < 128 ? GifPixelType(transparentIndex)
                                                          : GifPixelType(index[line[x] | 0xff000000u]);
    ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
  }
  // The file is closed even after an earlier failure, and a failed close also fails the write.
  ok = (EGifCloseFile(gif, &error) == GIF_OK) && ok;
  GifFreeMapObject(map);
  // giflib creates its files readable by the owner only.
  ok = ok && chmod(temporary.c_str(), 0644) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
  // On any failure the .part file is removed.
  if (!ok) std::remove(temporary.c_str());
  return ok;
}
