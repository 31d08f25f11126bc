#pragma once
// How the rules speak the player's language without knowing a toolkit. A
// text is written in English where the rules use it, in a form the
// translation tools read:
//   - said at once: tr.Tr("Context", "Source %1", nullptr, count), read as
//     the tools read translate(); %1..%9 are filled with Fill, %n with the
//     count, whose number also picks the plural form ("%n year(s)");
//   - kept in a table: TEXT_NOOP("Context", "Source"), read as the tools
//     read QT_TRANSLATE_NOOP, and said with Tr under the same context where
//     it is shown.
// Sentences are whole, with placeholders, so a language can reorder them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#define TEXT_NOOP(context, source) source

class Wording {
 public:
  virtual ~Wording() = default;
  // The player's wording of `source`, written under `context` (and
  // `disambiguation`, where one source means two things). With a count
  // (>= 0) the plural form fits it, and %n stands for it.
  std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr, int count = -1) const {
    return Translate(context, source, disambiguation, count);
  }

 protected:
  virtual std::string Translate(const char* context, const char* source, const char* disambiguation,
                                int count) const = 0;
};

// The texts as written, in English: "(s)" is dropped for a count of one
// and becomes "s" for any other; %n is the count.
const Wording& English();
// The English plural rule alone, on a text as written.
std::string EnglishPlural(std::string_view source, int count);

// %1..%9 in `wording` replaced by the arguments (texts or whole numbers),
// wherever the wording puts them; a placeholder without an argument stays.
std::string FillTexts(std::string_view wording, std::initializer_list<std::string_view> args);
inline std::string_view AsText(std::string_view text) { return text; }
template <typename Number>
  requires std::is_integral_v<Number>
std::string AsText(Number n) {
  return std::to_string(n);
}
template <typename... Args>
std::string Fill(std::string_view wording, const Args&... args) {
  // The numbers' texts live until the filling is done.
  return [&](const auto&... texts) { return FillTexts(wording, {std::string_view(texts)...}); }(AsText(args)...);
}
