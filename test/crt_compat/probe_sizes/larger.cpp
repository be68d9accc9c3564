// Plain, this object holds a function more than with CRT_COMPAT_PROBE_OTHER.
int probe_sizes_kept(int value) { return value * 3 + 1; }
#if !defined(CRT_COMPAT_PROBE_OTHER)
int probe_sizes_dropped(int value) { return value * value - 7; }
#endif
