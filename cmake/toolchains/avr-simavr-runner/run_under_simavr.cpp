// run-under-simavr: runs an AVR program on simavr's simulated microcontroller
// as a test runs a program. The bytes the program sends out of its first
// serial port (USART0, where its start-up binds stdout and stderr) come out
// on standard output as they are; the status is main's, taken from r24 when
// the program reaches _exit, where avr-libc's exit loops for ever with
// interrupts off.
//
// usage: run-under-simavr [-m MCU] [-f HZ] [-t SECONDS] PROGRAM
//
// MCU defaults to the one the program names in its .mmcu section, HZ to
// 16 MHz, and SECONDS, the simulated time the program may take, to 60. The
// runner fails, with status 125 to 127 and a line on standard error, where
// the program cannot be loaded, names no _exit, crashes, sleeps for good or
// runs out of time: a program that never ended must not pass for one that
// ended well. The program gets no arguments: where it is given some, this
// fails rather than drop them.

#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_elf.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int usage_status = 125;
constexpr int load_status = 126;
constexpr int run_status = 127;

// simavr's own messages: its errors and warnings go to standard error; the
// rest, such as what the loader loaded, would mix with the program's
// output and are dropped.
void log_to_stderr(avr_t* /*avr*/, int level, const char* format, va_list arguments) {
    if (level == LOG_ERROR || level == LOG_WARNING) {
        std::vfprintf(stderr, format, arguments);
    }
}

// Each byte the USART sends, as it sends it.
void write_byte(avr_irq_t* /*irq*/, std::uint32_t value, void* /*param*/) {
    std::putchar(static_cast<int>(value & 0xffU));
}

int fail(int status, std::string const& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "run-under-simavr: %s\n", message.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string mcu;
    unsigned long frequency = 16000000UL;
    unsigned long seconds = 60;
    int next = 1;
    for (; next + 1 < argc && argv[next][0] == '-'; next += 2) {
        std::string const option = argv[next];
        char const* const value = argv[next + 1];
        if (option == "-m") {
            mcu = value;
        } else if (option == "-f") {
            frequency = std::strtoul(value, nullptr, 10);
        } else if (option == "-t") {
            seconds = std::strtoul(value, nullptr, 10);
        } else {
            return fail(usage_status, "unknown option " + option);
        }
    }
    if (next >= argc) {
        return fail(usage_status, "usage: run-under-simavr [-m MCU] [-f HZ] [-t SECONDS] PROGRAM");
    }
    char const* const program = argv[next];
    if (next + 1 < argc) {
        return fail(usage_status,
                    "the program gets no arguments on the microcontroller, and was given " +
                        std::to_string(argc - next - 1));
    }

    avr_global_logger_set(log_to_stderr);
    elf_firmware_t firmware{};
    if (elf_read_firmware(program, &firmware) != 0) {
        return fail(load_status, std::string("cannot read ") + program);
    }
    if (mcu.empty()) {
        mcu = firmware.mmcu;
    }
    if (mcu.empty()) {
        return fail(load_status,
                    std::string(program) + " names no microcontroller: give one with -m");
    }
    // _exit's address, where a program that ends arrives.
    std::uint32_t exit_address = 0;
    bool has_exit = false;
    for (std::uint32_t i = 0; i < firmware.symbolcount; ++i) {
        if (std::strcmp(firmware.symbol[i]->symbol, "_exit") == 0) {
            exit_address = firmware.symbol[i]->addr;
            has_exit = true;
        }
    }
    if (!has_exit) {
        return fail(load_status,
                    std::string(program) + " has no symbol _exit, so its end could not be seen");
    }

    avr_t* const avr = avr_make_mcu_by_name(mcu.c_str());
    if (avr == nullptr) {
        return fail(load_status, "simavr knows no microcontroller " + mcu);
    }
    avr_init(avr);
    firmware.frequency = static_cast<std::uint32_t>(frequency);
    avr_load_firmware(avr, &firmware);

    // The bytes as they are, rather than simavr's lines of them.
    std::uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~static_cast<std::uint32_t>(AVR_UART_FLAG_STDIO);
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
                            write_byte, nullptr);

    avr_cycle_count_t const limit = static_cast<avr_cycle_count_t>(seconds) * frequency;
    for (;;) {
        if (avr->pc == exit_address) {
            int const status = avr->data[24];
            return std::fflush(stdout) == 0 ? status : fail(run_status, "cannot write the output");
        }
        int const state = avr_run(avr);
        if (state == cpu_Crashed) {
            return fail(run_status, "the program crashed at " + std::to_string(avr->pc));
        }
        if (state == cpu_Done) {
            return fail(run_status,
                        "the program stopped before _exit, at " + std::to_string(avr->pc));
        }
        if (avr->cycle > limit) {
            return fail(run_status, "the program did not reach _exit in " +
                                        std::to_string(seconds) + " simulated seconds");
        }
    }
}
