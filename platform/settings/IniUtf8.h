#pragma once

#include <string>
#include <string_view>

namespace selenar {

// UTF-8 decoded as Qt decodes it: an invalid byte is one U+FFFD, a valid start cut short by the
// end is kept for the next piece (stateful) or is invalid (stateless), and a byte-order mark at
// the very start is dropped. Resumed with a byte that cannot continue it, the cut sequence is
// one U+FFFD and that byte is lost, as in Qt.
class Utf8Decoder {
 public:
  // `dropsMark` false: as the program's own text, whose characters all count.
  explicit Utf8Decoder(bool stateful, bool dropsMark = true) : stateful_(stateful), headerDone_(!dropsMark) {}

  void decode(std::string_view bytes, std::u16string& out);

 private:
  bool stateful_;
  bool headerDone_;
  std::string pending_;
};

// Text of the settings file (a key) decoded at once, as above.
std::u16string decodedUtf8(std::string_view bytes);
// The program's own text (a key or a value it stores), every character kept.
std::u16string programText(std::string_view bytes);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string utf8Of(std::u16string_view text);

}  // namespace selenar
