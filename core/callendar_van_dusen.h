#pragma once

#include <optional>
#include <string>

#include "core/extended.h"

namespace tarnvell {

// The coefficients of a platinum resistance thermometer's Callendar–Van Dusen equation:
//   R(t) = R0 · (1 + A·t + B·t²)                      for 0 <= t <= 850 °C
//   R(t) = R0 · (1 + A·t + B·t² + C·(t − 100)·t³)     for -200 <= t < 0 °C
struct CvdCoefficients {
    Extended R0;  // Ω at 0 °C
    Extended A;   // 1/°C
    Extended B;   // 1/°C²
    Extended C;   // 1/°C⁴; 0 for a sensor used only at or above 0 °C
};

// The industrial platinum curve, with the nearest 80-bit values of A = 3.9083e-3, B = -5.775e-7 and
// C = -4.183e-12, for a sensor of R0 ohms at 0 °C (1000 for a Pt1000).
CvdCoefficients StandardPlatinum(Extended r0);

// A, B and C from the α, δ, β form of a certificate, each step rounded to 80 bits:
//   A = α·(1 + δ/100)    B = -α·δ/10⁴    C = -α·β/10⁸
CvdCoefficients CoefficientsFromAlpha(Extended r0, Extended alpha, Extended delta, Extended beta);

// Why these coefficients make no sensor over -200 to 850 °C, or nothing when they make one: R0 must be
// positive, the resistance at -200 °C positive and finite at 850 °C, and the curve must rise over the
// whole range (its slope positive everywhere on it).
std::optional<std::string> CvdFault(const CvdCoefficients& coefficients);

// A platinum sensor converted by its equation, in 80-bit arithmetic, with no table.
class CvdSensor {
public:
    static constexpr int Tmin = -200;  // °C
    static constexpr int Tmax = 850;   // °C

    // Throws std::invalid_argument, with CvdFault's text, for coefficients that make no sensor.
    explicit CvdSensor(const CvdCoefficients& coefficients);

    const CvdCoefficients& Coefficients() const { return coefficients_; }
    Extended Rmin() const { return rmin_; }  // R(-200 °C)
    Extended Rmax() const { return rmax_; }  // R(850 °C)

    // The equation at t (°C), also outside the range.
    Extended ResistanceAt(Extended t) const;

    // R(t) for t in -200..850 °C; nothing outside.
    std::optional<Extended> Resistance(Extended t) const;

    // The temperature of resistance r, °C; nothing outside R(-200)..R(850). At and above R0 from the
    // quadratic; below R0 by Newton's method on the full equation, until a step no longer changes t.
    std::optional<Extended> Temperature(Extended r) const;

    // dR/dt at t (Ω/°C), also outside the range: R0·(A + 2·B·t), and below 0 °C also R0·C·(4·t³ − 300·t²).
    Extended Slope(Extended t) const;

private:
    Extended TemperatureBelowR0(Extended r) const;

    CvdCoefficients coefficients_;
    Extended rmin_;
    Extended rmax_;
};

}  // namespace tarnvell
