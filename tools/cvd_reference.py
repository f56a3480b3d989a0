#!/usr/bin/env python3
"""Reference values for the tests of the Callendar–Van Dusen sensors, computed at 40 significant digits.

    python3 tools/cvd_reference.py > /tmp/rows.txt

Prints C++ initializer rows for tests/core/callendar_van_dusen_test.cpp: for each sensor, resistances at
temperatures over its whole range and temperatures at resistances over its whole range, also in °F and K,
written as the converter writes them ("#.####": at most four decimals, halves away from zero, no leading
zero, a value that rounds to zero as "0"). The equation is solved here with Python's decimal module,
by bisection, independently of the C++ code, and the coefficients are the exact decimals (the program
uses their nearest 80-bit values, a difference far below the fourth decimal).

A value whose fifth and later decimals lie within 1e-12 of a half is reported on standard error: the
80-bit computation could round it either way, so such a point should not be used in a test.
"""

import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 40
D = Decimal

STANDARD = (D("3.9083e-3"), D("-5.775e-7"), D("-4.183e-12"))


def alpha_form(alpha, delta, beta):
    """A, B and C from a certificate's α, δ and β."""
    return alpha * (1 + delta / 100), -alpha * delta / D(10) ** 4, -alpha * beta / D(10) ** 8


# name on the command line, R0, A, B, C
SENSORS = [
    ("PT1000", D(1000), *STANDARD),
    ("PT500", D(500), *STANDARD),
    ("PT200", D(200), *STANDARD),
    ("CVD:100.0123,3.9092e-3,-5.802e-7,-4.27e-12", D("100.0123"), D("3.9092e-3"), D("-5.802e-7"), D("-4.27e-12")),
    ("CVD:1000,3.9083e-3,-5.775e-7", D(1000), D("3.9083e-3"), D("-5.775e-7"), D(0)),
    ("CVD-ALPHA:99.987,0.0038512,1.4995,0.1089", D("99.987"), *alpha_form(D("0.0038512"), D("1.4995"), D("0.1089"))),
]

TEMPERATURES = ["-200", "-199.9999", "-150.5", "-100", "-38.25", "-0.0001", "0", "0.0001", "37", "100",
                "419.527", "660.323", "849.9999", "850"]
# Fractions of the span from R(-200) to R(850); the resistances are these points rounded to 0.0001 Ω
# inwards, plus R0 itself and 0.0001 Ω on either side of it.
RESISTANCE_POINTS = ["0", "0.001", "0.05", "0.1", "0.15", "0.2", "0.3", "0.5", "0.7", "0.9", "0.999", "1"]

# Temperatures in °F and K: the forward direction reads them, the inverse writes them.
UNIT_TEMPERATURES = {"F": ["-328", "-40", "32", "98.6", "212", "1562"], "K": ["73.15", "233.15", "273.15", "373.15",
                                                                             "1123.15"]}
UNIT_RESISTANCE_POINTS = ["0", "0.25", "0.6", "1"]


def resistance(sensor, t):
    _, r0, a, b, c = sensor
    w = 1 + a * t + b * t * t
    if t < 0:
        w += c * (t - 100) * t ** 3
    return r0 * w


def temperature(sensor, r):
    """The t in [-200, 850] with R(t) = r, by bisection to the full 40 digits."""
    low, high = D(-200), D(850)
    for _ in range(300):
        middle = (low + high) / 2
        if resistance(sensor, middle) < r:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def to_celsius(value, unit):
    return {"C": value, "F": (value - 32) * 5 / 9, "K": value - D("273.15")}[unit]


def from_celsius(value, unit):
    return {"C": value, "F": value * 9 / 5 + 32, "K": value + D("273.15")}[unit]


def four_decimals(value, what):
    """The text "#.####" gives, with "0" for a value that rounds to zero."""
    # The program first rounds to 18 significant digits, then to four decimals with halves away from zero.
    if value != 0:
        value = value.quantize(D(1).scaleb(value.adjusted() - 17), rounding=ROUND_HALF_EVEN)
    rest = abs(value) * 10000 % 1
    if value != 0 and abs(rest - D("0.5")) < D("1e-12") and rest != D("0.5"):
        print(f"warning: {what} = {value} lies on a rounding half", file=sys.stderr)
    rounded = value.quantize(D("0.0001"), rounding=ROUND_HALF_UP)
    if rounded == 0:
        return "0"
    text = f"{abs(rounded):f}".rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    return ("-" if rounded < 0 else "") + text


def inward_resistance(sensor, fraction):
    low, high = resistance(sensor, D(-200)), resistance(sensor, D(850))
    r = low + (high - low) * D(fraction)
    quantum = D("0.0001")
    return r.quantize(quantum, rounding="ROUND_CEILING" if fraction == "0" else "ROUND_FLOOR")


def main():
    print("// Temperature (°C) -> resistance")
    for sensor in SENSORS:
        for t in TEMPERATURES:
            print(f'{{"{sensor[0]}", "{t}", "{four_decimals(resistance(sensor, D(t)), sensor[0] + " at " + t)}"}},')
    print("// Resistance -> temperature (°C)")
    for sensor in SENSORS:
        r0 = sensor[1]
        texts = [inward_resistance(sensor, p) for p in RESISTANCE_POINTS] + [r0 - D("0.0001"), r0, r0 + D("0.0001")]
        for r in sorted(set(texts)):
            text = f"{r:f}"
            print(f'{{"{sensor[0]}", "{text}", "{four_decimals(temperature(sensor, r), sensor[0] + " at " + text)}"}},')
    print("// In °F and K: temperature -> resistance, then resistance -> temperature")
    for sensor in SENSORS[:1] + SENSORS[3:4]:
        for unit, values in UNIT_TEMPERATURES.items():
            for t in values:
                shown = four_decimals(resistance(sensor, to_celsius(D(t), unit)), f"{sensor[0]} at {t} {unit}")
                print(f'{{"{sensor[0]}", "{unit}", true, "{t}", "{shown}"}},')
            for p in UNIT_RESISTANCE_POINTS:
                r = inward_resistance(sensor, p)
                shown = four_decimals(from_celsius(temperature(sensor, r), unit), f"{sensor[0]} at {r} in {unit}")
                print(f'{{"{sensor[0]}", "{unit}", false, "{r:f}", "{shown}"}},')


if __name__ == "__main__":
    main()
