#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/checked.h"
#include "core/extended.h"

namespace tarnvell {

// Position of a graduation in the catalogue and in the window's selector, 0 to 16.
using GraduationIndex = int;

inline constexpr int GraduationCount = 17;

// Every table holds one value per 5 °C.
inline constexpr int TableStep = 5;

enum class GraduationKind { Thermocouple, ResistanceThermometer };

// One sensor graduation, everything that the conversions and the windows need to know about it: its
// texts, kind, unit, table and accepted ranges. Every per-graduation choice is read from here.
//
// Table entry k holds the signal at FirstTemperature + 5·k °C; ZeroEntry is the entry at 0 °C.
// Tmin and Tmax are whole numbers held in single precision, exactly as the temperatures are compared.
// Smin and Smax are bit for bit the table's smallest and last entries.
struct Graduation {
    GraduationIndex Index;
    std::string_view Designation;  // "S", "PT100", ...; also the key of its description texts
    std::string_view ItemText;     // selector text, UTF-8: "S 型热电偶"
    GraduationKind Kind;
    std::string_view SignalUnit;  // "mV" or "Ω", UTF-8
    int FirstTemperature;         // °C, a multiple of 5
    int EntryCount;
    int ZeroEntry;  // == -FirstTemperature / 5
    float Tmin;     // °C
    float Tmax;     // °C
    Extended Smin;  // mV or Ω
    Extended Smax;  // mV or Ω
    std::span<const Extended> Table;
    // Set for a table that dips below its first entry before it rises (B): the leading entries below
    // this value stop the signal search only when they equal the signal. Nothing for the other tables.
    std::optional<Extended> DipThreshold;

    bool IsThermocouple() const { return Kind == GraduationKind::Thermocouple; }

    // Temperature of the last entry, °C.
    int LastTemperature() const { return FirstTemperature + TableStep * (EntryCount - 1); }

    // The entry n steps from ZeroEntry: the signal at 5·n °C. Valid for Tmin / 5 <= n <= Tmax / 5.
    Extended EntryAtStep(std::int64_t n) const {
        TARNVELL_EXPECT(ZeroEntry + n >= 0 && ZeroEntry + n < EntryCount);
        return Table[static_cast<std::size_t>(ZeroEntry + n)];
    }
};

// B's EMF dips below zero from 5 °C to 40 °C; its dip threshold is its 45 °C entry, 0.0007 mV.
inline constexpr Extended BDipThreshold = 0.0007L;

// The seventeen graduations in selector order: S R B K N E J T, PT100 PT10 CU50 CU100 B1 B2 BA1 BA2 BA3.
const std::array<Graduation, GraduationCount>& GraduationCatalogue();

constexpr bool IsGraduationIndex(GraduationIndex index) { return index >= 0 && index < GraduationCount; }

// The graduation at `index`, the selector's item index; throws std::out_of_range when the index is not
// 0 to 16.
const Graduation& GraduationAt(GraduationIndex index);

// A graduation named by its designation in any letter case ("K", "k", "PT100", "cu50") or by its selector
// index written "0" to "16"; nothing for anything else.
std::optional<GraduationIndex> FindGraduationByName(std::string_view name);

}  // namespace tarnvell
