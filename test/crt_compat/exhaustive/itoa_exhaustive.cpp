// Checks the itoa stand-in on every 32-bit int, and where long is wider than
// int the ltoa stand-in on the same values, in each radix asked for, against
// the plain digit loop of reference_text.h. A canary fills the buffer past the
// terminator, and must stay. The work is shared among all cores; on a
// terminal, progress goes to standard error. The last line of standard
// output is "N checks, M failures"; the status is 1 on any failure.
//
// usage: itoa_exhaustive [all | RADIX...]   (default: 10 16)

#include "crt_compat.h"
#include "reference_text.h"

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

static_assert(sizeof(int) * CHAR_BIT == 32, "the check walks the values of a 32-bit int");

constexpr char canary = '#';
// Room for a 64-bit long's text in radix 2, its terminator and a canary.
constexpr std::size_t buffer_size = 80;
constexpr int shown_failures = 10;
constexpr int first_radix = 2;
constexpr int last_radix = 36;

bool on_terminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

// All buffer_size bytes, in a loop the compiler can widen.
bool same_bytes(char const* a, char const* b) {
    unsigned difference = 0;
    for (std::size_t i = 0; i < buffer_size; ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

struct Shared {
    std::atomic<std::uint64_t> checks{0};
    std::atomic<std::uint64_t> failures{0};
    std::mutex report;
};

template <typename Signed>
void report_failure(Shared& shared, char const* routine, Signed value, int radix,
                    char const* expected, char const* buffer, bool returned_buffer) {
    if (shared.failures.fetch_add(1) >= shown_failures) {
        return;
    }
    auto const shown = [](char const* bytes) {
        std::string text;
        for (std::size_t i = 0; i < buffer_size; ++i) {
            text += bytes[i] == '\0' ? std::string("\\0") : std::string(1, bytes[i]);
        }
        return text;
    };
    std::lock_guard<std::mutex> const lock(shared.report);
    std::fprintf(stderr, "%s(%lld, %d):\n  expected \"%s\"\n  written  \"%s\"%s\n", routine,
                 static_cast<long long>(value), radix, shown(expected).c_str(),
                 shown(buffer).c_str(), returned_buffer ? "" : "\n  and not the buffer returned");
}

// One conversion, against the whole buffer: the text, its terminator and
// the canary past it. Both buffers are all canary before and after.
template <unsigned Radix, typename Signed>
void check(Shared& shared, char const* routine, char* (*convert)(Signed, char*, int), Signed value,
           char* buffer, char* expected, char const* canaries) {
    reference_text(value, Radix, expected);
    bool const returned_buffer = convert(value, buffer, static_cast<int>(Radix)) == buffer;
    if (!returned_buffer || !same_bytes(buffer, expected)) {
        report_failure(shared, routine, value, static_cast<int>(Radix), expected, buffer,
                       returned_buffer);
    }
    std::memcpy(buffer, canaries, buffer_size);
    std::memcpy(expected, canaries, buffer_size);
}

// The values are worked through in blocks, each block in one radix.
constexpr int block_bits = 20;
constexpr std::uint64_t block_size = std::uint64_t{1} << block_bits;
constexpr std::uint64_t blocks_per_radix = (std::uint64_t{1} << 32) / block_size;
constexpr bool check_ltoa = sizeof(long) > sizeof(int);
constexpr std::uint64_t checks_per_value = check_ltoa ? 2 : 1;

template <unsigned Radix>
void check_block(Shared& shared, std::uint64_t block) {
    char canaries[buffer_size];
    std::memset(canaries, canary, sizeof canaries);
    char buffer[buffer_size];
    char expected[buffer_size];
    std::memcpy(buffer, canaries, sizeof buffer);
    std::memcpy(expected, canaries, sizeof expected);
    std::int64_t const first = static_cast<std::int64_t>(block * block_size) + INT32_MIN;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(block_size); ++i) {
        auto const value = static_cast<int>(first + i);
        check<Radix>(shared, "itoa", crt_compat::itoa, value, buffer, expected, canaries);
        if constexpr (check_ltoa) {
            check<Radix>(shared, "ltoa", crt_compat::ltoa, static_cast<long>(value), buffer,
                         expected, canaries);
        }
    }
    shared.checks += block_size * checks_per_value;
}

using BlockCheck = void (*)(Shared&, std::uint64_t);

template <std::size_t... Offsets>
constexpr std::array<BlockCheck, sizeof...(Offsets)> block_checks(std::index_sequence<Offsets...>) {
    return {check_block<first_radix + Offsets>...};
}
constexpr auto checks_by_radix =
    block_checks(std::make_index_sequence<last_radix - first_radix + 1>());

int usage() {
    std::fprintf(stderr,
                 "usage: itoa_exhaustive [all | RADIX...]   (RADIX 2 to 36; default: 10 16)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> radices;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        if (argument == "all") {
            for (int radix = first_radix; radix <= last_radix; ++radix) {
                radices.push_back(radix);
            }
            continue;
        }
        char* rest = nullptr;
        long const radix = std::strtol(argument.c_str(), &rest, 10);
        if (argument.empty() || *rest != '\0' || radix < first_radix || radix > last_radix) {
            return usage();
        }
        radices.push_back(static_cast<int>(radix));
    }
    if (radices.empty()) {
        radices = {10, 16};
    }

    unsigned const threads = std::max(1U, std::thread::hardware_concurrency());
    std::string radix_list;
    for (int const radix : radices) {
        radix_list += ' ' + std::to_string(radix);
    }
    std::printf("itoa%s on every 32-bit value, radix%s, %u threads\n",
                check_ltoa ? " and ltoa" : "", radix_list.c_str(), threads);
    std::fflush(stdout);

    Shared shared;
    std::uint64_t const total_blocks = radices.size() * blocks_per_radix;
    std::atomic<std::uint64_t> next_block{0};
    auto const start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::uint64_t job = next_block++; job < total_blocks; job = next_block++) {
                int const radix = radices[static_cast<std::size_t>(job / blocks_per_radix)];
                checks_by_radix[static_cast<std::size_t>(radix - first_radix)](
                    shared, job % blocks_per_radix);
            }
        });
    }

    std::uint64_t const total_checks = total_blocks * block_size * checks_per_value;
    if (on_terminal()) {
        while (shared.checks < total_checks) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::uint64_t const done = shared.checks;
            std::lock_guard<std::mutex> const lock(shared.report);
            std::fprintf(stderr, "\r%5.1f%%  %llu of %llu checks, %llu failures",
                         100.0 * static_cast<double>(done) / static_cast<double>(total_checks),
                         static_cast<unsigned long long>(done),
                         static_cast<unsigned long long>(total_checks),
                         static_cast<unsigned long long>(shared.failures.load()));
        }
        std::fprintf(stderr, "\n");
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::chrono::duration<double> const seconds = std::chrono::steady_clock::now() - start;

    std::uint64_t const failures = shared.failures;
    std::printf("%.1f s\n%llu checks, %llu failures\n", seconds.count(),
                static_cast<unsigned long long>(shared.checks.load()),
                static_cast<unsigned long long>(failures));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
