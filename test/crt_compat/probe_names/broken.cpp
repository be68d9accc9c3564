// Does not compile: the probe must stop.
this does not compile
