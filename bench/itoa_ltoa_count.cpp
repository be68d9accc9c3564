// Calls one converter of the benchmark on one set of values, once each, from
// counted_calls(), whose instructions callgrind counts alone
// (--toggle-collect), and prints the number of calls; bench/bench-ratios.sh
// subtracts the same loop calling the empty converter. Checks the
// converter's text against the reference first. With --list, names every
// cell it can count, one a line: TYPE/RADIX/SET/CONVERTER, as the benchmark
// names them.
//
// usage: itoa_ltoa_count --list | TYPE RADIX SET CONVERTER

#include "checked_text.h"
#include "converters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

template <typename Signed>
void list(char const* type) {
    for (int const radix : radices) {
        for (ValueSetName const& set : value_sets) {
            if (!measured(set.set, radix)) {
                continue;
            }
            for (Contender<Signed> const& contender : contenders<Signed>()) {
                if (radix == 10 || contender.every_radix) {
                    std::printf("%s/%d/%s/%s\n", type, radix, set.name, contender.name);
                }
            }
        }
    }
}

template <typename Signed>
int count(int radix, char const* set_name, char const* converter) {
    for (ValueSetName const& set : value_sets) {
        if (std::strcmp(set.name, set_name) != 0) {
            continue;
        }
        for (Contender<Signed> const& contender : contenders<Signed>()) {
            if (std::strcmp(contender.name, converter) != 0) {
                continue;
            }
            std::vector<Signed> const values = make_values<Signed>(set.set);
            // The empty converter writes no text to check.
            if (std::strcmp(contender.name, "nothing") != 0 &&
                !writes_reference_text(contender.name, contender.convert, values, radix)) {
                return 1;
            }
            counted_calls(contender.convert, values, radix);
            std::printf("%zu\n", values.size());
            return 0;
        }
    }
    std::fprintf(stderr, "itoa_ltoa_count: no value set %s or converter %s\n", set_name, converter);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        list<int>("int");
        list<long>("long");
        return 0;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: itoa_ltoa_count --list | TYPE RADIX SET CONVERTER\n");
        return 2;
    }
    char* end = nullptr;
    long const radix = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || radix < 2 || radix > 36) {
        std::fprintf(stderr, "itoa_ltoa_count: no radix %s (2 to 36)\n", argv[2]);
        return 2;
    }
    if (std::strcmp(argv[1], "int") == 0) {
        return count<int>(static_cast<int>(radix), argv[3], argv[4]);
    }
    if (std::strcmp(argv[1], "long") == 0) {
        return count<long>(static_cast<int>(radix), argv[3], argv[4]);
    }
    std::fprintf(stderr, "itoa_ltoa_count: no type %s (int or long)\n", argv[1]);
    return 2;
}
