// The browser edition end to end, in headless chromium: the start line, the
// titles, two customers (a refused name, a reading, the stones, the pager, the
// print page, the downloads, cancel), the closing screen and the end line, then
// the files byte for byte against the console builds' expected files, the log
// after a reload, and "Start again"; on the way, the keyboard's focus and Tab,
// blink without redrawing, and what a screen reader is given.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const h = require('./helpers.js');
const { downloadsOf, partial } = require('../browser.js');
const { frameBreaks } = require('./joins.js');

const { text, waitFor, waitForPrompt, sleep } = h;

const DAYS = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const pad = (n, w = 2) => String(n).padStart(w, '0');
// The program's date text of a moment, in UTC (the page runs in UTC).
function dateText(seconds) {
  const d = new Date(seconds * 1000);
  return `${DAYS[d.getUTCDay()]} ${MONTHS[d.getUTCMonth()]} ${pad(d.getUTCDate())} ${pad(d.getUTCHours())}:` +
         `${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())} ${pad(d.getUTCFullYear(), 4)}`;
}

const TITLE_PREFIX = Buffer.from('\r\n\t' + ' '.repeat(21) + '\x0e NUMEROLOGY \x14' + ' '.repeat(10), 'latin1');

const KEY_NAMES = new Set(['Enter', 'Escape', 'Backspace']);
async function press(page, keys) {
  for (const k of keys) {
    if (KEY_NAMES.has(k)) await page.keyboard.press(k);
    else await page.keyboard.type(k);
  }
}

async function screenHasFocus(page) {
  return page.evaluate(() => document.activeElement === document.getElementById('keys'));
}

const focusedId = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);
// What the screen-reader view holds, one string per line.
const heard = (page) => page.evaluate(() => [...document.getElementById('reader').children].map((p) => p.textContent));

test('a whole consultation in the page', { timeout: 240000 }, async (t) => {
  const session = await h.openPage();
  const { page, errors } = session;
  t.after(() => session.close());
  const downloads = await downloadsOf(session.browser, page);

  // The file is complete once it is in place and no partial download is left.
  async function download(button, name) {
    const file = path.join(downloads, name);
    fs.rmSync(file, { force: true });
    await page.click(button);
    const done = () => fs.existsSync(file) && !fs.readdirSync(downloads).some(partial);
    const until = Date.now() + 10000;
    while (!done() && Date.now() < until) await sleep(50);
    return fs.readFileSync(file);
  }

  // Every tone the page asks of Web Audio: the oscillator's type and frequencies.
  await page.evaluateOnNewDocument(() => {
    window.toneLog = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      const osc = create.call(this);
      const set = osc.frequency.setValueAtTime.bind(osc.frequency);
      osc.frequency.setValueAtTime = (hz, t) => {
        window.toneLog.push([osc.type, hz]);
        return set(hz, t);
      };
      return osc;
    };
  });
  await page.goto(session.server.url);

  // The steps follow on from each other: after a failure the rest cannot run.
  const step = h.steps(t);

  let launched;
  await step('the start line names the program and waits for a first key, which the program never sees', async () => {
    await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
    const rows = await h.screen(page);
    assert.equal(rows.length, 25);
    assert.equal(rows[10].trim(), 'NUMEROLOGY');
    assert.equal(rows[12].trim(), 'press a key or click to begin');
    assert.equal(rows[14].trim(), 'or D for the desk of past customers');
    assert.equal(rows.filter((r) => r.trim() !== '').length, 3, rows.join('\n'));
    assert.deepEqual(await page.evaluate(() => ['get-report', 'get-log'].map((id) => document.getElementById(id).disabled)),
                     [true, true], 'no file yet, nothing to download');
    // The browser's own keys are left to it and do not begin.
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => window.keysSeen.push([e.key, e.ctrlKey, e.defaultPrevented]));
    });
    await page.keyboard.press('F5');
    await page.keyboard.press('F12');
    await page.keyboard.down('Control');
    await page.keyboard.press('r');
    await page.keyboard.up('Control');
    await page.keyboard.press('Tab');
    assert.deepEqual(await page.evaluate(() => window.keysSeen.filter(([k]) => k !== 'Control')),
                     [['F5', false, false], ['F12', false, false], ['r', true, false], ['Tab', false, false]]);
    assert.equal(await page.evaluate(() => window.numerology.state), 'waiting');
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    launched = Math.floor(Date.now() / 1000);
    await page.keyboard.press('Enter');
    // The opening runs its full ten seconds when no key comes: the start key was not handed on.
    await waitFor(page, (r) => r.some((line) => /[0-9]/.test(line)), 'the opening screen', 5000);
    assert.equal(await page.evaluate(() => window.numerology.state), 'running');
    assert.equal(await page.evaluate(() => window.numerology.width), 40, 'the titles are in 40 columns');
    const wide = await page.evaluate(() => {
      const box = document.getElementById('rows');
      const cells = document.createRange();
      cells.selectNodeContents(box.children[0]);
      return { wide: box.classList.contains('wide'), width: cells.getBoundingClientRect().width,
               shown: document.getElementById('screen').getBoundingClientRect().width };
    });
    assert.ok(wide.wide, 'the 40-column screen is drawn twice as wide');
    assert.ok(Math.abs(wide.width - wide.shown) < 2, `40 cells take the width of 80 (${JSON.stringify(wide)})`);
    assert.ok(wide.shown > 1000, `the screen takes the window's width (${wide.shown} px)`);
    await sleep(3000);
    const later = await h.screen(page);
    assert.ok(later.some((line) => /[0-9]/.test(line)), 'still the opening screen:\n' + later.join('\n'));
    assert.ok(await screenHasFocus(page));
  });

  let prompted;
  await step('the titles and credits lead to the name prompt', async () => {
    await waitFor(page, (r) => text(r, 6, 5, 3) === 'The', 'the credits', 20000);
    const rows = await waitFor(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ',
                               'the typed-out name prompt', 30000);
    prompted = Math.ceil(Date.now() / 1000);
    assert.equal(rows[0].length, 80);
    assert.equal(text(rows, 1, 1, 1), '╔');
    assert.equal(text(rows, 80, 6, 1), '╝');
    // The frame's edges run unbroken from corner to corner, as on the console.
    const box = await page.evaluate(new Function(h.SCREEN_BOX));
    assert.deepEqual(frameBreaks(await page.screenshot({ type: 'png' }), box, 1, 6), [], JSON.stringify(box));
    assert.deepEqual(await h.cell(page, 19, 3), { glyph: 'E', attr: 0x0b });
    const tones = await page.evaluate(() => window.toneLog);
    assert.ok(tones.length > 0 && tones.every(([type]) => type === 'square'), JSON.stringify(tones.slice(0, 5)));
    assert.ok(tones.some(([, hz]) => hz === 19), 'the typed-out prompt clicks at 19 Hz');
  });

  await step('a screen reader is given the prompt, not the echo of each key', async () => {
    await waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name field');
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('ENTER YOUR FULL NAME'), { timeout: 5000 });
    assert.equal(await page.evaluate(() => document.getElementById('reader').getAttribute('aria-live')), 'polite');
    assert.ok(!(await heard(page)).some((l) => /[═║╔╗╚╝]/.test(l)), 'frame glyphs are not read out');
    await page.evaluate(() => {
      window.readerChanges = 0;
      new MutationObserver(() => window.readerChanges++).observe(document.getElementById('reader'), { childList: true, subtree: true, characterData: true });
    });
    await press(page, ['as']);
    await waitFor(page, (r) => text(r, 25, 5, 2) === 'as', 'the echo');
    await sleep(700);  // longer than the page waits before reading a still screen
    assert.equal(await page.evaluate(() => window.readerChanges), 0, JSON.stringify(await heard(page)));
    await press(page, ['Escape']);
    await waitForPrompt(page, (r) => text(r, 25, 5, 2) === '  ', 'the name cleared');
  });

  await step('a name with a digit is refused, blinking, and asked again', async () => {
    await press(page, ['asha3', 'Enter']);
    const rows = await waitFor(page, (r) => text(r, 20, 12, 28) === ' PLEASE GIVE ALPHABETS ONLY ', 'the refusal');
    assert.equal(text(rows, 25, 5, 5), 'asha3');
    assert.equal((await h.cell(page, 21, 12)).attr, 0x8c, 'light red, blinking');
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('PLEASE GIVE ALPHABETS ONLY'),
                               { timeout: 5000 });
    await press(page, [' ']);
    await waitFor(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ' &&
                               text(r, 20, 12, 10).trim() === '', 'the name prompt again');
  });

  await step('name, date and the number summary', async () => {
    await waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name field');
    // Keys as a terminal sends them, through the shared decoder: Escape clears the
    // line, Backspace (DEL) takes back one character.
    await press(page, ['xyz', 'Escape', 'asha devx', 'Backspace', 'i']);
    await waitFor(page, (r) => text(r, 25, 5, 12) === 'asha devi   ', 'the edited name in the field');
    // The cursor (the page's own bar) stands under the cell after the name.
    const bar = await page.evaluate(() => {
      const c = document.getElementById('cursor');
      const screenBox = document.getElementById('screen').getBoundingClientRect();
      const r = c.getBoundingClientRect();
      return { hidden: c.hidden, col: (r.left - screenBox.left) / (screenBox.width / 80) + 1,
               row: (r.bottom - screenBox.top) / (screenBox.height / 25) };
    });
    assert.equal(bar.hidden, false);
    assert.ok(Math.abs(bar.col - 34) < 0.05 && Math.abs(bar.row - 5) < 0.05, JSON.stringify(bar));
    await press(page, ['Enter']);
    await waitFor(page, (r) => text(r, 20, 12, 38) === 'IF ANY CORRECTIONS IN YOUR NAME (Y/N):', 'the name question');
    const named = await h.screen(page);
    assert.equal(text(named, 5, 9, 38), 'Your Good name is          : ASHA DEVI');
    await press(page, ['N', 'Enter']);
    await waitForPrompt(page, (r) => text(r, 15, 3, 36) === ' ENTER DATE OF BIRTH (DD-MM-YYYY) : ', 'the date prompt');
    await page.waitForFunction(() => !document.getElementById('get-report').disabled && !document.getElementById('get-log').disabled,
                               { timeout: 5000 });
    await press(page, ['05-03-1980', 'Enter']);
    await waitFor(page, (r) => text(r, 20, 12, 47) === 'IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):', 'the date question');
    await press(page, ['N', 'Enter']);
    const rows = await waitFor(page, (r) => text(r, 15, 20, 24) === 'Unfavourable Number : 2.', 'the summary');
    assert.equal(text(rows, 15, 8, 38), "Mr/Mrs 'ASHA DEVI' your Numbers are :-");
    assert.equal(text(rows, 15, 10, 38), 'Name Number   : 8 ( for lucky clolrs )');
    assert.equal(text(rows, 15, 12, 43), 'Birth Number  : 5 ( for marriage Matching )');
    assert.equal(text(rows, 15, 14, 48), 'Fate Number   : 8 ( also for marriage Matching )');
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('Unfavourable Number : 2.'),
                               { timeout: 5000 });
    const said = await heard(page);
    for (const line of ["Mr/Mrs 'ASHA DEVI' your Numbers are :-", 'Name Number : 8 ( for lucky clolrs )',
                        'Birth Number : 5 ( for marriage Matching )', 'Fate Number : 8 ( also for marriage Matching )']) {
      assert.ok(said.includes(line), `"${line}" is read out: ${JSON.stringify(said)}`);
    }
  });

  const menuReady = (r) => text(r, 30, 24, 19) === 'Enter your choice :' && text(r, 28, 22, 8) === ' 9. Exit';
  await step('a reading, then the stones', async () => {
    await press(page, [' ']);
    let rows = await waitFor(page, menuReady, 'the menu');
    assert.equal(text(rows, 26, 3, 28), 'N  U  M  E  R  O  L  O  G  Y');
    assert.ok((await h.cell(page, 26, 3)).attr & 0x80, 'the menu title blinks');
    // A reader gets the menu's words: its spaced title as a word, no rules, no frame.
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('Enter your choice'),
                               { timeout: 5000 });
    const menuSaid = await heard(page);
    assert.equal(menuSaid[0], 'NUMEROLOGY', JSON.stringify(menuSaid));
    assert.ok(menuSaid.includes('9. Exit'), JSON.stringify(menuSaid));
    assert.ok(!menuSaid.some((l) => /--|[\u2500-\u259f]/.test(l)), JSON.stringify(menuSaid));
    const view = await page.evaluate(() => ({
      rowsHidden: document.getElementById('rows').getAttribute('aria-hidden'),
      words: [...document.getElementById('words').children].map((p) => p.textContent),
      inRegion: document.getElementById('screen').contains(document.getElementById('words')),
    }));
    assert.equal(view.rowsHidden, 'true', 'the rows of cells are hidden from readers');
    assert.ok(view.inRegion);
    assert.deepEqual(view.words, menuSaid, 'the screen region reads as the live region did');
    // The title shows and hides in turn, while the rows are not drawn again.
    const blink = await page.evaluate(async () => {
      const title = [...document.getElementById('rows').children[2].children].find((s) => s.textContent.includes('N  U  M'));
      let redraws = 0;
      const watch = new MutationObserver((m) => { redraws += m.length; });
      watch.observe(document.getElementById('rows'), { childList: true, subtree: true, characterData: true, attributes: true });
      const colours = new Set();
      const until = performance.now() + 1200;
      while (performance.now() < until) {
        colours.add(getComputedStyle(title).color);
        await new Promise((r) => setTimeout(r, 40));
      }
      watch.disconnect();
      // The colour of its attribute when shown, from the page's colour classes.
      const plain = document.body.appendChild(document.createElement('span'));
      plain.className = 'f' + (window.numerology.cell(26, 3).attr & 15);
      const shown = getComputedStyle(plain).color;
      plain.remove();
      return { classes: title.className, colours: [...colours].sort(), shown, redraws };
    });
    assert.match(blink.classes, /\bk\b/);
    assert.deepEqual(blink.colours, [blink.shown, 'rgba(0, 0, 0, 0)'].sort(), JSON.stringify(blink));
    assert.equal(blink.redraws, 0, 'a blink phase redraws nothing');
    await press(page, ['1', 'Enter']);
    rows = await waitFor(page, (r) => r[0].includes(' GENERAL CHARACTERISTIC ') && r[22].includes('* OVER *'),
                         'the general reading');
    assert.equal(text(rows, 1, 1, 1), '╔');
    await page.waitForFunction(() => document.getElementById('reader').textContent.includes('GENERAL CHARACTERISTIC'),
                               { timeout: 5000 });
    const said = await heard(page);
    assert.ok(said.length > 5 && said.includes('* OVER *'), `the whole page is read out: ${JSON.stringify(said)}`);
    await press(page, [' ']);
    await waitFor(page, menuReady, 'the menu after the reading');
    await press(page, ['8', 'Enter']);
    rows = await waitFor(page, (r) => text(r, 27, 17, 14) === ' Metal - GOLD ', 'the stones');
    assert.equal(text(rows, 25, 5, 36), '╔' + '═'.repeat(12) + ' S T O N E ' + '═'.repeat(11) + '╗');
    assert.equal(text(rows, 27, 10, 9), ' DIAMOND ');
    assert.deepEqual(await h.cell(page, 28, 10), { glyph: 'D', attr: 0x8f });
    await press(page, [' ']);
    await waitFor(page, menuReady, 'the menu after the stones');
    await press(page, ['9', 'Enter']);
  });

  const delivery = 'Do you want report in ( Printer / Monitor / Cancel )';
  let date;
  await step('the report byte for byte, and its download', async () => {
    await waitFor(page, (r) => text(r, 14, 13, 52) === delivery, 'the delivery question');
    const report = await h.fileBytes(page, 'Data.txt');
    assert.ok(report, 'Data.txt exists');
    assert.deepEqual(report.subarray(0, TITLE_PREFIX.length), TITLE_PREFIX);
    date = report.subarray(TITLE_PREFIX.length, TITLE_PREFIX.length + 24).toString('latin1');
    const moments = [];
    for (let s = launched; s <= prompted; s++) moments.push(dateText(s));
    assert.ok(moments.includes(date), `date "${date}" is not between the start and the name prompt`);
    assert.deepEqual(report, h.expectedFile('asha_devi_report.txt', date));
    assert.deepEqual(await download('#get-report', 'Data.txt'), report);
    assert.ok(await screenHasFocus(page), 'a click on a download leaves the keyboard with the screen');
  });

  await step('the pager shows the report', async () => {
    await press(page, ['M', 'Enter']);
    let rows = await waitFor(page, (r) => r.some((l) => l.includes('-- More --')), 'the pager');
    const row = rows.findIndex((l) => l.includes('♫ NUMEROLOGY ¶'));
    assert.ok(row >= 0, rows.join('\n'));
    assert.equal(rows[row].indexOf('♫'), 29);
    assert.equal(text(rows, 54, row + 1, 24), date);
    assert.ok(!rows.some((l) => l.includes('* * *')));
    await press(page, [' ']);
    rows = await waitFor(page, (r) => r.some((l) => l.includes('* * *')), 'the end of the report');
    await press(page, [' ']);
    await waitForPrompt(page, (r) => text(r, 14, 13, 52) === delivery, 'the delivery question again');
  });

  await step('printing puts the report in the print page, then the consultation goes on', async () => {
    await press(page, ['P', 'Enter']);
    await waitFor(page, (r) => text(r, 24, 13, 34) === 'DO YOU ENTER ANOTHER NAME (Y/N) : ', 'the next-customer question');
    const printed = await page.evaluate(() => window.numerology.printed);
    const framed = await page.evaluate(() => document.getElementById('print-page').contentDocument.querySelector('pre').textContent);
    assert.equal(framed, printed);
    const want = h.expectedFile('asha_devi_report.txt', date).toString('latin1').replace(/\r\n/g, '\n')
      .replace('\x0e', '♫').replace('\x14', '¶');
    assert.equal(printed, want);
    // Styles are computed for a frame in the layout only (so says Firefox): shown a moment.
    const font = await page.evaluate(() => {
      const frame = document.getElementById('print-page');
      frame.hidden = false;
      const family = getComputedStyle(frame.contentDocument.querySelector('pre')).fontFamily;
      frame.hidden = true;
      return family;
    });
    assert.match(font, /Numerology PC/);
    assert.ok(await screenHasFocus(page), 'the keyboard is back with the screen after printing');
  });

  let firstLog;
  await step('the customer log byte for byte, and its download', async () => {
    firstLog = await h.fileBytes(page, 'numerology.txt');
    assert.deepEqual(firstLog, h.expectedFile('asha_devi_log.txt', date));
    assert.deepEqual(await download('#get-log', 'numerology.txt'), firstLog);
  });

  await step('Tab leaves the screen for the controls and Shift-Tab comes back; the program gets no Tab', async () => {
    await press(page, ['Y', 'Enter']);
    await waitForPrompt(page, (r) => text(r, 19, 3, 36) === 'ENTER YOUR FULL NAME WITH INITIAL : ', 'the name prompt', 10000);
    assert.ok(await screenHasFocus(page));
    const ring = (id) => page.evaluate((i) => {
      const s = getComputedStyle(document.getElementById(i));
      return s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0 && s.outlineColor !== 'rgba(0, 0, 0, 0)';
    }, id);
    assert.ok(await ring('screen'), 'the screen shows that it has the keyboard');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'get-report');
    assert.ok(await ring('get-report'), 'a visible focus ring');
    assert.ok(!(await ring('screen')));
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'get-log');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.ok(await screenHasFocus(page));
    const rows = await h.screen(page);
    assert.equal(text(rows, 25, 5, 20).trim(), '', 'nothing was typed into the name');
  });

  await step('another customer, cancelled at the delivery', async () => {
    await press(page, ['ravi kumar', 'Enter']);
    await waitFor(page, (r) => text(r, 20, 12, 38) === 'IF ANY CORRECTIONS IN YOUR NAME (Y/N):', 'the name question');
    await press(page, ['N', 'Enter']);
    await waitForPrompt(page, (r) => text(r, 15, 3, 36) === ' ENTER DATE OF BIRTH (DD-MM-YYYY) : ', 'the date prompt');
    await press(page, ['12-11-1975', 'Enter']);
    await waitFor(page, (r) => text(r, 20, 12, 47) === 'IF ANY CORRECTIONS IN YOUR DATE OF BIRTH (Y/N):', 'the date question');
    await press(page, ['N', 'Enter']);
    await waitFor(page, (r) => r[7].includes("'RAVI KUMAR'") && text(r, 15, 20, 12) === 'Unfavourable', 'the summary');
    await press(page, [' ']);
    await waitFor(page, menuReady, 'the menu');
    await press(page, ['9', 'Enter']);
    await waitFor(page, (r) => text(r, 14, 13, 52) === delivery, 'the delivery question');
    await press(page, ['C', 'Enter']);
    await waitFor(page, (r) => text(r, 24, 13, 34) === 'DO YOU ENTER ANOTHER NAME (Y/N) : ', 'the next-customer question');
    const report = (await h.fileBytes(page, 'Data.txt')).toString('latin1');
    assert.ok(report.startsWith(TITLE_PREFIX.toString('latin1')));
    assert.ok(report.includes('\r\n\tNAME : RAVI KUMAR\r\n\tDOB  : 12/11/1975\r\n'), report);
    assert.ok(!report.includes('Stone for'), 'no stones were opened for this customer');
    assert.ok(report.endsWith('\r\n\t\t\t\t* * *'));
  });

  let log;
  await step('the closing screen, then the end line', async () => {
    await press(page, ['N', 'Enter']);
    const rows = await waitFor(page, (r) => text(r, 79, 18, 1) === '─' && text(r, 1, 25, 1) === '─', 'the closing screen');
    assert.equal(text(rows, 20, 4, 10), 'NUMEROLOGY');
    assert.equal(text(rows, 1, 19, 20), ' Any doubt contact :');
    assert.equal(await page.evaluate(() => window.numerology.state), 'running', 'the closing screen waits for a key');
    await press(page, [' ']);
    await page.waitForFunction(() => window.numerology.state === 'ended', { timeout: 10000 });
    const end = await h.screen(page);
    assert.equal(end[11].trim(), 'The consultation has ended.');
    assert.equal(end.filter((r) => r.trim() !== '').length, 1);
    assert.ok(await page.evaluate(() => !document.getElementById('ended').hidden &&
                                        document.activeElement === document.getElementById('again')));
    log = await h.fileBytes(page, 'numerology.txt');
    assert.deepEqual(log.subarray(0, firstLog.length), firstLog);
    const second = log.subarray(firstLog.length).toString('latin1');
    assert.match(second, /^\r\nDATE : [A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9:]{8} [0-9]{4}\r\nNAME : RAVI KUMAR\r\nDOB  : 12\/11\/1975\r\n\t\t\t-{14}\r\n$/);
  });

  await step('start again, and the files survive a reload', async () => {
    await page.click('#again');
    await page.waitForFunction(() => window.numerology.state === 'running', { timeout: 10000 });
    await waitFor(page, (r) => r.some((line) => /[0-9]/.test(line)), 'the opening screen again', 5000);
    await page.reload();
    await page.waitForFunction(() => window.numerology && window.numerology.state === 'waiting', { timeout: 15000 });
    assert.deepEqual(await h.fileBytes(page, 'numerology.txt'), log);
    assert.equal(await h.fileBytes(page, 'no-such-file.txt'), null);
    assert.equal(await h.fileBytes(page, '../numerology.txt'), null);
  });

  await step('the page raised no errors', async () => assert.deepEqual(errors, []));
});
