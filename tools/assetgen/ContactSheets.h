#pragma once
// Overview pictures of the drawn art for the README and for review.
#include <string>

// Writes locos.png, locos-closeup.png, towns.png, sheets.png and screens.png into `folder`.
bool WriteContactSheets(const std::string& folder);
