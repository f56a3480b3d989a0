#pragma once

#include "core/extended.h"

namespace tarnvell {

// e^x in 80-bit arithmetic, made of + − × ÷ alone, so that the x87 and the software type give the same
// bits. Within about one unit in the last place of the exact value (the tests compare it with 40-digit
// values); +∞ above 11357, +0 below -11400, and a NaN stays a NaN.
//
// x = k·ln 2 + r with |r| <= ln 2 / 2 (ln 2 split in two, its leading part so short that k·ln 2 is
// exact), e^r − 1 by its Taylor series to the 17th power in Horner's form, then 1 + (e^r − 1) scaled by
// 2^k, which only moves the exponent.
Extended Exp(Extended x);

// ln x in 80-bit arithmetic, made of + − × ÷ alone as Exp is (the exponent is read from the value's
// bits), so that the x87 and the software type give the same bits. Within about one unit in the last
// place of the exact value (the tests compare it with 40-digit values); −∞ for ±0, +∞ for +∞, and a NaN
// for a NaN or a value below 0.
//
// x = 2^k · m with √2/2 < m <= √2 (a denormal x is first scaled up by 2^64), f = m − 1 (exact), and
// ln m = ln((1 + s) / (1 − s)) with s = f / (2 + f), |s| < 0.172: 2s + s·R with R = 2s²/3 + 2s⁴/5 + …
// to the 26th power in Horner's form, written as f − (f²/2 − s·(f²/2 + R)) so that the large terms are
// exact; then k·ln 2 added in two parts, as Exp splits it.
Extended Ln(Extended x);

// value · 2^exponent for |exponent| <= 32766, the power itself exact: the exact product whenever it is a
// normal number; a denormal result is rounded once when value · 2^(exponent / 2) is still normal (as
// for every value from 0.5 to 2).
Extended ScaleByPowerOfTwo(Extended value, int exponent);

}  // namespace tarnvell
