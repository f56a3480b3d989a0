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

// A message as a box or the page's alert shows it. Its direction controls (IsBidirectionalControl: the
// embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069, and the marks U+200E,
// U+200F and U+061C) are written as escapes, so that a quoted text can neither turn the message around
// nor hide part of it; everything else stays as it is:
//   "'<U+202E>100' is not a valid floating point value" -> "'\u202e100' is not a valid floating point value"
// The message is then cut down for a box that must open at once: beyond `longest` characters (UTF-8
// code points) only the first and the last `longest` / 2 are kept, joined by " … ". A pasted text of a
// million digits would otherwise make its error box take seconds to lay out, and no one reads it whole
// anyway.
//   ShortenedForDisplay("'123…(a million digits)…789' is not a valid floating point value", 80)
//     -> "'1234…(40 characters) … (40 characters)…floating point value"
// `keptPlace`, a byte offset in the message, is where the text it quotes stops being a number: when
// the two ends would leave it out, the first, middle and last third of `longest` are kept instead, the
// middle one around that place, so that the box shows what is wrong.
std::string ShortenedForDisplay(std::string_view message, std::size_t longest,
                                std::size_t keptPlace = std::string_view::npos);

}  // namespace tarnvell
