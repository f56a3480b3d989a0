"""The x87 80-bit extended format on exact fractions, for the tools that write the tests' expected bits:
the nearest 80-bit value of a Fraction (ties to even, denormals included), its bits as the tests write
them ("SEEE:MMMMMMMMMMMMMMMM"), and the exact value of given bits."""

from fractions import Fraction


def nearest_80_bit(value):
    """(sign, biased exponent, significand) of the 80-bit value nearest to a Fraction, ties to even."""
    negative = value < 0
    value = abs(value)
    if value == 0:
        return negative, 0, 0
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    exponent = max(exponent, -16382)  # denormals share the smallest exponent
    scaled = value / Fraction(2) ** (exponent - 63)
    significand = scaled.numerator // scaled.denominator
    rest = scaled - significand
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and significand % 2):
        significand += 1
    if significand == 1 << 64:
        significand >>= 1
        exponent += 1
    field = exponent + 16383 if significand >> 63 else 0
    return negative, field, significand


def bits_text(value):
    negative, field, significand = nearest_80_bit(value)
    return f'{field | (0x8000 if negative else 0):04X}:{significand:016X}'


def exact_of_bits(negative, field, significand):
    exponent = max(field, 1) - 16383 - 63
    value = Fraction(significand) * Fraction(2) ** exponent
    return -value if negative else value
