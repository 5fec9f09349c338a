// What the browser tests share: the page served and opened in headless chromium,
// screens read from the drawn rows (and checked against the program's cells each
// time), and the expected files of the console builds' end-to-end test.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { startServer } = require('../serve.js');
const { launch } = require('../browser.js');

const root = path.resolve(__dirname, '..', '..');
const pageDir = path.resolve(process.env.NUMEROLOGY_PAGE || path.join(root, 'build-web'));

async function openPage(viewport = { width: 1280, height: 800 }) {
  const server = await startServer(pageDir);
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulateTimezone('UTC');
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const close = async () => {
    await browser.close();
    await server.close();
  };
  return { server, browser, page, errors, close };
}

// The screen as drawn: 25 strings from the page's rows, which must be what the
// program last handed over; and whether the program waits for typed input.
async function look(page) {
  const seen = await page.evaluate(() => ({
    drawn: [...document.getElementById('rows').children].map((r) => r.textContent),
    cells: window.numerology.screen(),
    waiting: window.numerology.waitingForKey,
  }));
  if (JSON.stringify(seen.drawn) !== JSON.stringify(seen.cells)) {
    throw new Error(`the drawn rows are not the program's screen:\n${seen.drawn.join('\n')}\n--- cells:\n${seen.cells.join('\n')}`);
  }
  return { rows: seen.drawn, waiting: seen.waiting };
}

async function screen(page) {
  return (await look(page)).rows;
}

function text(rows, col, row, len) {
  return [...rows[row - 1]].slice(col - 1, col - 1 + len).join('');
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `ready(rows)` holds; fails with the last screen shown. With
// `{ key: true }` also until the program waits for typed input (what is typed
// before that may be discarded as leftover input, as on the console).
async function waitFor(page, ready, what, timeoutMs = 15000, { key = false } = {}) {
  const until = Date.now() + timeoutMs;
  let rows = [];
  for (;;) {
    const seen = await look(page);
    rows = seen.rows;
    if (ready(rows) && (!key || seen.waiting)) return rows;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}; the screen shows:\n${rows.join('\n')}`);
    await sleep(50);
  }
}

// Waits until the screen is ready and the program waits for typed input.
function waitForPrompt(page, ready, what, timeoutMs = 15000) {
  return waitFor(page, ready, what, timeoutMs, { key: true });
}

// The screen's box in CSS pixels: where the rows begin, 80 cells wide, 25 rows high.
const SCREEN_BOX = `const rows = document.getElementById('rows').getBoundingClientRect();
  return { left: rows.left, top: rows.top, width: document.getElementById('probe').getBoundingClientRect().width,
           height: rows.height };`;

async function cell(page, col, row) {
  return page.evaluate((c, r) => window.numerology.cell(c, r), col, row);
}

async function fileBytes(page, name) {
  const bytes = await page.evaluate((n) => {
    const b = window.numerology.file(n);
    return b ? Array.from(b) : null;
  }, name);
  return bytes ? Buffer.from(bytes) : null;
}

// Subtests of `t` that follow on from each other: after a failure the rest
// cannot run, and are skipped.
function steps(t) {
  let broken = false;
  return (name, fn) => t.test(name, { skip: broken && 'an earlier step failed' }, async () => {
    try {
      await fn();
    } catch (e) {
      broken = true;
      throw e;
    }
  });
}

// Downloads as the page offers them, read inside the page, so that no engine's
// own download machinery (or folder) is needed: from the next document on, a
// click on a link with a download name is recorded with the bytes behind it
// instead of being saved. Call before the page is opened.
async function catchDownloads(page) {
  await page.evaluateOnNewDocument(() => {
    const caught = [];
    Object.defineProperty(window, 'caughtDownloads', { value: caught });
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!this.download || !this.href.startsWith('blob:')) return click.call(this);
      const name = this.download;
      caught.push(fetch(this.href).then((r) => r.arrayBuffer()).then((b) => ({ name, bytes: Array.from(new Uint8Array(b)) })));
      return undefined;
    };
  });
}

// Clicks `selector` once it can be clicked (the page enables its buttons when
// the screen stands still) and gives the file that click offered: {name, bytes}.
async function download(page, selector, timeoutMs = 10000) {
  await page.waitForFunction((sel) => {
    const b = document.querySelector(sel);
    return b && !b.disabled && !b.hidden;
  }, { timeout: timeoutMs }, selector);
  const before = await page.evaluate(() => window.caughtDownloads.length);
  await page.click(selector);
  await page.waitForFunction((n) => window.caughtDownloads.length > n, { timeout: timeoutMs }, before);
  const got = await page.evaluate((n) => window.caughtDownloads[n], before);
  return { name: got.name, bytes: Buffer.from(got.bytes) };
}

// The build's text settings, as the web build was configured.
function settings() {
  const cache = fs.readFileSync(path.join(pageDir, '.cmake', 'CMakeCache.txt'), 'utf8');
  const get = (name) => {
    const m = cache.match(new RegExp(`^NUMEROLOGY_${name}:[A-Z]+=(.*)$`, 'm'));
    if (!m) throw new Error(`NUMEROLOGY_${name} is not in the web build's settings`);
    return m[1];
  };
  return { contact_name: get('CONTACT_NAME'), contact_phone: get('CONTACT_PHONE'), contact_email: get('CONTACT_EMAIL') };
}

// An expected file of the end-to-end test (tests/e2e/expected/), as CR LF bytes.
function expectedFile(name, date) {
  const lines = fs.readFileSync(path.join(root, 'tests', 'e2e', 'expected', name), 'latin1').split('\n');
  while (lines.length && lines[0].startsWith('#')) lines.shift();
  if (lines.length && lines[lines.length - 1] === '') lines.pop();  // the file's last line break
  let textOut = lines.join('\n').replace(/\\(t|x[0-9a-fA-F]{2}|.)/g, (m, e) =>
    e === 't' ? '\t' : e[0] === 'x' && e.length === 3 ? String.fromCharCode(parseInt(e.slice(1), 16)) : e);
  const fill = { date, ...settings() };
  textOut = textOut.replace(/\{(date|contact_name|contact_phone|contact_email)\}/g, (m, k) => fill[k]);
  return Buffer.from(textOut.replace(/\n/g, '\r\n'), 'latin1');
}

module.exports = {
  SCREEN_BOX, openPage, screen, text, waitFor, waitForPrompt, cell, fileBytes, expectedFile, settings, sleep, pageDir,
  steps, catchDownloads, download,
};
