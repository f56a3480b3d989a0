/*
 * Holds the ITS-90 thermocouple reference polynomials for eight types, each split into temperature
 * subranges with their own coefficients, and evaluates the EMF and its temperature derivative.
 * Each subrange pairs its bounds with a coefficient list, and each reference function lists its
 * subranges in rising order with a flag for the extra exponential term. Its90EmfAndSlope picks the
 * subrange, runs one Horner loop that yields both the polynomial and its derivative, and for K
 * adds the exponential term above 0 °C. FindIts90ReferenceFunction looks a function up by its
 * exact designation.
 */
#include "core/its90_thermocouples.h"

#include <array>

#include "core/exponential.h"

namespace tarnvell {
namespace {

// clang-format off

// The coefficients c0, c1, … of each subrange, mV and °C, as IEC 60584-1 and NIST Monograph 175 publish
// them (and as tools/generate_tables.py lists them).
// -50 to 1064.18 °C
constexpr Extended CoefficientsS0[] = {
    0.0L, 5.40313308631e-3L, 1.25934289740e-5L, -2.32477968689e-8L, 3.22028823036e-11L, -3.31465196389e-14L,
    2.55744251786e-17L, -1.25068871393e-20L, 2.71443176145e-24L,
};
// 1064.18 to 1664.5 °C
constexpr Extended CoefficientsS1[] = {
    1.32900444085L, 3.34509311344e-3L, 6.54805192818e-6L, -1.64856259209e-9L, 1.29989605174e-14L,
};
// 1664.5 to 1768.1 °C
constexpr Extended CoefficientsS2[] = {
    1.46628232636e2L, -2.58430516752e-1L, 1.63693574641e-4L, -3.30439046987e-8L, -9.43223690612e-15L,
};
// -50 to 1064.18 °C
constexpr Extended CoefficientsR0[] = {
    0.0L, 5.28961729765e-3L, 1.39166589782e-5L, -2.38855693017e-8L, 3.56916001063e-11L, -4.62347666298e-14L,
    5.00777441034e-17L, -3.73105886191e-20L, 1.57716482367e-23L, -2.81038625251e-27L,
};
// 1064.18 to 1664.5 °C
constexpr Extended CoefficientsR1[] = {
    2.95157925316L, -2.52061251332e-3L, 1.59564501865e-5L, -7.64085947576e-9L, 2.05305291024e-12L,
    -2.93359668173e-16L,
};
// 1664.5 to 1768.1 °C
constexpr Extended CoefficientsR2[] = {
    1.52232118209e2L, -2.68819888545e-1L, 1.71280280471e-4L, -3.45895706453e-8L, -9.34633971046e-15L,
};
// 0 to 630.615 °C
constexpr Extended CoefficientsB0[] = {
    0.0L, -2.46508183460e-4L, 5.90404211710e-6L, -1.32579316360e-9L, 1.56682919010e-12L, -1.69445292400e-15L,
    6.29903470940e-19L,
};
// 630.615 to 1820 °C
constexpr Extended CoefficientsB1[] = {
    -3.89381686210L, 2.85717474700e-2L, -8.48851047850e-5L, 1.57852801640e-7L, -1.68353448640e-10L,
    1.11097940130e-13L, -4.45154310330e-17L, 9.89756408210e-21L, -9.37913302890e-25L,
};
// -270 to 0 °C
constexpr Extended CoefficientsK0[] = {
    0.0L, 3.94501280250e-2L, 2.36223735980e-5L, -3.28589067840e-7L, -4.99048287770e-9L, -6.75090591730e-11L,
    -5.74103274280e-13L, -3.10888728940e-15L, -1.04516093650e-17L, -1.98892668780e-20L, -1.63226974860e-23L,
};
// 0 to 1372 °C
constexpr Extended CoefficientsK1[] = {
    -1.76004136860e-2L, 3.89212049750e-2L, 1.85587700320e-5L, -9.94575928740e-8L, 3.18409457190e-10L,
    -5.60728448890e-13L, 5.60750590590e-16L, -3.20207200030e-19L, 9.71511471520e-23L, -1.21047212750e-26L,
};
// -270 to 0 °C
constexpr Extended CoefficientsN0[] = {
    0.0L, 2.61591059620e-2L, 1.09574842280e-5L, -9.38411115540e-8L, -4.64120397590e-11L, -2.63033577160e-12L,
    -2.26534380030e-14L, -7.60893007910e-17L, -9.34196678350e-20L,
};
// 0 to 1300 °C
constexpr Extended CoefficientsN1[] = {
    0.0L, 2.59293946010e-2L, 1.57101418800e-5L, 4.38256272370e-8L, -2.52611697940e-10L, 6.43118193390e-13L,
    -1.00634715190e-15L, 9.97453389920e-19L, -6.08632456070e-22L, 2.08492293390e-25L, -3.06821961510e-29L,
};
// -270 to 0 °C
constexpr Extended CoefficientsE0[] = {
    0.0L, 5.86655087080e-2L, 4.54109771240e-5L, -7.79980486860e-7L, -2.58001608430e-8L, -5.94525830570e-10L,
    -9.32140586670e-12L, -1.02876055340e-13L, -8.03701236210e-16L, -4.39794973910e-18L, -1.64147763550e-20L,
    -3.96736195160e-23L, -5.58273287210e-26L, -3.46578420130e-29L,
};
// 0 to 1000 °C
constexpr Extended CoefficientsE1[] = {
    0.0L, 5.86655087100e-2L, 4.50322755820e-5L, 2.89084072120e-8L, -3.30568966520e-10L, 6.50244032700e-13L,
    -1.91974955040e-16L, -1.25366004970e-18L, 2.14892175690e-21L, -1.43880417820e-24L, 3.59608994810e-28L,
};
// -210 to 760 °C
constexpr Extended CoefficientsJ0[] = {
    0.0L, 5.03811878150e-2L, 3.04758369300e-5L, -8.56810657200e-8L, 1.32281952950e-10L, -1.70529583370e-13L,
    2.09480906970e-16L, -1.25383953360e-19L, 1.56317256970e-23L,
};
// 760 to 1200 °C
constexpr Extended CoefficientsJ1[] = {
    2.96456256810e2L, -1.49761277860L, 3.17871039240e-3L, -3.18476867010e-6L, 1.57208190040e-9L,
    -3.06913690560e-13L,
};
// -270 to 0 °C
constexpr Extended CoefficientsT0[] = {
    0.0L, 3.87481063640e-2L, 4.41944343470e-5L, 1.18443231050e-7L, 2.00329735540e-8L, 9.01380195590e-10L,
    2.26511565930e-11L, 3.60711542050e-13L, 3.84939398830e-15L, 2.82135219250e-17L, 1.42515947790e-19L,
    4.87686622860e-22L, 1.07955392700e-24L, 1.39450270620e-27L, 7.97951539270e-31L,
};
// 0 to 400 °C
constexpr Extended CoefficientsT1[] = {
    0.0L, 3.87481063640e-2L, 3.32922278800e-5L, 2.06182434040e-7L, -2.18822568460e-9L, 1.09968809280e-11L,
    -3.08157587720e-14L, 4.54791352900e-17L, -2.75129016730e-20L,
};

// clang-format on

constexpr Its90Subrange SubrangesS[] = {
    {-50, 1064.18L, CoefficientsS0}, {1064.18L, 1664.5L, CoefficientsS1}, {1664.5L, 1768.1L, CoefficientsS2}};
// Neighbouring subranges share a boundary; since the search takes the first subrange whose High is
// at or above t, a boundary temperature such as R's 1064.18 °C is evaluated with the lower
// subrange.
constexpr Its90Subrange SubrangesR[] = {
    {-50, 1064.18L, CoefficientsR0}, {1064.18L, 1664.5L, CoefficientsR1}, {1664.5L, 1768.1L, CoefficientsR2}};
// B's 630.615 °C and J's 760 °C likewise belong to the lower subrange, as 0 °C does for K, N, E
// and T.
constexpr Its90Subrange SubrangesB[] = {{0, 630.615L, CoefficientsB0}, {630.615L, 1820, CoefficientsB1}};
constexpr Its90Subrange SubrangesK[] = {{-270, 0, CoefficientsK0}, {0, 1372, CoefficientsK1}};
constexpr Its90Subrange SubrangesN[] = {{-270, 0, CoefficientsN0}, {0, 1300, CoefficientsN1}};
constexpr Its90Subrange SubrangesE[] = {{-270, 0, CoefficientsE0}, {0, 1000, CoefficientsE1}};
constexpr Its90Subrange SubrangesJ[] = {{-210, 760, CoefficientsJ0}, {760, 1200, CoefficientsJ1}};
constexpr Its90Subrange SubrangesT[] = {{-270, 0, CoefficientsT0}, {0, 400, CoefficientsT1}};

// The flag is the third field and is set only for K, the only type whose upper subrange carries
// the exponential term.
constexpr std::array<Its90ReferenceFunction, 8> Functions = {{
    {"S", SubrangesS, false},
    {"R", SubrangesR, false},
    {"B", SubrangesB, false},
    {"K", SubrangesK, true},
    {"N", SubrangesN, false},
    {"E", SubrangesE, false},
    {"J", SubrangesJ, false},
    {"T", SubrangesT, false},
}};

}  // namespace

// A view of the static array, valid for the program's lifetime.
std::span<const Its90ReferenceFunction> Its90ReferenceFunctions() { return Functions; }

// The comparison is exact and case-sensitive: "k" finds nothing and returns nullptr.
const Its90ReferenceFunction* FindIts90ReferenceFunction(std::string_view designation) {
    for (const Its90ReferenceFunction& function : Functions) {
        if (function.Designation == designation) return &function;
    }
    return nullptr;
}

EmfAndSlope Its90EmfAndSlope(const Its90ReferenceFunction& function, Extended celsius) {
    // No range check: a temperature above every High keeps the last subrange, and one below the
    // first Low matches the first subrange, so either gets its polynomial extrapolated.
    const Its90Subrange* subrange = &function.Subranges.back();
    for (const Its90Subrange& candidate : function.Subranges) {
        if (celsius <= candidate.High) {
            subrange = &candidate;
            break;
        }
    }
    const std::span<const Extended> c = subrange->Coefficients;
    // Horner evaluation with the derivative alongside: slope takes the partial sum before emf
    // advances. For c = {c0, c1, c2}, the loop first gives emf = c2·t + c1 and slope = c2, then
    // emf = c2·t² + c1·t + c0 and slope = 2·c2·t + c1.
    Extended emf = c.back();
    Extended slope = 0;
    // The loop runs i from size − 2 down to 0; a single coefficient leaves emf = c0 and slope 0.
    for (std::size_t i = c.size() - 1; i-- > 0;) {
        slope = slope * celsius + emf;
        emf = emf * celsius + c[i];
    }
    // Only a function flagged for the term, and only a subrange starting at or above 0 °C, which
    // for K is its 0 to 1372 °C polynomial.
    if (function.ExponentialTerm && subrange->Low >= 0) {
        // a0·exp(a1·u²) with u = t − a2; its derivative is the term times 2·a1·u.
        const Extended u = celsius - KExponentialA2;
        const Extended term = KExponentialA0 * Exp(KExponentialA1 * (u * u));
        emf = emf + term;
        // The derivative of a0·exp(a1·u²) with respect to t is the term times 2·a1·u, since du/dt
        // is 1.
        slope = slope + term * (2 * KExponentialA1 * u);
    }
    return {emf, slope};
}

}  // namespace tarnvell
