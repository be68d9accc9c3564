// The itoa and ltoa stand-ins against std::to_chars and snprintf, each making
// the same NUL-terminated text, in radix 10 and 16 (and against to_chars
// alone in radix 2, 8 and 36), over one fixed pseudo-random mix of values of
// every length. After the runs it states each stand-in's time over
// to_chars's, from the fastest run of each.

#include "crt_compat.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Equally many values of each decimal length, half of them negative, the
// same every run.
template <typename Signed>
std::vector<Signed> mixed_values() {
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same values every run, by design
    std::mt19937_64 random(20261222);
    std::vector<Signed> values;
    constexpr int lengths = std::numeric_limits<Signed>::digits10 + 1;
    constexpr int per_length = 256;
    for (int length = 1; length <= lengths; ++length) {
        using Unsigned = std::make_unsigned_t<Signed>;
        Unsigned low = 1;
        for (int i = 1; i < length; ++i) {
            low *= 10;
        }
        Unsigned const high = length == lengths
                                  ? static_cast<Unsigned>(std::numeric_limits<Signed>::max())
                                  : static_cast<Unsigned>(low * 10 - 1);
        std::uniform_int_distribution<Unsigned> pick(length == 1 ? 0 : low, high);
        for (int i = 0; i < per_length; ++i) {
            auto const value = static_cast<Signed>(pick(random));
            values.push_back(i % 2 == 0 ? value : static_cast<Signed>(-value));
        }
    }
    std::shuffle(values.begin(), values.end(), random);
    return values;
}

// Room for any text of a 64-bit value in radix 2, sign and terminator included.
constexpr std::size_t text_size = 72;

// The radix is a constant at the call, as it is at nearly every call of itoa
// and ltoa, this program's among them.
template <typename Signed, int Radix, typename Convert>
void run(benchmark::State& state, Convert convert) {
    std::vector<Signed> const values = mixed_values<Signed>();
    char text[text_size];
    for (auto _ : state) {
        for (Signed const value : values) {
            convert(value, text, Radix);
            benchmark::DoNotOptimize(text);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

template <typename Signed>
void to_chars_text(Signed value, char* text, int radix) {
    using Unsigned = std::make_unsigned_t<Signed>;
    // The same text as itoa's: other radices than 10 write the bits unsigned.
    std::to_chars_result const result =
        radix == 10
            ? std::to_chars(text, text + text_size - 1, value)
            : std::to_chars(text, text + text_size - 1, static_cast<Unsigned>(value), radix);
    *result.ptr = '\0';
}

void snprintf_int(int value, char* text, int radix) {
    if (radix == 10) {
        std::snprintf(text, text_size, "%d", value);
    } else {
        std::snprintf(text, text_size, "%x", static_cast<unsigned>(value));
    }
}

void snprintf_long(long value, char* text, int radix) {
    if (radix == 10) {
        std::snprintf(text, text_size, "%ld", value);
    } else {
        std::snprintf(text, text_size, "%lx", static_cast<unsigned long>(value));
    }
}

template <int Radix>
void BM_itoa(benchmark::State& state) {
    run<int, Radix>(state, itoa);
}
template <int Radix>
void BM_to_chars_int(benchmark::State& state) {
    run<int, Radix>(state, to_chars_text<int>);
}
template <int Radix>
void BM_snprintf_int(benchmark::State& state) {
    run<int, Radix>(state, snprintf_int);
}
template <int Radix>
void BM_ltoa(benchmark::State& state) {
    run<long, Radix>(state, ltoa);
}
template <int Radix>
void BM_to_chars_long(benchmark::State& state) {
    run<long, Radix>(state, to_chars_text<long>);
}
template <int Radix>
void BM_snprintf_long(benchmark::State& state) {
    run<long, Radix>(state, snprintf_long);
}

// The fastest of the repetitions is the one least disturbed by the rest of
// the machine: run with --benchmark_repetitions=N to compare those.
double fastest(std::vector<double> const& times) {
    return *std::min_element(times.begin(), times.end());
}

// The console's report, and then the ratios, each from the fastest time seen
// of each benchmark: its "min" over the repetitions, or its one run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours on a terminal alone, as the library's own report does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(std::vector<Run> const& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& result : runs) {
            if (result.run_type == Run::RT_Aggregate && result.aggregate_name != "min") {
                continue;
            }
            double const time = result.GetAdjustedRealTime();
            auto const [seen, added] = fastest_.emplace(result.run_name.function_name, time);
            if (!added && time < seen->second) {
                seen->second = time;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThe stand-in's time over std::to_chars's, fastest runs:\n");
        for (int const radix : {10, 16, 2, 8, 36}) {
            ratio("itoa", "BM_itoa", "BM_to_chars_int", radix);
            ratio("ltoa", "BM_ltoa", "BM_to_chars_long", radix);
        }
    }

  private:
    void ratio(char const* routine, std::string const& stand_in, std::string const& to_chars,
               int radix) const {
        std::string const suffix = '<' + std::to_string(radix) + '>';
        auto const ours = fastest_.find(stand_in + suffix);
        auto const theirs = fastest_.find(to_chars + suffix);
        if (ours != fastest_.end() && theirs != fastest_.end()) {
            std::printf("ratio %s radix %d: %.3f\n", routine, radix, ours->second / theirs->second);
        }
    }

    std::map<std::string, double> fastest_;
};

} // namespace

BENCHMARK_TEMPLATE(BM_itoa, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_int, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_snprintf_int, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_ltoa, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_long, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_snprintf_long, 10)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_itoa, 16)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_int, 16)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_snprintf_int, 16)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_ltoa, 16)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_long, 16)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_snprintf_long, 16)->ComputeStatistics("min", fastest);

// Radices with no format of snprintf's: the stand-ins against to_chars alone.
BENCHMARK_TEMPLATE(BM_itoa, 2)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_int, 2)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_ltoa, 2)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_long, 2)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_itoa, 8)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_int, 8)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_ltoa, 8)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_long, 8)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_itoa, 36)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_int, 36)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_ltoa, 36)->ComputeStatistics("min", fastest);
BENCHMARK_TEMPLATE(BM_to_chars_long, 36)->ComputeStatistics("min", fastest);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
