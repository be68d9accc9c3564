// Whether a converter writes the reference text of every value of a set, held
// by both the benchmark and the instruction counter before they measure it.

#ifndef CHECKED_TEXT_H
#define CHECKED_TEXT_H

#include "converters.h"
#include "reference_text.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Returns whether convert writes the reference text of each of values in
// radix; says on standard error where it does not.
template <typename Signed>
bool writes_reference_text(char const* name, Converter<Signed> convert,
                           std::vector<Signed> const& values, int radix) {
    for (Signed const value : values) {
        char text[text_size];
        char expected[reference_text_size<Signed>];
        reference_text(value, static_cast<unsigned>(radix), expected);
        convert(value, text, radix);
        if (std::strcmp(text, expected) != 0) {
            std::fprintf(stderr,
                         "%s: \"%s\" for %lld in radix %d, where the reference has \"%s\"\n", name,
                         text, static_cast<long long>(value), radix, expected);
            return false;
        }
    }
    return true;
}

#endif
