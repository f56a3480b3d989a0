#pragma once

#include <string_view>

#include "core/sensor_lookup.h"

namespace tarnvell {

// A sensor by its name: a graduation's designation (any letter case) or selector index 0 to 16, converted
// by `method`; PT1000, PT500 or PT200; a certificate's "CVD:…" or "CVD-ALPHA:…"; a standard platinum
// resistance thermometer's "SPRT:…"; a thermistor's "NTC:…" or "NTC-BETA:…" (these by their equation
// whatever the method). A name of no sensor gives neither a sensor nor a refusal.
SensorLookup FindSensor(std::string_view name, Method method = Method::Table);

}  // namespace tarnvell
