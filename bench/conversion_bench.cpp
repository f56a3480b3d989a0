// Text in, text out: what one keystroke costs in each direction, per graduation by its table and by its
// equation, a Pt1000 by its equation, the sensitivity, an SPRT by the ITS-90, both thermistor forms and a
// 4–20 mA transmitter.
//
//   build/bench/tarnvell_conversion_bench --benchmark_filter=ToSignal
//
// The texts cycle through a fixed set of typed values across the whole range of the graduation, so the
// search and both number formats see realistic work. The context line "arithmetic" says whether the
// x87 or the software type computed (a build with TARNVELL_SOFTWARE_EXTENDED, or one without the x87).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "core/sensor.h"
#include "core/sensor_catalogue.h"
#include "core/transmitter.h"

namespace {

using namespace tarnvell;

constexpr std::size_t TextCount = 1024;
constexpr GraduationIndex IndexOfK = 3;

#ifdef TARNVELL_EXTENDED_IN_SOFTWARE
constexpr const char* Arithmetic = "software 80-bit (SoftExtended)";
#else
constexpr const char* Arithmetic = "x87 80-bit (long double)";
#endif
const bool ArithmeticNamed = (benchmark::AddCustomContext("arithmetic", Arithmetic), true);

// Temperatures with four decimals spread over the graduation's range.
std::vector<std::string> TemperatureTexts(const Graduation& g) {
    std::vector<std::string> texts;
    const long long first = g.FirstTemperature * 10000LL, span = (g.LastTemperature() - g.FirstTemperature) * 10000LL;
    for (std::size_t i = 0; i < TextCount; ++i) {
        const long long units = first + static_cast<long long>((i * 7919 * 10007) % static_cast<std::size_t>(span + 1));
        texts.push_back(FormatGeneral(static_cast<Extended>(units) / 10000, "."));
    }
    return texts;
}

// The signal texts those temperatures give.
std::vector<std::string> SignalTexts(const Graduation& g) {
    std::vector<std::string> texts;
    for (const std::string& temperature : TemperatureTexts(g))
        texts.push_back(std::string(TemperatureToSignal(temperature, g.Index, ".").ShownText()));
    return texts;
}

void BM_TemperatureToSignal(benchmark::State& state) {
    const Graduation& g = GraduationAt(static_cast<GraduationIndex>(state.range(0)));
    const std::vector<std::string> texts = TemperatureTexts(g);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TemperatureToSignal(texts[i++ % TextCount], g.Index, "."));
    }
    state.SetLabel(std::string(g.Designation));
}

void BM_SignalToTemperature(benchmark::State& state) {
    const Graduation& g = GraduationAt(static_cast<GraduationIndex>(state.range(0)));
    const std::vector<std::string> texts = SignalTexts(g);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SignalToTemperature(texts[i++ % TextCount], g.Index, "."));
    }
    state.SetLabel(std::string(g.Designation));
}

BENCHMARK(BM_TemperatureToSignal)->DenseRange(0, GraduationCount - 1);
BENCHMARK(BM_SignalToTemperature)->DenseRange(0, GraduationCount - 1);

// A Pt1000 by its Callendar–Van Dusen equation, text to text as the converter runs it: the same spread
// of temperatures over -200..850 °C (a fifth of them below 0 °C, where the inverse needs Newton's
// method), and the resistances they give.
const Sensor& Pt1000() {
    static const Sensor sensor = *FindSensor("PT1000").Found;
    return sensor;
}

std::vector<std::string> Pt1000Temperatures() {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < TextCount; ++i) {
        const long long units = -2000000 + static_cast<long long>((i * 7919 * 10007) % 10500001);
        texts.push_back(FormatGeneral(static_cast<Extended>(units) / 10000, "."));
    }
    return texts;
}

void BM_Pt1000ToSignal(benchmark::State& state) {
    const std::vector<std::string> texts = Pt1000Temperatures();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pt1000().ToSignal(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
}

void BM_Pt1000ToTemperature(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const std::string& temperature : Pt1000Temperatures())
        texts.push_back(Pt1000().ToSignal(temperature, TemperatureUnit::Celsius, ".").Text);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pt1000().ToTemperature(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
}

BENCHMARK(BM_Pt1000ToSignal);
BENCHMARK(BM_Pt1000ToTemperature);

// Each graduation by the equation its table was made from (--method equation), text to text: the same
// spread of typed temperatures over the equation's whole range, and the signals they give, so that the
// inverse runs Newton's method from the grid cell of each signal.
std::vector<std::string> EquationTemperatures(const Sensor& sensor) {
    std::vector<std::string> texts;
    const long long first = RoundToInt64(sensor.Tmin() * 10000), span = RoundToInt64(sensor.Tmax() * 10000) - first;
    for (std::size_t i = 0; i < TextCount; ++i) {
        const long long units = first + static_cast<long long>((i * 7919 * 10007) % static_cast<std::size_t>(span + 1));
        texts.push_back(FormatGeneral(static_cast<Extended>(units) / 10000, "."));
    }
    return texts;
}

void BM_EquationToSignal(benchmark::State& state) {
    const Sensor sensor(static_cast<GraduationIndex>(state.range(0)), Method::Equation);
    const std::vector<std::string> texts = EquationTemperatures(sensor);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sensor.ToSignal(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
    state.SetLabel(sensor.Name());
}

// Signals of the whole range; for B those below its dip's end, which have no temperature, are left out.
void BM_EquationToTemperature(benchmark::State& state) {
    const Sensor sensor(static_cast<GraduationIndex>(state.range(0)), Method::Equation);
    std::vector<std::string> texts;
    for (const std::string& temperature : EquationTemperatures(sensor)) {
        const std::string signal = sensor.ToSignal(temperature, TemperatureUnit::Celsius, ".").Text;
        if (sensor.ToTemperature(signal, TemperatureUnit::Celsius, ".").Kind == OutcomeKind::Converted)
            texts.push_back(signal);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sensor.ToTemperature(texts[i++ % texts.size()], TemperatureUnit::Celsius, "."));
    }
    state.SetLabel(sensor.Name());
}

BENCHMARK(BM_EquationToSignal)->DenseRange(0, GraduationCount - 1);
BENCHMARK(BM_EquationToTemperature)->DenseRange(0, GraduationCount - 1);

// The sensitivity of type K, by each method: the table's segment slope and the equation's derivative.
void BM_Sensitivity(benchmark::State& state) {
    const auto method = static_cast<Method>(state.range(0));
    const Sensor sensor(IndexOfK, method);
    const std::vector<std::string> texts = EquationTemperatures(Sensor(IndexOfK));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sensor.ToSensitivity(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
    state.SetLabel(method == Method::Table ? "K by table" : "K by equation");
}

BENCHMARK(BM_Sensitivity)->Arg(static_cast<int>(Method::Table))->Arg(static_cast<int>(Method::Equation));

// The sensors by an equation of their own, each way over their whole range: an SPRT in subrange 6 with a
// d term (the reference function's high part, an inner Newton search for W, the inverse by Newton on the
// reference function), in subrange 4 (the low part's ln and exp), and both thermistor forms.
constexpr const char* LabSensors[] = {
    "SPRT:25.5,6,-1.8e-4,2.5e-5,-1.2e-6,4.1e-5",
    "SPRT:25.5,4,-1.2e-4,-2.3e-5",
    "NTC:1.288e-3,2.356e-4,9.557e-8",
    "NTC-BETA:10000,3950",
};

const Sensor& LabSensor(std::int64_t index) {
    static const std::vector<Sensor> sensors = [] {
        std::vector<Sensor> found;
        for (const char* name : LabSensors) found.push_back(*FindSensor(name).Found);
        return found;
    }();
    return sensors[static_cast<std::size_t>(index)];
}

// Temperatures with four decimals over the sensor's range.
std::vector<std::string> RangeTemperatures(const Sensor& sensor) {
    std::vector<std::string> texts;
    const Extended first = sensor.Tmin(), span = sensor.Tmax() - sensor.Tmin();
    for (std::size_t i = 0; i < TextCount; ++i) {
        const Extended fraction = static_cast<Extended>((i * 7919) % 10007) / 10007;
        texts.push_back(FourDecimals(first + fraction * span, "."));
    }
    return texts;
}

void BM_LabSensorToSignal(benchmark::State& state) {
    const Sensor& sensor = LabSensor(state.range(0));
    const std::vector<std::string> texts = RangeTemperatures(sensor);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sensor.ToSignal(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
    state.SetLabel(sensor.Name());
}

void BM_LabSensorToTemperature(benchmark::State& state) {
    const Sensor& sensor = LabSensor(state.range(0));
    std::vector<std::string> texts;
    for (const std::string& temperature : RangeTemperatures(sensor))
        texts.push_back(sensor.ToSignal(temperature, TemperatureUnit::Celsius, ".").Text);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sensor.ToTemperature(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
    state.SetLabel(sensor.Name());
}

BENCHMARK(BM_LabSensorToSignal)->DenseRange(0, std::size(LabSensors) - 1);
BENCHMARK(BM_LabSensorToTemperature)->DenseRange(0, std::size(LabSensors) - 1);

// A transmitter on K (its table) ranged 0 to 400 °C, each way and from a current to K's EMF; the
// currents spread over 3.8 to 20.5 mA, the saturated ones included.
const Transmitter& KTransmitter() {
    static const Transmitter transmitter = *Transmitter::Ranged(*FindSensor("K").Found, 0, 400).Made;
    return transmitter;
}

std::vector<std::string> Currents() {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < TextCount; ++i)
        texts.push_back(FormatGeneral(Extended(38000 + static_cast<long long>((i * 7919) % 167001)) / 10000, "."));
    return texts;
}

void BM_TransmitterToCurrent(benchmark::State& state) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < TextCount; ++i)
        texts.push_back(FormatGeneral(Extended(-100000 + static_cast<long long>((i * 7919 * 10007) % 6000001)) / 10000, "."));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTransmitter().TryToCurrent(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
}

void BM_TransmitterFromCurrent(benchmark::State& state) {
    const std::vector<std::string> texts = Currents();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTransmitter().TryFromCurrent(texts[i++ % TextCount], TemperatureUnit::Celsius, "."));
    }
}

void BM_TransmitterCurrentToSignal(benchmark::State& state) {
    const std::vector<std::string> texts = Currents();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KTransmitter().TryCurrentToSignal(texts[i++ % TextCount], ".", std::nullopt));
    }
}

BENCHMARK(BM_TransmitterToCurrent);
BENCHMARK(BM_TransmitterFromCurrent);
BENCHMARK(BM_TransmitterCurrentToSignal);


}  // namespace
