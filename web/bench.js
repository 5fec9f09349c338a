// Figures for the browser edition, printed, never failed: how exactly the opening,
// the credits and the typed-out name prompt keep their nominal time in headless
// chromium, the first frame after the page's load, the page's files gzipped, and
// the CPU of the whole browser at each kind of key wait (blinking cursor, blinking
// question, blinking menu title, nothing blinking) against an empty page.
// Run: node web/bench.js (after scripts/dev.sh web-test or a web build).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { startServer } = require('./serve.js');
const { launch } = require('./browser.js');
const { sentBytes } = require('./pack.js');

const pageDir = path.resolve(process.env.NUMEROLOGY_PAGE || path.join(__dirname, '..', 'build-web'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const CPU_WINDOW_MS = 10000;
// Before a CPU window the page is left alone this long: after a run of the program
// the browser goes on compiling the wasm's hot code and collecting for some seconds,
// which is not the cost of the wait itself.
const SETTLE_MS = 10000;

// CPU seconds of a process and all its descendants (Linux /proc).
function treeCpu(rootPid) {
  const hz = 100;
  const stats = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(d)) continue;
    try {
      const s = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = s.slice(s.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(d), { ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / hz });
    } catch (e) { /* gone */ }
  }
  let total = 0;
  const stack = [rootPid];
  const seen = new Set();
  while (stack.length) {
    const pid = stack.pop();
    if (seen.has(pid)) continue;
    seen.add(pid);
    const st = stats.get(pid);
    if (st) total += st.cpu;
    for (const [p, v] of stats) if (v.ppid === pid) stack.push(p);
  }
  return total;
}

async function cpuPercent(browser) {
  const pid = browser.process().pid;
  const a = treeCpu(pid);
  const t0 = Date.now();
  await sleep(CPU_WINDOW_MS);
  const b = treeCpu(pid);
  return (100 * (b - a)) / ((Date.now() - t0) / 1000);
}

async function main() {
  // Every file a visitor downloads: the page folder but its dot folders and the
  // gzip copies (sent instead of their files, not beside them).
  const files = fs.readdirSync(pageDir)
    .filter((f) => !f.startsWith('.') && !f.endsWith('.gz') && fs.statSync(path.join(pageDir, f)).isFile())
    .map((f) => {
      const bytes = fs.readFileSync(path.join(pageDir, f));
      return { name: f, raw: bytes.length, gz: zlib.gzipSync(bytes, { level: 9 }).length };
    }).sort((a, b) => b.gz - a.gz);
  const server = await startServer(pageDir);

  // An empty page first, for the idle figure to compare with.
  let browser = await launch();
  let page = await browser.newPage();
  await page.goto('about:blank');
  await sleep(SETTLE_MS);
  const emptyCpu = await cpuPercent(browser);
  // The least a blink can cost: a bare page that recolours one small box at the
  // blink rate, one frame a phase as the page's blink takes.
  const half = Number((/--blink-half:\s*([0-9.]+)ms/.exec(fs.readFileSync(path.join(pageDir, 'palette.css'), 'utf8')) || [])[1]);
  await page.setContent('<div id="box" style="width:9px;height:16px;background:#aaa"></div>');
  await page.evaluate((ms) => {
    const box = document.getElementById('box');
    setInterval(() => { box.style.visibility = box.style.visibility === 'hidden' ? 'visible' : 'hidden'; }, ms);
  }, half);
  await sleep(SETTLE_MS);
  const floorCpu = await cpuPercent(browser);
  await browser.close();

  browser = await launch();
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => { window.numerologyTrace = []; });
  await page.goto(server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting');
  const load = await page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    return { loadEnd: nav.loadEventEnd, firstFrame: window.numerology.timing.firstFrame };
  });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => {
    const r = window.numerology.screen();
    return r[2].slice(18, 54) === 'ENTER YOUR FULL NAME WITH INITIAL : ' && window.numerology.settled;
  }, { timeout: 60000, polling: 100 });
  await sleep(1500);  // the cursor settles in the name field
  const marks = await page.evaluate(() => {
    const trace = window.numerologyTrace;
    const text = (e, col, row, len) => {
      let s = '';
      for (let c = col; c < col + len; c++) s += String.fromCharCode(e.cells[2 * ((row - 1) * 80 + (c - 1))]);
      return s;
    };
    const anyText = (e) => {
      for (let i = 0; i < 25 * 80; i++) if (e.cells[2 * i] !== 32 && e.cells[2 * i] !== 0) return true;
      return false;
    };
    const started = window.numerology.timing.started;
    const first = (pred) => { const e = trace.find((x) => x.t >= started && pred(x)); return e ? e.t : NaN; };
    const opening = first((e) => e.width === 40 && anyText(e));
    const credits = first((e) => e.width === 40 && text(e, 6, 5, 3) === 'The');
    const name = first((e) => e.width === 80 && text(e, 19, 3, 1) === 'E' && text(e, 1, 1, 1) !== ' ');
    const nameInput = first((e) => e.cursor && e.cursor[0] === 25 && e.cursor[1] === 5);
    return { opening, credits, name, nameInput, shows: trace.length };
  });
  await sleep(SETTLE_MS);
  const promptCpu = await cpuPercent(browser);
  // The number summary waits for a key with the cursor hidden and nothing blinking.
  await page.keyboard.type('asha devi');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.numerology.screen()[11].includes('IF ANY CORRECTIONS IN YOUR NAME'), { polling: 100 });
  await sleep(SETTLE_MS);
  const questionCpu = await cpuPercent(browser);  // the blinking correction question
  await page.keyboard.type('N');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.numerology.screen()[2].includes('ENTER DATE OF BIRTH'), { polling: 100 });
  await sleep(2200);
  await page.keyboard.type('05-03-1980');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.numerology.screen()[11].includes('IF ANY CORRECTIONS IN YOUR DATE'), { polling: 100 });
  await page.keyboard.type('N');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.numerology.screen()[19].includes('Unfavourable Number'), { polling: 100 });
  await sleep(SETTLE_MS);
  const blinking = await page.evaluate(() => {
    for (let r = 1; r <= 25; r++) for (let c = 1; c <= 80; c++) if (window.numerology.cell(c, r).attr & 0x80) return true;
    return false;
  });
  const keyWaitCpu = await cpuPercent(browser);
  await page.keyboard.press(' ');
  await page.waitForFunction(() => window.numerology.screen()[23].includes('Enter your choice'), { polling: 100 });
  await sleep(SETTLE_MS);
  const menuCpu = await cpuPercent(browser);  // the blinking title over the menu
  await browser.close();
  await server.close();

  const row = (label, value, target) => console.log(`  ${label.padEnd(48)} ${value.padStart(12)}   ${target}`);
  const ratio = (ms, nominal) => `${(ms / nominal).toFixed(4)} (${ms.toFixed(0)} ms)`;
  console.log('numerology in headless chromium');
  row('opening screen, no key (10000 ms)', ratio(marks.credits - marks.opening, 10000), 'within 0.5 %');
  row('credits (14300 ms)', ratio(marks.name - marks.credits, 14300), 'within 0.5 %');
  row('typed-out name prompt (1800 ms)', ratio(marks.nameInput - marks.name, 1800), 'within 0.5 %');
  row('credits and name prompt together (16100 ms)', ratio(marks.nameInput - marks.credits, 16100),
      'the split lags by the 40-to-80 switch');
  row('first frame, ms after navigation start', load.firstFrame.toFixed(0), `load event ended at ${load.loadEnd.toFixed(0)} ms`);
  row('first frame, ms after the load event', (load.firstFrame - load.loadEnd).toFixed(0), 'within 300 ms');
  for (const f of files) row(`${f.name} gzipped (-9), KB`, (f.gz / 1024).toFixed(1), `raw ${(f.raw / 1024).toFixed(1)}`);
  row('the whole page gzipped (-9), KB', (files.reduce((n, f) => n + f.gz, 0) / 1024).toFixed(1), 'under 200');
  row('the page as sent (the build\'s figure), KB', (sentBytes(pageDir, files.map((f) => f.name)) / 1024).toFixed(1),
      'gzip copies where there are');
  row('browser CPU, empty page, %', emptyCpu.toFixed(2), `${CPU_WINDOW_MS / 1000} s window`);
  row('browser CPU, bare page, one box blinking, %', floorCpu.toFixed(2), 'what one frame a blink phase costs');
  row('browser CPU, key wait at the summary, %', keyWaitCpu.toFixed(2),
      `at most 1 point above the empty page${blinking ? ' (something blinks there!)' : '; nothing blinks, no cursor'}`);
  row('browser CPU, name prompt (blinking cursor), %', promptCpu.toFixed(2), 'at most 1 point above the empty page');
  row('browser CPU, name question (blinking), %', questionCpu.toFixed(2), 'at most 1 point above the empty page');
  row('browser CPU, menu (blinking title), %', menuCpu.toFixed(2), 'at most 1 point above the empty page');
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
