// A fixture that does not compile: the probe stops the configure step.

char crt_compat_probe_fixture() { return not_declared; }
