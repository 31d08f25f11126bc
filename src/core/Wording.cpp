/*
 * Supplies the English wording and the helpers shared by every wording: the English plural rule
 * that rewrites "(s)" and "%n", and the filling of %1..%9 with argument texts.
 */
#include "core/Wording.h"

#include <vector>

namespace {
class EnglishWording : public Wording {
 protected:
  std::string Translate(const char*, const char* source, const char*, int count) const override {
    // Without a count (-1) the source comes back untouched, so a literal "(s)" or "%n" stays as
    // written.
    return count < 0 ? std::string(source) : EnglishPlural(source, count);
  }
};
}  // namespace

const Wording& English() {
  static const EnglishWording english;
  return english;
}

std::string EnglishPlural(std::string_view source, int count) {
  std::string out;
  out.reserve(source.size() + 8);
  for (std::size_t i = 0; i < source.size(); ++i) {
    // compare stops at the text's end, so a short tail simply fails to match. "%n year(s)" gives
    // "1 year" for 1 and "3 years" for 3.
    if (source.compare(i, 3, "(s)") == 0) {
      if (count != 1) out += 's';
      i += 2;
    } else if (count >= 0 && source.compare(i, 2, "%n") == 0) {
      out += std::to_string(count);
      ++i;
    } else {
      out += source[i];
    }
  }
  return out;
}

std::string FillTexts(std::string_view wording, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> list(args);
  std::string out;
  out.reserve(wording.size() + 16);
  for (std::size_t i = 0; i < wording.size(); ++i) {
    const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
    // Only one digit is read, so "%12" with two arguments gives the first argument followed by
    // "2".
    if (wording[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < list.size()) {
      out += list[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      out += wording[i];
    }
  }
  return out;
}
