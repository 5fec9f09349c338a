// The page at the sizes a visitor brings: a desktop window, 200 % and 400 % zoom
// (the same window in fewer CSS pixels), a phone held either way; and typing on a
// phone's keyboard, which hands over text by input and composition events rather
// than key presses.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./helpers.js');
const { engine } = require('../browser.js');

const { text } = h;

// Lets a resize reach the page's layout: resize events run before the frame's
// animation callbacks, and the second frame follows the first one's layout.
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// The boxes that matter, in CSS pixels of the viewport.
function layout(page) {
  return page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
    const rows = [...document.getElementById('rows').children].map(box);
    return {
      view: { width: innerWidth, height: innerHeight },
      screen: box(document.getElementById('screen')),
      rows: { top: rows[0].top, bottom: rows[rows.length - 1].bottom, right: Math.max(...rows.map((r) => r.right)) },
      rowHeight: rows[0].bottom - rows[0].top,
      bar: box(document.getElementById('bar')),
      controls: [...document.querySelectorAll('#bar button, #bar #turn')].filter((e) => e.offsetHeight > 0).map(box),
      turn: document.getElementById('turn').offsetHeight > 0 ? document.getElementById('turn').textContent : null,
      gate: window.numerology.screen().map((l) => l.trim()).filter((l) => l),
    };
  });
}

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

function assertFits(l, name) {
  const { view, screen, rows } = l;
  const where = `${name}: ${JSON.stringify(l)}`;
  assert.ok(screen.left >= -0.5 && screen.top >= -0.5 && screen.right <= view.width + 0.5 && screen.bottom <= view.height + 0.5,
            `the screen is inside the window (${where})`);
  assert.ok(rows.top >= screen.top - 0.5 && rows.bottom <= screen.bottom + 0.5 && rows.right <= screen.right + 0.5,
            `all 25 rows and 80 columns are on the screen (${where})`);
  for (const c of l.controls) assert.ok(!overlap(c, screen), `a control covers the screen (${where})`);
  // As large as the room allows: the window less the controls, or all of it when they moved below.
  const room = { width: view.width, height: l.bar.top >= screen.bottom - 0.5 && l.bar.top >= view.height - 0.5
    ? view.height : view.height - (l.bar.bottom - l.bar.top) };
  const used = Math.max((screen.right - screen.left) / room.width, (screen.bottom - screen.top) / room.height);
  assert.ok(used > 0.9, `the screen uses the room it has (${used.toFixed(2)}; ${where})`);
}

test('the screen fits the window at every size and never covers the controls', { timeout: 60000 }, async (t) => {
  const session = await h.openPage();
  t.after(() => session.close());
  const { page } = session;
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
  const sizes = [
    ['a desktop window', { width: 1280, height: 800 }],
    ['200 % zoom', { width: 640, height: 400, deviceScaleFactor: 2 }],
    ['400 % zoom', { width: 320, height: 180, deviceScaleFactor: 4 }],
    ['a wide, low window', { width: 1600, height: 300 }],
    ['a narrow, tall window', { width: 500, height: 900 }],
  ];
  for (const [name, viewport] of sizes) {
    await page.setViewport(viewport);
    await frames(page);
    const l = await layout(page);
    assertFits(l, name);
    assert.equal(l.turn, null, `${name}: no request to turn a phone`);
    if (name === '400 % zoom') {
      // The controls moved below the screen, where the page scrolls to them.
      assert.ok(l.bar.top >= l.screen.bottom - 0.5, JSON.stringify(l));
    }
  }
  await page.setViewport({ width: 1280, height: 800 });
  await frames(page);
  assert.ok((await layout(page)).rowHeight >= 20, 'a desktop window shows large text');
  assert.deepEqual(session.errors, []);
});

// The PC's standard 16-colour text palette, written out apart from the build's table.
const PC_PALETTE = [
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xaa], [0x00, 0xaa, 0x00], [0x00, 0xaa, 0xaa],
  [0xaa, 0x00, 0x00], [0xaa, 0x00, 0xaa], [0xaa, 0x55, 0x00], [0xaa, 0xaa, 0xaa],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff],
  [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
];

test('the colour classes of the cells are the PC palette', { timeout: 60000 }, async (t) => {
  const session = await h.openPage();
  t.after(() => session.close());
  const { page } = session;
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
  const seen = await page.evaluate(() => {
    const span = document.getElementById('rows').appendChild(document.createElement('span'));
    const out = { f: [], g: [] };
    for (let i = 0; i < 16; i++) {
      span.className = 'f' + i + (i < 8 ? ' g' + i : '');
      out.f.push(getComputedStyle(span).color);
      if (i < 8) out.g.push(getComputedStyle(span).backgroundColor);
    }
    span.remove();
    return out;
  });
  const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;
  assert.deepEqual(seen.f, PC_PALETTE.map(rgb), 'text colours by the low nibble');
  assert.deepEqual(seen.g, PC_PALETTE.slice(0, 8).map(rgb), 'backgrounds by bits 4 to 6');
});

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Firefox over WebDriver BiDi emulates no phone (a touch screen, a coarse pointer)
// and has no way to compose text as a phone's keyboard does.
const phoneSkip = engine === 'firefox' && 'firefox over WebDriver BiDi emulates no phone and composes no text';

test('a phone: turn it for a legible screen, and "tap"', { timeout: 60000, skip: phoneSkip }, async (t) => {
  const session = await h.openPage(phone);
  t.after(() => session.close());
  const { page } = session;
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
  let l = await layout(page);
  assertFits(l, 'portrait');
  assert.match(l.turn || '', /^Turn your phone sideways/, 'in portrait the page asks to turn the phone');
  assert.ok(l.controls.every((c) => c.bottom <= l.view.height + 0.5), 'the request is in view');
  assert.deepEqual(l.gate, ['NUMEROLOGY', 'tap the screen to begin', 'or Desk, below, for past customers']);
  assert.deepEqual(await page.evaluate(() => {
    const k = document.getElementById('keys');
    return [k.getAttribute('inputmode'), k.getAttribute('enterkeyhint'), k.getAttribute('autocapitalize')];
  }), ['text', 'enter', 'off']);
  await page.setViewport({ ...phone, width: 844, height: 390 });
  await frames(page);
  l = await layout(page);
  assertFits(l, 'landscape');
  assert.equal(l.turn, null);
  assert.ok(l.rowHeight >= 10, `rows of ${l.rowHeight} px are legible`);
  assert.deepEqual(session.errors, []);
});

test('typing on a phone: text and composition events reach the program', { timeout: 90000, skip: phoneSkip }, async (t) => {
  const session = await h.openPage({ ...phone, width: 844, height: 390 });
  t.after(() => session.close());
  const { page } = session;
  await page.goto(session.server.url);
  await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
  await page.touchscreen.tap(400, 150);
  await page.waitForFunction(() => window.numerology.state === 'running', { timeout: 5000 });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'keys', 'the tap gives the keyboard to the screen');
  await h.waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name field', 60000);
  const cdp = await page.createCDPSession();
  // A phone keyboard without key codes: inserted text, then a word composed and committed.
  await page.keyboard.sendCharacter('asha ');
  await cdp.send('Input.imeSetComposition', { text: 'de', selectionStart: 2, selectionEnd: 2 });
  await cdp.send('Input.imeSetComposition', { text: 'dev', selectionStart: 3, selectionEnd: 3 });
  await cdp.send('Input.insertText', { text: 'devi' });
  await h.waitFor(page, (r) => text(r, 25, 5, 12) === 'asha devi   ', 'the typed name');
  assert.equal(await page.evaluate(() => document.getElementById('keys').value.replace(/\u200b/g, '')), '', 'the field keeps nothing');
  await page.keyboard.press('Enter');
  const rows = await h.waitFor(page, (r) => text(r, 20, 12, 38) === 'IF ANY CORRECTIONS IN YOUR NAME (Y/N):', 'the name question');
  assert.equal(text(rows, 5, 9, 38), 'Your Good name is          : ASHA DEVI');
  assert.deepEqual(session.errors, []);
});
