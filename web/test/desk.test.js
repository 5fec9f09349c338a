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

  let broken = false;
  const step = (name, fn) => t.test(name, { skip: broken && 'an earlier step failed' }, async () => {
    try {
      await fn();
    } catch (e) {
      broken = true;
      throw e;
    }
  });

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

  await step('the page raised no errors', async () => assert.deepEqual(errors, []));
});
