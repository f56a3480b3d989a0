#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace tarnvell::cli {

// A message as it may go to a terminal: control characters (C0, DEL and C1), direction controls and
// bytes that are not valid UTF-8 are written as escapes, so input can neither move the cursor, set a
// window title, turn the message around nor hide what it holds. Tab, line feed and carriage return
// become \t, \n and \r; other control characters and invalid bytes \xHH (a C1 character, two bytes in
// UTF-8, \u0080 to \u009f); the direction controls of IsBidirectionalControl (U+202A to U+202E, U+2066
// to U+2069, U+200E, U+200F, U+061C) and the no-break space, which would pass for a blank, \uHHHH.
// Everything else, backslashes included, stays as it was.
//   "12\r99" -> "12\\r99"    "\x1b]0;x\a" -> "\\x1b]0;x\\x07"    "a\xff" -> "a\\xff"    "温度" -> "温度"
//   "\u202e100" -> "\\u202e100"    "1\u00a02" -> "1\\u00a02"
std::string EscapedForTerminal(std::string_view text);

// How many bytes of a text a message quotes at each of its ends and on each side of the place where
// it stops being a number.
inline constexpr std::size_t ExcerptPart = 32;

// A text cut down for a message: whole up to 3 · 2 · ExcerptPart bytes; beyond, its first and last
// ExcerptPart bytes and those on each side of `stopsAt`, the gaps between them shown as "…". The cuts
// fall between UTF-8 characters.
std::string Excerpt(std::string_view text, std::size_t stopsAt);

// A text that a message quotes, cut down as Excerpt does when it is long; for texts with no place
// of their own to keep in view (a name, an option's value).
std::string Shortened(std::string_view text);

// The message of a text that is no number, the text cut down (Excerpt) around where it stops being one.
std::string ShortenedMessage(const EConvertError& error);

// The excerpt of a line too long to keep whole: `start` is its beginning, as much as was kept, and
// `end` its last bytes; the line is longer than both together, so a gap always stands before `end`.
std::string ExcerptOfLongLine(std::string_view start, std::size_t stopsAt, std::string_view end);

}  // namespace tarnvell::cli
