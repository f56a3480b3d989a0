/*
 * Builds the seventeen-entry graduation catalogue once from a local list of rows and answers
 * lookups into it by index or by name. MakeCatalogue turns each Row into a Graduation, adding the
 * row's position as its Index and choosing the signal unit from its kind. GraduationCatalogue
 * keeps the result in a function-local static, so the first call builds it and every later call
 * returns the same array. GraduationAt checks an index before reading the array, and
 * FindGraduationByName takes either a one- or two-digit index or a designation.
 */
#include "core/graduation_catalogue.h"

#include <stdexcept>
#include <string>

#include "core/graduation_tables.h"
#include "core/raise.h"
#include "core/sensor_name.h"

namespace tarnvell {
namespace {

constexpr auto TC = GraduationKind::Thermocouple;
constexpr auto RT = GraduationKind::ResistanceThermometer;
constexpr std::string_view MilliVolt = "mV";
constexpr std::string_view Ohm = "Ω";

// Each row names its table, and B's row its dip threshold. Smin and Smax are written as the same
// decimals as the table entries they equal, so the compiler gives them the very same 80-bit values. Two
// of them were single-precision values in the original catalogue, BA2's 333.25 and BA3's 240; both are
// exact in single precision, hence written as floats.
std::array<Graduation, GraduationCount> MakeCatalogue() {
    // Fields follow the order of each row's initializer; dipThreshold defaults to nothing, so only
    // a row that names a threshold (B's) gets one.
    struct Row {
        std::string_view designation, itemText;
        GraduationKind kind;
        int first, count, zero;
        float tmin, tmax;
        Extended smin, smax;
        std::span<const Extended> table;
        std::optional<Extended> dipThreshold = std::nullopt;
    };
    // Row i becomes GraduationIndex i, so this order is the selector's order. For S, first -50 and
    // count 364 give a last temperature of -50 + 5·363 = 1765, equal to tmax, and zero 10 is 50 /
    // 5, the entry at 0 °C.
    const Row rows[GraduationCount] = {
        {"S", "S 型热电偶", TC, -50, 364, 10, -50.0f, 1765.0f, -0.2356L, 18.6615L, TableS},
        {"R", "R 型热电偶", TC, -50, 364, 10, -50.0f, 1765.0f, -0.2265L, 21.0646L, TableR},
        {"B", "B 型热电偶", TC, 0, 361, 0, 0.0f, 1800.0f, -0.0026L, 13.5913L, TableB, BDipThreshold},
        {"K", "K 型热电偶", TC, -270, 329, 54, -270.0f, 1370.0f, -6.4577L, 54.8186L, TableK},
        {"N", "N 型热电偶", TC, -270, 315, 54, -270.0f, 1300.0f, -4.3451L, 47.5128L, TableN},
        {"E", "E 型热电偶", TC, -270, 255, 54, -270.0f, 1000.0f, -9.835L, 76.3728L, TableE},
        {"J", "J 型热电偶", TC, -210, 283, 42, -210.0f, 1200.0f, -8.0954L, 69.5532L, TableJ},
        {"T", "T 型热电偶", TC, -270, 135, 54, -270.0f, 400.0f, -6.2575L, 20.872L, TableT},
        {"PT100", "PT100 型热电阻", RT, -200, 211, 40, -200.0f, 850.0f, 18.52L, 390.48L, TablePT100},
        {"PT10", "PT10 型热电阻", RT, -200, 211, 40, -200.0f, 850.0f, 1.852L, 39.048L, TablePT10},
        {"CU50", "CU50 型热电阻", RT, -50, 41, 10, -50.0f, 150.0f, 39.242L, 82.134L, TableCU50},
        {"CU100", "CU100 型热电阻", RT, -50, 41, 10, -50.0f, 150.0f, 78.48L, 164.27L, TableCU100},
        {"B1", "B1 型热电阻", RT, -200, 141, 40, -200.0f, 500.0f, 8.15L, 130.09L, TableB1},
        {"B2", "B2 型热电阻", RT, -200, 141, 40, -200.0f, 500.0f, 17.72L, 282.8L, TableB2},
        {"BA1", "BA1 型热电阻", RT, -200, 171, 40, -200.0f, 650.0f, 7.95L, 153.3L, TableBA1},
        {"BA2", "BA2 型热电阻", RT, -200, 171, 40, -200.0f, 650.0f, 17.28L, 333.25f, TableBA2},
        {"BA3", "BA3 型热电阻", RT, -50, 31, 10, -50.0f, 100.0f, 240.0f, 417.3L, TableBA3},
    };
    std::array<Graduation, GraduationCount> catalogue{};
    for (GraduationIndex i = 0; i < GraduationCount; ++i) {
        const Row& row = rows[i];
        // The unit follows the kind alone: thermocouples get "mV", resistance thermometers "Ω".
        catalogue[i] =
            Graduation{i,         row.designation, row.itemText, row.kind,        row.kind == TC ? MilliVolt : Ohm,
                       row.first, row.count,       row.zero,     row.tmin,        row.tmax,
                       row.smin,  row.smax,        row.table,    row.dipThreshold};
    }
    return catalogue;
}

}  // namespace

const std::array<Graduation, GraduationCount>& GraduationCatalogue() {
    // Initialised on the first call only; C++ makes that initialisation run once even when several
    // threads call at the same time.
    static const std::array<Graduation, GraduationCount> catalogue = MakeCatalogue();
    return catalogue;
}

const Graduation& GraduationAt(GraduationIndex index) {
    // Checked before indexing, so a bad index never reads past the array.
    if (!IsGraduationIndex(index)) Raise(std::out_of_range("graduation index must be 0 to 16"));
    return GraduationCatalogue()[static_cast<std::size_t>(index)];
}

std::optional<GraduationIndex> FindGraduationByName(std::string_view name) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A name of one or two characters that starts and ends with a digit is read as an index: "7"
    // gives 7, "16" gives 16. "17" is out of range and returns nothing here, without falling
    // through to the designation search.
    if (!name.empty() && name.size() <= 2 && isDigit(name.front()) && isDigit(name.back())) {
        const int index = name.size() == 1 ? name[0] - '0' : (name[0] - '0') * 10 + (name[1] - '0');
        if (IsGraduationIndex(index)) return index;
        return std::nullopt;
    }
    // The name goes through UpperCaseName and is then compared exactly with the designations as
    // the rows write them.
    const std::string designation = UpperCaseName(name);
    for (const Graduation& g : GraduationCatalogue()) {
        if (g.Designation == designation) return g.Index;
    }
    return std::nullopt;
}

}  // namespace tarnvell
