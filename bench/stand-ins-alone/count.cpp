// Calls the stand-in itoa or ltoa, or an empty function of the same shape,
// once on each value of one of the benchmark's sets, from counted_calls(),
// whose instructions callgrind counts alone (--toggle-collect); prints the
// number of calls. Built by count.sh for a target the benchmark's peers are
// not built for, such as i686, from the stand-ins' sources alone.
//
// usage: count TYPE SET CONVERTER   (int or long; short, signed, lengths or
//        random; stand-in or nothing)

#include "../converters.h"

#include <cstdio>
#include <cstring>
#include <vector>

char* nothing_itoa(int value, char* buffer, int radix);
char* nothing_ltoa(long value, char* buffer, int radix);

template <typename Signed>
[[gnu::noinline]] void counted_calls(Converter<Signed> convert, std::vector<Signed> const& values) {
    char text[text_size];
    for (Signed const value : values) {
        convert(value, text, 10);
    }
}

template <typename Signed>
int count(char const* set_name, bool empty) {
    for (ValueSetName const& set : value_sets) {
        if (std::strcmp(set.name, set_name) == 0) {
            Converter<Signed> convert = nullptr;
            if constexpr (sizeof(Signed) == sizeof(int) && std::is_same_v<Signed, int>) {
                convert = empty ? nothing_itoa : crt_compat::itoa;
            } else {
                convert = empty ? nothing_ltoa : crt_compat::ltoa;
            }
            std::vector<Signed> const values = make_values<Signed>(set.set);
            counted_calls(convert, values);
            std::printf("%zu\n", values.size());
            return 0;
        }
    }
    std::fprintf(stderr, "count: no value set %s\n", set_name);
    return 2;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: count TYPE SET CONVERTER\n");
        return 2;
    }
    bool const empty = std::strcmp(argv[3], "nothing") == 0;
    if (std::strcmp(argv[1], "int") == 0) {
        return count<int>(argv[2], empty);
    }
    return count<long>(argv[2], empty);
}
