/* The AVR target's console: stdout and stderr on the first serial port,
 * USART0, bound before main, so that a program of this target writes as a
 * program does elsewhere and holds no board code. Linked into every program
 * the toolchain builds (avr-atmega328p.cmake). C, since avr-g++ takes no
 * FDEV_SETUP_STREAM. The port keeps its reset settings, whatever baud rate
 * they give: a simulator takes the bytes as they are written. */
#include <avr/io.h>
#include <stdio.h>

/* Sends one byte once the port can take it; each write goes out at once,
 * for avr-libc's streams have no buffer. */
static int usart0_put(char c, FILE *stream) {
    (void)stream;
    while (!(UCSR0A & (1 << UDRE0))) {
    }
    UDR0 = (unsigned char)c;
    return 0;
}

static FILE usart0 = FDEV_SETUP_STREAM(usart0_put, NULL, _FDEV_SETUP_WRITE);

/* After the data and bss are set up (.init4) and before the constructors
 * (.init6) and main: a naked function in .init5 falls through to the next
 * section's code. */
void usart0_console(void) __attribute__((naked, used, section(".init5")));
void usart0_console(void) {
    UCSR0B = 1 << TXEN0;
    stdout = &usart0;
    stderr = &usart0;
}
