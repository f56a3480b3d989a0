#include "core/callendar_van_dusen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace tarnvell {
namespace {

// A valid sensor whose C is 14 times the standard one: below 0 °C the curve bends far more than the
// quadratic that gives Newton's method its first guess.
const CvdCoefficients SharplyBent = {100, 3.9083e-3L, -5.775e-7L, -6e-11L};

// Resistance -> temperature -> resistance on a fine grid: the inverse finds the temperature to within
// a few units of the 80-bit last place, on both branches.
TEST(CvdSensor, InverseGivesTheTemperatureBackOverTheWholeRange) {
    const struct {
        const char* name;
        CvdCoefficients coefficients;
    } sensors[] = {{"Pt1000", StandardPlatinum(1000)},
                   {"Pt200", StandardPlatinum(200)},
                   {"C left out", {100, 3.9083e-3L, -5.775e-7L, 0}},
                   {"sharply bent", SharplyBent},
                   {"straight line", {100, 3.85e-3L, 0, 0}}};
    for (const auto& s : sensors) {
        const CvdSensor sensor(s.coefficients);
        for (int hundredths = -20000; hundredths <= 85000; hundredths += 137) {
            const Extended t = static_cast<Extended>(hundredths) / 100;
            const std::optional<Extended> back = sensor.Temperature(sensor.ResistanceAt(t));
            ASSERT_TRUE(back) << s.name << " at " << static_cast<double>(t);
            EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(t), 1e-12) << s.name;
        }
    }
}

TEST(CvdSensor, BoundsOfTheRange) {
    const CvdSensor pt1000(StandardPlatinum(1000));
    EXPECT_EQ(pt1000.Temperature(pt1000.Rmin()), -200);
    EXPECT_EQ(pt1000.Temperature(pt1000.Rmax()), 850);
    // The nearest 80-bit values of the bounds' decimals lie inside, however the equation's rounding fell.
    EXPECT_EQ(pt1000.Temperature(185.2008L), -200);
    EXPECT_TRUE(pt1000.Temperature(3904.81125L));
    EXPECT_FALSE(pt1000.Temperature(185.2008L * (1 - 1e-15L)));
    EXPECT_FALSE(pt1000.Temperature(3904.81125L * (1 + 1e-15L)));
    EXPECT_EQ(pt1000.Resistance(-200), pt1000.Rmin());
    EXPECT_EQ(pt1000.Resistance(850), pt1000.Rmax());
    EXPECT_FALSE(pt1000.Resistance(-200.0001L));
    EXPECT_FALSE(pt1000.Resistance(850.0001L));
    EXPECT_FALSE(pt1000.Resistance(std::numeric_limits<Extended>::infinity()));
}

TEST(CvdSensor, CoefficientsFromTheAlphaForm) {
    // α = 0.00385055, δ = 1.4998, β = 0.10863 is the standard curve to the digits a certificate gives.
    const CvdCoefficients c = CoefficientsFromAlpha(100, 0.00385055L, 1.4998L, 0.10863L);
    EXPECT_EQ(c.R0, 100);
    EXPECT_NEAR(static_cast<double>(c.A), 3.9083e-3, 1e-9);
    EXPECT_NEAR(static_cast<double>(c.B), -5.775e-7, 1e-11);
    EXPECT_NEAR(static_cast<double>(c.C), -4.183e-12, 1e-15);
}

// Coefficients that make no sensor, each refused for its own reason.
TEST(CvdSensor, CoefficientsThatMakeNoSensorAreRefused) {
    const struct {
        const char* why;
        CvdCoefficients coefficients;
        const char* fault;
    } refused[] = {
        {"R0 zero", {0, 3.9083e-3L, -5.775e-7L, 0}, "R0 must be above 0 Ω"},
        {"R0 negative", {-100, 3.9083e-3L, -5.775e-7L, 0}, "R0 must be above 0 Ω"},
        {"falls from 0 °C", {100, -3.9083e-3L, -5.775e-7L, 0}, "does not"},
        {"flat at 0 °C", {100, 0, 1e-6L, 0}, "does not"},
        // A + 2·B·850 < 0: the curve turns down before 850 °C
        {"turns down below 850 °C", {100, 3.9083e-3L, -3e-6L, 0}, "does not"},
        // C > 0 makes the slope at -200 °C negative
        {"falls at -200 °C", {100, 3.9083e-3L, -5.775e-7L, 1e-10L}, "does not"},
        // Rising at -200, 0 and 850 °C but falling around -135 °C, where the cubic slope is lowest
        {"falls inside the cold range", {100, 3.9083e-3L, 3e-5L, -2e-10L}, "does not"},
        // Rises everywhere but starts below 0 Ω
        {"negative at -200 °C", {100, 6e-3L, 0, 0}, "at -200 °C must be above 0 Ω"},
        {"overflows at 850 °C", {1e4932L, 3.9083e-3L, 0, 0}, "too large"},
        {"infinite coefficient", {100, std::numeric_limits<Extended>::infinity(), 0, 0}, "too large"},
    };
    for (const auto& r : refused) {
        const std::optional<std::string> fault = CvdFault(r.coefficients);
        ASSERT_TRUE(fault) << r.why;
        EXPECT_NE(fault->find(r.fault), std::string::npos) << r.why << ": " << *fault;
        EXPECT_THROW(CvdSensor{r.coefficients}, std::invalid_argument) << r.why;
    }
    EXPECT_FALSE(CvdFault(StandardPlatinum(100)));
    EXPECT_FALSE(CvdFault(SharplyBent));
    EXPECT_FALSE(CvdFault({100, 3.85e-3L, 0, 0}));
}

}  // namespace
}  // namespace tarnvell
