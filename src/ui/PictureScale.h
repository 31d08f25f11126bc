#pragma once
// The scale at which a window's pictures are drawn and loaded, in device
// pixels per logical pixel. The rules place everything in logical pixels;
// only the pictures behind them follow the screen's density.
#include <QtGlobal>
#include <string>

// 1 on a screen whose device pixel ratio is 1 (or less); 2 on any denser
// screen, fractional ratios such as 1.5 included: there the pictures are
// drawn, and the @2x picture files loaded, at 2, and scaled down smoothly as
// they are painted. A whole number keeps the rules' rectangle copies between
// the sheets and the board exact, device pixel for device pixel, and every
// picture file needs only one companion. Screens denser than 2 get the 2x
// pictures scaled up.
int PictureScaleFor(qreal devicePixelRatio);

// The file that holds the picture file `path` at `scale`: the path itself
// at 1, its companion "name@2x.ext" beside it at 2. Paths are bytes, in
// whatever encoding the folders' names have.
std::string PicturePathAt(const std::string& path, int scale);
