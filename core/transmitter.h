#pragma once

#include <optional>
#include <string_view>

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/reference_junction.h"
#include "core/sensor.h"
#include "core/temperature_units.h"

namespace tarnvell {

// Shown instead of a result for a loop current that says the loop or its sensor has failed.
inline constexpr std::string_view SensorFailureText = "传感器故障";

// What a loop current says, by NAMUR NE 43 (in mA):
//   Failure        at or below 3.6, or at or above 21: the loop or the sensor has failed
//   OutOfRange     above 3.6 and below 3.8, or above 20.5 and below 21: no longer a measurement
//   SaturatedLow   3.8 to below 4: a measurement below the transmitter's range
//   Measurement    4 to 20
//   SaturatedHigh  above 20 to 20.5: a measurement above the transmitter's range
// The saturated currents are readings still: the transmitter carries its line on past the range's ends.
enum class LoopCurrent { Failure, OutOfRange, SaturatedLow, Measurement, SaturatedHigh };

LoopCurrent ClassifyLoopCurrent(Extended milliamps);

// The currents that bound the classes.
inline constexpr Extended FailureLowMilliamps = 3.6L;
inline constexpr Extended SaturationLowMilliamps = 3.8L;
inline constexpr Extended SaturationHighMilliamps = 20.5L;
inline constexpr Extended FailureHighMilliamps = 21;

// What a conversion with a transmitter hands back: the outcome as the sensor's own conversions give it,
// and what the current (read, or sent for a temperature) says. For a current that is no reading
// (Failure, OutOfRange) the outcome is OutOfRange; a reading whose temperature lies outside the sensor's
// range is OutOfRange as well. An empty text, "-" or "+" is Cleared with a Measurement.
struct LoopOutcome {
    ConversionOutcome Outcome;
    LoopCurrent Current = LoopCurrent::Measurement;

    bool operator==(const LoopOutcome&) const = default;
};

// A 4–20 mA temperature transmitter ranged LRV..URV (°C) on a sensor: 4 mA at LRV, 20 mA at URV, on the
// straight line between them and, saturated, beyond them down to 3.8 and up to 20.5 mA.
//   current      I = 4 + 16·(t − LRV)/(URV − LRV)
//   temperature  t = (LRV·(20 − I) + URV·(I − 4)) / 16, which is LRV at 4 mA and URV at 20 mA exactly
// Currents are written "#.####" (FourDecimals), temperatures as the sensor writes them.
class Transmitter {
public:
    enum class Fault {
        NotRising,        // LRV is not below URV
        LowerOutOfRange,  // LRV lies outside the sensor's range
        UpperOutOfRange,  // URV does
    };
    struct Ranging;
    static Ranging Ranged(const Sensor& sensor, Extended lrvCelsius, Extended urvCelsius);

    const tarnvell::Sensor& Sensor() const { return sensor_; }
    Extended Lrv() const { return lrv_; }
    Extended Urv() const { return urv_; }

    // The current for a temperature (°C) on the line, held at 3.8 and 20.5 mA beyond them as NE 43
    // saturates it; nothing for a temperature outside the sensor's range.
    std::optional<Extended> CurrentAt(Extended celsius) const;
    // The temperature (°C) that a current stands for on the line, whatever the current.
    Extended TemperatureAt(Extended milliamps) const;

    // Text to text, temperatures read and written in `unit`, currents in mA; a text that is no number gives
    // its fault.
    //   the current that a temperature gives (Measurement, or SaturatedLow/High when the line leaves
    //   4..20 mA); OutOfRange for a temperature outside the sensor's range
    OrConvertFault<LoopOutcome> TryToCurrent(std::string_view temperatureText, TemperatureUnit unit,
                                             std::string_view separator) const;
    //   the temperature that a current reads
    OrConvertFault<LoopOutcome> TryFromCurrent(std::string_view currentText, TemperatureUnit unit,
                                               std::string_view separator) const;
    //   the sensor's signal at that temperature, as the sensor writes it; with a junction, a thermocouple's
    //   EMF against terminals at the junction's temperature
    OrConvertFault<LoopOutcome> TryCurrentToSignal(std::string_view currentText, std::string_view separator,
                                                   const std::optional<ReferenceJunction>& junction) const;

private:
    Transmitter(const tarnvell::Sensor& sensor, Extended lrv, Extended urv) : sensor_(sensor), lrv_(lrv), urv_(urv) {}

    // The temperature that a current text reads, or why there is none.
    struct Reading;
    OrConvertFault<Reading> TryRead(std::string_view currentText, std::string_view separator) const;

    tarnvell::Sensor sensor_;
    Extended lrv_, urv_;  // °C
};

struct Transmitter::Ranging {
    std::optional<Transmitter> Made;
    std::optional<Fault> Refusal;
};

}  // namespace tarnvell
