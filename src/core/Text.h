#pragma once
// A short fixed-capacity text for the small states that trains compare on
// every motion tick (piece keys, zone keys, travel codes, turn sides), so
// that the hot path never allocates.
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortText {
 public:
  ShortText() = default;
  ShortText(const char* s) { Assign(std::string_view(s)); }  // NOLINT: texts read like literals
  ShortText(std::string_view s) { Assign(s); }                // NOLINT

  void Assign(std::string_view s) {
    len_ = static_cast<unsigned char>(std::min(s.size(), N));
    if (len_ > 0) std::memcpy(buf_, s.data(), len_);  // an empty view may hold no pointer
  }
  void Clear() { len_ = 0; }
  bool Empty() const { return len_ == 0; }
  std::string_view View() const { return {buf_, len_}; }
  std::string Str() const { return std::string(View()); }
  void Push(char c) {
    if (len_ < N) buf_[len_++] = c;
  }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.View() == b.View(); }
  friend bool operator==(const ShortText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ShortText& a, const char* b) { return a.View() == std::string_view(b); }

 private:
  char buf_[N] = {};
  unsigned char len_ = 0;
};
