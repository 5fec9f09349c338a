// Names typed in the page that the PC character set cannot hold: each goes
// through the same key decoder as on a terminal and is refused as a name with a
// digit is, with the character shown as a question mark, never silently dropped.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers.js');

const { text, waitFor, waitForPrompt } = h;

const PROMPT = 'ENTER YOUR FULL NAME WITH INITIAL : ';
const REFUSAL = ' PLEASE GIVE ALPHABETS ONLY ';

test('a name with a character the PC lacks is refused in the page', { timeout: 180000 }, async (t) => {
  const session = await h.openPage();
  t.after(() => session.close());
  const { page, errors } = session;
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
  await page.keyboard.press('Enter');
  await waitFor(page, (r) => text(r, 19, 3, 36) === PROMPT, 'the typed-out name prompt', 90000);

  const cases = [
    ['Łukasz', '?ukasz'],
    ['John 😀', 'John ?'],
    ['Zoe\u0308', 'Zoe?'],
    ['John\u200fSmith', 'John?Smith'],
  ];
  for (const [typed, shown] of cases) {
    await waitForPrompt(page, (r) => text(r, 19, 3, 36) === PROMPT, 'the name field');
    for (const ch of typed) await page.keyboard.sendCharacter(ch);
    await page.keyboard.press('Enter');
    const rows = await waitFor(page, (r) => text(r, 20, 12, 28) === REFUSAL, `the refusal of ${shown}`);
    assert.equal(text(rows, 25, 5, shown.length + 1), shown + ' ');
    await page.keyboard.press(' ');
    await waitFor(page, (r) => text(r, 19, 3, 36) === PROMPT && text(r, 20, 12, 28).trim() === '',
                  'the name prompt again');
  }
  assert.deepEqual(errors, []);
});
