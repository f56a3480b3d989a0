// Drives the page in Debian's headless Chromium: graduations, the worked examples in both fields, the
// red out-of-range text, the key filter under a point and a comma language, the alert, the phone
// viewport and a reload with the server stopped.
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

async function openPage(language) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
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
