// Checks the itoa stand-in on every 32-bit int, or on one part of them, and
// where long is wider than int the ltoa stand-in on the same values, in each
// radix asked for, against the plain digit loop of reference_text.h. A canary
// fills the buffer past the terminator, and must stay (canary.h). The work is
// shared among the CPUs the process may run on; on a terminal, progress goes
// to standard error. The first line of standard output names the values and
// radices checked, the last is "N checks, M failures"; the status is 1 on
// any failure. The tests run it as several parts, so that ctest reports each
// as it ends. With --plan it prints the first line alone and checks nothing,
// so that a test can read what each part covers.
//
// usage: itoa_exhaustive [--part K/N] [--plan] [all | RADIX...]   (default: 1/1, 10 16)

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

// One conversion: the text, its terminator, and the canary past it. The
// buffer is all canary before and after.
template <unsigned Radix, typename Signed>
void check(Shared& shared, char const* routine, char* (*convert)(Signed, char*, int), Signed value,
           char (&buffer)[buffer_size]) {
    char expected[reference_text_size<long long>];
    std::size_t const length = reference_text(value, Radix, expected);
    bool const returned_buffer = convert(value, buffer, static_cast<int>(Radix)) == buffer;
    if (!returned_buffer || std::memcmp(buffer, expected, length + 1) != 0 ||
        !canary_intact_past(buffer, length)) {
        report_failure(shared, routine, value, static_cast<int>(Radix), expected, buffer,
                       returned_buffer);
    }
    fill_canary(buffer);
}

// The values are worked through in blocks, each block in one radix.
constexpr int block_bits = 20;
constexpr std::uint64_t block_size = std::uint64_t{1} << block_bits;
constexpr std::uint64_t blocks_per_radix = (std::uint64_t{1} << 32) / block_size;
// Each part at least one block.
constexpr long max_parts = static_cast<long>(blocks_per_radix);
constexpr bool check_ltoa = sizeof(long) > sizeof(int);
constexpr std::uint64_t checks_per_value = check_ltoa ? 2 : 1;

template <unsigned Radix>
void check_block(Shared& shared, std::uint64_t block) {
    char buffer[buffer_size];
    fill_canary(buffer);
    std::int64_t const first = static_cast<std::int64_t>(block * block_size) + INT32_MIN;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(block_size); ++i) {
        auto const value = static_cast<int>(first + i);
        check<Radix>(shared, "itoa", crt_compat::itoa, value, buffer);
        if constexpr (check_ltoa) {
            check<Radix>(shared, "ltoa", crt_compat::ltoa, static_cast<long>(value), buffer);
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
    std::fprintf(stderr, "usage: itoa_exhaustive [--part K/N] [--plan] [all | RADIX...]\n"
                         "  (RADIX 2 to 36, default 10 16; part K of N equal parts of the\n"
                         "  values, N a power of two up to 4096, default 1/1; --plan: say\n"
                         "  what would be checked, and check nothing)\n");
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
    auto const blocks_per_part = blocks_per_radix / static_cast<std::uint64_t>(parts);
    auto const first_block = static_cast<std::uint64_t>(part - 1) * blocks_per_part;
    std::string radix_list;
    for (int const radix : radices) {
        radix_list += ' ' + std::to_string(radix);
    }
    auto const first_value = static_cast<long long>(first_block * block_size) + INT32_MIN;
    auto const last_value = first_value + static_cast<long long>(blocks_per_part * block_size) - 1;
    std::printf("itoa%s on every 32-bit value from %lld to %lld, radix%s, %u threads\n",
                check_ltoa ? " and ltoa" : "", first_value, last_value, radix_list.c_str(),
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
                    shared, first_block + job % blocks_per_part);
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
