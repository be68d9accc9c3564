// The stand-ins' own declarations, which the counter includes.
#include "../../../crt_compat/crt_compat.h"
