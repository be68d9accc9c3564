// Calls one converter, the stand-in itoa or ltoa, std::to_chars behind the
// benchmark's itoa-shaped wrapper, or the empty converter, once on each
// value of one of the benchmark's sets, from counted_calls(), and prints the
// number of calls. count.sh builds it from the stand-ins' sources and
// bench/peers/ alone, for targets the benchmark's other peers are not built
// for, and counts it: callgrind the loop alone (--toggle-collect), qemu-user
// the whole run, from which it subtracts the same run with the empty
// converter. A counted run checks nothing, so that the two runs differ in
// the loop alone; --check holds every cell's converter to the reference
// first and names each cell, one a line: TYPE/RADIX/SET/CONVERTER.
//
// usage: count --check | TYPE RADIX SET CONVERTER
//        (int or long; 2 to 36; short, signed, lengths or random;
//        stand-in, to_chars or nothing)

#include "checked_text.h"
#include "converters.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

template <typename Signed>
[[gnu::noinline]] void counted_calls(Converter<Signed> convert, std::vector<Signed> const& values,
                                     int radix) {
    char text[text_size];
    for (Signed const value : values) {
        convert(value, text, radix);
    }
}

namespace {

struct Counted {
    char const* name;
    bool checked; // or the empty converter, which writes no text
};

constexpr std::array<Counted, 3> counted{
    {{"stand-in", true}, {"to_chars", true}, {"nothing", false}}};

template <typename Signed>
Converter<Signed> converter(char const* name) {
    constexpr bool is_int = std::is_same_v<Signed, int>;
    if (std::strcmp(name, "stand-in") == 0) {
        if constexpr (is_int) {
            return crt_compat::itoa;
        } else {
            return crt_compat::ltoa;
        }
    }
    if (std::strcmp(name, "to_chars") == 0) {
        if constexpr (is_int) {
            return peers::to_chars_itoa;
        } else {
            return peers::to_chars_ltoa;
        }
    }
    if (std::strcmp(name, "nothing") == 0) {
        if constexpr (is_int) {
            return peers::nothing_itoa;
        } else {
            return peers::nothing_ltoa;
        }
    }
    return nullptr;
}

// The benchmark's cells of the converters counted here.
template <typename Signed>
bool check(char const* type) {
    bool all = true;
    for (int const radix : radices) {
        for (ValueSetName const& set : value_sets) {
            if (!measured(set.set, radix)) {
                continue;
            }
            std::vector<Signed> const values = make_values<Signed>(set.set);
            for (Counted const& each : counted) {
                if (!each.checked) {
                    continue;
                }
                if (writes_reference_text(each.name, converter<Signed>(each.name), values, radix)) {
                    std::printf("%s/%d/%s/%s\n", type, radix, set.name, each.name);
                } else {
                    all = false;
                }
            }
        }
    }
    return all;
}

template <typename Signed>
int count(int radix, char const* set_name, char const* name) {
    Converter<Signed> const convert = converter<Signed>(name);
    for (ValueSetName const& set : value_sets) {
        if (convert != nullptr && std::strcmp(set.name, set_name) == 0) {
            std::vector<Signed> const values = make_values<Signed>(set.set);
            counted_calls(convert, values, radix);
            std::printf("%zu\n", values.size());
            return 0;
        }
    }
    std::fprintf(stderr, "count: no value set %s or converter %s\n", set_name, name);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        bool const ints = check<int>("int");
        bool const longs = check<long>("long");
        return ints && longs ? 0 : 1;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: count --check | TYPE RADIX SET CONVERTER\n");
        return 2;
    }
    char* end = nullptr;
    long const radix = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || radix < 2 || radix > 36) {
        std::fprintf(stderr, "count: no radix %s (2 to 36)\n", argv[2]);
        return 2;
    }
    if (std::strcmp(argv[1], "int") == 0) {
        return count<int>(static_cast<int>(radix), argv[3], argv[4]);
    }
    if (std::strcmp(argv[1], "long") == 0) {
        return count<long>(static_cast<int>(radix), argv[3], argv[4]);
    }
    std::fprintf(stderr, "count: no type %s (int or long)\n", argv[1]);
    return 2;
}
