#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/sensor.h"
#include "core/sensor_lookup.h"

namespace tarnvell {

// The sensor of a graduation converted by `method`: by its reference table, with the window's
// interpolation and texts; or by the equation the table was made from (graduation_equations.h). Throws
// std::out_of_range for an index that is not 0 to 16.
std::shared_ptr<const SensorModel> GraduationModel(GraduationIndex graduation, Method method = Method::Table);

// The sensor of a graduation so named, converted by `method`; nothing for a name of no graduation.
std::optional<SensorLookup> FindGraduationSensor(std::string_view name, Method method);

}  // namespace tarnvell
