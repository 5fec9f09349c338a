// One whole consultation in WebKitGTK (scripts/dev.sh web-test webkit, under
// xvfb-run): the start line, the titles, name, date, the summary, the stones,
// no delivery, the closing screen and the end line; the frame's edges unbroken,
// and the files byte for byte against the console builds' expected files.
// WebKitGTK's driver speaks classic WebDriver only: no scripts before the page's
// own, no download folder of the test's, no emulated phone or offline mode, so
// the other browser tests are not run here.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers.js');
const { startServer } = require('../serve.js');
const webdriver = require('../webdriver.js');
const { frameBreaks } = require('./joins.js');

const { text, sleep } = h;

test('a whole consultation in WebKitGTK', { timeout: 300000 }, async (t) => {
  const server = await startServer(h.pageDir);
  const b = await webdriver.open();
  t.after(async () => {
    await b.close();
    await server.close();
  });
  const screen = () => b.run('return window.numerology.screen()');
  async function waitFor(ready, what, timeoutMs = 20000, key = true) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const [rows, waiting] = await b.run('return [window.numerology.screen(), window.numerology.waitingForKey]');
      if (ready(rows) && (!key || waiting)) return rows;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}; the screen shows:\n${rows.join('\n')}`);
      await sleep(50);
    }
  }
  const state = () => b.run('return window.numerology ? window.numerology.state : null');
  const file = async (name) => {
    const bytes = await b.run('const f = window.numerology.file(arguments[0]); return f ? Array.from(f) : null;', name);
    return bytes ? Buffer.from(bytes) : null;
  };

  await b.setSize(1280, 800);
  await b.goto(server.url);
  for (const until = Date.now() + 20000; (await state()) !== 'waiting';) {
    assert.ok(Date.now() < until, 'the start line');
    await sleep(100);
  }
  await b.type('Enter');
  let rows = await waitFor((r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name prompt', 60000);
  assert.equal(text(rows, 1, 1, 1), '╔');
  assert.equal(text(rows, 80, 6, 1), '╝');
  // The frame's edges unbroken at a few window sizes (the screen is fitted to each).
  for (const [width, height] of [[1280, 800], [1600, 800], [1600, 1000], [1000, 700]]) {
    await b.setSize(width, height);
    // The page has fitted the screen to the window once a frame has followed the resize.
    await b.runAsync('requestAnimationFrame(() => requestAnimationFrame(arguments[0]));');
    const box = await b.run(h.SCREEN_BOX);
    assert.deepEqual(frameBreaks(await b.screenshot(), box, 1, 6), [], `${width} x ${height}: ${JSON.stringify(box)}`);
  }
  await b.setSize(1280, 800);

  await b.type('asha devi', 'Enter');
  await waitFor((r) => text(r, 20, 12, 38) === 'IF ANY CORRECTIONS IN YOUR NAME (Y/N):', 'the name question');
  await b.type('N', 'Enter');
  await waitFor((r) => text(r, 15, 3, 36) === ' ENTER DATE OF BIRTH (DD-MM-YYYY) : ', 'the date prompt');
  await b.type('05-03-1980', 'Enter');
  await waitFor((r) => text(r, 20, 12, 47) === 'IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):', 'the date question');
  await b.type('N', 'Enter');
  rows = await waitFor((r) => text(r, 15, 20, 24) === 'Unfavourable Number : 2.', 'the summary');
  assert.equal(text(rows, 15, 10, 38), 'Name Number   : 8 ( for lucky clolrs )');
  await b.type(' ');
  const menu = (r) => text(r, 30, 24, 19) === 'Enter your choice :' && text(r, 28, 22, 8) === ' 9. Exit';
  await waitFor(menu, 'the menu');
  await b.type('1', 'Enter');
  await waitFor((r) => r[0].includes(' GENERAL CHARACTERISTIC ') && r[22].includes('* OVER *'), 'the general reading');
  await b.type(' ');
  await waitFor(menu, 'the menu after the reading');
  await b.type('8', 'Enter');
  rows = await waitFor((r) => text(r, 27, 17, 14) === ' Metal - GOLD ', 'the stones');
  assert.deepEqual(await b.run('return window.numerology.cell(28, 10)'), { glyph: 'D', attr: 0x8f });
  await b.type(' ');
  await waitFor(menu, 'the menu after the stones');
  await b.type('9', 'Enter');
  await waitFor((r) => text(r, 14, 13, 52) === 'Do you want report in ( Printer / Monitor / Cancel )', 'the delivery question');
  await b.type('C', 'Enter');
  await waitFor((r) => text(r, 24, 13, 34) === 'DO YOU ENTER ANOTHER NAME (Y/N) : ', 'the next-customer question');
  await b.type('N', 'Enter');
  await waitFor((r) => text(r, 79, 18, 1) === '─' && text(r, 1, 25, 1) === '─', 'the closing screen', 20000, false);
  await b.type(' ');
  for (const until = Date.now() + 10000; (await state()) !== 'ended';) {
    assert.ok(Date.now() < until, 'the end line');
    await sleep(100);
  }
  assert.equal((await screen())[11].trim(), 'The consultation has ended.');

  const report = await file('Data.txt');
  const date = report.subarray(48, 72).toString('latin1');
  assert.match(date, /^[A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}$/);
  assert.deepEqual(report, h.expectedFile('asha_devi_report.txt', date));
  assert.deepEqual(await file('numerology.txt'), h.expectedFile('asha_devi_log.txt', date));
});
