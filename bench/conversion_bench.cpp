// Text in, text out: what one keystroke costs in each direction, per graduation.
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

}  // namespace
