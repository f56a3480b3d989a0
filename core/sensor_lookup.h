#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/conversion_method.h"
#include "core/number_text.h"
#include "core/sensor.h"

namespace tarnvell {

// What a sensor's name gives: the sensor, or the reason why a name of a known form (a certificate's
// coefficients, say) makes no sensor. Neither for a name of no sensor.
struct SensorLookup {
    std::optional<Sensor> Found;
    // Why there is no sensor; empty when Found. For a coefficient that is no number, the rule that its
    // text breaks, and NoNumber holds the text's fault.
    std::string Refusal;
    std::optional<ConvertFault> NoNumber;

    static SensorLookup Of(Sensor sensor) { return {std::move(sensor), {}, {}}; }
    static SensorLookup Refused(std::string reason) { return {std::nullopt, std::move(reason), {}}; }
    static SensorLookup NotANumber(ConvertFault fault, std::string rule) {
        return {std::nullopt, std::move(rule), std::move(fault)};
    }
};

// How the catalogue asks one kind of sensor about a name, for the method asked for: nothing when the name
// is not of its kind. A kind that converts one way only takes every method.
using SensorFinder = std::optional<SensorLookup> (*)(std::string_view name, Method method);

}  // namespace tarnvell
