/* Programs for the runner's own tests that drive the serial port
 * themselves, with no console start-up: a port used as a board lets it
 * (START_UP_KEEPS_RULES), and one rule of the port's broken each, which
 * simavr alone would let pass: a byte written to UDR0 before the program set
 * TXEN0 in UCSR0B (START_UP_NO_TRANSMITTER; simavr's reset sets it by
 * itself), bytes written one after the other with no wait for UDRE0
 * (START_UP_NO_WAIT). */
#include <avr/io.h>

static void put(char c) {
#if !defined(START_UP_NO_WAIT)
    while (!(UCSR0A & (1 << UDRE0))) {
    }
#endif
    UDR0 = (unsigned char)c;
}

int main(void) {
#if !defined(START_UP_NO_TRANSMITTER)
    UCSR0B = 1 << TXEN0;
#endif
    put('o');
    put('k');
    put('\n');
    return 0;
}
