// Checks the itoa stand-in on every 32-bit int, or on one part of them, and
// where long is wider than int the ltoa stand-in on the same values, in each
// radix asked for, against the plain digit loop of reference_text.h. A canary
// fills the buffer past the terminator, and must stay (canary.h). The work is
// shared among the CPUs the process may run on; on a terminal, progress goes
// to standard error. The first line of standard output names the values and
// radices the part sets out to check. Then, for each routine and radix, a
// line says what the workers converted, as they counted it themselves:
// "itoa radix 10: COUNT values from LOW to HIGH". The last line is "N checks,
// M failures"; the status is 1 on any failure, or where what the workers
// converted is not the part's values, each once. The tests run it as several
// parts, so that ctest reports each as it ends, and exhaustive.split fits
// the parts' lines together, run with --width 16: the same parts of the same
// blocks, each block 16 values rather than 2^20, which takes milliseconds.
// With --plan it prints the first line alone and checks nothing.
//
// usage: itoa_exhaustive [--part K/N] [--width BITS] [--plan] [all | RADIX...]
//   (default: 1/1, 32, 10 16)

#include "canary.h"
#include "crt_compat.h"
#include "reference_text.h"

#include <algorithm>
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
// Without its min and max macros, which would stand in for std::max.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif
#ifdef __linux__
#include <sched.h>
#endif

namespace {

static_assert(sizeof(int) * CHAR_BIT == 32, "the check walks the values of a 32-bit int");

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

// The number of CPUs the process may run on: under taskset, or a container's
// CPU set, fewer than the machine has, which hardware_concurrency ignores.
unsigned usable_cpus() {
#if defined(__linux__) && defined(CPU_COUNT)
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cpus));
    }
#elif defined(_WIN32)
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
        unsigned count = 0;
        for (; process != 0; process &= process - 1) {
            ++count;
        }
        return count;
    }
#endif
    return std::max(1U, std::thread::hardware_concurrency());
}

// What a worker converted with one routine in one radix: the lowest value,
// the highest, and how many conversions.
struct Tally {
    long long low = LLONG_MAX;
    long long high = LLONG_MIN;
    std::uint64_t count = 0;

    void add(long long value) {
        low = std::min(low, value);
        high = std::max(high, value);
        ++count;
    }
    void add(Tally const& other) {
        low = std::min(low, other.low);
        high = std::max(high, other.high);
        count += other.count;
    }
};

enum Routine : std::size_t { itoa_routine, ltoa_routine, routines };
constexpr std::array<char const*, routines> routine_names = {"itoa", "ltoa"};

struct Shared {
    std::atomic<std::uint64_t> checks{0};
    std::atomic<std::uint64_t> failures{0};
    std::atomic<unsigned> workers_done{0};
    std::mutex report; // standard error, and converted
    // By routine and radix, what every worker converted.
    std::array<std::array<Tally, last_radix + 1>, routines> converted{};
};

template <typename Signed>
void report_failure(Shared& shared, char const* routine, Signed value, int radix,
                    char const* expected, char const* buffer, bool returned_buffer) {
    if (shared.failures.fetch_add(1) >= shown_failures) {
        return;
    }
    // The whole buffer, terminators shown as \0 and the canary as itself.
    std::string written;
    for (std::size_t i = 0; i < buffer_size; ++i) {
        written += buffer[i] == '\0' ? std::string("\\0") : std::string(1, buffer[i]);
    }
    std::lock_guard<std::mutex> const lock(shared.report);
    std::fprintf(stderr,
                 "%s(%lld, %d):\n  expected \"%s\\0\", the canary after it\n  written  \"%s\"%s\n",
                 routine, static_cast<long long>(value), radix, expected, written.c_str(),
                 returned_buffer ? "" : "\n  and not the buffer returned");
}

// One conversion: the text, its terminator, and the canary past it, the
// value counted in tally. The buffer is all canary before and after.
template <unsigned Radix, typename Signed>
void check(Shared& shared, char const* routine, char* (*convert)(Signed, char*, int), Signed value,
           char (&buffer)[buffer_size], Tally& tally) {
    char expected[reference_text_size<long long>];
    std::size_t const length = reference_text(value, Radix, expected);
    bool const returned_buffer = convert(value, buffer, static_cast<int>(Radix)) == buffer;
    tally.add(value);
    if (!returned_buffer || std::memcmp(buffer, expected, length + 1) != 0 ||
        !canary_intact_past(buffer, length)) {
        report_failure(shared, routine, value, static_cast<int>(Radix), expected, buffer,
                       returned_buffer);
    }
    fill_canary(buffer);
}

// The values are worked through in blocks, each block in one radix: 4096
// blocks a radix, whatever the width, so that a part is made of the same
// blocks at every width, and only their size changes.
constexpr int radix_block_bits = 12;
constexpr std::uint64_t blocks_per_radix = std::uint64_t{1} << radix_block_bits;
// Each part at least one block, and each block at least one value.
constexpr long max_parts = static_cast<long>(blocks_per_radix);
constexpr long narrowest_width = radix_block_bits;
constexpr long full_width = 32;
constexpr bool check_ltoa = sizeof(long) > sizeof(int);
constexpr std::size_t routines_checked = check_ltoa ? 2 : 1;
constexpr std::uint64_t checks_per_value = routines_checked;

// The values of a width: from lowest, in blocks of block_size.
struct Values {
    long long lowest;
    std::uint64_t block_size;
};

Values values_of_width(long width) {
    return {-(1LL << (width - 1)), std::uint64_t{1} << (width - radix_block_bits)};
}

template <unsigned Radix>
void check_block(Shared& shared, Values const& values, std::uint64_t block) {
    char buffer[buffer_size];
    fill_canary(buffer);
    std::array<Tally, routines> tallies{};
    std::int64_t const first = static_cast<std::int64_t>(block * values.block_size) + values.lowest;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(values.block_size); ++i) {
        auto const value = static_cast<int>(first + i);
        check<Radix>(shared, "itoa", crt_compat::itoa, value, buffer, tallies[itoa_routine]);
        if constexpr (check_ltoa) {
            check<Radix>(shared, "ltoa", crt_compat::ltoa, static_cast<long>(value), buffer,
                         tallies[ltoa_routine]);
        }
    }
    shared.checks += tallies[itoa_routine].count + tallies[ltoa_routine].count;
    std::lock_guard<std::mutex> const lock(shared.report);
    for (std::size_t routine = 0; routine < routines; ++routine) {
        shared.converted[routine][Radix].add(tallies[routine]);
    }
}

using BlockCheck = void (*)(Shared&, Values const&, std::uint64_t);

template <std::size_t... Offsets>
constexpr std::array<BlockCheck, sizeof...(Offsets)> block_checks(std::index_sequence<Offsets...>) {
    return {check_block<first_radix + Offsets>...};
}
constexpr auto checks_by_radix =
    block_checks(std::make_index_sequence<last_radix - first_radix + 1>());

int usage() {
    std::fprintf(stderr,
                 "usage: itoa_exhaustive [--part K/N] [--width BITS] [--plan] [all | RADIX...]\n"
                 "  (RADIX 2 to 36, default 10 16; part K of N equal parts of the\n"
                 "  values, N a power of two up to 4096, default 1/1; --width: the\n"
                 "  BITS-bit values alone, 12 to 32, default 32, for a quick run\n"
                 "  of the same parts; --plan: say what would be checked, and\n"
                 "  check nothing)\n");
    return 2;
}

// Reads a whole decimal number of at least low and at most high into number.
bool read_number(char const* text, long low, long high, long& number) {
    char* rest = nullptr;
    number = std::strtol(text, &rest, 10);
    return *text != '\0' && *rest == '\0' && number >= low && number <= high;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> radices;
    long part = 1;
    long parts = 1;
    long width = full_width;
    bool plan = false;
    unsigned const threads = usable_cpus();
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        if (argument == "--part" && i + 1 < argc) {
            std::string const fraction = argv[++i];
            std::size_t const slash = fraction.find('/');
            if (slash == std::string::npos ||
                !read_number(fraction.substr(slash + 1).c_str(), 1, max_parts, parts) ||
                (parts & (parts - 1)) != 0 ||
                !read_number(fraction.substr(0, slash).c_str(), 1, parts, part)) {
                return usage();
            }
        } else if (argument == "--width" && i + 1 < argc) {
            if (!read_number(argv[++i], narrowest_width, full_width, width)) {
                return usage();
            }
        } else if (argument == "--plan") {
            plan = true;
        } else if (argument == "all") {
            for (int radix = first_radix; radix <= last_radix; ++radix) {
                radices.push_back(radix);
            }
        } else {
            long radix = 0;
            if (!read_number(argument.c_str(), first_radix, last_radix, radix)) {
                return usage();
            }
            radices.push_back(static_cast<int>(radix));
        }
    }
    if (radices.empty()) {
        radices = {10, 16};
    }

    // The part's blocks of values, in every radix asked for.
    Values const values = values_of_width(width);
    auto const blocks_per_part = blocks_per_radix / static_cast<std::uint64_t>(parts);
    auto const first_block = static_cast<std::uint64_t>(part - 1) * blocks_per_part;
    std::string radix_list;
    for (int const radix : radices) {
        radix_list += ' ' + std::to_string(radix);
    }
    auto const first_value =
        static_cast<long long>(first_block * values.block_size) + values.lowest;
    auto const last_value =
        first_value + static_cast<long long>(blocks_per_part * values.block_size) - 1;
    std::printf("itoa%s on every %ld-bit value from %lld to %lld, radix%s, %u threads\n",
                check_ltoa ? " and ltoa" : "", width, first_value, last_value, radix_list.c_str(),
                threads);
    std::fflush(stdout);
    if (plan) {
        return EXIT_SUCCESS;
    }

    Shared shared;
    std::uint64_t const total_blocks = radices.size() * blocks_per_part;
    std::atomic<std::uint64_t> next_block{0};
    auto const start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::uint64_t job = next_block++; job < total_blocks; job = next_block++) {
                int const radix = radices[static_cast<std::size_t>(job / blocks_per_part)];
                checks_by_radix[static_cast<std::size_t>(radix - first_radix)](
                    shared, values, first_block + job % blocks_per_part);
            }
            ++shared.workers_done;
        });
    }
    std::uint64_t const total_checks = total_blocks * values.block_size * checks_per_value;
    if (on_terminal()) {
        while (shared.workers_done < threads) {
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

    // What the workers converted, against what the part set out to check:
    // in each radix asked for, every value of the part once, and nothing in
    // any other radix.
    bool converted_the_part = true;
    auto const part_size = static_cast<std::uint64_t>(last_value - first_value + 1);
    for (std::size_t routine = 0; routine < routines_checked; ++routine) {
        for (int radix = first_radix; radix <= last_radix; ++radix) {
            Tally const& tally = shared.converted[routine][static_cast<std::size_t>(radix)];
            bool const asked = std::find(radices.begin(), radices.end(), radix) != radices.end();
            if (!asked && tally.count == 0) {
                continue;
            }
            if (tally.count == 0) {
                std::printf("%s radix %d: 0 values\n", routine_names[routine], radix);
            } else {
                std::printf("%s radix %d: %llu values from %lld to %lld\n", routine_names[routine],
                            radix, static_cast<unsigned long long>(tally.count), tally.low,
                            tally.high);
            }
            if (!asked || tally.count != part_size || tally.low != first_value ||
                tally.high != last_value) {
                converted_the_part = false;
            }
        }
    }
    if (!converted_the_part) {
        std::printf("not the part's values, %lld to %lld in radix%s, each once\n", first_value,
                    last_value, radix_list.c_str());
    }

    std::uint64_t const failures = shared.failures;
    std::printf("%.1f s\n%llu checks, %llu failures\n", seconds.count(),
                static_cast<unsigned long long>(shared.checks.load()),
                static_cast<unsigned long long>(failures));
    return failures == 0 && converted_the_part ? EXIT_SUCCESS : EXIT_FAILURE;
}
