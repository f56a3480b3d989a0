// Runs a WASI command (build/web/tarnvell-convert.wasm) under Node as this system runs a native
// program, and exits with its status:
//   node web/run-wasi.mjs PROGRAM.wasm ARGUMENT...
// - The arguments reach the program as the bytes they were given. Node holds them as strings, with
//   U+FFFD for what is not UTF-8; /proc/self/cmdline has the bytes.
// - The environment is this process's, with TARNVELL_DECIMAL_POINT added: the decimal point of the
//   locale that LC_ALL, LC_NUMERIC or LANG names, as this system's C library sees it (WASI's C
//   library has no locales).
// - A standard stream that was closed when Node started stays closed for the program. A read or write
//   that a non-blocking stream cannot do at once waits and is tried again. A write to a standard
//   output whose reader has gone away ends the run by SIGPIPE, as it ends a native program.
// - When the runner itself fails (no memory for the module, a file it cannot read, a trap), it says
//   so in one line on standard error and exits with status 3.
//
// The global `process` is used, not an import of node:process: importing that module reads each of
// its properties, and reading process.stdin or process.stdout opens the stream, which makes a pipe
// non-blocking for the program as well.
import { spawnSync } from 'node:child_process';
import { readFileSync, readlinkSync, writeSync } from 'node:fs';
import { basename } from 'node:path';

// Node marks WASI experimental and says so on standard error, which belongs to the program.
const emitWarning = process.emitWarning;
process.emitWarning = (warning, ...rest) => {
  const type = typeof rest[0] === 'string' ? rest[0] : rest[0]?.type;
  if (type !== 'ExperimentalWarning') emitWarning.call(process, warning, ...rest);
};
const { WASI } = await import('node:wasi');

const [program] = process.argv.slice(2);
if (program === undefined) {
  writeSync(2, 'usage: node run-wasi.mjs PROGRAM.wasm ARGUMENT...\n');
  process.exit(2);
}
// Messages of the runner speak as the program does: "tarnvell-convert: ...".
const programName = basename(program, '.wasm');
function fail(message) {
  try {
    writeSync(2, `${programName}: ${message}\n`);
  } catch {}  // standard error is gone as well: the status tells
  process.exit(3);
}
function failure(error) {
  // V8's words for a memory that it cannot reserve or grow; the native program says "out of memory".
  if (error instanceof RangeError && /out of memory|cannot allocate/i.test(error.message)) return 'out of memory';
  return error instanceof Error ? `${error.name}: ${error.message}` : String(error);
}

// The error numbers of WASI that the runner gives or looks for.
const Errno = { Success: 0, Again: 6, BadDescriptor: 8, Fault: 21, Pipe: 64 };
const DecimalPointVariable = 'TARNVELL_DECIMAL_POINT';

// The program's arguments, its name first, as bytes: the last entries of /proc/self/cmdline, which
// holds Node's own arguments before them. Where that is unreadable or does not match, Node's strings.
function argumentBytes() {
  const strings = process.argv.slice(2);
  const fromStrings = strings.map((text) => Buffer.from(text));
  let line;
  try {
    line = readFileSync('/proc/self/cmdline');
  } catch {
    return fromStrings;
  }
  const entries = [];
  for (let start = 0, end; (end = line.indexOf(0, start)) >= 0; start = end + 1) {
    entries.push(line.subarray(start, end));
  }
  if (entries.length < strings.length) return fromStrings;
  const tail = entries.slice(entries.length - strings.length);
  return tail.every((bytes, i) => bytes.toString() === strings[i]) ? tail : fromStrings;
}

// The decimal point of the locale for numbers, as the C library resolves it for setlocale(LC_NUMERIC,
// ""): the locale that the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty names, else
// C. `locale` prints it under that locale; one that is not installed leaves C's ".".
function localeDecimalPoint() {
  const { LC_ALL: all, LC_NUMERIC: numeric, LANG: language } = process.env;
  const locale = all || numeric || language || 'C';
  const dot = Buffer.from('.');
  if (locale === 'C' || locale === 'POSIX') return dot;
  const answer = spawnSync('locale', ['decimal_point'], {
    env: { ...process.env, LC_ALL: locale },
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  if (answer.error !== undefined || answer.status !== 0) return dot;
  const point = answer.stdout.subarray(0, answer.stdout.at(-1) === 0x0a ? -1 : undefined);
  return point.length > 0 ? point : dot;
}

function environmentBytes() {
  const entries = Object.entries(process.env)
    .filter(([name]) => name !== DecimalPointVariable)
    .map(([name, value]) => Buffer.from(`${name}=${value}`));
  entries.push(Buffer.concat([Buffer.from(`${DecimalPointVariable}=`), localeDecimalPoint()]));
  return entries;
}

// Node puts /dev/null, opened for reading and writing, in place of a standard stream that was closed
// when it started; a redirection from or to /dev/null opens it one way only.
function closedAtStart(fd) {
  try {
    if (readlinkSync(`/proc/self/fd/${fd}`) !== '/dev/null') return false;
    const flags = /^flags:\s*([0-7]+)$/m.exec(readFileSync(`/proc/self/fdinfo/${fd}`, 'latin1'));
    const ReadWrite = 2;  // O_RDWR, under the access mode mask 3
    return flags !== null && (Number.parseInt(flags[1], 8) & 3) === ReadWrite;
  } catch {
    return false;
  }
}

// A short sleep that uses no processor while it waits.
const sleeper = new Int32Array(new SharedArrayBuffer(4));
const sleep = (milliseconds) => Atomics.wait(sleeper, 0, 0, milliseconds);

// Node ignores SIGPIPE, so a write to a pipe without a reader only fails. A listener for the signal,
// added and removed again, leaves its default action behind, and the signal then ends the process as
// it ends a native program. Were it blocked, the write fails after all.
function endByBrokenPipe() {
  const listener = () => {};
  process.on('SIGPIPE', listener);
  process.off('SIGPIPE', listener);
  process.kill(process.pid, 'SIGPIPE');
  sleep(1000);
}

let memory;  // the program's memory, once it is instantiated
// args_sizes_get and args_get, or environ_sizes_get and environ_get, for a list of byte strings. The
// views of the memory are taken at each call: the memory may have grown since the last one.
function stringListCalls(list) {
  const size = list.reduce((total, bytes) => total + bytes.length + 1, 0);
  const sizes = (countAt, sizeAt) => {
    try {
      const view = new DataView(memory.buffer);
      view.setUint32(countAt, list.length, true);
      view.setUint32(sizeAt, size, true);
      return Errno.Success;
    } catch {
      return Errno.Fault;
    }
  };
  const get = (pointersAt, bufferAt) => {
    try {
      const view = new DataView(memory.buffer);
      const bytes = new Uint8Array(memory.buffer);
      if (bufferAt + size > bytes.length) return Errno.Fault;
      let at = bufferAt;
      list.forEach((entry, i) => {
        view.setUint32(pointersAt + 4 * i, at, true);
        bytes.set(entry, at);
        bytes[at + entry.length] = 0;
        at += entry.length + 1;
      });
      return Errno.Success;
    } catch {
      return Errno.Fault;
    }
  };
  return [sizes, get];
}

const closed = new Set([0, 1, 2].filter(closedAtStart));
const wasi = new WASI({ version: 'preview1', returnOnExit: true });  // arguments and environment below
const calls = { ...wasi.wasiImport };
[calls.args_sizes_get, calls.args_get] = stringListCalls(argumentBytes());
[calls.environ_sizes_get, calls.environ_get] = stringListCalls(environmentBytes());
for (const [call, action] of Object.entries(wasi.wasiImport)) {
  if (!call.startsWith('fd_')) continue;
  calls[call] = (fd, ...rest) => (closed.has(fd) ? Errno.BadDescriptor : action(fd, ...rest));
}
for (const call of ['fd_read', 'fd_write']) {
  const transfer = calls[call];
  calls[call] = (fd, ...rest) => {
    for (let wait = 1; ; wait = Math.min(2 * wait, 20)) {
      const error = transfer(fd, ...rest);
      if (error === Errno.Pipe && call === 'fd_write' && fd === 1) endByBrokenPipe();
      if (error !== Errno.Again) return error;
      sleep(wait);
    }
  };
}

let instance;
try {
  const module = await WebAssembly.compile(readFileSync(program));
  instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: calls });
  memory = instance.exports.memory;
} catch (error) {
  fail(failure(error));
}
try {
  process.exitCode = wasi.start(instance);
} catch (error) {
  fail(failure(error));
}
