#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/callendar_van_dusen.h"
#include "core/conversion.h"
#include "core/temperature_units.h"

namespace tarnvell::cli {

// What the converter converts with: one of the seventeen graduations, by its reference table as the
// window does, or a platinum sensor by its Callendar–Van Dusen equation (PT1000, PT500, PT200 and the
// sensors of calibration certificates).
class SensorType {
public:
    // A graduation of the catalogue. Every graduation is a sensor type, hence no `explicit`.
    SensorType(GraduationIndex graduation = 0);  // NOLINT(google-explicit-constructor)
    SensorType(std::string name, const CvdSensor& platinum);

    const std::string& Name() const { return name_; }  // "K", "PT1000", "CVD:100,3.9083e-3,…"
    std::optional<GraduationIndex> Graduation() const { return graduation_; }
    bool IsThermocouple() const;
    Extended Tmin() const;  // °C
    Extended Tmax() const;  // °C

    // The signal at a temperature in °C; nothing outside Tmin..Tmax.
    std::optional<Extended> SignalAt(Extended celsius) const;

    // A signal's text: as the window writes it for a graduation, four decimals for an equation.
    std::string SignalText(Extended signal, std::string_view separator) const;

    // The temperature for the signal value m, written in `unit`, or OutOfRange. For an equation, a
    // resistance whose four-decimal text is that of R(-200) or R(850) gives that end of the range.
    ConversionOutcome TemperatureFor(Extended m, TemperatureUnit unit, std::string_view separator) const;

    // Text to text as the window's two fields: "", "-" and "+" give Cleared; temperatures are read and
    // written in `unit`, and judged in range in °C. With a graduation in °C the texts are exactly the
    // window's. Throws EConvertError for a text that is no number.
    ConversionOutcome ToSignal(std::string_view temperatureText, TemperatureUnit unit,
                               std::string_view separator) const;
    ConversionOutcome ToTemperature(std::string_view signalText, TemperatureUnit unit,
                                    std::string_view separator) const;

private:
    std::string name_;
    std::optional<GraduationIndex> graduation_;
    std::optional<CvdSensor> platinum_;
};

// A sensor type by name: a graduation's designation (any letter case) or index 0 to 16; PT1000, PT500
// or PT200 (the standard platinum curve, any letter case); "CVD:R0,A,B,C" or "CVD-ALPHA:R0,α,δ,β" with
// the coefficients of a certificate, written with a full stop whatever the locale (commas part them),
// C or β left out for a sensor used only at or above 0 °C. Nothing for a name of no sensor; throws
// UsageError for coefficients that are no numbers, too few or too many, or make no sensor.
std::optional<SensorType> FindSensorType(const std::string& name);

// "#.####", but "0" for a value that rounds to zero: the window leaves its field empty then, while in a
// converter's output an empty line stands for an empty text. For every temperature in °F and K and for
// every value of the Callendar–Van Dusen sensors.
std::string FourDecimals(Extended value, std::string_view separator);

// A temperature of a table or a message, in `unit`: °C as the general format writes it, °F and K with
// FourDecimals.
std::string TemperatureText(Extended value, TemperatureUnit unit, std::string_view separator);

}  // namespace tarnvell::cli
