// Figures of the page in Debian's headless Chromium at a phone's viewport: its size with the module,
// the time from navigation to the first result shown, and the time of one conversion as the page makes
// it (a typed change of the temperature field, repeated many times, with the sensitivity shown under the
// signal) for a graduation by its table and by its equation, with a unit and a reference junction, for
// the platinum sensors, an SPRT and thermistors, and with a 4–20 mA transmitter (the current shown for
// the typed temperature, and a typed current giving the temperature and the signal).
//   bash scripts/web build && node bench/web_page_figures.mjs [PORT [PAGE_DIRECTORY]]
// (PAGE_DIRECTORY: where scripts/web built the page, build/web by default.)
// puppeteer-core is taken from tests/web/node_modules (scripts/install-deps test puts it there).
import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { setTimeout as sleep } from 'node:timers/promises';

const root = new URL('..', import.meta.url).pathname;
const require = createRequire(`${root}tests/web/package.json`);
const puppeteer = require('puppeteer-core');
const port = process.argv[2] ?? '8766';
const url = `http://127.0.0.1:${port}/`;
const pages = process.argv[3] ?? `${root}build/web`;
const pageFiles = ['index.html', 'style.css', 'app.js', 'core.js', 'tarnvell-core.wasm', 'manifest.webmanifest', 'icon.svg',
  'sw.js'];

const bytes = pageFiles.reduce((sum, file) => sum + statSync(`${pages}/${file}`).size, 0);
console.log(`page with its module: ${(bytes / 1024).toFixed(1)} KB (${bytes} bytes)`);

const server = spawn('python3', ['-m', 'http.server', port, '--bind', '127.0.0.1', '--directory', pages],
  { stdio: 'ignore' });
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'] });
try {
  for (let i = 0; i < 50; ++i) {
    try { if ((await fetch(url)).ok) break; } catch {}
    await sleep(100);
  }
  const firstResults = [];
  for (let run = 0; run < 5; ++run) {
    const context = await browser.createBrowserContext();  // a fresh cache each time
    const page = await context.newPage();
    await page.setViewport({ width: 360, height: 640, isMobile: true });
    // As soon as the page is ready it is given 100 °C, and the moment K's signal shows is taken.
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        if (document.body?.dataset.ready !== 'true') return;
        observer.disconnect();
        const combo = document.getElementById('ComboBox1');
        combo.selectedIndex = 3;
        combo.dispatchEvent(new Event('change'));
        const edit1 = document.getElementById('Edit1');
        edit1.focus();
        edit1.value = '100';
        edit1.dispatchEvent(new Event('input'));
        if (document.getElementById('Edit2').value === '4.0962') window.firstResultAt = performance.now();
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.firstResultAt !== undefined);
    firstResults.push(await page.evaluate(() => window.firstResultAt));
    if (run === 4) {
      // The same typed change with the converter's other choices, set through the address.
      const cases = [
        ['K', ''],
        ['K in °F, junction at 77 °F', '#sensor=K&unit=F&junction=77'],
        ['K by its equation', '#sensor=K&method=equation'],
        ['K by its equation in °F, junction at 77 °F', '#sensor=K&method=equation&unit=F&junction=77'],
        ['PT1000', '#sensor=PT1000'],
        ['a certificate in K', '#sensor=CVD:100,3.9083e-3,-5.775e-7,-4.183e-12&unit=K'],
        ['an SPRT, subrange 6', '#sensor=SPRT:25.5,6,-3.2e-4,-1.1e-5,2.2e-6,1e-6'],
        ['a thermistor by Steinhart–Hart', '#sensor=NTC:1.288e-3,2.356e-4,9.557e-8,-55,1050'],
        ['a thermistor by β', '#sensor=NTC-BETA:10000,3950,-55,1050'],
        ['K with a transmitter 0…1000 °C', '#sensor=K&transmitter=0,1000'],
        ['K with a transmitter -100…1000 °C, a typed current', '#sensor=K&transmitter=-100,1000', 'Edit13'],
      ];
      for (const [name, address, field = 'Edit1'] of cases) {
        const perConversion = await page.evaluate(async (hash, id) => {
          if (hash) {
            const changed = new Promise((resolve) => window.addEventListener('hashchange', () => setTimeout(resolve), { once: true }));
            location.hash = hash;
            await changed;
          }
          const typed = document.getElementById(id);
          typed.focus();
          const count = 20000;
          const start = performance.now();
          // Temperatures over 0…1050 °C, or currents over 4…20 mA.
          for (let i = 0; i < count; ++i) {
            typed.value = id === 'Edit1' ? String((i % 10500) / 10) : String(4 + (i % 16000) / 1000);
            typed.dispatchEvent(new Event('input'));
          }
          return (performance.now() - start) / count;
        }, address, field);
        console.log(`one conversion in the page (typed change of ${field}, ${name}): ${(perConversion * 1000).toFixed(1)} µs`);
      }
    }
    await context.close();
  }
  firstResults.sort((a, b) => a - b);
  console.log(`first results: ${firstResults.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`first result after navigation: median ${firstResults[2].toFixed(0)} ms, slowest ${firstResults[4].toFixed(0)} ms (5 fresh loads)`);
} finally {
  await browser.close();
  server.kill();
}
