#pragma once
// Overview pictures of the drawn art for the README and for review.
#include <string>

#include <QImage>

// Writes locos.png, locos-closeup.png, towns.png, sheets.png, screens.png
// and kinds.png into `folder`.
bool WriteContactSheets(const std::string& folder);

// The eight kinds of train side by side, each town's with its station and
// name: the picture the guide shows to explain the trains' looks.
QImage KindsPicture();
