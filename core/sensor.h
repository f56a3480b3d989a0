#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/conversion.h"
#include "core/conversion_method.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "core/temperature_units.h"

namespace tarnvell {

enum class SensorKind { Thermocouple, ResistanceThermometer };

// How one kind of sensor converts, on values: temperatures in °C, signals in mV (thermocouples) or Ω
// (resistance thermometers). A new kind of sensor is a class derived from this one, in a file of its own,
// with a finder listed in the sensor catalogue (sensor_catalogue.cpp).
class SensorModel {
public:
    virtual ~SensorModel() = default;

    virtual SensorKind Kind() const = 0;
    virtual Extended Tmin() const = 0;  // °C
    virtual Extended Tmax() const = 0;  // °C
    virtual Extended Smin() const = 0;  // the smallest signal of the range
    virtual Extended Smax() const = 0;  // the largest signal of the range

    // Whether a temperature (°C) lies in the range: by default Tmin <= t <= Tmax.
    virtual bool Covers(Extended celsius) const { return celsius >= Tmin() && celsius <= Tmax(); }

    // The signal at a temperature; nothing outside Tmin..Tmax.
    virtual std::optional<Extended> SignalAt(Extended celsius) const = 0;
    // The temperature of a signal; nothing outside the signal range.
    virtual std::optional<Extended> TemperatureAt(Extended signal) const = 0;
    // The sensitivity at a temperature: d(signal)/dt in mV/°C or Ω/°C, as the sensor converts (a table's
    // segment slope, an equation's derivative); nothing outside Tmin..Tmax.
    virtual std::optional<Extended> SensitivityAt(Extended celsius) const = 0;

    // A signal as the sensor writes it.
    virtual std::string SignalText(Extended signal, std::string_view separator) const = 0;
    // A computed temperature (°C) as the sensor writes it in `unit`: by default with FourDecimals.
    virtual std::string WrittenTemperature(Extended celsius, TemperatureUnit unit, std::string_view separator) const;
    // The temperature of a signal, written in `unit` as WrittenTemperature does, or OutOfRange.
    virtual ConversionOutcome TemperatureFor(Extended signal, TemperatureUnit unit, std::string_view separator) const;

    // The graduation whose table the sensor converts with; nothing for a sensor converted otherwise.
    virtual std::optional<GraduationIndex> TableGraduation() const { return std::nullopt; }
};

// A sensor as the faces hold it: its name and how it converts. Copies share the one model.
class Sensor {
public:
    // A graduation of the catalogue, converted by `method`. Every graduation is a sensor, hence no
    // `explicit`.
    Sensor(GraduationIndex graduation = 0, Method method = Method::Table);  // NOLINT(google-explicit-constructor)
    // A sensor of another kind; `method` is the method it converts by when it converts by either, as a
    // graduation does, and nothing when it has one way only.
    Sensor(std::string name, std::shared_ptr<const SensorModel> model, std::optional<Method> method = std::nullopt);

    const std::string& Name() const { return name_; }  // "K", "PT1000", "CVD:100,3.9083e-3,…"
    SensorKind Kind() const { return model_->Kind(); }
    bool IsThermocouple() const { return Kind() == SensorKind::Thermocouple; }
    std::string_view SignalUnit() const;  // "mV" or "Ω", UTF-8
    Extended Tmin() const { return model_->Tmin(); }
    Extended Tmax() const { return model_->Tmax(); }
    Extended Smin() const { return model_->Smin(); }
    Extended Smax() const { return model_->Smax(); }
    bool Covers(Extended celsius) const { return model_->Covers(celsius); }
    // The graduation whose description and table the sensor has; nothing for an equation sensor.
    std::optional<GraduationIndex> Graduation() const { return model_->TableGraduation(); }
    // The method the sensor converts by, when the method changes how it converts (a graduation: by its
    // table or by its equation); nothing for a sensor that converts one way whatever the method (PT1000,
    // a certificate's sensor).
    std::optional<tarnvell::Method> MethodFollowed() const { return method_; }

    std::optional<Extended> SignalAt(Extended celsius) const { return model_->SignalAt(celsius); }
    std::optional<Extended> TemperatureAt(Extended signal) const { return model_->TemperatureAt(signal); }
    std::optional<Extended> SensitivityAt(Extended celsius) const { return model_->SensitivityAt(celsius); }
    std::string SignalText(Extended signal, std::string_view separator) const {
        return model_->SignalText(signal, separator);
    }
    std::string WrittenTemperature(Extended celsius, TemperatureUnit unit, std::string_view separator) const {
        return model_->WrittenTemperature(celsius, unit, separator);
    }
    ConversionOutcome TemperatureFor(Extended signal, TemperatureUnit unit, std::string_view separator) const {
        return model_->TemperatureFor(signal, unit, separator);
    }

    // Text to text as the window's two fields: a text that ClearsTheOtherField gives Cleared;
    // temperatures are read and written in `unit`, and judged in range in °C. With a graduation in °C
    // the texts are exactly the window's. A text that is no number gives its fault.
    OrConvertFault<ConversionOutcome> TryToSignal(std::string_view temperatureText, TemperatureUnit unit,
                                                  std::string_view separator) const;
    OrConvertFault<ConversionOutcome> TryToTemperature(std::string_view signalText, TemperatureUnit unit,
                                                       std::string_view separator) const;
    // The same, throwing EConvertError for a text that is no number.
    ConversionOutcome ToSignal(std::string_view temperatureText, TemperatureUnit unit,
                               std::string_view separator) const;
    ConversionOutcome ToTemperature(std::string_view signalText, TemperatureUnit unit,
                                    std::string_view separator) const;
    // The sensitivity at a temperature text read in `unit`, written with FourDecimals in the units of
    // SensitivityUnit: µV per degree for a thermocouple, Ω per degree for a resistance thermometer, the
    // degree being `unit`'s. Cleared and the fault of a text that is no number as TryToSignal;
    // OutOfRange outside the range.
    OrConvertFault<ConversionOutcome> TryToSensitivity(std::string_view temperatureText, TemperatureUnit unit,
                                                       std::string_view separator) const;
    // The same, throwing EConvertError for a text that is no number.
    ConversionOutcome ToSensitivity(std::string_view temperatureText, TemperatureUnit unit,
                                    std::string_view separator) const;
    // "µV/°C", "Ω/°F", …, UTF-8.
    std::string SensitivityUnit(TemperatureUnit unit) const;

private:
    std::string name_;
    std::shared_ptr<const SensorModel> model_;
    std::optional<tarnvell::Method> method_;
};

// For a signal just beyond one end of a range whose signals are written with FourDecimals: that end's
// temperature when the signal is written as the end's own signal, so that the first or last row of a
// table reads back (a Pt1000's R(850) is 3904.81126…, written 3904.8113, which lies beyond it). Nothing
// for a signal inside the range or farther out (3904.8114 Ω).
struct RangeEnd {
    Extended Signal;
    Extended Celsius;
};
std::optional<Extended> EndWrittenAs(Extended signal, std::optional<RangeEnd> low, RangeEnd high);

// A temperature as the faces write it in `unit`: °C in the general format, °F and K with FourDecimals.
std::string TemperatureText(Extended value, TemperatureUnit unit, std::string_view separator);

}  // namespace tarnvell
