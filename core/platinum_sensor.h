#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/callendar_van_dusen.h"
#include "core/sensor.h"
#include "core/sensor_lookup.h"

namespace tarnvell {

// A platinum sensor converted by its Callendar–Van Dusen equation, with resistances and temperatures
// written "#.####" (FourDecimals).
Sensor PlatinumSensor(std::string name, const CvdSensor& platinum);

// The model of such a sensor, for a sensor named otherwise (PT100 and PT10 by their equation).
std::shared_ptr<const SensorModel> PlatinumSensorModel(const CvdSensor& platinum);

// PT1000, PT500 or PT200 in any letter case: the standard curve for R0 = 1000, 500 or 200 Ω. These
// sensors convert by their equation whatever the method.
std::optional<SensorLookup> FindStandardPlatinumSensor(std::string_view name, Method method);

// A certificate's sensor: "CVD:R0,A,B,C" or "CVD-ALPHA:R0,α,δ,β" (prefix in any letter case), the
// coefficients written with a full stop whatever the locale and parted by commas, C or β left out for a
// sensor used only at or above 0 °C. Refused with the reason for coefficients that are no numbers, too
// few or too many, or make no sensor.
std::optional<SensorLookup> FindCertificatePlatinumSensor(std::string_view name, Method method);

}  // namespace tarnvell
