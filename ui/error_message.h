#pragma once

#include <string>
#include <string_view>

namespace tarnvell {

// The text of an error box: the message with a full stop appended when its last character sorts after
// "." (code 46), so a sentence ends with one but a message that already ends in ".", ")" or a blank
// does not get a second mark. UTF-8; a multi-byte last character always sorts after ".".
//   "'x' is not a valid floating point value" -> "'x' is not a valid floating point value."
//   "Done." -> "Done."     "(see above)" -> "(see above)"     "" -> ""     "温度超出范围" -> "温度超出范围."
std::string WithClosingFullStop(std::string_view message);

}  // namespace tarnvell
