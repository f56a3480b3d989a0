#pragma once

#include <optional>
#include <string_view>

namespace tarnvell {

// How a graduation converts: by its built-in table (one value per 5 °C, interpolated linearly, as the
// window does), or by the equation the table was generated from, with no table. Sensors that exist only
// as an equation (PT1000, certificates) convert by it whatever is asked.
enum class Method { Table, Equation };

inline constexpr int MethodCount = 2;

// "table" or "equation" in any letter case; nothing for anything else.
constexpr std::optional<Method> FindMethod(std::string_view name) {
    const auto equalsIgnoringCase = [](std::string_view text, std::string_view lower) {
        if (text.size() != lower.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != lower[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(name, "table")) return Method::Table;
    if (equalsIgnoringCase(name, "equation")) return Method::Equation;
    return std::nullopt;
}

}  // namespace tarnvell
