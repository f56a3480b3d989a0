// The page's module, called through the page's own core.js as the page calls it, must give what the
// native converter gives: for every sensor of the page's selector, a certificate in both forms, SPRTs and
// thermistors in both forms, the
// graduations by their tables and by their equations, in °C, °F and K, thermocouples with and without a
// reference junction, on a grid of temperatures around the sensor's range and of signals around its
// signal range, with a point and with a comma; the sensitivity on the grid of temperatures; texts that
// are no numbers with the converter's message; reference tables as CSV byte for byte and as tab-separated
// text, by either method and with the sensitivity column; a 4–20 mA transmitter's three directions
// (--to-current, --from-current, --current-to-signal) with their NE 43 classes; and the converter's
// refusals of sensors, methods, junctions, transmitter ranges and table bounds.
//   node page_module_matches_native.mjs PAGE_MODULE.wasm CORE_JS NATIVE_CONVERTER
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [modulePath, coreJs, native] = process.argv.slice(2);
const { coreCalls } = await import(pathToFileURL(coreJs).href);
const wasiStubs = new Proxy({}, { get: () => () => 52 });
const { instance } = await WebAssembly.instantiate(readFileSync(modulePath), { wasi_snapshot_preview1: wasiStubs });
instance.exports._initialize();
const core = coreCalls(instance.exports);

const OutOfRange = '温度超出范围';
let failures = 0;
function fail(name, detail) {
  failures += 1;
  console.log(`FAIL ${name}: ${detail}`);
}

function convert(args, input = '') {
  const run = spawnSync(native, args, { input, encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' },
    maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return run;
}

// The native converter's message without its program name.
const nativeMessage = (stderr) => stderr.replace(/^tarnvell-convert: /, '').replace(/\n$/, '');

// Texts that are not numbers on a grid, in any sensor: the empty text and the signs clear, the rest is
// refused with the converter's message.
const OddTexts = ['', '-', '+', 'abc', ' 12 ', '1e3', '1,5', '1.5', '-0', '3-5', '1e9999', '.'];

// Temperatures from 300 degrees below the lowest range to 300 above the highest, on an uneven step,
// written with the separator.
function temperatureGrid(unit, separator) {
  const [low, high, step] = { C: [-300, 1850, 0.4321], F: [-508, 3362, 0.7777], K: [-26, 2123, 0.4321] }[unit];
  const temperatures = [];
  for (let t = low; t <= high; t += step) temperatures.push(t.toFixed(4).replace('.', separator));
  return temperatures;
}

// The module's sensitivity as compareTexts compares it: the text, red out of range, or the message.
function sensitivityOf(separator, text) {
  const outcome = core.sensitivity(separator, text);
  return outcome.error !== undefined ? outcome : { text: outcome.text, red: outcome.red };
}

// One sensor, method, unit, separator and junction: both directions on their grids, and the sensitivity
// on the grid of temperatures (which the junction leaves as it is).
function compareConversions(sensor, unit, separator, junction, method = 'table') {
  const label = `${sensor}${method === 'table' ? '' : ` by ${method}`} in ${unit}${junction ? ` with the junction at ${junction}` : ''}${separator === ',' ? ', comma' : ''}`;
  if (core.chooseMethod(method).error) return fail(label, 'the module refuses the method');
  if (core.chooseSensor(sensor).error) return fail(label, `the module refuses the sensor: ${core.chooseSensor(sensor).error}`);
  if (core.chooseUnit(unit).error) return fail(label, 'the module refuses the unit');
  const junctionSet = core.setJunction(junction, separator);
  if (junctionSet.error) return fail(label, `the module refuses the junction: ${junctionSet.error}`);
  const options = ['--method', method, '--unit', unit, '--separator', separator,
    ...(junction ? ['--reference-junction', junction] : [])];
  const write = (value) => (separator === ',' ? value.replace('.', ',') : value);

  const temperatures = temperatureGrid(unit, separator).concat(OddTexts);
  const toSignal = compareTexts(`${label}, temperatures`, [sensor, '--to-signal', ...options], temperatures,
    (text) => core.convert(false, separator, text));
  compareTexts(`${label}, sensitivity`, [sensor, '--sensitivity', ...options], temperatures,
    (text) => sensitivityOf(separator, text));

  // Signals around the range that the temperatures gave, from 5% below to 5% above.
  const signals = toSignal.filter((text) => text !== '' && text !== OutOfRange).map((text) => Number(text.replace(',', '.')));
  const smin = Math.min(...signals);
  const smax = Math.max(...signals);
  const margin = (smax - smin) / 20;
  const signalTexts = [];
  for (let k = 0; k <= 6000; ++k) signalTexts.push(write((smin - margin + (smax - smin + 2 * margin) * k / 6000).toFixed(5)));
  compareTexts(`${label}, signals`, [sensor, '--to-temperature', ...options], signalTexts.concat(OddTexts),
    (text) => core.convert(true, separator, text));
}

// Each text through the native converter (one run, the texts on standard input) and through the
// module; the native output lines are returned.
function compareTexts(name, args, texts, viaModule) {
  const run = convert(args, `${texts.join('\n')}\n`);
  const lines = run.stdout.split('\n').slice(0, -1);
  const messages = new Map();
  for (const line of run.stderr.split('\n')) {
    const found = line.match(/^tarnvell-convert: line (\d+): (.*)$/);
    if (found) messages.set(Number(found[1]) - 1, found[2]);
  }
  if (lines.length !== texts.length) {
    fail(name, `${lines.length} native output lines for ${texts.length} texts (status ${run.status}): ${run.stderr.slice(0, 200)}`);
    return lines;
  }
  let differences = 0;
  texts.forEach((text, i) => {
    const outcome = viaModule(text);
    const expected = messages.has(i) ? { error: `${messages.get(i)}.` } : { text: lines[i], red: lines[i] === OutOfRange };
    if (JSON.stringify(outcome) !== JSON.stringify(expected)) {
      if (differences < 5) fail(name, `'${text}' gives ${JSON.stringify(outcome)}, natively ${JSON.stringify(expected)}`);
      differences += 1;
    }
  });
  if (differences === 0) console.log(`ok   ${name}: ${texts.length} texts`);
  else if (differences > 5) fail(name, `${differences - 5} more differences`);
  return lines;
}

const sensors = core.sensors();
const named = sensors.filter(({ name }) => name !== '');
const certificates = ['CVD:100,3.9083e-3,-5.775e-7,-4.183e-12', 'CVD-ALPHA:100,0.00385,1.5,0.1', 'cvd:1000,3.9e-3,-6e-7'];
// SPRTs of every kind of deviation function, the fixed-point one among them, with certificate-sized
// coefficients; thermistors in both forms, with their default range and another.
const sprts = ['SPRT:25.5,6,0,0', 'SPRT:25.5,4,-1.2e-4,-2.3e-5', 'sprt:25.5,5,-2.1e-4,4.5e-5', 'SPRT:100,6,-3.2e-4,-1.1e-5,2.2e-6,1e-6',
  'SPRT:25.5,7,-2.9e-4,-3e-5,1.4e-6', 'SPRT:25.5,8,-3e-4,5e-5', 'SPRT:0.25,9,-3.1e-4,8.8e-5', 'SPRT:25.5,10,-2.5e-4',
  'SPRT:25.5,11,1.1e-4'];
const thermistors = ['NTC:1.288e-3,2.356e-4,9.557e-8', 'NTC:1.129e-3,2.341e-4,8.775e-8,-40,125', 'NTC-BETA:10000,3950',
  'ntc-beta:2252,3891,-80,300'];
check('the selector: the seventeen, PT1000, PT500, PT200, a certificate, an SPRT, a thermistor',
  sensors.map(({ name, family }) => name || family).join(' '),
  'S R B K N E J T PT100 PT10 CU50 CU100 B1 B2 BA1 BA2 BA3 PT1000 PT500 PT200 CVD SPRT NTC');
function check(name, actual, expected) {
  if (JSON.stringify(actual) === JSON.stringify(expected)) console.log(`ok   ${name}`);
  else fail(name, `${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// Every sensor of the selector and the certificates in each unit, the sensors that the method changes
// by either method (the platinum sensors take both alike); thermocouples with a junction too, given in
// the unit of the case (25 °C, 77 °F, 298.15 K).
const methods = core.methods().map(({ name }) => name);
check('the methods: the converter\'s default first', methods, ['table', 'equation']);
check('the method changes the seventeen graduations only', sensors.map(({ followsMethod }) => (followsMethod ? 1 : 0)).join(''),
  `${'1'.repeat(17)}000000`);
const Junctions = { C: '25', F: '77', K: '298.15' };
for (const unit of ['C', 'F', 'K']) {
  for (const method of methods) {
    for (const { name, thermocouple, followsMethod } of named) {
      if (method !== 'table' && !followsMethod) continue;
      compareConversions(name, unit, '.', '', method);
      if (thermocouple) compareConversions(name, unit, '.', Junctions[unit], method);
    }
  }
  for (const name of [...certificates, ...sprts, ...thermistors]) compareConversions(name, unit, '.', '');
}
compareConversions(sprts[1], 'C', ',', '');
compareConversions(thermistors[2], 'F', ',', '');
// A comma as the separator, in the texts and the junction; names by index and in lower case; the
// platinum sensors by the equation method, as the converter takes it for them.
compareConversions('K', 'F', ',', '-10,5');
compareConversions('K', 'K', ',', '300,5', 'equation');
compareConversions('PT1000', 'C', ',', '');
compareConversions(certificates[1], 'K', ',', '');
compareConversions('3', 'C', '.', '');
compareConversions('pt500', 'K', '.', '');
compareConversions('PT200', 'F', '.', '', 'equation');
compareConversions(certificates[0], 'C', '.', '', 'EQUATION');

// Chosen by any name, by either method, the sensor is the selector's entry.
for (const method of methods) {
  core.chooseMethod(method);
  for (const [name, position] of [['k', 3], ['3', 3], ['Pt200', 19], ['cu50', 10], [certificates[0], 20], [sprts[2], 21],
    [thermistors[0], 22], [thermistors[3], 22]]) {
    check(`'${name}' by ${method} chooses position ${position}`, core.chooseSensor(name).position, position);
  }
}

// By the equation method the description of a graduation ends with the equation's range, the
// converter's --list --method equation; that of a sensor the method leaves alone has no such line.
core.chooseMethod('equation');
const equationList = convert(['--list', '--method', 'equation']).stdout.split('\n').filter(Boolean).map((line) => line.split('\t'));
for (const [position, { name, followsMethod }] of named.entries()) {
  const lines = core.description(position).split('\n').filter(Boolean);
  const listed = equationList.find((fields) => fields[1] === name);
  const expected = followsMethod ? `测温范围：${listed[4]}～${listed[5]}℃` : lines.at(-1);
  check(`${name} by equation: the description ${followsMethod ? 'gives the equation\'s range' : 'is the platinum sensor\'s'}`,
    [lines.at(-1), lines.some((line) => line.startsWith('按公式法'))], [expected, followsMethod]);
}
core.chooseMethod('table');
check('by the table method no description says 公式法', named.some((_, position) => core.description(position).includes('公式法')),
  false);

// Reference tables: the module's CSV is the converter's --csv byte for byte, its text the converter's
// table with the same separator; by either method, with the sensitivity as a third column or without.
// [sensor, unit, junction, from, to, step, method, sensitivity]
const tables = [
  [sprts[3], 'C', '', '', '', '10', 'table', true],
  [thermistors[1], 'K', '', '', '', '0.5'],
  ['K', 'C', '', '0', '100', '10'],
  ['S', 'C', '', '', '', ''],
  ['B', 'F', '', '', '', '0.5'],
  ['PT1000', 'F', '', '-328', '1562', '2.5'],
  [certificates[0], 'K', '', '73.15', '1123.15', '0.1'],
  [certificates[1], 'C', '', '-200', '850', '1'],
  ['K', 'F', '77', '32', '2000', '3.3'],
  ['T', 'K', '250', '', '', '7'],
  ['CU50', 'C', '', '-50', '150', '100'],
  ['K', 'C', '', '', '', '', 'equation'],
  ['K', 'C', '', '0', '100', '10', 'table', true],
  ['S', 'C', '', '1700', '1768.1', '0.1', 'equation', true],
  ['B', 'K', '', '', '', '3', 'equation', true],
  ['E', 'F', '77', '', '', '2.5', 'equation', true],
  ['PT100', 'C', '', '', '', '', 'equation', true],
  ['BA3', 'F', '', '', '', '0.1', 'equation'],
  ['PT1000', 'C', '', '', '', '5', 'equation', true],
  [certificates[1], 'F', '', '', '', '', 'table', true],
];
for (const row of tables) {
  const [sensor, unit, , , , , method = 'table', sensitivity = false] = row;
  core.chooseMethod(method);
  core.chooseSensor(sensor);
  core.chooseUnit(unit);
  // The texts of junction, from, to and step with the separator in use: CSV reads them with it too.
  for (const [csv, separator] of [[true, '.'], [true, ','], [false, '.'], [false, ',']]) {
    const [junction, from, to, step] = row.slice(2, 6).map((text) => text.replace('.', separator));
    core.setJunction(junction, separator);
    const args = [sensor, '--table', '--method', method, '--unit', unit, ...(junction ? ['--reference-junction', junction] : []),
      ...(from ? ['--from', from] : []), ...(to ? ['--to', to] : []), ...(step ? ['--step', step] : []),
      ...(sensitivity ? ['--sensitivity'] : [])];
    const name = `table ${args.slice(1).join(' ')}${csv ? ' --csv' : ''}${separator === ',' ? ', comma' : ''}`;
    const run = spawnSync(native, [...args, ...(csv ? ['--csv'] : []), '--separator', separator],
      { env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 28 });
    const outcome = core.table(csv, separator, from, to, step, sensitivity);
    if (run.status !== 0) fail(name, `natively status ${run.status}: ${run.stderr}`);
    else if (outcome.error !== undefined) fail(name, `the module refuses it: ${outcome.error}`);
    else if (Buffer.compare(Buffer.from(outcome.bytes), run.stdout) !== 0) fail(name, 'the bytes differ');
    else console.log(`ok   ${name}: ${run.stdout.length} bytes`);
    // The sensitivity's unit that the page shows is the CSV heading's, with the page's marks.
    if (csv && sensitivity && run.status === 0) {
      const heading = run.stdout.toString().split('\r\n')[0].match(/Sensitivity \((.*)\)$/)?.[1];
      check(`... the sensitivity's unit ${heading}`, core.sensitivity(separator, '').unit,
        heading?.replace('°C', '℃').replace('°F', '℉'));
    }
  }
}
core.chooseMethod('table');

// What the converter refuses, the module refuses: sensors with the converter's very message (the
// unknown name's message leaves out the converter's options), junctions and table bounds in its own
// words.
for (const name of ['CVD:0,3.9083e-3,-5.775e-7,-4.183e-12', 'CVD:100,1,2,3,4', 'CVD:100,x,1', 'CVD:1,2',
  'CVD-ALPHA:100,-0.00385,1.5,0.1', 'CVD:100,3.9083e-3,-5.775e-3', 'SPRT:0,6,0', 'SPRT:25.5,3,0', 'SPRT:25.5,10,1e-4,1e-5',
  'SPRT:25.5,4,5', 'SPRT:25.5', 'NTC:1.288e-3,0,9.557e-8', 'NTC-BETA:10000,3950,100,50', 'NTC-BETA:10000,x',
  'NTC:1.288e-3,2.356e-4,-1e-3']) {
  const run = convert([name, '--to-signal', '100']);
  check(`sensor ${name} refused with the converter's message`, core.chooseSensor(name).error, nativeMessage(run.stderr));
}
// A method the converter refuses leaves the one chosen (the equation: -5.8527 mV at -197.5 °C, the
// table -5.8521).
core.chooseSensor('K');
core.chooseUnit('C');
core.setJunction('', '.');
core.chooseMethod('equation');
const byEquation = convert(['K', '--method', 'equation', '--to-signal', '-197.5']).stdout.trim();
for (const name of ['nonsense', 'tables', 'Equations', '']) {
  const run = convert(['K', '--method', name, '--to-signal', '100']);
  check(`method '${name}': refused by both, the method kept`,
    [core.chooseMethod(name).error !== undefined, run.status, core.convert(false, '.', '-197.5').text], [true, 2, byEquation]);
}
core.chooseMethod('table');
for (const name of ['nonsense', '17', 'PT', '']) {
  const run = convert([name, '--to-signal', '100']);
  const outcome = core.chooseSensor(name);
  check(`'${name}' is no sensor, natively status 2`, [run.status, outcome.error?.startsWith(`unknown graduation '${name}'`)],
    [2, true]);
  check(`... and the module converts nothing then`, core.convert(false, '.', '100').error, outcome.error);
}
for (const [sensor, unit, junction] of [['K', 'C', '1371'], ['K', 'F', 'abc'], ['S', 'K', '0'], ['B', 'C', '-0.0001']]) {
  core.chooseSensor(sensor);
  core.chooseUnit(unit);
  const refused = core.setJunction(junction, '.').error !== undefined;
  const run = convert([sensor, '--unit', unit, '--reference-junction', junction, '--to-signal', '100']);
  check(`junction ${junction} ${unit} of ${sensor}: refused by both`, [refused, run.status], [true, 2]);
  check('... and the module converts nothing then', core.convert(false, '.', '100').error !== undefined, true);
}
// The method finds the sensor again, and the junction is judged for it: 1371 °C lies beyond K's table
// (to 1370 °C) but within its equation (to 1372 °C).
core.chooseSensor('K');
core.chooseUnit('C');
core.setJunction('1371', '.');
check('junction 1371 °C of K by the table: refused', core.convert(false, '.', '100').error !== undefined, true);
core.chooseMethod('equation');
check('... by the equation: converted as the converter does', core.convert(false, '.', '100').text,
  convert(['K', '--method', 'equation', '--reference-junction', '1371', '--to-signal', '100']).stdout.trim());
core.chooseMethod('table');
check('... by the table again: refused', core.convert(false, '.', '100').error !== undefined, true);
core.setJunction('', '.');
for (const [sensor, unit, from, to, step, method = 'table'] of [['K', 'C', '-271', '', ''], ['K', 'C', '', '1370.5', ''],
  ['PT100', 'C', '', '', '0.09'], ['PT100', 'C', '', '', '100.0001'], ['S', 'F', '10', '0', ''], ['S', 'C', '1.00001', '', ''],
  ['S', 'C', 'x', '', ''], ['S', 'K', '', '', '1e3'], ['K', 'C', '', '1372.0001', '', 'equation'],
  ['S', 'F', '-58.0001', '', '', 'equation'], ['CU50', 'C', '', '', '100.5', 'equation']]) {
  core.chooseMethod(method);
  core.chooseSensor(sensor);
  core.chooseUnit(unit);
  const outcome = core.table(true, '.', from, to, step);
  const args = [sensor, '--table', '--csv', '--method', method, '--unit', unit, ...(from ? ['--from', from] : []),
    ...(to ? ['--to', to] : []), ...(step ? ['--step', step] : [])];
  const run = convert(args);
  check(`table ${args.slice(1).join(' ')}: refused by both`, [outcome.error !== undefined, run.status], [true, 2]);
}

// A 4–20 mA transmitter on a sensor: a temperature grid to the current, and a current grid, with the
// NE 43 boundaries and the currents on either side of them, to the temperature and to the signal. The
// module's line is the converter's (传感器故障 and 温度超出范围 in red), and it notes a saturated
// current where the converter notes it on standard error.
const Boundaries = ['3.6', '3.8', '4', '20', '20.5', '21'];
function currentGrid(separator) {
  const currents = [];
  for (let i = 0; i <= 2600; ++i) currents.push((i * 0.00997).toFixed(5));
  for (const boundary of Boundaries) {
    for (const delta of [-1e-4, 0, 1e-4]) currents.push((Number(boundary) + delta).toFixed(4));
  }
  return currents.map((text) => text.replace('.', separator)).concat(OddTexts);
}
function compareTransmitter(sensor, unit, range, separator = '.', junction = '', method = 'table') {
  const label = `${sensor} --transmitter ${range} in ${unit}${junction ? ` with the junction at ${junction}` : ''}${separator === ',' ? ', comma' : ''}${method === 'table' ? '' : ` by ${method}`}`;
  core.chooseMethod(method);
  if (core.chooseSensor(sensor).error) return fail(label, 'the module refuses the sensor');
  core.chooseUnit(unit);
  if (core.setJunction(junction, separator).error) return fail(label, 'the module refuses the junction');
  const ranged = core.setTransmitter(range);
  if (ranged.error) return fail(label, `the module refuses the range: ${ranged.error}`);
  // The junction changes only the signal (the converter takes it with --current-to-signal alone).
  const options = [sensor, '--transmitter', range, '--unit', unit, '--method', method, '--separator', separator];
  const withJunction = junction ? ['--reference-junction', junction] : [];
  const temperatures = temperatureGrid(unit, separator).concat(OddTexts);
  for (const [direction, texts] of [['to-current', temperatures], ['from-current', currentGrid(separator)],
    ['current-to-signal', currentGrid(separator)]]) {
    compareLoop(`${label}, --${direction}`, [...options, ...(direction === 'current-to-signal' ? withJunction : []), `--${direction}`], texts,
      (text) => core.transmitter(direction, separator, text));
  }
}
function compareLoop(name, args, texts, viaModule) {
  const run = convert(args, `${texts.join('\n')}\n`);
  const lines = run.stdout.split('\n').slice(0, -1);
  const notes = new Map();
  for (const line of run.stderr.split('\n')) {
    const found = line.match(/^tarnvell-convert: line (\d+): (.*)$/);
    if (found) notes.set(Number(found[1]) - 1, found[2]);
  }
  if (lines.length !== texts.length) return fail(name, `${lines.length} native output lines for ${texts.length} texts`);
  let differences = 0;
  let saturated = 0;
  texts.forEach((text, i) => {
    const outcome = viaModule(text);
    const note = notes.get(i) ?? '';
    const expected = note !== '' && !note.startsWith('saturated:') ? { error: `${note}.` }
      : { text: lines[i], red: lines[i] === OutOfRange || lines[i] === '传感器故障',
        saturated: note.startsWith('saturated: below') ? 'saturated-low' : note.startsWith('saturated: above') ? 'saturated-high' : '' };
    const actual = outcome.error !== undefined ? { error: outcome.error }
      : { text: outcome.text, red: outcome.red,
        saturated: outcome.current.startsWith('saturated') && outcome.note !== '' ? outcome.current : '' };
    if (expected.saturated) saturated += 1;
    if (JSON.stringify(actual) !== JSON.stringify(expected)) {
      if (differences < 5) fail(name, `'${text}' gives ${JSON.stringify(actual)}, natively ${JSON.stringify(expected)}`);
      differences += 1;
    }
  });
  if (differences === 0) console.log(`ok   ${name}: ${texts.length} texts, ${saturated} saturated`);
  else if (differences > 5) fail(name, `${differences - 5} more differences`);
}
compareTransmitter('K', 'C', '0,400');
compareTransmitter('K', 'F', '32,752', ',', '77');
compareTransmitter('K', 'C', '-200,1372', '.', '', 'equation');
compareTransmitter('PT100', 'C', '-88,145');
compareTransmitter('PT1000', 'K', '173.15,1123.15');
compareTransmitter(sprts[3], 'C', '0.01,961.78');
compareTransmitter(sprts[1], 'C', '-100,0');
compareTransmitter(thermistors[0], 'C', '-20,120');
compareTransmitter(thermistors[2], 'F', '32,212', ',');
// A range the converter refuses, the module refuses, and then converts no current.
core.chooseMethod('table');
core.setJunction('', '.');
for (const [sensor, unit, range] of [['K', 'C', '400,0'], ['K', 'C', '0,0'], ['K', 'C', '-300,400'], ['K', 'C', '0,1400'],
  ['K', 'F', '0,x'], ['K', 'C', '0'], ['K', 'C', '0,1,2'], [thermistors[2], 'C', '0,400']]) {
  core.chooseSensor(sensor);
  core.chooseUnit(unit);
  const refused = core.setTransmitter(range).error !== undefined;
  const run = convert([sensor, '--unit', unit, '--transmitter', range, '--from-current', '12']);
  check(`transmitter ${range} ${unit} on ${sensor}: refused by both`, [refused, run.status], [true, 2]);
  check('... and the module converts no current then', core.transmitter('from-current', '.', '12').error !== undefined, true);
}
core.setTransmitter('');
core.chooseUnit('C');

if (failures) {
  console.log(`${failures} checks failed`);
  process.exitCode = 1;
} else {
  console.log('the module gives what the converter gives');
}
