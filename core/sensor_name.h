#pragma once

#include <string>
#include <string_view>

namespace tarnvell {

// A sensor's name as it is matched, in any letter case: upper case in ASCII ("pt1000" → "PT1000"), every
// other byte kept.
inline std::string UpperCaseName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace tarnvell
