// One customer walked through the page by keyboard, for the tests of the files
// and of the offline page: from the start line to the menu, and on to the end line.
'use strict';
const h = require('./helpers.js');

const { text, waitFor, waitForPrompt } = h;

const KEY_NAMES = new Set(['Enter', 'Escape', 'Backspace']);
async function press(page, keys) {
  for (const k of keys) {
    if (KEY_NAMES.has(k)) await page.keyboard.press(k);
    else await page.keyboard.type(k);
  }
}

const menuReady = (r) => text(r, 30, 24, 19) === 'Enter your choice :' && text(r, 28, 22, 8) === ' 9. Exit';

async function waitState(page, state, timeout = 20000) {
  await page.waitForFunction((s) => window.numerology && window.numerology.state === s, { timeout }, state);
}

// From the start line (or "Start again") to the readings menu; name and date as typed.
async function toMenu(page, name, date) {
  await page.bringToFront();
  const state = await page.evaluate(() => window.numerology && window.numerology.state);
  if (state !== 'running') {
    await waitState(page, 'waiting');
    await page.keyboard.press('Enter');
  }
  await waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name prompt', 60000);
  await press(page, [name, 'Enter']);
  await waitFor(page, (r) => text(r, 20, 12, 38) === 'IF ANY CORRECTIONS IN YOUR NAME (Y/N):', 'the name question');
  await press(page, ['N', 'Enter']);
  await waitForPrompt(page, (r) => text(r, 15, 3, 36) === ' ENTER DATE OF BIRTH (DD-MM-YYYY) : ', 'the date prompt');
  await press(page, [date, 'Enter']);
  await waitFor(page, (r) => text(r, 20, 12, 47) === 'IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):', 'the date question');
  await press(page, ['N', 'Enter']);
  await waitFor(page, (r) => text(r, 15, 20, 12) === 'Unfavourable', 'the summary');
  await press(page, [' ']);
  await waitFor(page, menuReady, 'the menu');
}

// From the menu to the end line: no delivery, no other customer.
async function toEnd(page) {
  await page.bringToFront();
  await press(page, ['9', 'Enter']);
  await waitFor(page, (r) => text(r, 14, 13, 52) === 'Do you want report in ( Printer / Monitor / Cancel )', 'the delivery question');
  await press(page, ['C', 'Enter']);
  await waitFor(page, (r) => text(r, 24, 13, 34) === 'DO YOU ENTER ANOTHER NAME (Y/N) : ', 'the next-customer question');
  await press(page, ['N', 'Enter']);
  await waitFor(page, (r) => text(r, 79, 18, 1) === '─' && text(r, 1, 25, 1) === '─', 'the closing screen');
  await press(page, [' ']);
  await waitState(page, 'ended', 10000);
  // Everything written is saved before the end line is trusted.
  await page.evaluate(() => window.numerology.stored());
}

module.exports = { press, toMenu, toEnd, waitState, menuReady };
