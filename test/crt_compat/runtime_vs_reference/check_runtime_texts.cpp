// Holds the texts that runtime_texts.cpp wrote on the target, read from
// standard input, against reference_text.h, on the build machine: each
// itoa block's checksum against the reference's texts of the same 16-bit
// values as an int of the target's width, 16 or 32 bits (outside radix 10
// a negative value's text is its bits at that width), each ltoa text
// against the reference's of its 32-bit value. Fails
// on any difference, any text written past its terminator, a block missing
// or a line it cannot read: every radix of ITOA_PART k of ITOA_PARTS (the
// arguments "itoa k n") must have all its blocks, and "ltoa" asks for ltoa's
// texts. Each difference is named by routine, radix and value.
//
// usage: check_runtime_texts itoa PART PARTS | ltoa < TEXTS

#include "reference_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr unsigned block = 256;
constexpr int shown_differences = 20;
int differences = 0;

void report(std::string const& line) {
    if (differences++ < shown_differences) {
        std::cout << line << '\n';
    }
}

// The reference's text of the 16-bit value with these bits, as an int of
// int_bits, 16 or 32.
std::string itoa_reference(unsigned bits, int radix, int int_bits) {
    auto const value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    if (int_bits == 32) {
        return reference_text(std::int32_t{value}, radix);
    }
    return reference_text(value, radix);
}

// The checksum of runtime_texts.cpp: over each text of the block and its
// terminator, the byte sum and the sum of those sums, both 16 bits wide.
std::pair<unsigned, unsigned> reference_sums(int radix, unsigned first, int int_bits) {
    std::uint16_t sum1 = 0;
    std::uint16_t sum2 = 0;
    for (unsigned value = first; value < first + block; ++value) {
        std::string const text = itoa_reference(value, radix, int_bits);
        for (std::size_t i = 0; i <= text.size(); ++i) {
            auto const byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
            sum1 = static_cast<std::uint16_t>(sum1 + byte);
            sum2 = static_cast<std::uint16_t>(sum2 + sum1);
        }
    }
    return {sum1, sum2};
}

} // namespace

int main(int argc, char** argv) {
    bool const itoa_part = argc == 4 && std::strcmp(argv[1], "itoa") == 0;
    bool const ltoa = argc == 2 && std::strcmp(argv[1], "ltoa") == 0;
    if (!itoa_part && !ltoa) {
        std::cerr << "usage: check_runtime_texts itoa PART PARTS | ltoa < TEXTS\n";
        return 2;
    }
    int const part = itoa_part ? std::atoi(argv[2]) : 0;
    int const parts = itoa_part ? std::atoi(argv[3]) : 0;

    std::map<int, unsigned> blocks; // radix: the blocks checked
    unsigned long ltoa_texts = 0;
    bool widths_right = false;
    int int_bits = 16;
    bool ended = false;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "widths") {
            int long_bits = 0;
            fields >> int_bits >> long_bits;
            // The sweep covers every int where int is 16 bits wide, and the
            // 16-bit values where it is 32; ltoa's texts are a 32-bit long's.
            widths_right = (int_bits == 16 || int_bits == 32) && long_bits == 32;
            if (!widths_right) {
                std::cout << "the target's int and long are " << int_bits << " and " << long_bits
                          << " bits wide, not 16 or 32 and 32\n";
            }
        } else if (kind == "itoa") {
            int radix = 0;
            unsigned first = 0;
            unsigned sum1 = 0;
            unsigned sum2 = 0;
            fields >> radix >> first >> sum1 >> sum2;
            if (!fields || radix < 2 || radix > 36 || first % block != 0 || first > 0xffffU) {
                report("cannot read: " + line);
                continue;
            }
            ++blocks[radix];
            if (reference_sums(radix, first, int_bits) != std::make_pair(sum1, sum2)) {
                std::ostringstream difference;
                difference << "itoa, radix " << radix << ": a text of the 16-bit values " << first
                           << " to " << first + block - 1 << " differs from the reference's:";
                for (unsigned value = first; value < first + block && value < first + 4; ++value) {
                    difference << ' '
                               << static_cast<std::int16_t>(static_cast<std::uint16_t>(value))
                               << " \"" << itoa_reference(value, radix, int_bits) << '"';
                }
                difference << " ...";
                report(difference.str());
            }
        } else if (kind == "ltoa") {
            int radix = 0;
            long value = 0;
            std::string text;
            fields >> radix >> value;
            fields.get(); // the blank before the text, which may be empty
            std::getline(fields, text);
            if (radix < 2 || radix > 36 || value < INT32_MIN || value > INT32_MAX) {
                report("cannot read: " + line);
                continue;
            }
            ++ltoa_texts;
            std::string const expected = reference_text(static_cast<std::int32_t>(value), radix);
            if (text != expected) {
                report("ltoa(" + std::to_string(value) + ", " + std::to_string(radix) + "): \"" +
                       text + "\", the reference \"" + expected + "\"");
            }
        } else if (kind == "past") {
            report("written past its terminator: " + line.substr(5));
        } else if (kind == "end") {
            ended = true;
        } else {
            report("cannot read: " + line);
        }
    }

    if (!widths_right) {
        report("no line gives int's width as 16 or 32 bits and long's as 32");
    }
    if (!ended) {
        report("the texts end before their last line");
    }
    if (itoa_part) {
        for (int radix = 2 + part - 1; radix <= 36; radix += parts) {
            unsigned const expected_blocks = 0x10000U / block;
            if (blocks[radix] != expected_blocks) {
                report("itoa, radix " + std::to_string(radix) + ": " +
                       std::to_string(blocks[radix]) + " blocks of " +
                       std::to_string(expected_blocks));
            }
            blocks.erase(radix);
        }
        for (auto const& [radix, count] : blocks) {
            report("itoa, radix " + std::to_string(radix) + ": " + std::to_string(count) +
                   " blocks, of another part");
        }
        std::cout << "itoa: every 16-bit value in radix " << 2 + part - 1 << " to 36, every "
                  << parts << "th, checked\n";
    }
    if (ltoa) {
        if (ltoa_texts == 0) {
            report("no ltoa text");
        }
        std::cout << "ltoa: " << ltoa_texts << " texts checked\n";
    }
    if (differences != 0) {
        std::cout << differences << " differences\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
