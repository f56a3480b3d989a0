#pragma once

#include <memory>

#include "core/graduation_catalogue.h"
#include "core/sensor.h"

namespace tarnvell {

// The sensor of a graduation converted by the relation its table was generated from, with no table, in
// 80-bit arithmetic (see tools/generate_tables.py):
//   - S R B K N E J T: the ITS-90 reference functions (its90_thermocouples.h) over the standards' full
//     ranges: S and R -50 to 1768.1 °C, B 0 to 1820, K -270 to 1372, N -270 to 1300, E -270 to 1000,
//     J -210 to 1200, T -270 to 400. B's EMF dips below 0 mV from 0 °C to about 42 °C (lowest near
//     21 °C): an EMF at or below 0 mV belongs to two temperatures, and its inverse is out of range.
//   - PT100, PT10: the Callendar–Van Dusen equation of IEC 60751, as the platinum sensors
//     (platinum_sensor.h), -200 to 850 °C.
//   - CU50, CU100: R0·(1 + A·t + B·t·(t − 100) + C·t²·(t − 100)) with A = 4.280e-3, B = -9.31e-8,
//     C = 1.23e-9, R0 = 50 and 100 Ω, -50 to 150 °C.
//   - B1, B2: the Callendar–Van Dusen form with A = 3.94851e-3, B = -5.851e-7, C = -4.03e-12 (W100 =
//     1.389), R0 = 46 and 100 Ω, -200 to 500 °C; BA1, BA2, BA3: A = 3.96847e-3, B = -5.847e-7,
//     C = -4.22e-12 (W100 = 1.391), R0 = 46, 100 and 300 Ω (BA3 is three BA2), -200 to 650 °C and
//     -50 to 100 °C for BA3.
// The tables' entries that hold values of their own, and their midpoints that are means of their
// neighbours, are the tables' alone. Throws std::out_of_range for an index that is not 0 to 16.
std::shared_ptr<const SensorModel> GraduationEquationModel(GraduationIndex graduation);

}  // namespace tarnvell
