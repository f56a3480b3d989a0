#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The texts of a coefficient list "x,y,z" as they stand between its commas; one text for a list without
// a comma, an empty one for an empty list.
inline std::vector<std::string_view> TextsBetweenCommas(std::string_view list) {
    std::vector<std::string_view> texts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        texts.push_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return texts;
        start = comma + 1;
    }
}

}  // namespace tarnvell
