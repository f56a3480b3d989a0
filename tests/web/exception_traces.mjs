// The page's module is built without exceptions: it must hold no trace of WebAssembly exception
// handling, neither a tag section, nor a tag or a C++ runtime function among its imports and exports,
// nor an instruction that throws or catches (llvm-objdump's disassembly). The converter, built with
// exceptions, must show every one of these traces, so that a check that finds nothing proves something.
//   node exception_traces.mjs PAGE_MODULE.wasm CONVERTER.wasm OBJDUMP
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [pageModule, converter, objdump] = process.argv.slice(2);
const TagSection = 13;
const RuntimeNames = /__cxa_|_Unwind_|__cpp_exception|__wasm_lpad_context/;
const Instructions = ['try', 'catch', 'catch_all', 'throw', 'rethrow', 'delegate'];

function sectionIds(bytes) {
  const ids = [];
  let at = 8;  // past the magic number and the version
  const leb = () => {
    let value = 0;
    let shift = 0;
    let byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    ids.push(id);
    at += size;
  }
  return ids;
}

// Every trace of exception handling in the module, by kind.
function traces(file) {
  const bytes = readFileSync(file);
  const module = new WebAssembly.Module(bytes);
  const found = {};
  if (sectionIds(bytes).includes(TagSection)) found['tag section'] = ['present'];
  const entries = [...WebAssembly.Module.imports(module).map((e) => ({ ...e, way: 'import' })),
    ...WebAssembly.Module.exports(module).map((e) => ({ ...e, way: 'export' }))];
  const tags = entries.filter((e) => e.kind === 'tag').map((e) => `${e.way} ${e.name}`);
  if (tags.length) found.tags = tags;
  const runtime = entries.filter((e) => RuntimeNames.test(e.name)).map((e) => `${e.way} ${e.name}`);
  if (runtime.length) found['runtime imports or exports'] = runtime;
  const counts = {};
  const disassembly = execFileSync(objdump, ['-d', file], { encoding: 'utf8', maxBuffer: 1 << 30 });
  for (const line of disassembly.split('\n')) {
    // "      1d: 06 40        	try" : address, bytes, then the mnemonic after a tab.
    const mnemonic = line.split('\t')[1]?.trim().split(/\s+/)[0];
    if (Instructions.includes(mnemonic)) counts[mnemonic] = (counts[mnemonic] ?? 0) + 1;
  }
  if (Object.keys(counts).length) found.instructions = Object.entries(counts).map(([m, n]) => `${m} ×${n}`);
  return found;
}

let failures = 0;
const page = traces(pageModule);
for (const [kind, what] of Object.entries(page)) {
  console.log(`FAIL the page's module has ${kind}: ${what.join(', ')}`);
  failures += 1;
}
if (!failures) console.log("ok   the page's module has no tag section, tag, runtime import or export, or exception instruction");

const control = traces(converter);
const expected = ['tag section', 'instructions'];
for (const kind of expected) {
  if (!control[kind]) {
    console.log(`FAIL the converter shows no ${kind}: the check would not see them either`);
    failures += 1;
  }
}
const throwsAndCatches = ['try', 'catch', 'throw'].every((m) => control.instructions?.some((i) => i.startsWith(`${m} `)));
if (!throwsAndCatches) {
  console.log(`FAIL the converter's disassembly lacks try, catch or throw: ${control.instructions}`);
  failures += 1;
}
if (!failures) console.log(`ok   the converter, with exceptions, shows them: ${control.instructions.join(', ')}`);
process.exitCode = failures ? 1 : 0;
