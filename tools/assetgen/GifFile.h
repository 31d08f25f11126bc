#pragma once
// Writes a picture as a GIF file. Pixels with alpha below 128 become the
// one transparent colour; the others are reduced to at most 255 colours
// (the exact colours when there are no more than that).
#include <QImage>
#include <string>

// Returns false (and leaves no half-written file) when the file cannot be written.
bool WriteGif(const QImage& image, const std::string& path);
