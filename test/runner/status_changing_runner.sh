#!/bin/sh
# A faulty runner, for the test of check_runner.sh itself: it runs the
# command it is given, passing on its output, and turns every failing status
# into 1, as a wrapper that ends with "|| exit 1" would. check_runner.sh
# must reject it.
"$@" && exit 0
exit 1
