'use strict';
// Runs a WebAssembly program built for WASI (preview 1) under Node's WASI, as
// a test runs a native program: it gets the arguments given, no environment
// and no folder of the host, Node's standard streams as they are, and its
// status (main's, or exit's) is Node's.
//
// usage: node --no-warnings --experimental-wasi-unstable-preview1 wasm32-wasi-run.js PROGRAM [ARGUMENTS...]
//
// --experimental-wasi-unstable-preview1 is for a Node 18 that lends WASI only
// under it: Node 20 accepts it and ignores it. Both print an
// ExperimentalWarning on standard error unless started with --no-warnings.
// Node 20 asks for WASI's version, which Node 18.17 and later take.
//
// A program that traps (wasi-libc's abort() is a trap) ends as one that
// aborts: the trap on standard error, status 134, the shell's for SIGABRT.
// One that cannot be read or instantiated ends with status 126, as a shell
// does with a program it cannot run.
const fs = require('fs');
const { WASI } = require('wasi');

const self = 'wasm32-wasi-run.js';
const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
    process.stderr.write(`usage: node ${self} PROGRAM [ARGUMENTS...]\n`);
    process.exit(2);
}

let instance;
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env: {}, preopens: {}, returnOnExit: true });
try {
    const module = new WebAssembly.Module(fs.readFileSync(program));
    instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: wasi.wasiImport });
} catch (error) {
    process.stderr.write(`${self}: ${program}: ${error.message}\n`);
    process.exit(126);
}
try {
    process.exitCode = wasi.start(instance);
} catch (error) {
    process.stderr.write(`${self}: ${program}: ${error.stack || error}\n`);
    process.exitCode = 134;
}
