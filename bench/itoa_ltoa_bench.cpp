// The itoa and ltoa stand-ins against std::to_chars, {fmt}'s format_int and
// abseil's FastIntToBuffer, each called plainly (converters.h), over each set
// of values: in radix 10 every converter over short values, every length and
// random bits; in radix 2, 8, 16 and 36 the stand-ins against to_chars over
// short values and random bits. Before any timing, every converter's text of
// every value it is timed on is held against the reference. Each benchmark
// is named TYPE/RADIX/SET/CONVERTER, as itoa_ltoa_count names its cells;
// bench/bench-ratios.sh runs it and works out the ratios.

#include "checked_text.h"
#include "converters.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The radix is a constant at the call, as it is at nearly every call of itoa
// and ltoa; the converter, behind its call, receives it as any argument.
template <typename Signed, std::size_t Index, int Radix>
void run(benchmark::State& state, ValueSet set) {
    constexpr Converter<Signed> convert = contenders<Signed>()[Index].convert;
    std::vector<Signed> const values = make_values<Signed>(set);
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

// The check of each benchmark registered, run before any of them.
std::vector<std::function<bool()>>& checks() {
    static std::vector<std::function<bool()>> all;
    return all;
}

template <typename Signed, std::size_t Index, int Radix>
void add(char const* type) {
    constexpr Contender<Signed> contender = contenders<Signed>()[Index];
    if constexpr (Radix == 10 || contender.every_radix) {
        for (ValueSetName const& set : value_sets) {
            if (!measured(set.set, Radix)) {
                continue;
            }
            std::string const name = std::string(type) + '/' + std::to_string(Radix) + '/' +
                                     set.name + '/' + contender.name;
            benchmark::RegisterBenchmark(name.c_str(), run<Signed, Index, Radix>, set.set);
            checks().emplace_back([set] {
                constexpr Contender<Signed> checked = contenders<Signed>()[Index];
                return writes_reference_text(checked.name, checked.convert,
                                             make_values<Signed>(set.set), Radix);
            });
        }
    }
}

// Every converter but the empty one, which only the instruction counts need.
template <typename Signed, int Radix>
void add_radix(char const* type) {
    add<Signed, 0, Radix>(type);
    add<Signed, 1, Radix>(type);
    add<Signed, 2, Radix>(type);
    add<Signed, 3, Radix>(type);
}

template <typename Signed>
void add_type(char const* type) {
    static_assert(radices.size() == 5);
    add_radix<Signed, radices[0]>(type);
    add_radix<Signed, radices[1]>(type);
    add_radix<Signed, radices[2]>(type);
    add_radix<Signed, radices[3]>(type);
    add_radix<Signed, radices[4]>(type);
}

} // namespace

int main(int argc, char** argv) {
    add_type<int>("int");
    add_type<long>("long");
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
