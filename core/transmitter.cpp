/*
 * Converts between temperatures and 4–20 mA loop currents for a transmitter ranged on a sensor,
 * and sorts currents into NE 43 classes. Ranged checks LRV and URV before building a transmitter.
 * TryToCurrent parses a temperature, turns it into °C and passes it through CurrentAt.
 * TryFromCurrent and TryCurrentToSignal both start with TryRead, which parses the current, stops
 * at currents that are no reading and maps the rest to a temperature; each then tests the sensor's
 * range or computes a signal.
 */
#include "core/transmitter.h"

#include <algorithm>

namespace tarnvell {

LoopCurrent ClassifyLoopCurrent(Extended milliamps) {
    // The failure bands are tested first and the bands are nested, so each later test only sees
    // currents inside the earlier bounds: 3.7 mA is OutOfRange, 3.9 SaturatedLow and exactly 3.6
    // Failure.
    if (milliamps <= FailureLowMilliamps || milliamps >= FailureHighMilliamps) return LoopCurrent::Failure;
    if (milliamps < SaturationLowMilliamps || milliamps > SaturationHighMilliamps) return LoopCurrent::OutOfRange;
    if (milliamps < 4) return LoopCurrent::SaturatedLow;
    if (milliamps > 20) return LoopCurrent::SaturatedHigh;
    return LoopCurrent::Measurement;
}

Transmitter::Ranging Transmitter::Ranged(const tarnvell::Sensor& sensor, Extended lrvCelsius, Extended urvCelsius) {
    // Written as a negated less-than so that a NaN bound is also refused as NotRising.
    if (!(lrvCelsius < urvCelsius)) return {std::nullopt, Fault::NotRising};
    if (!sensor.Covers(lrvCelsius)) return {std::nullopt, Fault::LowerOutOfRange};
    if (!sensor.Covers(urvCelsius)) return {std::nullopt, Fault::UpperOutOfRange};
    return {Transmitter(sensor, lrvCelsius, urvCelsius), std::nullopt};
}

std::optional<Extended> Transmitter::CurrentAt(Extended celsius) const {
    if (!sensor_.Covers(celsius)) return std::nullopt;
    // With LRV 0 and URV 100, 25 °C gives 4 + 16·25/100 = 8 mA, and −10 °C gives 2.4 mA, which the
    // clamp lifts to 3.8. CurrentAt therefore never yields a Failure or OutOfRange current.
    const Extended line = 4 + 16 * (celsius - lrv_) / (urv_ - lrv_);
    return std::clamp(line, SaturationLowMilliamps, SaturationHighMilliamps);
}

Extended Transmitter::TemperatureAt(Extended milliamps) const {
    // No range check here: TryRead has already set aside currents that are no reading. With LRV 0
    // and URV 100, 12 mA gives 100·8/16 = 50 °C.
    return (lrv_ * (20 - milliamps) + urv_ * (milliamps - 4)) / 16;
}

struct Transmitter::Reading {
    std::optional<LoopOutcome> Done;  // a text with nothing to read, or a current that is no reading
    Extended Celsius = 0;
    LoopCurrent Current = LoopCurrent::Measurement;
};

OrConvertFault<Transmitter::Reading> Transmitter::TryRead(std::string_view currentText,
                                                          std::string_view separator) const {
    // A clearing text returns before parsing, so its Current keeps the Measurement default.
    if (ClearsTheOtherField(currentText)) return Reading{LoopOutcome{ConversionOutcome::Cleared()}};
    const OrConvertFault<Extended> milliamps = TryParseNumber(currentText, separator);
    if (!milliamps.HasValue()) return milliamps.Fault();
    const LoopCurrent current = ClassifyLoopCurrent(milliamps.Value());
    // The class travels with the OutOfRange outcome so that a failure can be told apart from an
    // overrange.
    if (current == LoopCurrent::Failure || current == LoopCurrent::OutOfRange)
        return Reading{LoopOutcome{ConversionOutcome::OutOfRange(), current}};
    return Reading{std::nullopt, TemperatureAt(milliamps.Value()), current};
}

OrConvertFault<LoopOutcome> Transmitter::TryToCurrent(std::string_view temperatureText, TemperatureUnit unit,
                                                      std::string_view separator) const {
    if (ClearsTheOtherField(temperatureText)) return LoopOutcome{ConversionOutcome::Cleared()};
    const OrConvertFault<Extended> temperature = TryParseNumber(temperatureText, separator);
    if (!temperature.HasValue()) return temperature.Fault();
    // The temperature is converted to °C first because the line and the sensor's range are both in
    // °C.
    const std::optional<Extended> milliamps = CurrentAt(ToCelsius(temperature.Value(), unit));
    if (!milliamps) return LoopOutcome{ConversionOutcome::OutOfRange()};
    return LoopOutcome{ConversionOutcome::Converted(FourDecimals(*milliamps, separator)),
                       ClassifyLoopCurrent(*milliamps)};
}

OrConvertFault<LoopOutcome> Transmitter::TryFromCurrent(std::string_view currentText, TemperatureUnit unit,
                                                        std::string_view separator) const {
    const OrConvertFault<Reading> reading = TryRead(currentText, separator);
    if (!reading.HasValue()) return reading.Fault();
    const Reading& read = reading.Value();
    if (read.Done) return *read.Done;
    // A saturated current maps past LRV or URV. With LRV at the sensor's lower end, 3.9 mA gives a
    // temperature below the sensor's range.
    if (!sensor_.Covers(read.Celsius)) return LoopOutcome{ConversionOutcome::OutOfRange(), read.Current};
    return LoopOutcome{ConversionOutcome::Converted(sensor_.WrittenTemperature(read.Celsius, unit, separator)),
                       read.Current};
}

OrConvertFault<LoopOutcome> Transmitter::TryCurrentToSignal(std::string_view currentText, std::string_view separator,
                                                            const std::optional<ReferenceJunction>& junction) const {
    const OrConvertFault<Reading> reading = TryRead(currentText, separator);
    if (!reading.HasValue()) return reading.Fault();
    const Reading& read = reading.Value();
    if (read.Done) return *read.Done;
    const std::optional<Extended> signal =
        junction ? junction->MeasuredEmfAt(read.Celsius) : sensor_.SignalAt(read.Celsius);
    if (!signal) return LoopOutcome{ConversionOutcome::OutOfRange(), read.Current};
    return LoopOutcome{ConversionOutcome::Converted(sensor_.SignalText(*signal, separator)), read.Current};
}

}  // namespace tarnvell
