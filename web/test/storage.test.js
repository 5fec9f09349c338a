// The customer's files in the browser: two tabs of one browser appending to one
// log, each keeping its own report; and a browser without working IndexedDB,
// where the files live in the page, the page says so, and they still download.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers.js');
const { startServer } = require('../serve.js');
const { launch } = require('../browser.js');
const walk = require('./walk.js');

// A log entry as the console builds append it, for a name and date of birth.
const entry = (name, dob) =>
  `\r\nDATE : [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}\r\nNAME : ${name}\r\nDOB  : ${dob}\r\n\t\t\t-{14}\r\n`;

async function newPage(browser, url, setup) {
  const page = await browser.newPage();
  await page.emulateTimezone('UTC');
  await page.setViewport({ width: 1280, height: 800 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (setup) await page.evaluateOnNewDocument(setup);
  await page.goto(url);
  await walk.waitState(page, 'waiting');
  return { page, errors };
}

const note = (page) => page.evaluate(() => {
  const box = document.getElementById('storage-note');
  return box && !box.hidden ? box.textContent : null;
});
const log = async (page) => ((await h.fileBytes(page, 'numerology.txt')) || Buffer.alloc(0)).toString('latin1');
const report = async (page) => ((await h.fileBytes(page, 'Data.txt')) || Buffer.alloc(0)).toString('latin1');

test('two tabs: every log entry is kept, and each tab keeps its own report', { timeout: 240000 }, async (t) => {
  const server = await startServer(h.pageDir);
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const askPersist = () => {
    window.persistAsked = 0;
    const ask = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.persistAsked++; return ask(); };
  };
  // Both tabs have loaded the (empty) folder before either writes.
  const a = await newPage(browser, server.url, askPersist);
  const b = await newPage(browser, server.url);

  // Anna's report is being written in tab A while Bob's consultation runs in B.
  await walk.toMenu(a.page, 'anna a', '01-01-1990');
  await walk.toMenu(b.page, 'bob b', '02-02-1992');
  await walk.toEnd(b.page);
  await walk.toEnd(a.page);

  const both = new RegExp('^' + entry('ANNA A', '1/1/1990') + entry('BOB B', '2/2/1992') + '$');
  assert.match(await log(b.page), both, 'tab B appended to what tab A had stored');
  assert.match(await log(a.page), both, "tab A's log follows what tab B stored");
  const annaReport = await report(a.page);
  assert.ok(annaReport.includes('\r\n\tNAME : ANNA A\r\n') && !annaReport.includes('BOB'), annaReport);
  assert.ok(annaReport.endsWith('\r\n\t\t\t\t* * *'), 'the report in tab A is whole');
  assert.ok((await report(b.page)).includes('\r\n\tNAME : BOB B\r\n'));

  const c = await newPage(browser, server.url);
  assert.match(await log(c.page), both, 'a new tab finds both entries');
  for (const tab of [a, b, c]) {
    assert.equal(await note(tab.page), null, 'nothing to say while the files are stored');
    assert.deepEqual(tab.errors, []);
  }
  assert.equal(await a.page.evaluate(() => window.persistAsked), 1, 'the browser is asked to keep the files');
});

// Each case takes IndexedDB away in its own way before the page's scripts run.
const broken = [
  ['no IndexedDB at all', () => Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true }),
   /^This browser keeps no files for this page: Data\.txt and numerology\.txt last only until this page is closed\./],
  ['opening IndexedDB throws', () => {
    IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission.', 'SecurityError'); };
  }, /^This browser keeps no files for this page: .* last only until this page is closed\./],
  ['opening IndexedDB fails', () => {
    // A request that fails as a real one does, with no database.
    IDBFactory.prototype.open = () => {
      const req = { error: new DOMException('Internal error.', 'UnknownError') };
      setTimeout(() => req.onerror && req.onerror({ preventDefault() {} }), 0);
      return req;
    };
  }, /^This browser keeps no files for this page: .* last only until this page is closed\./],
  ['storing fails', () => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  }, /^The files could not be stored \(.*quota.*\): Data\.txt and numerology\.txt last only until this page is closed\./],
];

test('without working IndexedDB the files live in the page, which says so', { timeout: 240000, concurrency: true }, async (t) => {
  const server = await startServer(h.pageDir);
  t.after(() => server.close());
  await Promise.all(broken.map(([name, setup, says]) =>
    t.test(name, async (tt) => {
      const browser = await launch();
      tt.after(() => browser.close());
      const { page, errors } = await newPage(browser, server.url, setup);
      const before = await note(page);
      if (name !== 'storing fails') assert.match(before || '', says, 'said before the consultation starts');
      await walk.toMenu(page, 'anna a', '01-01-1990');
      await walk.toEnd(page);
      assert.match((await note(page)) || '', says);
      const one = new RegExp('^' + entry('ANNA A', '1/1/1990') + '$');
      assert.match(await log(page), one);
      // "Start again" is a new module: the files it finds are the page's copy.
      await page.click('#again');
      await walk.waitState(page, 'running');
      assert.match(await log(page), one);
      assert.ok((await report(page)).includes('\r\n\tNAME : ANNA A\r\n'));
      const shown = await page.evaluate(() => document.body.innerText);
      assert.ok(!/Aborted|IDBFS/.test(shown), shown);
      assert.deepEqual(errors, []);
    })));
});
