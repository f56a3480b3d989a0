#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnvell {

// The text of an error box: the message with a full stop appended when its last character sorts after
// "." (code 46), so a sentence ends with one but a message that already ends in ".", ")" or a blank
// does not get a second mark. UTF-8; a multi-byte last character always sorts after ".".
//   "'x' is not a valid floating point value" -> "'x' is not a valid floating point value."
//   "Done." -> "Done."     "(see above)" -> "(see above)"     "" -> ""     "温度超出范围" -> "温度超出范围."
std::string WithClosingFullStop(std::string_view message);

// A message cut down for a box that must open at once: beyond `longest` characters (UTF-8 code points)
// only the first and the last `longest` / 2 are kept, joined by " … ". A pasted text of a million digits
// would otherwise make its error box take seconds to lay out, and no one reads it whole anyway.
//   ShortenedForDisplay("'123…(a million digits)…789' is not a valid floating point value", 80)
//     -> "'1234…(40 characters) … (40 characters)…floating point value"
// `keptPlace`, a byte offset in the message, is where the text it quotes stops being a number: when
// the two ends would leave it out, the first, middle and last third of `longest` are kept instead, the
// middle one around that place, so that the box shows what is wrong.
std::string ShortenedForDisplay(std::string_view message, std::size_t longest,
                                std::size_t keptPlace = std::string_view::npos);

}  // namespace tarnvell
