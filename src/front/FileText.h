#pragma once
// Names as the data files hold them. Files the game writes hold UTF-8; older
// files, and files edited by hand, may hold names in the Western single-byte
// code (Windows-1252), where "é" is the one byte E9.
#include <string>
#include <string_view>

// Bytes of a name read from a data file, as UTF-8: kept as they are when
// they are valid UTF-8, else read as Windows-1252.
std::string NameFromFile(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
