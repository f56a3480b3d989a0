#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/sensor.h"

namespace tarnvell {

// What a sensor's name gives: the sensor, or the reason why a name of a known form (a certificate's
// coefficients, say) makes no sensor.
struct SensorLookup {
    std::optional<Sensor> Found;
    std::string Refusal;  // empty when Found

    static SensorLookup Of(Sensor sensor) { return {std::move(sensor), {}}; }
    static SensorLookup Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }
};

// How the catalogue asks one kind of sensor about a name: nothing when the name is not of its kind.
using SensorFinder = std::optional<SensorLookup> (*)(std::string_view name);

}  // namespace tarnvell
