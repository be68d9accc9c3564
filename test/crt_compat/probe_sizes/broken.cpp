// Compiles plain and not with CRT_COMPAT_PROBE_OTHER: the probe must stop.
int probe_sizes_kept(int value) { return value * 3 + 1; }
#if defined(CRT_COMPAT_PROBE_OTHER)
this does not compile
#endif
