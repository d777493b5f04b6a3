#!/usr/bin/env node
// Runs a WASI program under node: run.mjs PROGRAM.wasm [ARGUMENT...]. The
// program gets the arguments (PROGRAM.wasm as its argv[0]), the environment,
// this process's standard input, output and error unchanged, and the host's
// file system under / (the tests read their sources and write scratch files
// by absolute path). Its exit status is this process's. A trap (an
// unreachable instruction, an access outside linear memory) is named on
// standard error and ends the run with status 132, as a shell reports a
// program killed by SIGILL, the signal of a trap instruction on Linux.
import { readFileSync, writeSync } from 'node:fs';
import { argv, env, exit } from 'node:process';
import { setFlagsFromString } from 'node:v8';

// node calls WASI experimental, on standard error, which is the program's.
process.removeAllListeners('warning');
const { WASI } = await import('node:wasi');
// The program's functions compiled before it starts, not each on its first
// call: with lazy compilation node 20 now and then dies of a segmentation
// fault once a large program (strlib_tests) has run, about one run in eight
// here; compiled ahead, about one in forty.
setFlagsFromString('--no-wasm-lazy-compilation');

const [program, ...args] = argv.slice(2);
if (!program) {
  writeSync(2, 'usage: run.mjs PROGRAM.wasm [ARGUMENT...]\n');
  exit(2);
}
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env, preopens: { '/': '/' }, returnOnExit: true });
let status;
try {
  const module = await WebAssembly.compile(readFileSync(program));
  const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
  status = wasi.start(instance);
} catch (error) {
  writeSync(2, `${program}: ${error instanceof WebAssembly.RuntimeError ? 'trap: ' : ''}${error.message}\n`);
  exit(error instanceof WebAssembly.RuntimeError ? 132 : 126);
}
exit(status);
