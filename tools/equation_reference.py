#!/usr/bin/env python3
"""Reference values for the tests of the graduations converted by their equations, at 40 digits.

    python3 tools/equation_reference.py > tests/core/equation_reference_cases.h

Writes the C++ tables that tests/core/equation_sensor_test.cpp compares with, for all seventeen
graduations: the signal at temperatures, the temperature at signals and the sensitivity at temperatures,
each as the converter writes it ("#.####": at most four decimals, halves away from zero, no leading
zero, "0" for a value that rounds to zero); a few of them in °F and K; e^x for the exponential of
type K, and each ITS-90 coefficient, as the bits of the nearest 80-bit value.

The relations are the generator's (tools/generate_tables.py: its coefficients as exact decimals),
evaluated here with Python's decimal module at 40 significant digits, independently of the C++ code:
the polynomials term by term, the derivatives from their own formulas, and the inverse by bisection on
the whole range to the full 40 digits. The points: both ends of every range, every boundary between two
subranges and 0.0001 on either side of it, and a grid of about a hundred points across each range, in
each direction. A value whose fifth and later decimals lie within 1e-9 of a unit of the fourth decimal
from a half is left out (the 80-bit computation could round it either way) and named on standard error.
"""

import sys
from decimal import ROUND_CEILING, ROUND_FLOOR, ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal, getcontext
from fractions import Fraction

import generate_tables as generator
from extended_bits import bits_text, exact_of_bits, nearest_80_bit

getcontext().prec = 40
D = Decimal

GRID_POINTS = 100
SENSITIVITY_POINTS = 30

# Every graduation: designation, kind ('TC' or 'RT'), range in °C.
THERMOCOUPLE_RANGES = {'S': (-50, '1768.1'), 'R': (-50, '1768.1'), 'B': (0, 1820), 'K': (-270, 1372),
                       'N': (-270, 1300), 'E': (-270, 1000), 'J': (-210, 1200), 'T': (-270, 400)}


def polynomial(coefficients, t):
    return D(coefficients[0]) + sum((D(c) * t ** i for i, c in enumerate(coefficients) if i > 0), D(0))


def polynomial_slope(coefficients, t):
    return D(coefficients[1]) + sum((i * D(c) * t ** (i - 1) for i, c in enumerate(coefficients) if i > 1), D(0))


def subrange(kind, t):
    """The generator's subrange for t: the first whose range includes t, so the lower one at a boundary."""
    for low, high, coefficients in generator.ITS90[kind]:
        if D(low) <= t <= D(high):
            return D(low), coefficients
    raise ValueError(f'{kind} has no reference function at {t}')


def thermocouple(kind):
    def emf(t):
        low, coefficients = subrange(kind, t)
        value = polynomial(coefficients, t)
        if kind == 'K' and low == 0:
            a0, a1, a2 = generator.K_EXP
            value += a0 * (a1 * (t - a2) ** 2).exp()
        return value

    def slope(t):
        low, coefficients = subrange(kind, t)
        value = polynomial_slope(coefficients, t)
        if kind == 'K' and low == 0:
            a0, a1, a2 = generator.K_EXP
            value += a0 * (a1 * (t - a2) ** 2).exp() * 2 * a1 * (t - a2)
        return value

    return emf, slope


def platinum(r0, a, b, c):
    def resistance(t):
        w = 1 + a * t + b * t * t
        if t < 0:
            w += c * (t - 100) * t ** 3
        return r0 * w

    def slope(t):
        w = a + 2 * b * t
        if t < 0:
            w += c * (4 * t ** 3 - 300 * t ** 2)
        return r0 * w

    return resistance, slope


def copper(r0):
    a, b, c = D('4.280e-3'), D('-9.31e-8'), D('1.23e-9')
    return (lambda t: r0 * (1 + a * t + b * t * (t - 100) + c * t * t * (t - 100)),
            lambda t: r0 * (a + b * (2 * t - 100) + c * (3 * t * t - 200 * t)))


class Graduation:
    def __init__(self, name, kind, low, high, relation, boundaries=(), rising_from=None):
        self.name, self.kind = name, kind
        self.low, self.high = D(low), D(high)
        self.signal, self.slope = relation
        self.boundaries = [D(b) for b in boundaries]
        # Type B: the signal falls from its low end to a dip and rises from there; signals at or below the
        # one at the low end belong to two temperatures and have no inverse.
        self.rising_from = rising_from

    def temperature(self, s):
        """The t of the range with signal(t) = s, by bisection where the signal rises."""
        low = self.rising_from if self.rising_from is not None else self.low
        high = self.high
        for _ in range(150):
            middle = (low + high) / 2
            if self.signal(middle) < s:
                low = middle
            else:
                high = middle
        return (low + high) / 2

    def takes(self, s):
        """Whether the inverse takes signal s: one temperature of the range has it."""
        above_floor = s > self.signal(self.low) if self.rising_from is not None else s >= self.signal(self.low)
        return above_floor and s <= self.signal(self.high)


def bottom_of_dip(slope, low, high):
    for _ in range(150):
        middle = (low + high) / 2
        if slope(middle) < 0:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def graduations():
    found = []
    for kind, (low, high) in THERMOCOUPLE_RANGES.items():
        relation = thermocouple(kind)
        boundaries = [D(h) for _, h, _ in generator.ITS90[kind][:-1]]
        rising_from = bottom_of_dip(relation[1], D(0), D(42)) if kind == 'B' else None
        found.append(Graduation(kind, 'TC', low, high, relation, boundaries, rising_from))
    iec, b_relation, ba_relation = generator.IEC60751, generator.B_RELATION, generator.BA_RELATION
    found += [
        Graduation('PT100', 'RT', -200, 850, platinum(D(100), *iec), [0]),
        Graduation('PT10', 'RT', -200, 850, platinum(D(10), *iec), [0]),
        Graduation('CU50', 'RT', -50, 150, copper(D(50))),
        Graduation('CU100', 'RT', -50, 150, copper(D(100))),
        Graduation('B1', 'RT', -200, 500, platinum(D(46), *b_relation), [0]),
        Graduation('B2', 'RT', -200, 500, platinum(D(100), *b_relation), [0]),
        Graduation('BA1', 'RT', -200, 650, platinum(D(46), *ba_relation), [0]),
        Graduation('BA2', 'RT', -200, 650, platinum(D(100), *ba_relation), [0]),
        Graduation('BA3', 'RT', -50, 100, platinum(D(300), *ba_relation), [0]),
    ]
    return found


def to_celsius(value, unit):
    return {'C': value, 'F': (value - 32) * 5 / 9, 'K': value - D('273.15')}[unit]


def from_celsius(value, unit):
    return {'C': value, 'F': value * 9 / 5 + 32, 'K': value + D('273.15')}[unit]


def per_degree(slope, graduation, unit):
    """A slope in mV or Ω per °C as the converter writes it: µV for a thermocouple, per degree of unit."""
    value = slope * 1000 if graduation.kind == 'TC' else slope
    return value * 5 / 9 if unit == 'F' else value


class NearHalf(Exception):
    pass


def four_decimals(value):
    """The text "#.####" gives, "0" for a value that rounds to zero; NearHalf for a value close to a tie."""
    rest = abs(value) * 10000 % 1
    if abs(rest - D('0.5')) < D('1e-9'):
        raise NearHalf
    rounded = value.quantize(D('0.0001'), rounding=ROUND_HALF_UP)
    if rounded == 0:
        return '0'
    text = f'{abs(rounded):f}'.rstrip('0').rstrip('.')
    if text.startswith('0.'):
        text = text[1:]
    return ('-' if rounded < 0 else '') + text


def text_of(value):
    """A decimal of at most four places as typed: no exponent, no trailing zeros."""
    text = f'{value.normalize():f}'
    return '0' if text in ('0', '-0') else text


def inside(low, high, points):
    """About `points` temperatures with four decimals spread across low..high, none on a whole degree."""
    step = (high - low) / points
    values = []
    for i in range(points):
        t = (low + step * (i + D('0.37'))).quantize(D('0.0001'), rounding=ROUND_FLOOR)
        if t % 1 == 0:
            t += D('0.0003')
        values.append(t)
    return values


def forward_temperatures(g):
    points = {g.low, g.low + D('0.0001'), g.high - D('0.0001'), g.high}
    for b in g.boundaries:
        points |= {b - D('0.0001'), b, b + D('0.0001')}
    points |= set(inside(g.low, g.high, GRID_POINTS))
    return sorted(points)


def inverse_signals(g):
    """Signals with four decimals: the range's ends rounded inwards, each boundary's signal and 0.0001 on
    either side, and a grid across the range. For B only signals above 0 mV."""
    quantum = D('0.0001')
    first = g.signal(g.low).quantize(quantum, rounding=ROUND_CEILING)
    if not g.takes(first):
        first += quantum
    last = g.signal(g.high).quantize(quantum, rounding=ROUND_FLOOR)
    points = {first, first + quantum, last - quantum, last}
    for b in g.boundaries:
        s = g.signal(b).quantize(quantum, rounding=ROUND_HALF_EVEN)
        points |= {s - quantum, s, s + quantum}
    span = last - first
    points |= {(first + span * (i + D('0.37')) / GRID_POINTS).quantize(quantum, rounding=ROUND_FLOOR)
               for i in range(GRID_POINTS)}
    return sorted(p for p in points if first <= p <= last)


def sensitivity_temperatures(g):
    points = {g.low, g.high} | set(g.boundaries) | set(inside(g.low, g.high, SENSITIVITY_POINTS))
    return sorted(points)


def row(name, unit, text, shown):
    return f'    {{"{name}", "{unit}", "{text}", "{shown}"}},'


def cases(graduations_, unit_cases):
    forward, inverse, sensitivity, skipped = [], [], [], []

    def add(rows, g, unit, text, compute):
        try:
            rows.append(row(g.name, unit, text, four_decimals(compute())))
        except NearHalf:
            skipped.append(f'{g.name} {text} {unit}')

    for g in graduations_:
        for t in forward_temperatures(g):
            add(forward, g, 'C', text_of(t), lambda: g.signal(t))
        for s in inverse_signals(g):
            add(inverse, g, 'C', text_of(s), lambda: g.temperature(s))
        for t in sensitivity_temperatures(g):
            add(sensitivity, g, 'C', text_of(t), lambda: per_degree(g.slope(t), g, 'C'))
    by_name = {g.name: g for g in graduations_}
    for name, unit, temperatures in unit_cases:
        g = by_name[name]
        for typed in temperatures:
            t = D(typed)
            add(forward, g, unit, typed, lambda: g.signal(to_celsius(t, unit)))
            add(sensitivity, g, unit, typed, lambda: per_degree(g.slope(to_celsius(t, unit)), g, unit))
            s = g.signal(to_celsius(t, unit)).quantize(D('0.0001'), rounding=ROUND_HALF_EVEN)
            if g.takes(s):
                add(inverse, g, unit, text_of(s), lambda: from_celsius(g.temperature(s), unit))
    return forward, inverse, sensitivity, skipped


# Temperatures typed in °F and K: the ends of ranges, type K's 100 °C (212 °F) and a few between.
UNIT_CASES = [
    ('K', 'F', ['-454', '-320.8', '32', '212', '1000.5', '2501.6']),
    ('K', 'K', ['3.15', '273.15', '373.15', '1645.15']),
    ('S', 'F', ['-58', '1947.524', '3214.58']),
    ('S', 'K', ['223.15', '1337.33', '2041.25']),
    ('B', 'F', ['32', '107.8', '1167.107', '3308']),
    ('T', 'K', ['3.15', '173.15', '673.15']),
    ('PT100', 'F', ['-328', '32', '212', '1562']),
    ('CU50', 'K', ['223.15', '323.15', '423.15']),
    ('BA3', 'F', ['-58', '100.4', '212']),
]


# ---- e^x, as the bits of the nearest 80-bit value

# Arguments of e^x: zero, small values, both sides of ±ln 2 / 2 (where the reduction changes k), the whole
# range of K's term (a1·(t − a2)² from 0 down to about -184), and values far out.
EXP_ARGUMENTS = ['0', '1e-30', '-1e-30', '1e-10', '0.25', '-0.25', '0.3465735902', '0.3465735903', '-0.3465735902',
                 '-0.3465735903', '0.5', '-0.5', '0.6931471805599453', '1', '-1', '2.5', '-7.75', '-10', '-33.3',
                 '-100', '-183.4566', '-184', '10', '100', '700.125', '-700.125', '1000', '11356', '-11355']


def exp_cases():
    rows = []
    for text in EXP_ARGUMENTS:
        negative, field, significand = nearest_80_bit(Fraction(text))
        x = exact_of_bits(negative, field, significand)
        exp = (D(x.numerator) / D(x.denominator)).exp()
        rows.append(f'    {{"{text}", "{bits_text(Fraction(x))}", "{bits_text(Fraction(exp))}"}},')
    return rows


def coefficient_cases():
    """Each ITS-90 coefficient and subrange end as the bits of its nearest 80-bit value; term -1 is the
    subrange's upper end, subrange -1 the constants a0, a1, a2 of K's exponential term."""
    rows = []
    for kind in THERMOCOUPLE_RANGES:
        for index, (_, high, coefficients) in enumerate(generator.ITS90[kind]):
            for term, c in enumerate(coefficients):
                rows.append(f'    {{"{kind}", {index}, {term}, "{bits_text(Fraction(D(c)))}"}},')
            rows.append(f'    {{"{kind}", {index}, -1, "{bits_text(Fraction(D(high)))}"}},')
    for term, constant in enumerate(generator.K_EXP):  # a0, a1, a2 of K's exponential term
        rows.append(f'    {{"K", -1, {term}, "{bits_text(Fraction(constant))}"}},')
    return rows


def main():
    forward, inverse, sensitivity, skipped = cases(graduations(), UNIT_CASES)
    for what in skipped:
        print(f'left out, near a rounding half: {what}', file=sys.stderr)
    out = [
        '// Generated by tools/equation_reference.py; do not edit by hand. Regenerate with',
        '//   python3 tools/equation_reference.py > tests/core/equation_reference_cases.h',
        '//',
        '// Every graduation by the relation its table was made from, evaluated at 40 digits and written as the',
        '// converter writes it ("#.####"): signals at temperatures, temperatures at signals (the exact root,',
        '// rounded) and sensitivities (µV or Ω per degree) at temperatures; the unit is that of the temperature.',
        '// Then e^x and the ITS-90 coefficients as the bits of the nearest 80-bit value (sign and exponent,',
        '// significand).',
        '',
        '// clang-format off',
        '',
        '#pragma once',
        '',
        'namespace tarnvell::equation_reference {',
        '',
        'struct TextCase {',
        '    const char* Sensor;',
        '    const char* Unit;',
        '    const char* Text;',
        '    const char* Shown;',
        '};',
        '',
        'struct ExpCase {',
        '    const char* Argument;  // as typed here; Bits is its nearest 80-bit value',
        '    const char* Bits;',
        '    const char* Exp;',
        '};',
        '',
        'inline constexpr TextCase TemperatureToSignal[] = {',
        *forward,
        '};',
        '',
        'inline constexpr TextCase SignalToTemperature[] = {',
        *inverse,
        '};',
        '',
        'inline constexpr TextCase Sensitivity[] = {',
        *sensitivity,
        '};',
        '',
        'inline constexpr ExpCase Exponentials[] = {',
        *exp_cases(),
        '};',
        '',
        '// The ITS-90 coefficients, c0, c1, … of each subrange (term -1: its upper end; subrange -1: a0, a1',
        "// and a2 of K's exponential term), as the bits of the nearest 80-bit value of the published decimal.",
        'struct CoefficientCase {',
        '    const char* Designation;',
        '    int Subrange;',
        '    int Term;',
        '    const char* Bits;',
        '};',
        '',
        'inline constexpr CoefficientCase Its90Coefficients[] = {',
        *coefficient_cases(),
        '};',
        '',
        '}  // namespace tarnvell::equation_reference',
    ]
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
