#!/usr/bin/env python3
"""Reference values for the tests of the laboratory's and the loop's sensors, at 40 digits.

    python3 tools/lab_reference.py > tests/core/lab_reference_cases.h

Writes the C++ tables that tests/core/lab_sensor_test.cpp compares with:
  - standard platinum resistance thermometers (SPRT:RTPW,SUBRANGE,a,b,c,d) by the ITS-90 reference
    function and its deviation functions, in subranges 4 to 11 with coefficients of realistic size, and
    with no deviation at the fixed points of the scale: resistances at temperatures ("#.######") and
    temperatures at resistances ("#.#####"), the subranges' ends included;
  - thermistors by Steinhart–Hart (NTC:A,B,C[,TMIN,TMAX]) and by the β form (NTC-BETA:R25,BETA[,…]),
    both ways over their ranges ("#.####");
  - 4–20 mA transmitters on such sensors: temperature to current, current to temperature and current to
    signal, saturated currents included;
  - ln x as the bits of the nearest 80-bit value.

Everything is computed here with Python's decimal module at 40 significant digits, with no code shared
with the C++ core: the ITS-90's coefficients as its text prints them, the thermometer's W from
W − ΔW(W) = Wr(T90) by bisection, and every inverse by bisection on the relation itself. The ITS-90's
coefficients are checked on the way: the reference function gives the Wr of its Table 1 at the fixed
points, and its approximate inverse functions (coefficients B0…B15 and D0…D9, transcribed separately)
agree with the exact inverse within the 0.13 mK the ITS-90 states (0.133 mK at 865.6 °C). A value whose digits beyond the last
one written lie within 1e-9 of a half is left out (the 80-bit computation could round it either way) and
named on standard error.
"""

import sys
from decimal import ROUND_FLOOR, ROUND_HALF_UP, Decimal, getcontext
from fractions import Fraction

from extended_bits import bits_text, exact_of_bits, nearest_80_bit

getcontext().prec = 40
D = Decimal

# ---- The ITS-90: Wr(T90) of platinum resistance thermometers (its Table 4)

A = [D(c) for c in ('-2.13534729', '3.18324720', '-1.80143597', '0.71727204', '0.50344027', '-0.61899395',
                    '-0.05332322', '0.28021362', '0.10715224', '-0.29302865', '0.04459872', '0.11868632',
                    '-0.05248134')]
B = [D(c) for c in ('0.183324722', '0.240975303', '0.209108771', '0.190439972', '0.142648498', '0.077993465',
                    '0.012475611', '-0.032267127', '-0.075291522', '-0.056470670', '0.076201285', '0.123893204',
                    '-0.029201193', '-0.091173542', '0.001317696', '0.026025526')]
C = [D(c) for c in ('2.78157254', '1.64650916', '-0.13714390', '-0.00649767', '-0.00234444', '0.00511868',
                    '0.00187982', '-0.00204472', '-0.00046122', '0.00045724')]
D_INVERSE = [D(c) for c in ('439.932854', '472.418020', '37.684494', '7.472018', '2.920828', '0.005184',
                            '-0.963864', '-0.188732', '0.191203', '0.049025')]

TPW = D('273.16')    # K
ZERO_C = D('273.15')  # K at 0 °C
TPW_C = D('0.01')    # °C

# Table 1's Wr at fixed points (8 decimals), which the function must give to that rounding.
FIXED_POINTS = [('-189.3442', '0.21585975'), ('-38.8344', '0.84414211'), ('29.7646', '1.11813889'),
                ('156.5985', '1.60980185'), ('231.928', '1.89279768'), ('419.527', '2.56891730'),
                ('660.323', '3.37600860'), ('961.78', '4.28642053')]


def reference_ratio(t):
    """Wr at t °C: the low function below 0.01 °C, the high one at and above."""
    kelvin = t + ZERO_C
    if t < TPW_C:
        x = ((kelvin / TPW).ln() + D('1.5')) / D('1.5')
        return sum((a * x ** i for i, a in enumerate(A)), D(0)).exp()
    x = (kelvin - D('754.15')) / 481
    return sum((c * x ** i for i, c in enumerate(C)), D(0))


def approximate_inverse(wr):
    """T90 in °C from the ITS-90's approximate inverse functions."""
    if wr < 1:
        x = (wr ** (D(1) / 6) - D('0.65')) / D('0.35')
        return TPW * sum((b * x ** i for i, b in enumerate(B)), D(0)) - ZERO_C
    x = (wr - D('2.64')) / D('1.64')
    return sum((d * x ** i for i, d in enumerate(D_INVERSE)), D(0))


def bisect_rising(f, target, low, high, steps=140):
    """The x in low..high with f(x) = target, f rising."""
    if not f(low) <= target <= f(high):
        raise ValueError(f'{target} is not between f({low}) and f({high})')
    for _ in range(steps):
        middle = (low + high) / 2
        if f(middle) < target:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def check_its90():
    for t, table in FIXED_POINTS:
        if abs(reference_ratio(D(t)) - D(table)) > D('0.5e-8'):
            raise SystemExit(f'Wr({t}) = {reference_ratio(D(t))}, not Table 1\'s {table}')
    for low, high in ((D('-189.3442'), D('0.0099')), (D('0.01'), D('961.78'))):
        for i in range(41):
            t = low + (high - low) * i / 40
            if abs(approximate_inverse(reference_ratio(t)) - t) > D('0.000135'):
                raise SystemExit(f'the approximate inverse misses {t} °C by more than 0.13 mK')


# ---- SPRTs

SUBRANGES = {4: ('-189.3442', '0.01'), 5: ('-38.8344', '29.7646'), 6: ('0.01', '961.78'), 7: ('0.01', '660.323'),
             8: ('0.01', '419.527'), 9: ('0.01', '231.928'), 10: ('0.01', '156.5985'), 11: ('0.01', '29.7646')}
ALUMINIUM = D('660.323')


class Sprt:
    def __init__(self, name):
        numbers = [D(n) for n in name.split(':')[1].split(',')]
        self.name = name
        self.rtpw, subrange = numbers[0], int(numbers[1])
        self.a, self.b, self.c, self.d = (numbers[2:] + [D(0)] * 4)[:4]
        self.subrange = subrange
        self.low, self.high = (D(t) for t in SUBRANGES[subrange])
        self.wal = None
        if self.d != 0:
            self.wal = self.solve_ratio(reference_ratio(ALUMINIUM), with_d=False)

    def h(self, w, with_d=True):
        """W − ΔW(W)."""
        x = w - 1
        if self.subrange == 4:
            deviation = self.a * x + self.b * x * w.ln()
        else:
            deviation = self.a * x + self.b * x * x + self.c * x ** 3
        if with_d and self.wal is not None and w > self.wal:
            deviation += self.d * (w - self.wal) ** 2
        return w - deviation

    def solve_ratio(self, wr, with_d=True):
        return bisect_rising(lambda w: self.h(w, with_d), wr, wr * D('0.9'), wr * D('1.1'))

    def resistance(self, t):
        return self.rtpw * self.solve_ratio(reference_ratio(t))

    def temperature(self, r):
        wr = self.h(r / self.rtpw)
        return bisect_rising(reference_ratio, wr, self.low, self.high)

    def takes(self, r):
        return self.resistance(self.low) <= r <= self.resistance(self.high)


SPRTS = [
    'SPRT:25.5,4,-1.2e-4,-2.3e-5',
    'SPRT:25.5,5,-1.5e-4,3.4e-5',
    'SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5',
    'SPRT:25.5,7,-1.6e-4,-2.4e-5,3.1e-6',
    'SPRT:100.0123,8,2.2e-4,-5.6e-5',
    'SPRT:2.5,9,-3.1e-4,8.8e-5',
    'SPRT:0.25,10,4.4e-4',
    'SPRT:25.5,11,-9.9e-4',
]
# With no deviation at all, the thermometer is the reference function: R = RTPW × Wr at the fixed points.
IDEAL_SPRTS = [('SPRT:25.5,4,0', ['-189.3442']), ('SPRT:25.5,5,0,0', ['-38.8344', '29.7646']),
               ('SPRT:25.5,6,0,0,0,0', ['231.928', '419.527', '660.323', '961.78'])]
# Temperatures typed in °F and K: the ends of ranges.
SPRT_UNIT_CASES = [('SPRT:25.5,4,-1.2e-4,-2.3e-5', 'K', ['83.8058', '150', '273.16']),
                   ('SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5', 'F', ['32.018', '1220.5814', '1763.204'])]
GRID_POINTS = 40


# ---- Thermistors

class SteinhartHart:
    def __init__(self, name):
        numbers = [D(n) for n in name.split(':')[1].split(',')]
        self.name = name
        self.a, self.b, self.c = numbers[:3]
        self.low, self.high = (numbers[3], numbers[4]) if len(numbers) == 5 else (D(-55), D(150))

    def reciprocal(self, l):
        return self.a + self.b * l + self.c * l ** 3

    def resistance(self, t):
        target = 1 / (t + ZERO_C)
        return bisect_rising(self.reciprocal, target, D(-50), D(50), 180).exp()

    def temperature(self, r):
        return 1 / self.reciprocal(r.ln()) - ZERO_C


class Beta:
    def __init__(self, name):
        numbers = [D(n) for n in name.split(':')[1].split(',')]
        self.name = name
        self.r25, self.beta = numbers[:2]
        self.low, self.high = (numbers[2], numbers[3]) if len(numbers) == 4 else (D(-55), D(150))

    def resistance(self, t):
        return self.r25 * (self.beta * (1 / (t + ZERO_C) - 1 / D('298.15'))).exp()

    def temperature(self, r):
        return 1 / (1 / D('298.15') + (r / self.r25).ln() / self.beta) - ZERO_C


THERMISTORS = [SteinhartHart('NTC:1.288e-3,2.356e-4,9.557e-8'),
               SteinhartHart('NTC:1.129148e-3,2.34125e-4,8.76741e-8,-40,125'),
               Beta('NTC-BETA:10000,3950'),
               Beta('NTC-BETA:4700,3977,-40,300')]
THERMISTOR_UNIT_CASES = [('NTC-BETA:10000,3950', 'F', ['-67', '77', '302']),
                         ('NTC:1.288e-3,2.356e-4,9.557e-8', 'K', ['218.15', '298.15', '423.15'])]


# ---- Writing

class NearHalf(Exception):
    pass


def decimals_text(value, places):
    """The text "#." and `places` "#" give: halves away from zero, no leading zero, no trailing zeros; "0"
    for a value that rounds to zero. NearHalf for a value close to a tie."""
    scale = D(10) ** places
    rest = abs(value) * scale % 1
    if abs(rest - D('0.5')) < D('1e-9'):
        raise NearHalf
    rounded = value.quantize(D(1) / scale, rounding=ROUND_HALF_UP)
    if rounded == 0:
        return '0'
    text = f'{abs(rounded):f}'
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    if text.startswith('0.'):
        text = text[1:]
    return ('-' if rounded < 0 else '') + text


def typed(value):
    """A decimal as typed: no exponent, no trailing zeros."""
    text = f'{value.normalize():f}'
    return '0' if text in ('0', '-0') else text


def to_celsius(value, unit):
    return {'C': value, 'F': (value - 32) * 5 / 9, 'K': value - ZERO_C}[unit]


def from_celsius(value, unit):
    return {'C': value, 'F': value * 9 / 5 + 32, 'K': value + ZERO_C}[unit]


def spread(low, high, points, places):
    """About `points` values with `places` decimals spread across low..high, inside it."""
    quantum = D(1).scaleb(-places)
    step = (high - low) / points
    return [(low + step * (i + D('0.37'))).quantize(quantum, rounding=ROUND_FLOOR) for i in range(points)]


def row(*fields):
    return '    {' + ', '.join(f'"{f}"' for f in fields) + '},'


class Rows:
    def __init__(self):
        self.rows, self.skipped = [], []

    def add(self, what, compute, places, *fields):
        try:
            self.rows.append(row(*fields, decimals_text(compute(), places)))
        except NearHalf:
            self.skipped.append(what)


def sensor_cases(sensor, forward, inverse, signal_places, temperature_places, temperatures, unit_temperatures):
    """Both directions: signals at `temperatures` and the subrange's ends; temperatures at signals across
    the signal range, its ends rounded inwards."""
    points = sorted({sensor.low, sensor.high} | set(temperatures) |
                    set(spread(sensor.low, sensor.high, GRID_POINTS, 4)))
    for t in points:
        forward.add(f'{sensor.name} {t}', lambda: sensor.resistance(t), signal_places, sensor.name, 'C', typed(t))
    quantum = D(1).scaleb(-signal_places)
    ends = sorted([sensor.resistance(sensor.low), sensor.resistance(sensor.high)])
    first = ends[0].quantize(quantum, rounding='ROUND_CEILING')
    last = ends[1].quantize(quantum, rounding=ROUND_FLOOR)
    signals = {first, last} | {r for r in spread(first, last, GRID_POINTS, signal_places) if first <= r <= last}
    signals |= {sensor.resistance(D(t)).quantize(quantum, rounding=ROUND_HALF_UP) for t in temperatures}
    for r in sorted(signals):
        if ends[0] <= r <= ends[1]:
            inverse.add(f'{sensor.name} {r} Ω', lambda: sensor.temperature(r), temperature_places, sensor.name, 'C',
                        typed(r))
    for unit, texts in unit_temperatures:
        for text in texts:
            t = to_celsius(D(text), unit)
            forward.add(f'{sensor.name} {text} {unit}', lambda: sensor.resistance(t), signal_places, sensor.name,
                        unit, text)
            r = sensor.resistance(t).quantize(quantum, rounding=ROUND_HALF_UP)
            if ends[0] <= r <= ends[1]:
                inverse.add(f'{sensor.name} {r} Ω in {unit}', lambda: from_celsius(sensor.temperature(r), unit),
                            temperature_places, sensor.name, unit, typed(r))


def units_of(name, unit_cases):
    return [(unit, texts) for sensor, unit, texts in unit_cases if sensor == name]


# ---- Transmitters: (sensor, LRV,URV, unit, direction, text); the sensor is one of the above.

TRANSMITTERS = [
    ('PT100', '-88,145', 'C', 'ToCurrent', ['41', '-88', '145', '-90', '150', '30.5']),
    ('NTC-BETA:10000,3950', '-20,80', 'C', 'ToCurrent', ['-20', '25', '80', '-21.5', '83.25']),
    ('NTC-BETA:10000,3950', '-20,80', 'C', 'FromCurrent', ['4', '7.3', '12', '20', '3.8', '3.9', '20.2', '20.5']),
    ('NTC-BETA:10000,3950', '-20,80', 'C', 'CurrentToSignal', ['4', '7.3', '12', '19.99', '20', '3.85', '20.45']),
    ('SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5', '0.01,660.323', 'C', 'FromCurrent', ['4', '11.1234', '20', '20.5']),
    ('SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5', '0.01,660.323', 'C', 'CurrentToSignal', ['4', '11.1234', '20',
                                                                                            '20.5']),
    ('NTC:1.288e-3,2.356e-4,9.557e-8', '14,212', 'F', 'FromCurrent', ['4', '12', '16.75', '20']),
    ('NTC:1.288e-3,2.356e-4,9.557e-8', '14,212', 'F', 'ToCurrent', ['14', '100.4', '212', '-58']),
]


def sensor_named(name):
    for s in THERMISTORS:
        if s.name == name:
            return s, 4, 4
    for s in SPRTS:
        if s == name:
            return Sprt(name), 6, 5
    return None, 4, 4  # a graduation: only the current's arithmetic is computed


def transmitter_cases():
    rows = Rows()
    for name, ends, unit, direction, texts in TRANSMITTERS:
        sensor, signal_places, temperature_places = sensor_named(name)
        lrv, urv = (to_celsius(D(e), unit) for e in ends.split(','))
        for text in texts:
            value = D(text)
            if direction == 'ToCurrent':
                current = 4 + 16 * (to_celsius(value, unit) - lrv) / (urv - lrv)
                current = min(max(current, D('3.8')), D('20.5'))
                rows.add(f'{name} {text} to mA', lambda: current, 4, name, ends, unit, direction, text)
                continue
            t = (lrv * (20 - value) + urv * (value - 4)) / 16
            if direction == 'FromCurrent':
                rows.add(f'{name} {text} mA', lambda: from_celsius(t, unit), temperature_places, name, ends, unit,
                         direction, text)
            else:
                rows.add(f'{name} {text} mA to signal', lambda: sensor.resistance(t), signal_places, name, ends, unit,
                         direction, text)
    return rows


# ---- ln x, as the bits of the nearest 80-bit value

# Arguments of ln x: 1 and its neighbours, both sides of √2/2 and √2 (where the reduction changes k),
# the ranges the sensors use (T90/273.16 K, W, thermistor resistances), the largest and smallest values
# and denormals.
LN_ARGUMENTS = ['1', '1.0000000001', '0.9999999999', '2', '0.5', '3', '10', '0.1', '0.7071067811', '0.7071067812',
                '1.4142135623', '1.4142135624', '0.30679', '0.21585975', '0.99999999', '1.2', '4.28642053', '25.5',
                '5000', '480080.19', '1e-5', '1e30', '1e300', '1e-300', '1e4000', '1e-4000', '1.18e4932', '3.4e-4932',
                '1e-4940', '3.7e-4951']


def ln_cases():
    rows = []
    for text in LN_ARGUMENTS:
        negative, field, significand = nearest_80_bit(Fraction(D(text)))
        x = exact_of_bits(negative, field, significand)
        with_more_digits = getcontext().copy()
        with_more_digits.prec = 60
        ln = with_more_digits.ln(with_more_digits.divide(D(x.numerator), D(x.denominator)))
        rows.append(f'    {{"{text}", "{bits_text(Fraction(x))}", "{bits_text(Fraction(ln))}"}},')
    return rows


def main():
    check_its90()
    sprt_forward, sprt_inverse = Rows(), Rows()
    for name in SPRTS:
        sensor = Sprt(name)
        sensor_cases(sensor, sprt_forward, sprt_inverse, 6, 5, [], units_of(name, SPRT_UNIT_CASES))
    for name, temperatures in IDEAL_SPRTS:
        sensor = Sprt(name)
        # Only the fixed points and the ends: the ideal thermometer's range is covered by the others.
        for t in sorted({sensor.low, sensor.high} | {D(t) for t in temperatures}):
            sprt_forward.add(f'{name} {t}', lambda: sensor.resistance(t), 6, name, 'C', typed(t))
            r = sensor.resistance(t).quantize(D('1e-6'), rounding=ROUND_HALF_UP)
            if sensor.takes(r):
                sprt_inverse.add(f'{name} {r} Ω', lambda: sensor.temperature(r), 5, name, 'C', typed(r))
    ntc_forward, ntc_inverse = Rows(), Rows()
    for sensor in THERMISTORS:
        sensor_cases(sensor, ntc_forward, ntc_inverse, 4, 4, [D(25), D(50)],
                     units_of(sensor.name, THERMISTOR_UNIT_CASES))
    loop = transmitter_cases()
    for rows in (sprt_forward, sprt_inverse, ntc_forward, ntc_inverse, loop):
        for what in rows.skipped:
            print(f'left out, near a rounding half: {what}', file=sys.stderr)
    out = [
        '// Generated by tools/lab_reference.py; do not edit by hand. Regenerate with',
        '//   python3 tools/lab_reference.py > tests/core/lab_reference_cases.h',
        '//',
        '// SPRTs by the ITS-90 and thermistors by their equations, evaluated at 40 digits and written as the',
        '// converter writes them: signals at temperatures and temperatures at signals (the exact root,',
        '// rounded), the unit being that of the temperature; 4-20 mA transmitters on such sensors; then ln x as',
        '// the bits of the nearest 80-bit value (sign and exponent, significand).',
        '',
        '// clang-format off',
        '',
        '#pragma once',
        '',
        'namespace tarnvell::lab_reference {',
        '',
        'struct TextCase {',
        '    const char* Sensor;',
        '    const char* Unit;',
        '    const char* Text;',
        '    const char* Shown;',
        '};',
        '',
        'struct LoopCase {',
        '    const char* Sensor;',
        '    const char* Range;  // LRV,URV in Unit',
        '    const char* Unit;',
        '    const char* Direction;  // ToCurrent, FromCurrent or CurrentToSignal',
        '    const char* Text;',
        '    const char* Shown;',
        '};',
        '',
        'struct LnCase {',
        '    const char* Argument;  // as typed here; Bits is its nearest 80-bit value',
        '    const char* Bits;',
        '    const char* Ln;',
        '};',
        '',
        'inline constexpr TextCase SprtTemperatureToSignal[] = {',
        *sprt_forward.rows,
        '};',
        '',
        'inline constexpr TextCase SprtSignalToTemperature[] = {',
        *sprt_inverse.rows,
        '};',
        '',
        'inline constexpr TextCase ThermistorTemperatureToSignal[] = {',
        *ntc_forward.rows,
        '};',
        '',
        'inline constexpr TextCase ThermistorSignalToTemperature[] = {',
        *ntc_inverse.rows,
        '};',
        '',
        'inline constexpr LoopCase Transmitters[] = {',
        *loop.rows,
        '};',
        '',
        'inline constexpr LnCase Logarithms[] = {',
        *ln_cases(),
        '};',
        '',
        '}  // namespace tarnvell::lab_reference',
    ]
    sys.stdout.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
