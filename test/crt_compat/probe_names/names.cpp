// Calls probe_names_named where compiled with -DPROBE_NAMES_CALL, and names
// nothing else the probe searches for.
extern "C" void probe_names_named();

extern "C" void probe_names_caller() {
#if defined(PROBE_NAMES_CALL)
    probe_names_named();
#endif
}
