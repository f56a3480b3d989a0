// Drives the page in Debian's headless Chromium: graduations, the worked examples in both fields, the
// red out-of-range text, the key filter under a point and a comma language, the alert, long pastes
// and the fields' length limit; the converter's sensors, methods, units, reference junction, sensitivity
// and tables, the saved CSV against the native converter's, SPRTs and thermistors from their typed
// coefficients, the 4–20 mA transmitter's panel, the choices in the address and the browser's storage;
// the phone viewport and a reload with the server stopped.
//   node page_test.mjs PAGE_DIRECTORY PORT NATIVE_CONVERTER
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';

const [directory, port, native] = process.argv.slice(2);
const url = `http://127.0.0.1:${port}/`;
let failures = 0;
function check(name, actual, expected) {
  const ok = JSON.stringify(actual) === JSON.stringify(expected);
  if (!ok) failures += 1;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${JSON.stringify(actual)}${ok ? '' : ` (expected ${JSON.stringify(expected)})`}`);
}

function serve() {
  const server = spawn('python3', ['-m', 'http.server', port, '--bind', '127.0.0.1', '--directory', directory],
    { stdio: 'ignore' });
  return server;
}
async function waitForServer() {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {}
    await sleep(100);
  }
  throw new Error(`no server on ${url}`);
}

let server = serve();
await waitForServer();
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});

// Script errors on any page opened, which the checks at the end expect to be none.
const pageErrors = [];
async function openPage(language, address = '', context = undefined) {
  context ??= await browser.createBrowserContext();
  await context.overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
    // The page's module memory, kept where a test can see how large it is.
    for (const name of ['instantiate', 'instantiateStreaming']) {
      const instantiate = WebAssembly[name];
      WebAssembly[name] = async (...args) => {
        const result = await instantiate.apply(WebAssembly, args);
        window.testedMemory = (result.instance ?? result).exports.memory;
        return result;
      };
    }
  }, language);
  await page.setViewport({ width: 360, height: 640, isMobile: true, hasTouch: true });
  await page.goto(`${url}${address}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}
const valueOf = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const isRed = (page, id) => page.$eval(`#${id}`, (e) => getComputedStyle(e).color === 'rgb(255, 0, 0)');
async function choose(page, index) {
  await page.select('#ComboBox1', String(index));
}
async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type(`#${id}`, text);
}
// Pastes through the clipboard with Ctrl+V at the end of the field's text.
async function pasteInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.keyboard.press('End');
  await page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['paste'] });
  await page.keyboard.up('Control');
}
const memorySize = (page) => page.evaluate(() => window.testedMemory.buffer.byteLength);
const alertOf = (page) => page.$eval('#Alert1', (e) => e.textContent);

const Graduations = { S: 0, B: 2, K: 3, PT100: 8 };
const Positions = { PT1000: 17, PT500: 18, Certificate: 20, Sprt: 21, Thermistor: 22 };
const textOf = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const nativeOutput = (...args) => execFileSync(native, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' } });

// Clicks 保存为 CSV and gives the name and bytes of the one file the page saved.
async function savedCsv(page) {
  const downloads = mkdtempSync(join(tmpdir(), 'tarnvell-downloads-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id });
    await page.click('#Button2');
    const done = () => readdirSync(downloads).filter((name) => !name.endsWith('.crdownload'));
    for (let i = 0; i < 100 && done().length === 0; ++i) await sleep(100);
    await sleep(100);  // a file still being written would be renamed by now
    const [name] = done();
    return name === undefined ? {} : { name, bytes: readFileSync(join(downloads, name)) };
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
}

// The method of the graduations: K by its equation in both fields, the sensitivity under the signal, the
// method in the address and the storage, the table and its CSV by the method.
async function methodTests() {
  const page = await openPage('zh-CN');
  const text = (...args) => nativeOutput(...args).toString().trim();
  await choose(page, Graduations.K);
  await typeInto(page, 'Edit1', '-197.5');
  check('K by the table: -197.5 °C gives -5.8521, the table\'s sensitivity under the signal',
    [await valueOf(page, 'Edit2'), await textOf(page, 'Label17')],
    ['-5.8521', `灵敏度：${text('K', '--sensitivity', '-197.5')} µV/℃`]);
  await page.select('#ComboBox4', 'equation');
  check('the equation method converts the typed field again: -5.8527, and its derivative',
    [await valueOf(page, 'Edit2'), await textOf(page, 'Label17')],
    ['-5.8527', `灵敏度：${text('K', '--method', 'equation', '--sensitivity', '-197.5')} µV/℃`]);
  check('... the address names it', await hashOf(page), '#sensor=K&method=equation');
  check('... the description ends with the equation\'s range', (await valueOf(page, 'Memo1')).trimEnd().split('\n').at(-1),
    '测温范围：-270～1372℃');
  // [field typed into, text, other field, expected, sensitivity shown]
  const examples = [
    ['Edit1', '100', 'Edit2', '4.0962', '灵敏度：41.3686 µV/℃'],
    ['Edit2', '4.096', 'Edit1', '99.9944', `灵敏度：${text('K', '--method', 'equation', '--sensitivity', '99.9944')} µV/℃`],
    ['Edit1', '1372', 'Edit2', '54.8864', `灵敏度：${text('K', '--method', 'equation', '--sensitivity', '1372')} µV/℃`],
    ['Edit1', '1372.0001', 'Edit2', '温度超出范围', ''],
    ['Edit2', '60', 'Edit1', '温度超出范围', ''],
    ['Edit1', '', 'Edit2', '', ''],
    ['Edit1', '-', 'Edit2', '', ''],
  ];
  for (const [field, typed, other, expected, sensitivity] of examples) {
    await typeInto(page, field, typed);
    check(`K by equation, ${field} '${typed}': ${other} and the sensitivity`,
      [await valueOf(page, other), await textOf(page, 'Label17')], [expected, sensitivity]);
  }
  await page.select('#ComboBox2', 'F');
  await typeInto(page, 'Edit1', '212');
  check('in °F, 212 gives 4.0962 and 22.9825 µV/℉', [await valueOf(page, 'Edit2'), await textOf(page, 'Label17')],
    ['4.0962', '灵敏度：22.9825 µV/℉']);
  await typeInto(page, 'Edit3', '77');
  check('a junction changes the signal, not the sensitivity', [await valueOf(page, 'Edit2'), await textOf(page, 'Label17')],
    [text('K', '--method', 'equation', '--unit', 'F', '--reference-junction', '77', '--to-signal', '212'), '灵敏度：22.9825 µV/℉']);
  await typeInto(page, 'Edit3', '');
  await page.select('#ComboBox2', 'C');
  await typeInto(page, 'Edit1', '100');
  await choose(page, Graduations.PT100);
  check('another sensor: the fields keep their texts, the sensitivity is its own at Edit1\'s temperature',
    [await valueOf(page, 'Edit1'), await textOf(page, 'Label17')],
    ['100', `灵敏度：${text('PT100', '--method', 'equation', '--sensitivity', '100')} Ω/℃`]);

  // The platinum sensors convert one way: no choice of method for them, none in the address; the
  // method chosen stays for the graduations.
  await choose(page, Positions.PT1000);
  check('PT1000: no method shown or named', [await isHidden(page, 'ComboBox4'), await hashOf(page)], [true, '#sensor=PT1000']);
  await choose(page, Graduations.K);
  check('K again: by its equation', [await isHidden(page, 'ComboBox4'), await valueOf(page, 'ComboBox4'), await hashOf(page)],
    [false, 'equation', '#sensor=K&method=equation']);

  // The table and its CSV by the equation, with the sensitivity as a third column when asked.
  await typeInto(page, 'Edit8', '-270');
  await typeInto(page, 'Edit9', '1372');
  await typeInto(page, 'Edit10', '1');
  const plain = await savedCsv(page);
  check('K-equation.csv is the converter\'s --method equation --table --csv byte for byte',
    [plain.name, plain.bytes !== undefined && Buffer.compare(plain.bytes,
      nativeOutput('K', '--method', 'equation', '--table', '--from', '-270', '--to', '1372', '--step', '1', '--csv')) === 0],
    ['K-equation.csv', true]);
  await page.click('#CheckBox1');
  await typeInto(page, 'Edit8', '0');
  await typeInto(page, 'Edit9', '100');
  await typeInto(page, 'Edit10', '50');
  await page.click('#Button1');
  const rows = await page.$$eval('#StringGrid1 tr', (list) => list.map((row) => [...row.cells].map((cell) => cell.textContent)));
  const nativeRows = text('K', '--method', 'equation', '--table', '--from', '0', '--to', '100', '--step', '50', '--sensitivity')
    .split('\n').map((line) => line.split('\t'));
  check('the table with the sensitivity column on the page', [rows[0], rows.slice(1), rows[3]],
    [['温度 ℃', '电势 mV', '灵敏度 µV/℃'], nativeRows, ['100', '4.0962', '41.3686']]);
  const withSensitivity = await savedCsv(page);
  check('... saved as the converter\'s --sensitivity --csv byte for byte',
    withSensitivity.bytes !== undefined && Buffer.compare(withSensitivity.bytes, nativeOutput('K', '--method', 'equation',
      '--table', '--from', '0', '--to', '100', '--step', '50', '--sensitivity', '--csv')) === 0, true);

  // A link opens on the method it names; the storage keeps the method and the column over a new visit.
  const linked = await openPage('zh-CN', '#sensor=K&method=equation');
  await typeInto(linked, 'Edit2', '4.096');
  check('#sensor=K&method=equation opens on K by its equation: 4.096 mV gives 99.9944',
    [await valueOf(linked, 'ComboBox1'), await valueOf(linked, 'ComboBox4'), await valueOf(linked, 'Edit1')],
    [String(Graduations.K), 'equation', '99.9944']);
  await linked.evaluate(() => { location.hash = '#sensor=K'; });
  await linked.waitForFunction(() => document.getElementById('ComboBox4').value === 'table');
  check('an address without a method: the table, the typed field converted again', await valueOf(linked, 'Edit1'),
    text('K', '--to-temperature', '4.096'));
  await linked.evaluate(() => { location.hash = '#sensor=K&method=formula'; });
  await linked.waitForFunction(() => document.getElementById('Alert1').textContent !== '');
  check('a method the converter refuses: the message, the table',
    [await alertOf(linked), await valueOf(linked, 'ComboBox4')], ["计算方法须为 table 或 equation，不能是 'formula'", 'table']);
  const again = await openPage('zh-CN', '', page.browserContext());
  check('a new visit: K by its equation with the sensitivity column, the address shown',
    [await valueOf(again, 'ComboBox4'), await again.$eval('#CheckBox1', (e) => e.checked), await hashOf(again)],
    ['equation', true, '#sensor=K&method=equation']);
}
const isHidden = (page, id) => page.$eval(`#${id}`, (e) => e.closest('[hidden]') !== null);
const hashOf = (page) => page.evaluate(() => location.hash);

// The converter's sensors, units, junction and tables on the page, and the choices kept in the address
// and in the browser's storage.
async function converterTests() {
  const page = await openPage('zh-CN');
  // Worked examples: [sensor, unit, junction, field typed into, text, other field, expected]
  const examples = [
    [Positions.PT1000, 'C', '', 'Edit1', '100', 'Edit2', '1385.055'],
    [Positions.PT1000, 'C', '', 'Edit2', '1385.055', 'Edit1', '100'],
    [Graduations.K, 'F', '', 'Edit1', '212', 'Edit2', '4.0962'],
    [Graduations.K, 'K', '', 'Edit2', '4.0962', 'Edit1', '373.15'],
    [Graduations.K, 'C', '25', 'Edit1', '100', 'Edit2', '3.096'],
    [Graduations.K, 'C', '25', 'Edit2', '3.096', 'Edit1', '100'],
    [Graduations.S, 'K', '', 'Edit1', '2038.16', 'Edit2', '温度超出范围'],
  ];
  for (const [position, unit, junction, field, text, other, expected] of examples) {
    await choose(page, position);
    await page.select('#ComboBox2', unit);
    if (!(await isHidden(page, 'Edit3'))) await typeInto(page, 'Edit3', junction);
    await typeInto(page, field, text);
    const name = `${await textOf(page, `ComboBox1 option[value="${position}"]`)} in ${unit}${junction ? `, junction ${junction}` : ''}: ${field} ${text}`;
    check(name, await valueOf(page, other), expected);
  }
  check('the temperature field is labelled in the unit', await textOf(page, 'Label2'), 'K 温度');
  const native = (...args) => execFileSync(process.argv[4], args, { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } }).trim();

  // Choosing another unit or junction converts the typed field again.
  await choose(page, Graduations.K);
  await page.select('#ComboBox2', 'C');
  await typeInto(page, 'Edit3', '');
  await typeInto(page, 'Edit1', '100');
  await page.select('#ComboBox2', 'F');
  check('a new unit converts the typed temperature again', [await valueOf(page, 'Edit1'), await valueOf(page, 'Edit2')],
    ['100', native('K', '--unit', 'F', '--to-signal', '100')]);
  await typeInto(page, 'Edit3', '50');
  check('so does a junction temperature, in the unit', await valueOf(page, 'Edit2'),
    native('K', '--unit', 'F', '--reference-junction', '50', '--to-signal', '100'));
  check('the address shows the choices', await hashOf(page), '#sensor=K&unit=F&junction=50');
  await typeInto(page, 'Edit3', '3000');
  check('a junction outside the range: the message, the signal of the last one kept (300 ℉)',
    [await alertOf(page), await valueOf(page, 'Edit2')],
    ['参考端温度 3000 ℉ 超出 K 的范围 -454～2498 ℉', native('K', '--unit', 'F', '--reference-junction', '300', '--to-signal', '100')]);
  await typeInto(page, 'Edit3', '');
  check('an empty junction is 0 °C', [await alertOf(page), await valueOf(page, 'Edit2')],
    ['', native('K', '--unit', 'F', '--to-signal', '100')]);
  await choose(page, Graduations.PT100);
  check('no junction for a resistance thermometer', await isHidden(page, 'Edit3'), true);

  // A certificate: the coefficients as typed make the converter's name; one that makes no sensor shows
  // the converter's refusal and keeps what was typed.
  await page.select('#ComboBox2', 'C');
  await choose(page, Positions.Certificate);
  check('the certificate\'s fields show, no message before anything is typed',
    [await isHidden(page, 'Edit4'), await alertOf(page)], [false, '']);
  const coefficients = { Edit4: '100', Edit5: '3.9083e-3', Edit6: '-5.775e-7', Edit7: '-4.183e-12' };
  for (const [id, text] of Object.entries(coefficients)) await typeInto(page, id, text);
  await typeInto(page, 'Edit1', '100');
  check('CVD 100, 3.9083e-3, -5.775e-7, -4.183e-12 at 100 °C', await valueOf(page, 'Edit2'), '138.5055');
  check('... in the address', await hashOf(page), '#sensor=CVD:100,3.9083e-3,-5.775e-7,-4.183e-12');
  await typeInto(page, 'Edit4', '0');
  const refusal = 'sensor CVD:0,3.9083e-3,-5.775e-7,-4.183e-12: R0 must be above 0 Ω';
  check('R0 = 0: the converter\'s refusal', await alertOf(page), refusal);
  check('... the fields keep their texts', await Promise.all(['Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit2'].map((id) => valueOf(page, id))),
    ['0', '3.9083e-3', '-5.775e-7', '-4.183e-12', '138.5055']);
  check('... still on the certificate', await valueOf(page, 'ComboBox1'), String(Positions.Certificate));
  await typeInto(page, 'Edit1', '200');
  check('... and typing converts nothing but shows it', [await alertOf(page), await valueOf(page, 'Edit2')], [refusal, '138.5055']);
  await page.select('#ComboBox3', 'CVD-ALPHA');
  for (const [id, text] of Object.entries({ Edit4: '100', Edit5: '0.00385055', Edit6: '1.4998', Edit7: '0.10863' })) {
    await typeInto(page, id, text);
  }
  await typeInto(page, 'Edit2', '138.5055');
  check('α, δ, β: the labels and 138.5055 Ω', [await textOf(page, 'Label9'), await valueOf(page, 'Edit1')],
    ['α', native('CVD-ALPHA:100,0.00385055,1.4998,0.10863', '--to-temperature', '138.5055')]);

  // The reference table: shown on the page and saved as the converter's CSV, byte for byte.
  await choose(page, Graduations.K);
  await typeInto(page, 'Edit8', '0');
  await typeInto(page, 'Edit9', '100');
  await typeInto(page, 'Edit10', '0.01');
  await page.click('#Button1');
  check('a step below 0.1 is refused in the page\'s words', [await alertOf(page), await isHidden(page, 'StringGrid1')],
    ['步长须在 0.1～100 ℃ 之间', true]);
  await typeInto(page, 'Edit10', '10');
  await page.click('#Button1');
  const rows = await page.$$eval('#StringGrid1 tr', (list) => list.map((row) => [...row.cells].map((cell) => cell.textContent)));
  check('the table K 0…100 step 10 on the page', [rows.length, rows[0], rows[1], rows[11]],
    [12, ['温度 ℃', '电势 mV'], ['0', '0'], ['100', '4.0962']]);
  const downloads = mkdtempSync(join(tmpdir(), 'tarnvell-downloads-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: downloads, browserContextId: page.browserContext().id });
    await page.click('#Button2');
    const saved = join(downloads, 'K.csv');
    for (let i = 0; i < 100 && !(existsSync(saved) && readdirSync(downloads).length === 1); ++i) await sleep(100);
    const expected = execFileSync(process.argv[4], ['K', '--table', '--from', '0', '--to', '100', '--step', '10', '--csv']);
    check('the saved K.csv is the converter\'s --csv byte for byte',
      existsSync(saved) && Buffer.compare(readFileSync(saved), expected) === 0, true);
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }

  // A link opens the page as it was shared.
  const shared = await openPage('zh-CN', '#sensor=PT1000&unit=F');
  check('#sensor=PT1000&unit=F opens on Pt1000 in °F',
    [await valueOf(shared, 'ComboBox1'), await valueOf(shared, 'ComboBox2'), await textOf(shared, 'Label2'), await textOf(shared, 'Label3')],
    [String(Positions.PT1000), 'F', '℉ 温度', 'Ω 欧姆']);
  await typeInto(shared, 'Edit1', '212');
  check('... where 212 in Edit1 gives 1385.055', await valueOf(shared, 'Edit2'), '1385.055');
  // A changed address changes the page; the typed field converts again.
  await shared.evaluate(() => { location.hash = '#sensor=k&junction=25'; });
  await shared.waitForFunction(() => document.getElementById('ComboBox1').value === '3');
  await typeInto(shared, 'Edit1', '100');
  check('#sensor=k&junction=25: K in °C, junction 25, 100 °C gives 3.096',
    [await valueOf(shared, 'ComboBox2'), await valueOf(shared, 'Edit3'), await valueOf(shared, 'Edit2')], ['C', '25', '3.096']);
  await shared.evaluate(() => { location.hash = '#sensor=CVD:100,3.9083e-3,-5.775e-7,-4.183e-12&unit=K'; });
  await shared.waitForFunction(() => document.getElementById('ComboBox1').value === '20');
  check('a certificate by the address, in K: its fields, 100 K converted again',
    [await valueOf(shared, 'Edit4'), await valueOf(shared, 'Edit7'), await valueOf(shared, 'Edit2')],
    ['100', '-4.183e-12', native('CVD:100,3.9083e-3,-5.775e-7,-4.183e-12', '--unit', 'K', '--to-signal', '100')]);
  await shared.evaluate(() => { location.hash = '#sensor=CVD%3A0%2C1%2C2&unit=X'; });
  await shared.waitForFunction(() => document.getElementById('ComboBox1').value === '0');
  check('names the converter refuses: their messages, the page on S in °C',
    [await alertOf(shared), await valueOf(shared, 'ComboBox2'), await valueOf(shared, 'Edit4')],
    ["温度单位须为 C、F 或 K，不能是 'X'\nsensor CVD:0,1,2: R0 must be above 0 Ω",
      'C', '0']);
  const unknown = await openPage('zh-CN', '#sensor=Q');
  check('an unknown name opens S with the message',
    [await valueOf(unknown, 'ComboBox1'), (await alertOf(unknown)).startsWith("unknown graduation 'Q';")], ['0', true]);

  // The choices last over a reload, and over opening the page without an address.
  const kept = await openPage('zh-CN');
  await choose(kept, Positions.PT500);
  await kept.select('#ComboBox2', 'K');
  await typeInto(kept, 'Edit8', '100');
  const reopened = await openPage('zh-CN', '', kept.browserContext());
  check('a new visit without an address: PT500 in K, the table\'s field, the address shown',
    [await valueOf(reopened, 'ComboBox1'), await valueOf(reopened, 'ComboBox2'), await valueOf(reopened, 'Edit8'), await hashOf(reopened)],
    [String(Positions.PT500), 'K', '100', '#sensor=PT500&unit=K']);
}
// The lab's sensors and the loop: an SPRT and thermistors from their typed coefficients, their names
// in the address, the converter's refusal of an SPRT, a link to a thermistor; a transmitter's current
// giving the temperature and the signal, NE 43's classes beside it, the current for a typed temperature.
async function labTests() {
  const page = await openPage('zh-CN');
  const shown = (...ids) => Promise.all(ids.map(async (id) => !(await isHidden(page, id))));
  const values = (...ids) => Promise.all(ids.map((id) => valueOf(page, id)));
  await choose(page, Positions.Sprt);
  check('the SPRT\'s fields show, no other coefficients, no message before anything is typed',
    [await shown('Edit14', 'Edit19', 'Edit4', 'Edit20'), await alertOf(page)], [[true, true, false, false], '']);
  for (const [id, text] of Object.entries({ Edit14: '25.5', Edit15: '6', Edit16: '0' })) await typeInto(page, id, text);
  await typeInto(page, 'Edit1', '231.928');
  check('SPRT 25.5 Ω, subrange 6, zero coefficients: 231.928 °C', await valueOf(page, 'Edit2'), '48.266341');
  check('... in the address with the converter\'s spelling', await hashOf(page), '#sensor=SPRT:25.5,6,0');
  await typeInto(page, 'Edit2', '48.266341');
  check('... and back', await valueOf(page, 'Edit1'), '231.928');
  await typeInto(page, 'Edit14', '0');
  check('RTPW 0: the converter\'s refusal, the fields keep their texts',
    [await alertOf(page), await values('Edit14', 'Edit15', 'Edit16', 'Edit1'), await valueOf(page, 'ComboBox1')],
    ['sensor SPRT:0,6,0: RTPW must be above 0 Ω', ['0', '6', '0', '231.928'], String(Positions.Sprt)]);

  await choose(page, Positions.Thermistor);
  check('a thermistor: its fields, Steinhart–Hart first', [await shown('Edit20', 'Edit24', 'Edit14'), await valueOf(page, 'ComboBox5')],
    [[true, true, false], 'NTC']);
  for (const [id, text] of Object.entries({ Edit20: '1.288e-3', Edit21: '2.356e-4', Edit22: '9.557e-8' })) await typeInto(page, id, text);
  await typeInto(page, 'Edit2', '5000');
  check('NTC 1.288e-3, 2.356e-4, 9.557e-8 at 5000 Ω', [await valueOf(page, 'Edit1'), await hashOf(page)],
    ['25.0282', '#sensor=NTC:1.288e-3,2.356e-4,9.557e-8']);
  await page.select('#ComboBox5', 'NTC-BETA');
  for (const [id, text] of Object.entries({ Edit20: '10000', Edit21: '3950', Edit22: '' })) await typeInto(page, id, text);
  await typeInto(page, 'Edit1', '50');
  check('NTC-BETA 10000, 3950 at 50 °C: its labels, the fifth field hidden',
    [await valueOf(page, 'Edit2'), await textOf(page, 'Label32'), await textOf(page, 'Label33'), await shown('Edit24'), await hashOf(page)],
    ['3588.1826', 'R25 Ω', 'β', [false], '#sensor=NTC-BETA:10000,3950']);
  const linked = await openPage('zh-CN', '#sensor=NTC-BETA%3A10000%2C3950');
  check('a link #sensor=NTC-BETA%3A10000%2C3950 opens on the thermistor and its fields',
    [await valueOf(linked, 'ComboBox1'), await valueOf(linked, 'ComboBox5'), await valueOf(linked, 'Edit20'), await valueOf(linked, 'Edit21'),
      await alertOf(linked)],
    [String(Positions.Thermistor), 'NTC-BETA', '10000', '3950', '']);
  await typeInto(linked, 'Edit1', '50');
  check('... and converts', await valueOf(linked, 'Edit2'), '3588.1826');

  // The transmitter on K, ranged 0…400 °C.
  await choose(page, Graduations.K);
  await typeInto(page, 'Edit11', '0');
  await typeInto(page, 'Edit12', '400');
  check('the range in the address', await hashOf(page), '#sensor=K&transmitter=0,400');
  // [current, Edit1, red, Edit2, the note, the note red]
  const currents = [
    ['12', '200', false, '8.1385', '', false],
    ['3.9', '-2.5', false, nativeOutput('K', '--to-signal', '-2.5').toString().trim(), '饱和：电流低于 4 mA，温度低于量程下限', false],
    ['20.5', '412.5', false, nativeOutput('K', '--to-signal', '412.5').toString().trim(), '饱和：电流高于 20 mA，温度高于量程上限', false],
    ['3.5', '传感器故障', true, '传感器故障', '传感器故障', true],
    ['3.7', '温度超出范围', true, '温度超出范围', '电流超出 3.8～20.5 mA，不是测量值', true],
    ['21', '传感器故障', true, '传感器故障', '传感器故障', true],
  ];
  for (const [current, temperature, red, signal, note, noteRed] of currents) {
    await typeInto(page, 'Edit13', current);
    check(`K 0…400 °C, ${current} mA: the temperature, the signal, what the current says`,
      [await valueOf(page, 'Edit1'), await isRed(page, 'Edit1'), await valueOf(page, 'Edit2'), await textOf(page, 'Label23'),
        await isRed(page, 'Label23')],
      [temperature, red, signal, note, noteRed]);
  }
  await typeInto(page, 'Edit1', '200');
  check('200 °C typed: 12 mA', [await valueOf(page, 'Edit13'), await textOf(page, 'Label23')], ['12', '']);
  await typeInto(page, 'Edit2', '16.3971');
  check('a signal typed: its temperature, and that temperature\'s current', [await valueOf(page, 'Edit1'), await valueOf(page, 'Edit13')],
    ['400', '20']);
  await typeInto(page, 'Edit13', '');
  await pasteInto(page, 'Edit13', 'x');
  check('a current that is no number (pasted): the message', await alertOf(page), "'x' is not a valid floating point value.");
  await typeInto(page, 'Edit12', '-10');
  check('a range the sensor refuses: the page\'s message', await alertOf(page), '量程下限须低于量程上限');
  await typeInto(page, 'Edit12', '400');
  await page.select('#ComboBox2', 'F');
  await typeInto(page, 'Edit13', '12');
  check('the range in the page\'s unit: 0…400 ℉ at 12 mA', await valueOf(page, 'Edit1'), '200');
  const loop = await openPage('zh-CN', '#sensor=PT100&transmitter=-88,145');
  await typeInto(loop, 'Edit1', '41');
  check('a link with a transmitter: its range, and the current for 41 °C',
    [await valueOf(loop, 'Edit11'), await valueOf(loop, 'Edit12'), await valueOf(loop, 'Edit13')], ['-88', '145', '12.8584']);
}

try {
  const page = await openPage('zh-CN');
  const options = await page.$$eval('#ComboBox1 option', (list) => list.map((o) => o.textContent));
  check('the seventeen graduations, S first, then the platinum sensors, a certificate, an SPRT and a thermistor',
    [options.length, options[0], options[16], options.slice(17)],
    [23, 'S 型热电偶', 'BA3 型热电阻', ['PT1000 型热电阻', 'PT500 型热电阻', 'PT200 型热电阻', '证书系数铂热电阻', '标准铂电阻 SPRT', '热敏电阻']]);
  check('the description of S at the start', (await valueOf(page, 'Memo1')).split('\n')[0], 'S 型热电偶：');
  check('the first view: S, °C, no junction, the address untouched',
    [await valueOf(page, 'ComboBox1'), await valueOf(page, 'ComboBox2'), await valueOf(page, 'Edit3'),
      await page.$eval('#Label2', (e) => e.textContent), await page.evaluate(() => location.hash)],
    ['0', 'C', '', '℃ 温度', '']);
  check('... by the table, no sensitivity yet, no sensitivity column',
    [await page.$$eval('#ComboBox4 option', (list) => list.map((o) => `${o.value} ${o.textContent}`)), await valueOf(page, 'ComboBox4'),
      await textOf(page, 'Label17'), await page.$eval('#CheckBox1', (e) => e.checked)],
    [['table 分度表法', 'equation 公式法'], 'table', '', false]);
  check('... an empty transmitter panel',
    await Promise.all(['Edit11', 'Edit12', 'Edit13'].map((id) => valueOf(page, id))),
    ['', '', '']);

  // Worked examples: [graduation, field typed into, text, other field, expected, red]
  const examples = [
    ['K', 'Edit1', '100', 'Edit2', '4.0962', false],
    ['S', 'Edit1', '100.5', 'Edit2', '0.64959', false],
    ['S', 'Edit1', '1765.0001', 'Edit2', '温度超出范围', true],
    ['K', 'Edit2', '4.0962', 'Edit1', '100', false],
    ['S', 'Edit2', '-0.1', 'Edit1', '-19.4332', false],
    ['PT100', 'Edit2', '110', 'Edit1', '25.6959', false],
    ['B', 'Edit2', '-0.00261', 'Edit1', '温度超出范围', true],
    ['B', 'Edit2', '0.0001', 'Edit1', '42.5', false],
  ];
  for (const [graduation, field, text, other, expected, red] of examples) {
    await choose(page, Graduations[graduation]);
    await typeInto(page, field, text);
    check(`${graduation} ${field} ${text}`, [await valueOf(page, other), await isRed(page, other)], [expected, red]);
  }
  await choose(page, Graduations.PT100);
  check('the unit label follows the graduation', await page.$eval('#Label3', (e) => e.textContent), 'Ω 欧姆');
  check('the signal field is named for a screen reader', await page.$eval('#Edit2', (e) => e.getAttribute('aria-label')), '电阻 Ω');
  check('the memo describes it', (await valueOf(page, 'Memo1')).split('\n')[0], 'PT100 型热电阻：');
  check('the fields keep their texts', [await valueOf(page, 'Edit1'), await valueOf(page, 'Edit2')], ['42.5', '0.0001']);

  // The key filter: letters, a second point and a sign after the start are refused.
  await choose(page, Graduations.K);
  await typeInto(page, 'Edit1', '1a0-0.5.');
  check('key filter, point language', await valueOf(page, 'Edit1'), '100.5');
  check('the other field converted', await valueOf(page, 'Edit2'), '4.11687');

  // A text that is no number: digits pass in front of a sign, so "3-5" can be typed. Its message goes to
  // the alert region and the other field keeps its text; the next number clears the alert.
  await typeInto(page, 'Edit1', '-5');
  await page.keyboard.press('End');
  await page.keyboard.type('-');  // refused: not at the start
  check('a sign after the start is refused', await valueOf(page, 'Edit1'), '-5');
  await page.keyboard.press('Home');
  await page.keyboard.type('3');
  check('alert for "3-5"', await page.$eval('#Alert1', (e) => e.textContent), "'3-5' is not a valid floating point value.");
  check('the other field keeps its text', await valueOf(page, 'Edit2'), '-0.1966');
  check('no blocking dialog', await page.evaluate(() => document.activeElement.id), 'Edit1');
  await page.keyboard.press('Delete');
  check('the alert clears on a number', [await page.$eval('#Alert1', (e) => e.textContent), await valueOf(page, 'Edit2')], ['', '1.4071']);

  // Phone viewport: nothing scrolls sideways, the fields can be touched.
  const layout = await page.evaluate(() => ({
    sideways: document.documentElement.scrollWidth > window.innerWidth,
    smallest: Math.min(...['ComboBox1', 'Edit1', 'Edit2'].map((id) => document.getElementById(id).getBoundingClientRect().height)),
  }));
  check('no sideways scrolling at 360 px', layout.sideways, false);
  check('fields at least 44 px high', layout.smallest >= 44, true);

  // A comma language: a typed "." enters ",", which the conversion reads.
  const comma = await openPage('de-DE');
  await comma.select('#ComboBox1', String(Graduations.S));
  await typeInto(comma, 'Edit1', '100.5.');
  check('key filter, comma language', [await valueOf(comma, 'Edit1'), await valueOf(comma, 'Edit2')], ['100,5', '0,64959']);

  // Long pastes, each on a fresh page. The fields hold at most the window's 32767 characters (UTF-16
  // code units): a longer paste is cut there, between two characters. A text that makes the module's
  // memory grow while the page hands it over or filters a key must still be converted or filtered.
  const Longest = 32767;
  const spaces = await openPage('zh-CN');
  await choose(spaces, Graduations.K);
  await typeInto(spaces, 'Edit1', '100');
  await pasteInto(spaces, 'Edit1', `${' '.repeat(65536)}x`);
  const cut = await valueOf(spaces, 'Edit1');
  check('65536 spaces and x pasted after 100: cut at the limit, before the x, and converted',
    [cut.length, cut === `100${' '.repeat(Longest - 3)}`, await valueOf(spaces, 'Edit2'), await alertOf(spaces)],
    [Longest, true, '4.0962', '']);

  const wide = await openPage('zh-CN');
  let grownFrom = await memorySize(wide);
  await pasteInto(wide, 'Edit1', '温'.repeat(40000));  // three bytes each in UTF-8
  check('a paste of 40000 Chinese characters is cut at the limit', (await valueOf(wide, 'Edit1')).length, Longest);
  check('... handing it over grows the module\'s memory', (await memorySize(wide)) > grownFrom, true);
  check('... and its message shows', /^'温+ … 温+' is not a valid floating point value\.$/.test(await alertOf(wide)), true);

  const keyed = await openPage('zh-CN');
  await pasteInto(keyed, 'Edit1', `1${' '.repeat(30000)}`);
  grownFrom = await memorySize(keyed);
  await keyed.keyboard.type('a');
  check('a letter typed after 30001 characters is refused', (await valueOf(keyed, 'Edit1')).length, 30001);
  check('... filtering it grows the module\'s memory', (await memorySize(keyed)) > grownFrom, true);
  await keyed.keyboard.type('5');
  check('... a digit goes in', (await valueOf(keyed, 'Edit1')).slice(-2), ' 5');

  await keyed.click('#Edit1', { clickCount: 3 });
  await keyed.keyboard.press('Backspace');
  await pasteInto(keyed, 'Edit1', `${'1'.repeat(Longest - 1)}😀`);
  const halfPair = await valueOf(keyed, 'Edit1');
  check('a surrogate pair across the limit is left out whole', [halfPair.length, halfPair.at(-1)], [Longest - 1, '1']);

  // At the limit the page's own entry of the comma for a typed "." keeps to it too.
  const full = await openPage('de-DE');
  await pasteInto(full, 'Edit1', '1'.repeat(70000));
  await full.keyboard.type('.5');
  check('a full field takes no more characters, the comma for "." neither', (await valueOf(full, 'Edit1')) === '1'.repeat(Longest), true);
  check('no script errors on the pages', pageErrors, []);

  await converterTests();
  await methodTests();
  await labTests();
  check('no script errors on the pages', pageErrors, []);

  // Offline: once the worker has cached everything, a reload with the server stopped still converts.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  server.kill();
  await sleep(300);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await choose(page, Graduations.K);
  await typeInto(page, 'Edit1', '100');
  check('offline reload converts', await valueOf(page, 'Edit2'), '4.0962');
  await choose(page, Positions.Certificate);
  await page.select('#ComboBox2', 'F');
  await typeInto(page, 'Edit4', '100');
  await typeInto(page, 'Edit5', '3.9083e-3');
  await typeInto(page, 'Edit6', '-5.775e-7');
  await typeInto(page, 'Edit1', '212');
  check('offline, a certificate in °F converts', await valueOf(page, 'Edit2'), '138.5055');
} finally {
  await browser.close();
  server.kill();
}
if (failures > 0) {
  console.log(`${failures} checks failed`);
  process.exit(1);
}
console.log('every check passed');
