#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/sensor.h"
#include "core/sensor_lookup.h"

namespace tarnvell {

// The sensor of a graduation: its reference table, with the window's interpolation and texts.
std::shared_ptr<const SensorModel> GraduationModel(GraduationIndex graduation);

// The sensor of a graduation so named; nothing for a name of no graduation.
std::optional<SensorLookup> FindGraduationSensor(std::string_view name);

}  // namespace tarnvell
