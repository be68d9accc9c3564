// CRT_COMPAT_PROBE_OTHER changes nothing here: one object's size.
int probe_sizes_kept(int value) { return value * 3 + 1; }
