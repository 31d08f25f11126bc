// The score file's reader and writer on any bytes: a table it reads is
// written back and read again unchanged; a file it refuses leaves the table
// as it was.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "front/ScoreTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ScoreRows before = DefaultScoreTable();
  ScoreRows rows = before;
  if (!ParseScoreFile(bytes, rows)) {
    FUZZ_CHECK(rows == before, "a refused file changed the table");
    return 0;
  }
  const std::string written = FormatScoreFile(rows);
  ScoreRows again = before;
  FUZZ_CHECK(ParseScoreFile(written, again), "the game cannot read what it wrote");
  FUZZ_CHECK(again == rows, "the table changed on its way through the file");
  FUZZ_CHECK(FormatScoreFile(again) == written, "writing the same table gave other bytes");
  return 0;
}
