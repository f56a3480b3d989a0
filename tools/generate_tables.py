#!/usr/bin/env python3
"""Writes core/graduation_tables.cpp: the reference value of every graduation at every 5 °C.

Run from the repository root:  python3 tools/generate_tables.py > core/graduation_tables.cpp

Only the standard library is used. Every relation is evaluated in 60-digit decimal arithmetic and
rounded to the table's decimals, so the printed decimals do not depend on binary floating point.

Sources of the relations:
  * Thermocouples S R B K N E J T: the ITS-90 reference functions E(t) of IEC 60584-1, identical to the
    polynomials of NIST Monograph 175 (NIST ITS-90 Thermocouple Database, srdata.nist.gov/its90),
    rounded to 0.0001 mV.
  * PT100, PT10: IEC 60751, R(t) = R0 (1 + A t + B t^2 [+ C (t - 100) t^3 below 0 °C]).
  * CU50, CU100: the copper relation R(t) = R0 (1 + A t + B t (t - 100) + C t^2 (t - 100)), W100 = 1.428.
  * B1, B2 (W100 = 1.389), BA1, BA2 (W100 = 1.391): older platinum relations of the IEC 60751 form.
  * BA3: three times BA2.
Graduations marked "with midpoints" take the relation at multiples of 10 °C only; each odd multiple of
5 °C is the mean of its two neighbours.
"""
from decimal import Decimal as D, getcontext, ROUND_HALF_EVEN, ROUND_HALF_UP
import sys

getcontext().prec = 60

# NIST coefficients c0 .. cn (constant term first), units °C and mV.
ITS90 = {
    'S': [(-50, D('1064.18'), ['0', '5.40313308631e-3', '1.25934289740e-5', '-2.32477968689e-8',
                               '3.22028823036e-11', '-3.31465196389e-14', '2.55744251786e-17',
                               '-1.25068871393e-20', '2.71443176145e-24']),
          (D('1064.18'), D('1664.5'), ['1.32900444085', '3.34509311344e-3', '6.54805192818e-6',
                                        '-1.64856259209e-9', '1.29989605174e-14']),
          (D('1664.5'), D('1768.1'), ['1.46628232636e2', '-2.58430516752e-1', '1.63693574641e-4',
                                       '-3.30439046987e-8', '-9.43223690612e-15'])],
    'R': [(-50, D('1064.18'), ['0', '5.28961729765e-3', '1.39166589782e-5', '-2.38855693017e-8',
                               '3.56916001063e-11', '-4.62347666298e-14', '5.00777441034e-17',
                               '-3.73105886191e-20', '1.57716482367e-23', '-2.81038625251e-27']),
          (D('1064.18'), D('1664.5'), ['2.95157925316', '-2.52061251332e-3', '1.59564501865e-5',
                                        '-7.64085947576e-9', '2.05305291024e-12', '-2.93359668173e-16']),
          (D('1664.5'), D('1768.1'), ['1.52232118209e2', '-2.68819888545e-1', '1.71280280471e-4',
                                       '-3.45895706453e-8', '-9.34633971046e-15'])],
    'B': [(0, D('630.615'), ['0', '-2.46508183460e-4', '5.90404211710e-6', '-1.32579316360e-9',
                             '1.56682919010e-12', '-1.69445292400e-15', '6.29903470940e-19']),
          (D('630.615'), 1820, ['-3.89381686210', '2.85717474700e-2', '-8.48851047850e-5',
                                '1.57852801640e-7', '-1.68353448640e-10', '1.11097940130e-13',
                                '-4.45154310330e-17', '9.89756408210e-21', '-9.37913302890e-25'])],
    'K': [(-270, 0, ['0', '3.94501280250e-2', '2.36223735980e-5', '-3.28589067840e-7',
                     '-4.99048287770e-9', '-6.75090591730e-11', '-5.74103274280e-13',
                     '-3.10888728940e-15', '-1.04516093650e-17', '-1.98892668780e-20',
                     '-1.63226974860e-23']),
          (0, 1372, ['-1.76004136860e-2', '3.89212049750e-2', '1.85587700320e-5', '-9.94575928740e-8',
                     '3.18409457190e-10', '-5.60728448890e-13', '5.60750590590e-16',
                     '-3.20207200030e-19', '9.71511471520e-23', '-1.21047212750e-26'])],
    'N': [(-270, 0, ['0', '2.61591059620e-2', '1.09574842280e-5', '-9.38411115540e-8',
                     '-4.64120397590e-11', '-2.63033577160e-12', '-2.26534380030e-14',
                     '-7.60893007910e-17', '-9.34196678350e-20']),
          (0, 1300, ['0', '2.59293946010e-2', '1.57101418800e-5', '4.38256272370e-8',
                     '-2.52611697940e-10', '6.43118193390e-13', '-1.00634715190e-15',
                     '9.97453389920e-19', '-6.08632456070e-22', '2.08492293390e-25',
                     '-3.06821961510e-29'])],
    'E': [(-270, 0, ['0', '5.86655087080e-2', '4.54109771240e-5', '-7.79980486860e-7',
                     '-2.58001608430e-8', '-5.94525830570e-10', '-9.32140586670e-12',
                     '-1.02876055340e-13', '-8.03701236210e-16', '-4.39794973910e-18',
                     '-1.64147763550e-20', '-3.96736195160e-23', '-5.58273287210e-26',
                     '-3.46578420130e-29']),
          (0, 1000, ['0', '5.86655087100e-2', '4.50322755820e-5', '2.89084072120e-8',
                     '-3.30568966520e-10', '6.50244032700e-13', '-1.91974955040e-16',
                     '-1.25366004970e-18', '2.14892175690e-21', '-1.43880417820e-24',
                     '3.59608994810e-28'])],
    'J': [(-210, 760, ['0', '5.03811878150e-2', '3.04758369300e-5', '-8.56810657200e-8',
                       '1.32281952950e-10', '-1.70529583370e-13', '2.09480906970e-16',
                       '-1.25383953360e-19', '1.56317256970e-23']),
          (760, 1200, ['2.96456256810e2', '-1.49761277860', '3.17871039240e-3', '-3.18476867010e-6',
                       '1.57208190040e-9', '-3.06913690560e-13'])],
    'T': [(-270, 0, ['0', '3.87481063640e-2', '4.41944343470e-5', '1.18443231050e-7',
                     '2.00329735540e-8', '9.01380195590e-10', '2.26511565930e-11',
                     '3.60711542050e-13', '3.84939398830e-15', '2.82135219250e-17',
                     '1.42515947790e-19', '4.87686622860e-22', '1.07955392700e-24',
                     '1.39450270620e-27', '7.97951539270e-31']),
          (0, 400, ['0', '3.87481063640e-2', '3.32922278800e-5', '2.06182434040e-7',
                    '-2.18822568460e-9', '1.09968809280e-11', '-3.08157587720e-14',
                    '4.54791352900e-17', '-2.75129016730e-20'])],
}
# Type K above 0 °C adds a0 exp(a1 (t - a2)^2).
K_EXP = (D('1.185976e-1'), D('-1.183432e-4'), D('126.9686'))

def its90(kind, t):
    t = D(t)
    for low, high, coefficients in ITS90[kind]:
        if D(low) <= t <= D(high):
            value = D(0)
            for c in reversed(coefficients):  # Horner's scheme
                value = value * t + D(c)
            if kind == 'K' and low == 0:
                a0, a1, a2 = K_EXP
                value += a0 * (a1 * (t - a2) ** 2).exp()
            return value
    raise ValueError(f'{kind} has no reference function at {t}')

def platinum(r0, a, b, c, t):
    t = D(t)
    value = 1 + a * t + b * t * t
    if t < 0:
        value += c * (t - 100) * t ** 3
    return r0 * value

def copper(r0, t):
    t = D(t)
    a, b, c = D('4.280e-3'), D('-9.31e-8'), D('1.23e-9')
    return r0 * (1 + a * t + b * t * (t - 100) + c * t * t * (t - 100))

def rounded(value, decimals, rounding=ROUND_HALF_EVEN):
    return value.quantize(D(1).scaleb(-decimals), rounding=rounding)

IEC60751 = (D('3.9083e-3'), D('-5.775e-7'), D('-4.183e-12'))
B_RELATION = (D('3.94851e-3'), D('-5.851e-7'), D('-4.03e-12'))
BA_RELATION = (D('3.96847e-3'), D('-5.847e-7'), D('-4.22e-12'))

def temperatures(first, last):
    return range(first, last + 1, 5)

def with_midpoints(first, last, at_ten, midpoint):
    """at_ten(t) gives the entry at a multiple of 10 °C, midpoint(lower, upper) an odd multiple of 5."""
    entries = {t: at_ten(t) for t in temperatures(first, last) if t % 10 == 0}
    for t in temperatures(first, last):
        if t % 10:
            entries[t] = midpoint(entries[t - 5], entries[t + 5])
    return [entries[t] for t in temperatures(first, last)]

def exact_mean(lower, upper):
    return (lower + upper) / 2

def mean_rounded_half_up(decimals):
    return lambda lower, upper: rounded((lower + upper) / 2, decimals, ROUND_HALF_UP)

def thermocouple_table(kind, first, last):
    return [rounded(its90(kind, t), 4) for t in temperatures(first, last)]

def pt100():
    return [rounded(platinum(100, *IEC60751, t), 2) for t in temperatures(-200, 850)]

def pt10():
    return with_midpoints(-200, 850, lambda t: rounded(platinum(10, *IEC60751, t), 3),
                          mean_rounded_half_up(3))

def cu50():
    own = {120: D('75.686')}
    return with_midpoints(-50, 150, lambda t: own.get(t, rounded(copper(50, t), 3)),
                          mean_rounded_half_up(3))

def cu100():
    return with_midpoints(-50, 150, lambda t: rounded(copper(100, t), 2), exact_mean)

# Multiples of 10 °C that hold a value of their own instead of the rounded relation.
OWN_VALUES = {
    'B2': {290: D('209.57')},
    'BA1': {280: D('95.00'), 380: D('111.48'), 570: D('141.32'), 640: D('151.81'), 650: D('153.30')},
    'BA2': {170: D('165.78'), 480: D('277.01'), 490: D('280.41'), 500: D('283.80'), 530: D('293.91'),
            630: D('326.80')},
}

def old_platinum(name, r0, relation, last):
    own = OWN_VALUES.get(name, {})
    return with_midpoints(-200, last,
                          lambda t: own.get(t, rounded(platinum(r0, *relation, t), 2)), exact_mean)

def ba3():
    ba2 = dict(zip(temperatures(-200, 650), old_platinum('BA2', 100, BA_RELATION, 650)))
    return with_midpoints(-50, 100, lambda t: 3 * ba2[t], exact_mean)

# Each table is written under the designation of its graduation (TableS, TablePT100, ...), the name by
# which the catalogue refers to it; the order here is only the order in the file.
TABLES = [
    ('S', -50, 1765, lambda: thermocouple_table('S', -50, 1765)),
    ('R', -50, 1765, lambda: thermocouple_table('R', -50, 1765)),
    ('B', 0, 1800, lambda: thermocouple_table('B', 0, 1800)),
    ('K', -270, 1370, lambda: thermocouple_table('K', -270, 1370)),
    ('N', -270, 1300, lambda: thermocouple_table('N', -270, 1300)),
    ('E', -270, 1000, lambda: thermocouple_table('E', -270, 1000)),
    ('J', -210, 1200, lambda: thermocouple_table('J', -210, 1200)),
    ('T', -270, 400, lambda: thermocouple_table('T', -270, 400)),
    ('PT100', -200, 850, pt100),
    ('PT10', -200, 850, pt10),
    ('CU50', -50, 150, cu50),
    ('CU100', -50, 150, cu100),
    ('B1', -200, 500, lambda: old_platinum('B1', 46, B_RELATION, 500)),
    ('B2', -200, 500, lambda: old_platinum('B2', 100, B_RELATION, 500)),
    ('BA1', -200, 650, lambda: old_platinum('BA1', 46, BA_RELATION, 650)),
    ('BA2', -200, 650, lambda: old_platinum('BA2', 100, BA_RELATION, 650)),
    ('BA3', -50, 100, ba3),
]

def decimal_text(value):
    """Shortest decimal text: trailing zeros dropped, no exponent, "0" for zero."""
    text = format(value.normalize(), 'f')
    return '0' if text in ('-0', '0') else text

DESCRIPTIONS = {
    'S': 'Type S thermocouple (Pt-10%Rh / Pt), IEC 60584-1 reference function, mV to 4 decimals',
    'R': 'Type R thermocouple (Pt-13%Rh / Pt), IEC 60584-1 reference function, mV to 4 decimals',
    'B': 'Type B thermocouple (Pt-30%Rh / Pt-6%Rh), IEC 60584-1 reference function, mV to 4 decimals',
    'K': 'Type K thermocouple (NiCr / NiAl), IEC 60584-1 reference function with its exponential term above 0 °C, mV to 4 decimals',
    'N': 'Type N thermocouple (NiCrSi / NiSi), IEC 60584-1 reference function, mV to 4 decimals',
    'E': 'Type E thermocouple (NiCr / CuNi), IEC 60584-1 reference function, mV to 4 decimals',
    'J': 'Type J thermocouple (Fe / CuNi), IEC 60584-1 reference function, mV to 4 decimals',
    'T': 'Type T thermocouple (Cu / CuNi), IEC 60584-1 reference function, mV to 4 decimals',
    'PT100': 'PT100, IEC 60751 (A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12), R0 = 100 ohm, 2 decimals',
    'PT10': 'PT10, IEC 60751 with R0 = 10 ohm to 3 decimals at multiples of 10 °C; midpoints are the mean of their neighbours to 3 decimals, a half rounded up',
    'CU50': 'CU50, copper relation (A = 4.280e-3, B = -9.31e-8, C = 1.23e-9), R0 = 50 ohm, 3 decimals at multiples of 10 °C (120 °C holds 75.686); midpoints are the mean to 3 decimals, a half rounded up',
    'CU100': 'CU100, copper relation, R0 = 100 ohm, 2 decimals at multiples of 10 °C; midpoints are the exact mean',
    'B1': 'B1, platinum relation W100 = 1.389 (A = 3.94851e-3, B = -5.851e-7, C = -4.03e-12), R0 = 46 ohm, 2 decimals at multiples of 10 °C; midpoints are the exact mean',
    'B2': 'B2, platinum relation W100 = 1.389, R0 = 100 ohm, 2 decimals at multiples of 10 °C (290 °C holds 209.57); midpoints are the exact mean',
    'BA1': 'BA1, platinum relation W100 = 1.391 (A = 3.96847e-3, B = -5.847e-7, C = -4.22e-12), R0 = 46 ohm, 2 decimals at multiples of 10 °C (280, 380, 570, 640 and 650 °C hold values of their own); midpoints are the exact mean',
    'BA2': 'BA2, platinum relation W100 = 1.391, R0 = 100 ohm, 2 decimals at multiples of 10 °C (170, 480, 490, 500, 530 and 630 °C hold values of their own); midpoints are the exact mean',
    'BA3': 'BA3, three times BA2 at multiples of 10 °C; midpoints are the exact mean',
}

PER_LINE = 10

def cpp_literal(value):
    return decimal_text(value) + 'L'

def emit():
    out = []
    out.append('// Generated by tools/generate_tables.py; do not edit by hand. Regenerate with')
    out.append('//   python3 tools/generate_tables.py > core/graduation_tables.cpp')
    out.append('//')
    out.append('// The reference value of each graduation at every 5 °C. Each literal is the decimal that the')
    out.append('// graduation\'s relation gives, rounded as noted; the compiler turns it into the nearest 80-bit')
    out.append('// extended value. Thermocouple relations: the ITS-90 reference functions of IEC 60584-1, identical')
    out.append('// to the polynomials of NIST Monograph 175 (NIST ITS-90 Thermocouple Database,')
    out.append('// srdata.nist.gov/its90). The generator lists every coefficient.')
    out.append('')
    out.append('// clang-format off')
    out.append('')
    out.append('#include "core/graduation_tables.h"')
    out.append('')
    out.append('namespace tarnvell {')
    for name, first, last, make in TABLES:
        entries = make()
        values = 'Values' + name
        out.append('')
        out.append(f'// {DESCRIPTIONS[name]}.')
        out.append(f'// {first} °C to {last} °C, {len(entries)} entries; each line starts at the temperature in its comment.')
        out.append(f'constexpr Extended {values}[{len(entries)}] = {{')
        for start in range(0, len(entries), PER_LINE):
            chunk = entries[start:start + PER_LINE]
            literals = ', '.join(cpp_literal(v) for v in chunk)
            out.append(f'    {literals},  // {first + 5 * start} °C')
        out.append('};')
        out.append(f'constinit const std::span<const Extended> Table{name}({values});')
    out.append('')
    out.append('}  // namespace tarnvell')
    return '\n'.join(out) + '\n'

if __name__ == '__main__':
    sys.stdout.write(emit())
