#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/graduation_catalogue.h"

namespace tarnvell {

// The lines that the description memo shows for a graduation, UTF-8, in order:
//   1. the selector's item text followed by a full-width colon, "S 型热电偶：";
//   2. the graduation's own description (materials, range, old designation, merits, drawbacks);
//   3. for a thermocouple the four-line note on the reference junction.
// Every text is used exactly as written: range lines end in "℃ " (with the space), ranges use the
// full-width tilde "～", and line 12 of T holds a tab. Line counts: S 17, R 16, B 19, K 16, N 16, E 18,
// J 16, T 18; PT100, PT10, CU50 and CU100 5; B1, B2, BA1, BA2 and BA3 4.
// Depends on nothing but its arguments and the catalogue. Throws std::out_of_range for an index that is not 0 to 16.
std::vector<std::string> DescriptionLines(GraduationIndex index, std::string_view itemText);

}  // namespace tarnvell
