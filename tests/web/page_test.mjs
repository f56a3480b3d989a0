// Drives the page in Debian's headless Chromium: graduations, the worked examples in both fields, the
// red out-of-range text, the key filter under a point and a comma language, the alert, long pastes
// and the fields' length limit, the phone viewport and a reload with the server stopped.
//   node page_test.mjs PAGE_DIRECTORY PORT
import { spawn } from 'node:child_process';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';

const [directory, port] = process.argv.slice(2);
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
async function openPage(language) {
  const context = await browser.createBrowserContext();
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
  await page.goto(url);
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
try {
  const page = await openPage('zh-CN');
  const options = await page.$$eval('#ComboBox1 option', (list) => list.map((o) => o.textContent));
  check('seventeen graduations, S first', [options.length, options[0], options[16]], [17, 'S 型热电偶', 'BA3 型热电阻']);
  check('the description of S at the start', (await valueOf(page, 'Memo1')).split('\n')[0], 'S 型热电偶：');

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
} finally {
  await browser.close();
  server.kill();
}
if (failures > 0) {
  console.log(`${failures} checks failed`);
  process.exit(1);
}
console.log('every check passed');
