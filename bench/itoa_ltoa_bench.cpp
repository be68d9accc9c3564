// The itoa and ltoa stand-ins against std::to_chars and snprintf, each making
// the same NUL-terminated text, in radix 10 and 16 (and against to_chars
// alone in radix 2, 8 and 36), over one fixed pseudo-random mix of values of
// every length. Each stand-in is timed twice: called plainly, from a copy of
// the library built without link-time optimisation, as a C program calls it,
// and inlined by link-time optimisation, as this project's release build
// calls it. Before any timing, every benchmark's text of every value is held
// against the tests' reference. After the runs it states each stand-in's time
// over to_chars's, from the median of the repetitions of each.

#include "crt_compat.h"
#include "reference_text.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

// The copy of the stand-ins that bench/CMakeLists.txt builds without
// link-time optimisation, under a namespace of its own.
namespace crt_compat_plain {
char* itoa(int value, char* buffer, int radix);
char* ltoa(long value, char* buffer, int radix);
} // namespace crt_compat_plain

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
    // The extremes, whose magnitudes are the longest texts.
    values.push_back(std::numeric_limits<Signed>::min());
    values.push_back(std::numeric_limits<Signed>::max());
    std::shuffle(values.begin(), values.end(), random);
    return values;
}

// Room for any text of a 64-bit value in radix 2, sign and terminator included.
constexpr std::size_t text_size = 72;

template <typename Signed>
using Convert = void (*)(Signed, char*, int);

// The radix is a constant at the call, as it is at nearly every call of itoa
// and ltoa, this program's among them.
template <typename Signed, int Radix, Convert<Signed> convert>
void run(benchmark::State& state) {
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

// Whether convert writes the reference text of every value of the mix; says
// where it does not.
template <typename Signed, int Radix, Convert<Signed> convert>
bool writes_reference_text(std::string const& name) {
    for (Signed const value : mixed_values<Signed>()) {
        char text[text_size];
        char expected[reference_text_size<Signed>];
        reference_text(value, Radix, expected);
        convert(value, text, Radix);
        if (std::strcmp(text, expected) != 0) {
            std::fprintf(stderr,
                         "%s: \"%s\" for %lld in radix %d, where the reference has \"%s\"\n",
                         name.c_str(), text, static_cast<long long>(value), Radix, expected);
            return false;
        }
    }
    return true;
}

void itoa_plain(int value, char* text, int radix) { crt_compat_plain::itoa(value, text, radix); }
void ltoa_plain(long value, char* text, int radix) { crt_compat_plain::ltoa(value, text, radix); }
void itoa_lto(int value, char* text, int radix) { itoa(value, text, radix); }
void ltoa_lto(long value, char* text, int radix) { ltoa(value, text, radix); }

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

// The check of each benchmark registered, run before any of them.
std::vector<std::function<bool()>>& checks() {
    static std::vector<std::function<bool()>> all;
    return all;
}

template <typename Signed, int Radix, Convert<Signed> convert>
void add(std::string const& function) {
    std::string const name = "BM_" + function + '<' + std::to_string(Radix) + '>';
    benchmark::RegisterBenchmark(name.c_str(), run<Signed, Radix, convert>);
    checks().emplace_back([name] { return writes_reference_text<Signed, Radix, convert>(name); });
}

template <int Radix>
void add_radix() {
    add<int, Radix, itoa_plain>("itoa_plain");
    add<int, Radix, itoa_lto>("itoa_lto");
    add<int, Radix, to_chars_text<int>>("to_chars_int");
    add<long, Radix, ltoa_plain>("ltoa_plain");
    add<long, Radix, ltoa_lto>("ltoa_lto");
    add<long, Radix, to_chars_text<long>>("to_chars_long");
}

void add_all() {
    add_radix<10>();
    add_radix<16>();
    add<int, 10, snprintf_int>("snprintf_int");
    add<int, 16, snprintf_int>("snprintf_int");
    add<long, 10, snprintf_long>("snprintf_long");
    add<long, 16, snprintf_long>("snprintf_long");
    // Radices with no format of snprintf's: the stand-ins against to_chars alone.
    add_radix<2>();
    add_radix<8>();
    add_radix<36>();
}

// The console's report, and then the ratios, each from the median time of
// each benchmark over its repetitions, or from its one run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours on a terminal alone, as the library's own report does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(std::vector<Run> const& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& result : runs) {
            std::string const& name = result.run_name.function_name;
            if (result.run_type == Run::RT_Aggregate) {
                if (result.aggregate_name == "median") {
                    median_[name] = result.GetAdjustedRealTime();
                }
            } else {
                single_[name] = result.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nThe stand-in's time over std::to_chars's, medians:\n");
        for (int const radix : {10, 16, 2, 8, 36}) {
            for (char const* const call : {"plain", "lto"}) {
                ratio("itoa", call, "BM_to_chars_int", radix);
                ratio("ltoa", call, "BM_to_chars_long", radix);
            }
        }
    }

  private:
    double time_of(std::string const& name) const {
        auto const median = median_.find(name);
        if (median != median_.end()) {
            return median->second;
        }
        auto const single = single_.find(name);
        return single != single_.end() ? single->second : 0.0;
    }

    void ratio(std::string const& routine, std::string const& call, std::string const& to_chars,
               int radix) const {
        std::string const suffix = '<' + std::to_string(radix) + '>';
        double const ours = time_of("BM_" + routine + '_' + call + suffix);
        double const theirs = time_of(to_chars + suffix);
        if (ours > 0 && theirs > 0) {
            std::printf("ratio %s %s radix %d: %.3f\n", routine.c_str(), call.c_str(), radix,
                        ours / theirs);
        }
    }

    std::map<std::string, double> median_;
    std::map<std::string, double> single_;
};

} // namespace

int main(int argc, char** argv) {
    add_all();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bool all_match = true;
    for (auto const& check : checks()) {
        all_match = check() && all_match;
    }
    if (!all_match) {
        std::fprintf(stderr, "Not timed: the texts above differ from the reference.\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
