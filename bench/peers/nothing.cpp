#include "converters.h"

namespace peers {

char* nothing_itoa(int /*value*/, char* buffer, int /*radix*/) { return buffer; }

char* nothing_ltoa(long /*value*/, char* buffer, int /*radix*/) { return buffer; }

} // namespace peers
