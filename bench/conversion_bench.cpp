// Text in, text out: what one keystroke costs in each direction, per graduation, and a Pt1000 by its
// equation.
//
//   build/bench/tarnvell_conversion_bench --benchmark_filter=ToSignal
//
// The texts cycle through a fixed set of typed values across the whole range of the graduation, so the
// search and both number formats see realistic work. The context line "arithmetic" says whether the
// x87 or the software type computed (a build with TARNVELL_SOFTWARE_EXTENDED, or one without the x87).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/sensor_catalogue.h"
#include "core/conversion.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"

namespace {

using namespace tarnvell;

constexpr std::size_t TextCount = 1024;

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

}  // namespace
