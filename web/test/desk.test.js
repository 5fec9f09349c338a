// The desk in the page, as a visitor reaches it: the Desk button and the start
// line's key, never in the middle of a consultation; two consultations, then the
// desk finds both customers in the page's own log, the reprint and the full
// reading download (the reprint byte for byte the customer's Data.txt), the full
// reading's print view, matching; and the log left as it was. Downloads are read
// from what the page offers, so the test needs nothing of one engine's own.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers.js');
const walk = require('./walk.js');

const { text, waitFor, waitForPrompt } = h;
const { press } = walk;

const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
const button = (page, id) => page.evaluate((i) => {
  const b = document.getElementById(i);
  const described = (b.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean)
    .map((d) => document.getElementById(d)).filter((d) => d && !d.hidden).map((d) => d.textContent);
  return { name: b.textContent.trim(), disabled: b.disabled, shown: !b.hidden && b.offsetParent !== null, described };
}, id);
const heard = (page) => page.evaluate(() => document.getElementById('reader').textContent);
const deskMenu = (r) => r.some((l) => l.includes(' THE DESK ')) && r.some((l) => l.includes('Enter your choice :'));
// The log as the browser keeps it for the page.
const storedLog = async (page) => {
  const bytes = await page.evaluate(async () => {
    const b = await window.numerologyFiles.read('numerology.txt');
    return b ? Array.from(b) : null;
  });
  return bytes ? Buffer.from(bytes) : null;
};

// The readings of a full reading, in the menu's order.
const HEADINGS = ['General characteristics', 'Body, disease and food', 'Marriage life', 'Birth-date characteristics',
                  'Name characteristics', 'Lucky and unlucky dates', 'Lucky and unlucky colours', 'Stones and metals'];

// The print view as the print style sheet lays it out: its sections, headings
// and paragraphs, and whether the sheet starts each reading on a new page and
// leaves out everything else of the page. Read from the sheet's rules, which
// every engine gives alike.
const printView = (page) => page.evaluate(() => {
  const view = document.getElementById('print-view');
  const printRules = [...document.styleSheets].flatMap((sheet) => {
    try { return [...sheet.cssRules]; } catch (e) { return []; }
  }).filter((r) => r.media && [...r.media].includes('print')).flatMap((r) => [...r.cssRules]);
  const rule = (selector) => printRules.find((r) => r.selectorText === selector);
  const breakRule = rule('#print-view section + section');
  const hideRule = rule('body.reading > :not(#print-view)');
  return {
    sections: view.querySelectorAll('section').length,
    headings: [...view.querySelectorAll('section h2')].map((e) => e.textContent),
    paragraphs: [...view.querySelectorAll('section p')].map((e) => e.textContent),
    breaks: document.body.classList.contains('reading') && !!breakRule && breakRule.style.breakBefore === 'page' &&
            !!hideRule && hideRule.style.display === 'none',
  };
});

// Through the pager to the end of a text the desk shows, where P prints it.
async function toEndOfText(page, what) {
  for (let i = 0; i < 40; i++) {
    const r = await h.screen(page);
    if (r.some((l) => l.includes('to print it'))) break;
    if (r.some((l) => l.includes('-- More --'))) await press(page, [' ']);
    await h.sleep(100);
  }
  await waitForPrompt(page, (r) => r.some((l) => l.includes('to print it')), 'the end of ' + what);
}

// A person asked for at the desk: name, then date of birth.
async function askPerson(page, name, date) {
  await waitForPrompt(page, (r) => r.some((l) => l.includes('FULL NAME WITH INITIAL')), 'the name prompt');
  await press(page, [name, 'Enter']);
  await waitForPrompt(page, (r) => r.some((l) => l.includes('DATE OF BIRTH (DD-MM-YYYY)  : ')), 'the date prompt');
  await press(page, [date, 'Enter']);
}

// One customer from the name prompt to the next-customer question, the stones
// opened (so the report holds them); Data.txt as the page offers it at the
// delivery question.
async function consult(page, name, date) {
  await walk.toMenu(page, name, date);
  await press(page, ['8', 'Enter']);
  await waitFor(page, (r) => r.some((l) => l.includes(' Metal - ')), 'the stones');
  await press(page, [' ']);
  await waitFor(page, walk.menuReady, 'the menu after the stones');
  await press(page, ['9', 'Enter']);
  await waitFor(page, (r) => text(r, 14, 13, 52) === 'Do you want report in ( Printer / Monitor / Cancel )', 'the delivery question');
  await page.evaluate(() => window.numerology.stored());
  const report = await h.download(page, '#get-report');
  await press(page, ['C', 'Enter']);
  await waitFor(page, (r) => text(r, 24, 13, 34) === 'DO YOU ENTER ANOTHER NAME (Y/N) : ', 'the next-customer question');
  return report;
}

test('the desk in the page', { timeout: 300000 }, async (t) => {
  const session = await h.openPage();
  const { page, errors } = session;
  t.after(() => session.close());
  await h.catchDownloads(page);
  await page.goto(session.server.url);

  const step = h.steps(t);

  await step('the start line names the desk key, and the Desk button is in the Tab order', async () => {
    await walk.waitState(page, 'waiting');
    const rows = await h.screen(page);
    assert.equal(rows[12].trim(), 'press a key or click to begin');
    assert.equal(rows[14].trim(), 'or D for the desk of past customers');
    assert.deepEqual(await button(page, 'desk'), { name: 'Desk', disabled: false, shown: true, described: [] });
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'keys', 'the screen first');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'desk');
    assert.equal(await page.evaluate(() => window.numerology.state), 'waiting', 'Tab begins nothing');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedId(page), 'keys');
  });

  const reports = {};
  await step('two consultations; meanwhile the Desk button is disabled, with a note', async () => {
    await page.keyboard.press('Enter');
    await walk.waitState(page, 'running');
    assert.equal(await page.evaluate(() => window.numerology.mode), 'consultation');
    const during = await button(page, 'desk');
    assert.equal(during.disabled, true);
    assert.deepEqual(during.described, ['The desk opens when the consultation has ended.']);
    assert.ok(await page.evaluate(() => document.getElementById('get-reprint').hidden &&
                                         document.getElementById('get-reading').hidden),
              'the desk\'s downloads are not offered in a consultation');
    reports.asha = await consult(page, 'asha devi', '05-03-1980');
    assert.equal(reports.asha.name, 'Data.txt');
    assert.ok(reports.asha.bytes.toString('latin1').includes('\r\n\tNAME : ASHA DEVI\r\n'));
    await press(page, ['Y', 'Enter']);
    await waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name prompt');
    reports.ravi = await consult(page, 'ravi kumar', '12-11-1975');
    assert.ok(reports.ravi.bytes.toString('latin1').includes('\r\n\tNAME : RAVI KUMAR\r\n'));
    assert.equal((await button(page, 'desk')).disabled, true, 'still disabled at the last question');
    await press(page, ['N', 'Enter']);
    await waitFor(page, (r) => text(r, 79, 18, 1) === '─' && text(r, 1, 25, 1) === '─', 'the closing screen');
    await press(page, [' ']);
    await walk.waitState(page, 'ended');
    await page.evaluate(() => window.numerology.stored());
    assert.deepEqual(await button(page, 'desk'), { name: 'Desk', disabled: false, shown: true, described: [] });
  });

  const logBefore = { local: null, stored: null };
  await step('the desk opens from the end line in the same screen, and is read out', async () => {
    logBefore.local = await h.fileBytes(page, 'numerology.txt');
    logBefore.stored = await storedLog(page);
    assert.deepEqual(logBefore.stored, logBefore.local);
    await page.click('#desk');
    await waitForPrompt(page, deskMenu, 'the desk menu');
    assert.deepEqual(await page.evaluate(() => [window.numerology.state, window.numerology.mode, window.numerology.width]),
                     ['running', 'desk', 80]);
    assert.equal((await button(page, 'desk')).disabled, true, 'the desk is open already');
    assert.equal(await page.evaluate(() => document.getElementById('screen').getAttribute('aria-label')), 'Desk screen');
    for (const id of ['get-reprint', 'get-reading']) {
      const b = await button(page, id);
      assert.ok(b.shown && b.disabled, `${id}: shown, and nothing offered before a customer is chosen`);
    }
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('Find a customer'), { timeout: 5000 });
    assert.ok(!/[═║╔╗╚╝]/.test(await heard(page)), 'frame glyphs are not read out');
  });

  let listed;
  await step('find lists both customers from the page\'s own log', async () => {
    await press(page, ['1', 'Enter']);
    await waitForPrompt(page, (r) => r.some((l) => l.includes('NAME OR DATE OF BIRTH : ')), 'the find prompt');
    await press(page, ['a', 'Enter']);
    listed = await waitForPrompt(page, (r) => r.some((l) => l.includes('NUMBER TO CHOOSE')), 'the list found');
    assert.match(listed[0], / FOUND 2 /);
    const asha = listed.findIndex((l) => /ASHA DEVI +5-03-1980|ASHA DEVI +05-03-1980/.test(l));
    const ravi = listed.findIndex((l) => /RAVI KUMAR +12-11-1975/.test(l));
    assert.ok(asha > 0 && ravi > 0, listed.join('\n'));
    assert.ok(ravi < asha, 'the latest first');
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('RAVI KUMAR'), { timeout: 5000 });
  });

  await step('the reprint downloads named with the customer, byte for byte their Data.txt', async () => {
    const number = listed.find((l) => l.includes('ASHA DEVI')).match(/^\S*\s+([0-9]+)\./)[1];
    await press(page, [number, 'Enter']);
    await waitForPrompt(page, (r) => r.some((l) => l.includes("Mr/Mrs 'ASHA DEVI'")), 'the customer');
    const reprint = await h.download(page, '#get-reprint');
    assert.equal(reprint.name, 'Data ASHA DEVI.txt');
    assert.deepEqual(reprint.bytes, reports.asha.bytes);
    // The new buttons follow the others in the Tab order, by their names.
    await page.focus('#keys');
    const order = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.textContent.trim()));
    }
    assert.deepEqual(order, ['Download report', 'Download customer log', 'Download reprint', 'Download full reading']);
    await page.focus('#keys');
    // Shown again and printed as P prints it in a consultation.
    await press(page, ['1', 'Enter']);
    await toEndOfText(page, 'the report again');
    await press(page, ['P']);
    await page.waitForFunction(() => window.numerology.printed !== null, { timeout: 10000 });
    const want = reports.asha.bytes.toString('latin1').replace(/\r\n/g, '\n').replace('\x0e', '♫').replace('\x14', '¶');
    assert.equal(await page.evaluate(() => window.numerology.printed), want);
    await waitForPrompt(page, (r) => r.some((l) => l.includes("Mr/Mrs 'ASHA DEVI'")), 'the customer again', 10000);
  });

  let reading;
  await step('the full reading downloads, and its print view holds every reading\'s heading and points', async () => {
    reading = await h.download(page, '#get-reading');
    assert.equal(reading.name, 'Reading ASHA DEVI.txt');
    const textOut = reading.bytes.toString('latin1');
    assert.ok(!/[^\r]\n/.test(textOut), 'CR LF line ends');
    const view = await printView(page);
    assert.deepEqual(view.headings, HEADINGS);
    assert.equal(view.sections, 1 + HEADINGS.length, 'the numbers, then a page for each reading');
    assert.ok(view.breaks, 'each reading starts a new sheet, and the page\'s controls are not printed');
    // Every point of the text is a paragraph of the print view, as it stands.
    const points = textOut.split('\f').slice(1).flatMap((pageText) => pageText.split(/\r\n(?:\r\n)+/))
      .map((p) => p.replace(/\r\n/g, '\n').replace(/\s+$/, '')).filter((p) => /^ +[0-9]+\. /.test(p));
    assert.ok(points.length > HEADINGS.length, `points: ${points.length}`);
    for (const p of points) assert.ok(view.paragraphs.includes(p), `the point "${p}" is in the print view`);
    // Printed from the desk: the same view, and the text printed is the reading's.
    await press(page, ['2', 'Enter']);
    await waitFor(page, (r) => r.some((l) => l.includes('General characteristics')), 'the full reading in the pager');
    await toEndOfText(page, 'the full reading');
    await press(page, ['P']);
    const printed = textOut.replace(/\r\n/g, '\n');
    await page.waitForFunction((p) => window.numerology.printed === p, { timeout: 10000 }, printed);
    assert.deepEqual((await printView(page)).headings, HEADINGS, 'the print view holds the reading after printing');
    await waitForPrompt(page, (r) => r.some((l) => l.includes("Mr/Mrs 'ASHA DEVI'")), 'the customer again', 10000);
  });

  await step('matching shows both people\'s numbers', async () => {
    await press(page, ['9', 'Enter']);
    await waitForPrompt(page, (r) => r.some((l) => l.includes('NUMBER TO CHOOSE')), 'the list again');
    assert.ok((await button(page, 'get-reprint')).disabled, 'the reprint is withdrawn with the customer');
    await press(page, ['Enter']);
    await waitForPrompt(page, (r) => r.some((l) => l.includes('NAME OR DATE OF BIRTH : ')), 'the find prompt');
    await press(page, ['Enter']);
    await waitForPrompt(page, deskMenu, 'the desk menu');
    await press(page, ['3', 'Enter']);
    await askPerson(page, 'asha devi', '05-03-1980');
    await askPerson(page, 'ravi kumar', '12-11-1975');
    const rows = await waitFor(page, (r) => r.some((l) => l.includes('Fate Number')), 'the matching');
    const row = (label) => rows.find((l) => l.trimStart().startsWith(label)) || '';
    assert.match(row('ASHA DEVI'), /^ +ASHA DEVI +RAVI KUMAR *$/);
    assert.match(row('Name Number'), /^ +Name Number +8 +7 *$/);
    assert.match(row('Birth Number'), /^ +Birth Number +5 +3 *$/);
    assert.match(row('Fate Number'), /^ +Fate Number +8 +9 *$/);
  });

  await step('the desk closes, and the log is as it was', async () => {
    for (let i = 0; i < 30 && !deskMenu(await h.screen(page)); i++) {
      const r = await h.screen(page);
      await press(page, r.some((l) => l.includes('NAME WITH INITIAL') || l.includes('DD-MM-YYYY')) ? ['Enter'] : [' ']);
      await h.sleep(150);
    }
    await waitForPrompt(page, deskMenu, 'the desk menu');
    await press(page, ['9', 'Enter']);
    await walk.waitState(page, 'ended');
    const end = await h.screen(page);
    assert.equal(end[11].trim(), 'The desk is closed.');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Start a consultation');
    assert.ok(await page.evaluate(() => document.getElementById('get-reprint').hidden));
    assert.equal((await button(page, 'desk')).disabled, false);
    await page.evaluate(() => window.numerology.stored());
    assert.deepEqual(await h.fileBytes(page, 'numerology.txt'), logBefore.local);
    assert.deepEqual(await storedLog(page), logBefore.stored);
    assert.deepEqual(await page.evaluate(async () => [...(await window.numerologyFiles.load()).keys()].sort()),
                     ['Data.txt', 'numerology.txt'], 'the desk stored no file of its own');
    assert.deepEqual(await h.fileBytes(page, 'Data.txt'), reports.ravi.bytes, 'Data.txt is the last consultation\'s');
  });

  await step('the page raised no errors', async () => assert.deepEqual(errors, []));
});

// The desk from the end line, then find: the rows of the list, or null with the
// screen of the refusal when nobody is found.
async function findAtDesk(page, what) {
  await page.click('#desk');
  await waitForPrompt(page, deskMenu, 'the desk menu', 30000);
  await press(page, ['1', 'Enter']);
  await waitForPrompt(page, (r) => r.some((l) => l.includes('NAME OR DATE OF BIRTH : ')), 'the find prompt');
  await press(page, [what, 'Enter']);
  const rows = await waitFor(page, (r) => r.some((l) => l.includes('NUMBER TO CHOOSE') || / NO CUSTOMER FOUND | THE LOG CANNOT BE READ /.test(l)),
                             'the list or the refusal');
  return rows.some((l) => l.includes('NUMBER TO CHOOSE')) ? rows : { refused: rows };
}

// Back from the list (or a refusal) to the desk menu, and out of the desk.
async function leaveDesk(page) {
  for (let i = 0; i < 10 && !deskMenu(await h.screen(page)); i++) {
    await press(page, [(await page.evaluate(() => window.numerology.waitingForKey)) ? 'Enter' : ' ']);
    await h.sleep(200);
  }
  await waitForPrompt(page, deskMenu, 'the desk menu');
  await press(page, ['9', 'Enter']);
  await walk.waitState(page, 'ended');
}

test('the desk works offline, and in a private window on what that window keeps', { timeout: 300000 }, async (t) => {
  const { startServer } = require('../serve.js');
  const { launch } = require('../browser.js');
  const server = await startServer(h.pageDir);
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    server.server.closeAllConnections();
    await server.close();
  });
  const open = async (context) => {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(server.url);
    await walk.waitState(page, 'waiting');
    return { page, errors };
  };

  const a = await open(browser);
  await a.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await walk.toMenu(a.page, 'anna a', '01-01-1990');
  await walk.toEnd(a.page);

  // A private window starts empty and keeps what it was given, and only that.
  const privateWindow = await browser.createBrowserContext();
  const p = await open(privateWindow);
  const none = await findAtDesk(p.page, 'a');
  assert.ok(none.refused, 'nobody in a new private window:\n' + (none.join ? none.join('\n') : ''));
  await leaveDesk(p.page);
  await p.page.click('#again');
  await walk.waitState(p.page, 'running');
  await walk.toMenu(p.page, 'bob b', '02-02-1992');
  await walk.toEnd(p.page);
  let rows = await findAtDesk(p.page, 'b');
  assert.ok(!rows.refused, rows.refused && rows.refused.join('\n'));
  assert.match(rows[0], / FOUND 1 /);
  assert.ok(rows.some((l) => / BOB B +2-02-1992| BOB B +02-02-1992/.test(l)), rows.join('\n'));
  await leaveDesk(p.page);
  assert.deepEqual(p.errors, []);
  await privateWindow.close();

  // With the server gone, the page and its desk come from the service worker.
  server.server.closeAllConnections();
  await server.close();
  await a.page.reload();
  await walk.waitState(a.page, 'waiting');
  rows = await findAtDesk(a.page, 'a');
  assert.ok(!rows.refused, rows.refused && rows.refused.join('\n'));
  assert.match(rows[0], / FOUND 1 /, 'the private window\'s customer is not in this one\'s log');
  assert.ok(rows.some((l) => l.includes(' ANNA A ')), rows.join('\n'));
  await leaveDesk(a.page);
  assert.deepEqual(a.errors, []);
});
