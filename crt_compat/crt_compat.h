// Stand-ins for the Windows C runtime's itoa and ltoa, for C libraries that
// have neither. They behave as the Windows routines do: radix 2 to 36, digits
// then lowercase letters; in radix 10 a negative value gets a minus sign, in
// any other radix the value's bits are written as an unsigned number of the
// same width. The buffer receives the NUL-terminated text and nothing past it,
// and is returned.
//
// The Windows routines divide by zero or never end on a radix outside 2 to 36;
// these write an empty text and set errno to EINVAL instead.

#ifndef CRT_COMPAT_H
#define CRT_COMPAT_H

// The conversions under names of their own, which exist on every platform, so
// that one program can hold them against a C runtime's own itoa and ltoa.
namespace crt_compat {
char* itoa(int value, char* buffer, int radix);
char* ltoa(long value, char* buffer, int radix);
} // namespace crt_compat

// Each defined where the C library lacks it (newlib has itoa and no ltoa):
// there it is the C library's name for the conversion above.
#ifdef CRT_COMPAT_ITOA
extern "C" char* itoa(int value, char* buffer, int radix);
#endif
#ifdef CRT_COMPAT_LTOA
extern "C" char* ltoa(long value, char* buffer, int radix);
#endif

#endif
