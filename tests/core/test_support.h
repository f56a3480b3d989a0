#pragma once

// What the core's and the converter's tests share: graduations found by designation, temperature texts
// written with integer arithmetic (independent of the formatter under test), and readable outcomes in
// the test log.

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/graduation_catalogue.h"

namespace tarnvell {

// The catalogue's graduation with this designation; a test that names one the catalogue lacks fails.
inline const Graduation& Named(std::string_view designation) {
    const std::optional<GraduationIndex> graduation = FindGraduationByName(designation);
    if (!graduation) throw std::invalid_argument("no graduation " + std::string(designation));
    return GraduationAt(*graduation);
}

inline GraduationIndex IndexOf(std::string_view designation) { return Named(designation).Index; }

// The lowest temperature from which a signal read back names one temperature only: on a table with a
// dip (B) the temperature of the first entry at or above its dip threshold, elsewhere the first entry's.
inline int FirstUnambiguousTemperature(const Graduation& g) {
    int entry = 0;
    if (g.DipThreshold) {
        while (g.Table[static_cast<std::size_t>(entry)] < *g.DipThreshold)
            ++entry;
    }
    return g.FirstTemperature + TableStep * entry;
}

// A temperature in units of 0.0001 °C as the temperature field shows it: no leading zero before the
// point (".5"), no trailing zeros after it, no point for a whole number; 0 is "0", the text of the 0 °C
// entry. Typed into a field, the same text reads as exactly that temperature to four decimals.
inline std::string FourDecimalText(long long units) {
    if (units == 0) return "0";
    std::string text = units < 0 ? "-" : "";
    const long long magnitude = std::llabs(units);
    if (magnitude >= 10000) text += std::to_string(magnitude / 10000);
    if (const long long fraction = magnitude % 10000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

// A table entry's text in the general format, written by the C library with 15 significant digits: for
// entries (0 or at least 0.0001 in magnitude) the text that the program's general format must give.
inline std::string CLibraryGeneral(Extended value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15Lg",
                  static_cast<long double>(value));  // exact: long double holds every Extended
    return text;
}

// A text for the test log: control characters written as \xNN, everything else as it is.
inline std::string Visible(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// How GoogleTest shows an outcome: Converted("4.0962"), Cleared, OutOfRange.
inline void PrintTo(const ConversionOutcome& outcome, std::ostream* out) {
    switch (outcome.Kind) {
        case OutcomeKind::Cleared:
            *out << "Cleared";
            break;
        case OutcomeKind::Converted:
            *out << "Converted(\"" << outcome.Text << "\")";
            break;
        case OutcomeKind::OutOfRange:
            *out << "OutOfRange";
            break;
    }
}

}  // namespace tarnvell
