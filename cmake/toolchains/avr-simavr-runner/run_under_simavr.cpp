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
// fails rather than drop them. It fails too where the program uses the port
// as no board lets it, which simavr would let pass: a byte written to the
// data register (UDR0) before the program itself set the transmitter on
// (TXEN0 in UCSR0B), which a board never sends, or while the register is
// still full (UDRE0 clear in UCSR0A), which a board loses. And it fails
// where it cannot write the bytes on its own standard output.

#include <avr_uart.h>
#include <sim_avr.h>
#include <sim_elf.h>

#include <cerrno>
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

// The first serial port as simavr's model of the chip lays it out: its data
// register, its control register and, there, the transmitter's enable bit,
// and the data register's empty flag.
struct Usart {
    char name = '0';
    avr_io_addr_t data = 0;
    avr_io_addr_t control = 0;
    avr_regbit_t transmitter{};
    avr_regbit_t empty{};
};

// The port's use, as the program's own writes show it: whether its last
// write to the control register set the transmitter on, how many bytes it
// has written to the data register, and the first rule one of them broke.
struct PortUse {
    Usart usart;
    bool transmitter_on = false;
    unsigned long bytes = 0;
    std::string fault;
};

std::string register_name(char const* name, char usart) { return std::string(name) + usart; }

// Each write of the program's to the control register. simavr's reset of
// the port sets the transmitter on by itself, as no board's does, and so
// what counts is what the program wrote, not what the register holds.
void control_written(avr_t* /*avr*/, avr_io_addr_t /*address*/, std::uint8_t value, void* param) {
    auto* const use = static_cast<PortUse*>(param);
    use->transmitter_on =
        ((value >> use->usart.transmitter.bit) & use->usart.transmitter.mask) != 0;
}

// Each write of the program's to the data register, seen before the port's
// own handler takes the byte (and clears the empty flag).
void data_written(avr_t* avr, avr_io_addr_t /*address*/, std::uint8_t value, void* param) {
    auto* const use = static_cast<PortUse*>(param);
    ++use->bytes;
    if (!use->fault.empty()) {
        return;
    }
    char const usart = use->usart.name;
    std::string const byte =
        "byte " + std::to_string(use->bytes) + " (" + std::to_string(value) + ")";
    if (!use->transmitter_on) {
        use->fault = "the program wrote " + byte + " to " + register_name("UDR", usart) +
                     " before it set " + register_name("TXEN", usart) + " in " +
                     register_name("UCSR", usart) + "B: a board sends nothing then";
    } else if (avr_regbit_get(avr, use->usart.empty) == 0) {
        use->fault = "the program wrote " + byte + " to " + register_name("UDR", usart) +
                     " while " + register_name("UDRE", usart) + " in " +
                     register_name("UCSR", usart) +
                     "A said the data register was still full: a board loses a byte then";
    }
}

// simavr runs a hook of a register in the order the hooks were added, and
// adds the port's own in the chip's init, which comes after the avr_t's
// custom init: the runner's hooks, added there, see each write before the
// port's handler does.
void add_port_hooks(avr_t* avr, void* param) {
    auto* const use = static_cast<PortUse*>(param);
    avr_register_io_write(avr, use->usart.control, control_written, use);
    avr_register_io_write(avr, use->usart.data, data_written, use);
}

// The first serial port of a chip MCU, from a chip of that kind made for the
// purpose, since the one the program runs on has no port until its init,
// after the hooks are added. False where the chip has none.
bool find_usart(std::string const& mcu, Usart& usart) {
    avr_t* const chip = avr_make_mcu_by_name(mcu.c_str());
    if (chip == nullptr) {
        return false;
    }
    avr_init(chip);
    bool found = false;
    for (avr_io_t* io = chip->io_port; io != nullptr; io = io->next) {
        if (io->irq_ioctl_get == static_cast<std::uint32_t>(AVR_IOCTL_UART_GETIRQ(usart.name))) {
            // The port's model begins with its avr_io_t.
            auto const* const port = reinterpret_cast<avr_uart_t const*>(io);
            usart.data = port->r_udr;
            usart.control = port->r_ucsrb;
            usart.transmitter = port->txen;
            usart.empty = port->udrc.raised;
            found = true;
        }
    }
    avr_terminate(chip);
    return found;
}

// Each byte the USART sends, as it sends it, but one that broke a rule of
// the port's, which a board would not send.
void write_byte(avr_irq_t* /*irq*/, std::uint32_t value, void* param) {
    if (static_cast<PortUse const*>(param)->fault.empty()) {
        std::putchar(static_cast<int>(value & 0xffU));
    }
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

    PortUse use;
    if (!find_usart(mcu, use.usart)) {
        return fail(load_status, "simavr knows no microcontroller " + mcu + " with a USART0");
    }
    avr_t* const avr = avr_make_mcu_by_name(mcu.c_str());
    if (avr == nullptr) {
        return fail(load_status, "simavr knows no microcontroller " + mcu);
    }
    avr->custom.init = add_port_hooks;
    avr->custom.data = &use;
    avr_init(avr);
    firmware.frequency = static_cast<std::uint32_t>(frequency);
    avr_load_firmware(avr, &firmware);

    // The bytes as they are, rather than simavr's lines of them.
    std::uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_GET_FLAGS('0'), &flags);
    flags &= ~static_cast<std::uint32_t>(AVR_UART_FLAG_STDIO);
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT),
                            write_byte, &use);

    avr_cycle_count_t const limit = static_cast<avr_cycle_count_t>(seconds) * frequency;
    for (;;) {
        if (avr->pc == exit_address) {
            int const status = avr->data[24];
            // A byte putchar could not write shows in the error flag, the rest in fflush.
            if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
                return fail(run_status,
                            std::string("cannot write the output: ") + std::strerror(errno));
            }
            return status;
        }
        int const state = avr_run(avr);
        if (!use.fault.empty()) {
            return fail(run_status, use.fault);
        }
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
