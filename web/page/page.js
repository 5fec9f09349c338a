// The page around the program: the 80 x 25 cells drawn as rows of text, the
// start line that wins the first gesture (browsers allow sound only after one)
// and opens the consultation or the desk, the hooks the program's module calls
// (drawing, input, timers, tone, printing, the desk's files), blink, the
// screen-reader view, the downloads, the print view of a full reading, the end
// line with "Start again", and window.numerology.
(function () {
  'use strict';

  const COLS = 80;
  const ROWS = 25;
  // Each half of the blink cycle, from the colour sheet the build makes from the
  // program's own table; without it nothing blinks.
  const BLINK_MS = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--blink-half'));
  const LINE = 1.1641;         // the font's ascent and descent, in em
  const SPEAK_AFTER_MS = 300;  // a screen still for this long is read out
  const ECHO_MS = 1500;        // a change of the cursor's row this soon after a key is its echo

  const timing = { navigation: 0, firstFrame: null, started: null, ended: null };
  const el = (id) => document.getElementById(id);
  const stage = el('stage');
  const screenBox = el('screen');
  const rowsBox = el('rows');
  const keys = el('keys');
  const reader = el('reader');
  const probe = el('probe');
  const cursorBar = el('cursor');
  const touch = matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0;

  // ---- what the screen shows ------------------------------------------------
  // Two bytes a cell (code page 437 byte, attribute), 80 a row whatever the width.
  let glyphs = null;  // the 256 glyphs, from the program (its own table)
  const asciiGlyphs = Array.from({ length: 256 }, (_, i) => (i >= 32 && i < 127 ? String.fromCharCode(i) : ' '));
  let shown = { cells: blankCells(), width: 0, cursor: null };  // width 0: nothing drawn yet
  const rowEls = [];
  for (let r = 0; r < ROWS; r++) rowEls.push(rowsBox.appendChild(document.createElement('div')));

  function blankCells() {
    const c = new Uint8Array(COLS * ROWS * 2);
    for (let i = 0; i < COLS * ROWS; i++) { c[2 * i] = 32; c[2 * i + 1] = 0x07; }
    return c;
  }

  // A benchmark may ask for every screen with the time it was drawn.
  const trace = Array.isArray(window.numerologyTrace) ? window.numerologyTrace : null;

  function glyphOf(b) { return (glyphs || asciiGlyphs)[b]; }

  function sameRow(a, b, r, width) {
    for (let i = 2 * r * COLS, end = i + 2 * width; i < end; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // One row as runs of cells of one attribute: colours and blink are classes of
  // the colour sheet, so a blink phase is one class on the screen, not a redraw.
  function drawRow(r, cells, width) {
    const runs = [];
    let i = 2 * r * COLS;
    for (let c = 0; c < width;) {
      const attr = cells[i + 1];
      let text = '';
      while (c < width && cells[i + 1] === attr) { text += glyphOf(cells[i]); c++; i += 2; }
      const span = document.createElement('span');
      span.className = 'f' + (attr & 15) + ' g' + ((attr >> 4) & 7) + (attr & 0x80 ? ' k' : '');
      span.textContent = text;
      runs.push(span);
    }
    rowEls[r].replaceChildren(...runs);
  }

  // The page draws what it is handed at once, so the rows always show the
  // program's latest screen.
  function draw(cells, width, cursor) {
    const was = shown;
    const all = width !== was.width;
    if (all) rowsBox.classList.toggle('wide', width !== COLS);
    let blinking = false;
    for (let r = 0; r < ROWS; r++) {
      if (all || !sameRow(cells, was.cells, r, width)) drawRow(r, cells, width);
      for (let c = 0; c < width && !blinking; c++) if (cells[2 * (r * COLS + c) + 1] & 0x80) blinking = true;
    }
    shown = { cells, width, cursor };
    placeCursor();
    blinkCheck(blinking || cursor !== null);
    if (trace) trace.push({ t: performance.now(), cells, width, cursor });
    screenChanged();
  }

  // A screen of the page's own: lines of text centred on black, [text, attribute].
  function pageScreen(lines, topRow) {
    const cells = blankCells();
    lines.forEach(([text, attr], i) => {
      const row = topRow + i;
      const col = Math.max(0, Math.floor((COLS - text.length) / 2));
      for (let k = 0; k < text.length && col + k < COLS; k++) {
        cells[2 * (row * COLS + col + k)] = text.charCodeAt(k);
        cells[2 * (row * COLS + col + k) + 1] = attr;
      }
    });
    draw(cells, COLS, null);
  }

  // The PC cursor: a bar under its cell in the colour of the cell's text. Its
  // place is a share of the screen, so it needs no measuring.
  function placeCursor() {
    const at = shown.cursor;
    cursorBar.hidden = !at;
    if (!at) return;
    cursorBar.className = 'f' + (shown.cells[2 * ((at[1] - 1) * COLS + (at[0] - 1)) + 1] & 15);
    cursorBar.style.left = ((at[0] - 1) * 100) / shown.width + '%';
    cursorBar.style.width = 100 / shown.width + '%';
    cursorBar.style.top = (at[1] * 100) / ROWS + '%';
  }

  // ---- blink: blinking cells and the cursor share one phase class -------------
  let blinkTimer = null;
  function blinkCheck(need) {
    if (need && !blinkTimer && BLINK_MS > 0) {
      blinkTimer = setInterval(() => screenBox.classList.toggle('off'), BLINK_MS);
    }
    if (!need && blinkTimer) {
      clearInterval(blinkTimer);
      blinkTimer = null;
      screenBox.classList.remove('off');
    }
  }

  // ---- size: 80 x 25, as large as fits ----------------------------------------
  // The width of 80 cells is measured (browsers may round a glyph's advance to
  // whole pixels); the 40-column screens are 40 cells drawn twice as wide. When
  // the controls would take much of a small window (high zoom), they move below
  // it and the page scrolls to them; the screen keeps the whole window.
  const bar = el('bar');
  function fit() {
    const vh = window.innerHeight;
    const fold = bar.offsetHeight > vh * 0.3;
    document.body.classList.toggle('fold', fold);
    const availH = Math.max(1, fold ? vh : vh - bar.offsetHeight);
    stage.style.height = availH + 'px';
    const availW = stage.clientWidth * 0.98;
    // Rows a little lower than the font (below), while it is measured.
    const dpr = window.devicePixelRatio || 1;
    const overshoot = 2.5 / dpr;
    screenBox.style.setProperty('--row', `calc(${LINE}em - ${overshoot}px)`);
    let size = parseFloat(screenBox.style.fontSize) || 16;
    const measure = () => {
      screenBox.style.fontSize = size + 'px';
      return { w: probe.getBoundingClientRect().width, h: rowsBox.getBoundingClientRect().height };
    };
    let m = measure();
    for (let round = 0; round < 4 && m.w && m.h; round++) {
      const k = Math.min(availW / m.w, (availH * 0.98) / m.h);
      if (k >= 1 && k < 1.02) break;
      size = Math.max(1, size * k);
      m = measure();
    }
    for (let round = 0; round < 40 && (m.w > availW || m.h > availH) && size > 1; round++) {
      size *= 0.97;
      m = measure();
    }
    // Rows a whole number of device pixels high, from a whole pixel, and the font
    // at least two pixels and a half taller than a row, which clips it (page.css):
    // a frame glyph then covers its row whole wherever the engine puts the
    // baseline, and the glyphs of two rows meet on a pixel's edge. (WebKit rounds
    // the baseline and the font's metrics to whole pixels, and left a faint seam
    // between rows.)
    screenBox.style.setProperty('--row', Math.max(1, Math.floor((size * LINE - overshoot) * dpr)) / dpr + 'px');
    screenBox.style.width = probe.getBoundingClientRect().width + 'px';
    screenBox.style.left = screenBox.style.top = '0px';
    const at = screenBox.getBoundingClientRect();
    screenBox.style.left = Math.round(at.left * dpr) / dpr - at.left + 'px';
    screenBox.style.top = Math.round(at.top * dpr) / dpr - at.top + 'px';
  }
  window.addEventListener('resize', fit);

  // ---- the screen-reader view -------------------------------------------------
  // A reader is given words, not the 25 rows of cells: the rows are hidden from
  // it, and a text of the screen's words stands in their place, with the frame
  // glyphs and the rules of dashes left out and a title spaced out letter by
  // letter read as its word. It is made from whatever the screen shows, so every
  // screen the program draws gets it. Each screen also reaches a live region once
  // it has stood still a moment: a new screen whole, a change of a few rows those
  // rows; the echo of what was just typed is left to the reader's own key echo.
  rowsBox.setAttribute('aria-hidden', 'true');
  const words = screenBox.insertBefore(document.createElement('div'), rowsBox);
  words.id = 'words';
  let spoken = null;
  let speakTimer = null;
  let lastKey = -Infinity;
  function screenChanged() {
    clearTimeout(speakTimer);
    speakTimer = setTimeout(screenSettled, SPEAK_AFTER_MS);
  }
  function screenSettled() {
    speakTimer = null;
    speak();
    updateButtons();
  }
  // Letters standing one to a cell with the same gap between each, four or more.
  const SPACED = /(?<![\p{L}\p{N}])\p{L}( {1,3})\p{L}(?:\1\p{L}){2,}(?![\p{L}\p{N}])/gu;
  const readable = (line) => line
    .replace(/[\u2500-\u259f]/g, ' ')
    .replace(/([-=_~])\1{3,}/g, ' ')
    .replace(SPACED, (m) => m.replace(/ /g, ''))
    .replace(/[\s\u00a0]+/g, ' ')
    .trim();
  const paragraphs = (lines) => lines.map((l) => {
    const p = document.createElement('p');
    p.textContent = l;
    return p;
  });
  function speak() {
    const rows = screenRows().map(readable);
    const before = spoken;
    spoken = rows;
    const changed = rows.map((_, i) => i).filter((i) => !before || rows[i] !== before[i]);
    if (!changed.length) return;
    words.replaceChildren(...paragraphs(rows.filter((l) => l !== '')));
    const cursorRow = shown.cursor ? shown.cursor[1] - 1 : -1;
    if (changed.length === 1 && changed[0] === cursorRow && performance.now() - lastKey < ECHO_MS) return;
    const lines = (changed.length > 3 ? rows : changed.map((i) => rows[i])).filter((l) => l !== '');
    if (!lines.length) return;
    reader.replaceChildren(...paragraphs(lines));
  }

  // ---- input ----------------------------------------------------------------
  // One hidden text field takes the keyboard (a phone shows its keyboard for it).
  // Keys that type nothing are encoded as a terminal sends them, for the shared
  // key decoder; typed text comes as it is, from key presses or from the field's
  // input and composition events. Tab moves the focus, as on any page, and keys
  // with Ctrl, Alt or Meta are the browser's, except Ctrl-C (unless text is
  // selected: then it copies).
  const encoder = new TextEncoder();
  const input = [];  // what each key (or paste) sent, as UTF-8 bytes
  let inputWaiter = null;
  function queueInput(text) {
    if (state !== 'running') return;
    lastKey = performance.now();
    input.push(encoder.encode(text));
    if (inputWaiter) { const w = inputWaiter; inputWaiter = null; w(); }
  }
  const SPECIAL = {
    Enter: '\r', Backspace: '\x7f', Escape: '\x1b', ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C',
    ArrowLeft: '\x1b[D', Home: '\x1b[H', End: '\x1b[F', PageUp: '\x1b[5~', PageDown: '\x1b[6~', Insert: '\x1b[2~',
    Delete: '\x1b[3~',
  };
  const hasSelection = () => { const s = window.getSelection(); return !!s && !s.isCollapsed && s.toString() !== ''; };
  // Keys meant for the screen: not those of a button or another control.
  const forScreen = (target) => target === keys || target === document.body || target === document.documentElement ||
                                screenBox.contains(target);
  const oneChar = (key) => [...key].length === 1;
  function keyText(e) {
    if (e.key === 'c' && e.ctrlKey && !e.altKey && !e.metaKey) return hasSelection() ? null : '\x03';
    if (e.metaKey) return null;
    if (e.ctrlKey || e.altKey) return e.ctrlKey && e.altKey && oneChar(e.key) ? e.key : null;  // AltGr types
    return SPECIAL[e.key] || (oneChar(e.key) ? e.key : null);
  }
  document.addEventListener('keydown', (e) => {
    if (state !== 'running' || e.defaultPrevented || e.isComposing || e.keyCode === 229 || !forScreen(e.target)) return;
    const text = keyText(e);
    if (text === null) return;
    e.preventDefault();
    if (document.activeElement !== keys) keys.focus();
    queueInput(text);
  });
  // The field holds one selected placeholder: what is typed replaces it, and
  // there is no caret, whose blinking would cost a redraw twice a second at
  // every key wait. A phone's Backspace then deletes the placeholder.
  const PLACEHOLDER = '\u200b';
  function resetKeys() {
    keys.value = PLACEHOLDER;
    if (document.activeElement === keys) keys.setSelectionRange(0, PLACEHOLDER.length);
  }
  function fieldText() {
    const text = keys.value.split(PLACEHOLDER).join('');
    resetKeys();
    return text;
  }
  keys.addEventListener('focus', resetKeys);
  keys.addEventListener('input', (e) => {
    if (e.isComposing) return;
    const deleted = keys.value === '' && e.inputType === 'deleteContentBackward';
    const text = fieldText();
    if (text) queueInput(text);
    else if (deleted) queueInput('\x7f');
  });
  let composing = false;
  keys.addEventListener('compositionstart', () => { composing = true; });
  keys.addEventListener('compositionend', () => {
    composing = false;
    const text = fieldText();
    if (text) queueInput(text);
  });
  // Nor a caret after a click into the field.
  document.addEventListener('selectionchange', () => {
    if (document.activeElement === keys && !composing && keys.selectionStart === keys.selectionEnd) resetKeys();
  });
  // A paste keeps its line breaks (a one-line field would drop them).
  document.addEventListener('paste', (e) => {
    if (state !== 'running' || !forScreen(e.target)) return;
    e.preventDefault();
    const text = (e.clipboardData && e.clipboardData.getData('text/plain')) || '';
    if (text) queueInput(text.replace(/\r?\n/g, '\r'));
  });
  // A click on the page gives the keyboard back to the screen, unless it selected text.
  document.addEventListener('click', (e) => {
    if (state === 'running' && !hasSelection() && !e.target.closest('button, a, iframe')) keys.focus();
  });
  window.addEventListener('focus', () => {
    if (state === 'running' && (document.activeElement === document.body || !document.activeElement)) keys.focus();
  });

  // ---- sound ----------------------------------------------------------------
  let audio = null;
  function startAudio() {
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx || audio) return;
    try {
      const ctx = new Ctx();
      const osc = ctx.createOscillator();
      const gain = ctx.createGain();
      osc.type = 'square';
      gain.gain.value = 0;
      osc.connect(gain).connect(ctx.destination);
      osc.start();
      audio = { ctx, osc, gain, hz: 0, idle: null };
      ctx.suspend();
    } catch (e) {
      audio = null;
    }
  }
  // Silence suspends the audio device: a running one costs CPU even when it
  // plays nothing. A short grace keeps tones in quick succession smooth.
  function tone(hz) {
    if (!audio || hz === audio.hz) return;
    audio.hz = hz;
    clearTimeout(audio.idle);
    const t = audio.ctx.currentTime;
    if (hz > 0) {
      if (audio.ctx.state !== 'running') audio.ctx.resume();
      audio.osc.frequency.setValueAtTime(hz, t);
      audio.gain.gain.setValueAtTime(0.06, t);
    } else {
      audio.gain.gain.setValueAtTime(0, t);
      audio.idle = setTimeout(() => { if (audio.hz === 0) audio.ctx.suspend(); }, 250);
    }
  }

  // ---- printing -------------------------------------------------------------
  const printFrame = el('print-page');
  let printedText = null;
  // The print page is out of the layout between prints: a shown one, even
  // hidden from view, is a document that takes part in every frame.
  async function printReport(text) {
    printedText = text;
    if (text.includes('\f')) return printReading(text);
    printFrame.hidden = false;
    const doc = printFrame.contentDocument;
    doc.open();
    doc.write('<!doctype html><html><head><meta charset="utf-8"><title>Numerology report</title><style>' +
              '@font-face{font-family:"Numerology PC";src:url("' + new URL('DejaVuSansMono-PC.woff2', location.href) +
              '") format("woff2");}' +
              'body{margin:2em;}pre{font-family:"Numerology PC",monospace;font-size:11pt;tab-size:8;' +
              'white-space:pre;}</style></head><body><pre></pre></body></html>');
    doc.close();
    doc.querySelector('pre').textContent = text;
    try { await doc.fonts.ready; } catch (e) { /* print in the fallback font */ }
    let ok = true;
    try {
      printFrame.contentWindow.focus();
      printFrame.contentWindow.print();  // returns when the dialog is done
    } catch (e) {
      ok = false;
    }
    printFrame.hidden = true;
    keys.focus();
    return ok;
  }

  // A text in pages (a full reading: a form feed between its readings) is printed
  // from the page itself, through its print style sheet: each page of the text a
  // section that starts a sheet of paper, its heading (a line underlined with
  // = or -) a heading, its paragraphs as they are; none of the page's controls.
  // It stays in the print view while the desk offers that reading, so the
  // browser's own Print gives it too.
  const printView = el('print-view');
  function layOut(text) {
    const sections = text.replace(/\r\n/g, '\n').split('\f').filter((page) => page.trim() !== '').map((page) => {
      const section = document.createElement('section');
      const lines = page.split('\n');
      let para = [];
      const endPara = () => {
        if (!para.length) return;
        const p = section.appendChild(document.createElement('p'));
        p.textContent = para.join('\n');
        para = [];
      };
      for (let i = 0; i < lines.length; i++) {
        const line = lines[i].replace(/\s+$/, '');
        const under = (lines[i + 1] || '').trim();
        if (line.trim() !== '' && under.length >= 3 && /^(=+|-+)$/.test(under)) {
          endPara();
          section.appendChild(document.createElement('h2')).textContent = line.trim();
          i++;
        } else if (line.trim() === '') {
          endPara();
        } else {
          para.push(line);
        }
      }
      endPara();
      return section;
    });
    printView.replaceChildren(...sections);
    document.body.classList.toggle('reading', sections.length > 0);
  }
  async function printReading(text) {
    layOut(text);
    try { await document.fonts.ready; } catch (e) { /* print in the fallback font */ }
    let ok = true;
    try {
      window.print();  // returns when the dialog is done
    } catch (e) {
      ok = false;
    }
    layOut(offered.reading ? textOf(offered.reading.bytes) : '');
    keys.focus();
    return ok;
  }
  const latin1 = new TextDecoder('latin1');
  const textOf = (bytes) => latin1.decode(bytes);

  // ---- the module ------------------------------------------------------------
  let state = 'loading';  // loading, waiting (the start line), running, ended
  let mode = 'consultation';  // what runs or ran last: the consultation or the desk
  let opened = false;     // the program has taken the screen (not only answered)
  let wasm = null;        // compiled once, instantiated for each consultation
  let current = null;     // the module instance of this consultation
  let startWanted = false;  // what a gesture during loading asked for

  const hooks = {
    started(table) { glyphs = Array.from(table); opened = true; },
    ended() { endRun(); },
    show(cells, width, col, row, cursor) { draw(cells, width, cursor ? [col, row] : null); },
    takeInput(view) {
      if (!input.length) return 0;
      const chunk = input[0];
      const n = Math.min(view.length, chunk.length);
      view.set(chunk.subarray(0, n));
      if (n === chunk.length) input.shift(); else input[0] = chunk.subarray(n);
      return n;
    },
    waitInput() { return input.length ? Promise.resolve() : new Promise((r) => { inputWaiter = r; }); },
    sleepUntil(deadline) {
      return new Promise((r) => setTimeout(r, Math.max(0, Math.ceil(deadline - performance.now()))));
    },
    tone(hz) { tone(hz); },
    print(text) { return printReport(text); },
    offer(kind, name, bytes) { offer(kind, name, bytes); },
    files: window.numerologyFiles,  // where the files are kept (storage.js)
  };

  function moduleConfig() {
    return {
      page: hooks,
      print: (s) => console.log(s),
      printErr: (s) => console.error(s),
      instantiateWasm(imports, done) {
        const ready = wasm ? Promise.resolve(wasm) : WebAssembly.compileStreaming(fetch('numerology.wasm'));
        ready.then((m) => { wasm = m; return WebAssembly.instantiate(m, imports); })
             .then((instance) => done(instance, wasm))
             .catch((e) => fail('The program could not be loaded: ' + e));
        return {};
      },
      onAbort: (what) => fail('The program stopped: ' + what),
    };
  }

  async function load() {
    current = await createNumerology(moduleConfig());
    updateButtons();
    return current;
  }

  function fail(message) {
    console.error(message);
    note(message);
    if (state !== 'ended') endRun();
  }

  // The consultation is the program without arguments; the desk is its desk
  // command, in the same screen.
  function run(which) {
    state = 'running';
    mode = which;
    opened = false;
    el('ended').hidden = true;
    screenBox.setAttribute('aria-label', which === 'desk' ? 'Desk screen' : 'Consultation screen');
    input.length = 0;
    timing.started = performance.now();
    note('');
    updateButtons();
    keys.focus();
    try {
      current.callMain(which === 'desk' ? ['desk'] : []);
    } catch (e) {
      // The program's own way out (exit) is not a failure.
      if (!(e && e.name === 'ExitStatus')) fail('The program stopped: ' + e);
    }
    // It answered on its console and never took the screen: no such command here.
    if (state === 'running' && !opened) fail('The ' + which + ' could not be opened.');
  }

  // At the start line a key that types something, Enter or a click on the screen
  // begins; that key is not the program's. Every other key (F5, Ctrl-R, F12, Tab)
  // is left to the browser.
  // D there (and the Desk button) opens the desk instead.
  const DESK_KEY = 'd';
  function begin(which) {
    startAudio();
    if (state === 'loading') { startWanted = which; return; }
    run(which);
  }
  const beginKey = (e) => !e.ctrlKey && !e.altKey && !e.metaKey && !e.isComposing &&
                          (e.key === 'Enter' || oneChar(e.key));
  document.addEventListener('keydown', (e) => {
    if ((state !== 'waiting' && state !== 'loading') || startWanted || !beginKey(e) || !forScreen(e.target)) return;
    e.preventDefault();
    begin(e.key.toLowerCase() === DESK_KEY ? 'desk' : 'consultation');
  });
  stage.addEventListener('pointerdown', () => {
    if ((state === 'waiting' || state === 'loading') && !startWanted) begin('consultation');
  });

  function endRun() {
    state = 'ended';
    timing.ended = performance.now();
    tone(0);
    offer('reprint', '', null);
    offer('reading', '', null);
    pageScreen([[mode === 'desk' ? 'The desk is closed.' : 'The consultation has ended.', 0x07]], 11);
    el('again').textContent = mode === 'desk' ? 'Start a consultation' : 'Start again';
    el('ended').hidden = false;
    el('again').focus();
    updateButtons();
  }

  // After the end: a new module, whose folder is the files as stored now.
  async function again(which) {
    el('again').disabled = true;
    deskButton.disabled = true;
    try {
      if (current && current.filesStored) await current.filesStored();
      await load();
      el('again').disabled = false;
      run(which);
    } catch (e) {
      el('again').disabled = false;
      fail('The program could not be started again: ' + e);
      updateButtons();
    }
  }
  el('again').addEventListener('click', () => {
    if (state === 'ended') again('consultation');
  });

  // The desk beside the consultation, never in the middle of one.
  const deskButton = el('desk');
  deskButton.addEventListener('mousedown', (e) => e.preventDefault());
  deskButton.addEventListener('click', () => {
    if (state === 'waiting' || state === 'loading') {
      if (!startWanted) begin('desk');
    } else if (state === 'ended') {
      startAudio();
      again('desk');
    }
  });

  // ---- files ------------------------------------------------------------------
  function file(name) {
    if (!current || typeof name !== 'string' || !/^[^/]+$/.test(name) || name === '.' || name === '..') return null;
    try {
      const path = current.folder + '/' + name;
      if (!current.FS.isFile(current.FS.stat(path).mode)) return null;
      return current.FS.readFile(path);
    } catch (e) {
      return null;
    }
  }

  function note(text) { el('note').textContent = text; }

  const downloads = [['get-report', window.numerologyNames.report], ['get-log', window.numerologyNames.log]];
  // A download button is offered once its file exists.
  function updateButtons() {
    for (const [id, name] of downloads) {
      let there = false;
      try { there = !!current && current.FS.isFile(current.FS.stat(current.folder + '/' + name).mode); } catch (e) { /* none */ }
      el(id).disabled = !there;
    }
    // The desk's two while the desk runs, once it offers their file; the Desk
    // button while nothing runs.
    const atDesk = state === 'running' && mode === 'desk';
    for (const [id, kind] of deskDownloads) {
      el(id).hidden = !atDesk;
      el(id).disabled = !offered[kind];
    }
    deskButton.disabled = state === 'running' || (state === 'loading' && startWanted !== false);
    el('desk-note').hidden = !(state === 'running' && mode === 'consultation');
  }

  // What the desk offers for the customer on its screen: kind -> {name, bytes}.
  const offered = { reprint: null, reading: null };
  const deskDownloads = [['get-reprint', 'reprint'], ['get-reading', 'reading']];
  function offer(kind, name, bytes) {
    if (!(kind in offered)) return;
    offered[kind] = bytes && bytes.length ? { name, bytes } : null;
    if (kind === 'reading') layOut(offered.reading ? textOf(offered.reading.bytes) : '');
    updateButtons();
  }

  function download(name) {
    const bytes = file(name);
    if (!bytes) {
      note('There is no ' + name + ' yet.');
      return;
    }
    save(name, bytes);
  }
  function save(name, bytes) {
    note('');
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
  for (const [id, name] of downloads) {
    const b = el(id);
    b.addEventListener('mousedown', (e) => e.preventDefault());  // a click leaves the keyboard where it was
    b.addEventListener('click', () => download(name));
  }
  for (const [id, kind] of deskDownloads) {
    const b = el(id);
    b.addEventListener('mousedown', (e) => e.preventDefault());
    b.addEventListener('click', () => { if (offered[kind]) save(offered[kind].name, offered[kind].bytes); });
  }

  // ---- for scripts and tests --------------------------------------------------
  function cellAt(col, row) {
    const snap = shown;
    if (!Number.isInteger(col) || !Number.isInteger(row) || col < 1 || row < 1 || col > snap.width || row > ROWS)
      return null;
    const i = 2 * ((row - 1) * COLS + (col - 1));
    return { glyph: glyphOf(snap.cells[i]), attr: snap.cells[i + 1] };
  }
  function screenRows() {
    const rows = [];
    for (let r = 1; r <= ROWS; r++) {
      let s = '';
      for (let c = 1; c <= shown.width; c++) s += cellAt(c, r).glyph;
      rows.push(s);
    }
    return rows;
  }
  window.numerology = Object.freeze({
    screen: screenRows,
    cell: cellAt,
    file,
    settled: () => Promise.resolve(),
    stored() { return current && current.filesStored ? current.filesStored() : Promise.resolve(); },
    get state() { return state; },
    get mode() { return mode; },
    get width() { return shown.width; },
    get cursor() { return shown.cursor ? shown.cursor.slice() : null; },
    get waitingForKey() { return inputWaiter !== null; },
    get printed() { return printedText; },
    timing,
  });

  // ---- start ------------------------------------------------------------------
  async function boot() {
    timing.navigation = performance.timeOrigin;
    try { await document.fonts.load('16px "Numerology PC"'); } catch (e) { /* the fallback font */ }
    fit();
    document.fonts.addEventListener('loadingdone', fit);
    pageScreen([['NUMEROLOGY', 0x0e], ['', 0x07], [touch ? 'tap the screen to begin' : 'press a key or click to begin', 0x07],
                ['', 0x07], [touch ? 'or Desk, below, for past customers' : 'or D for the desk of past customers', 0x07]], 10);
    requestAnimationFrame(() => { timing.firstFrame = performance.now(); });
    try {
      await load();
    } catch (e) {
      fail('The program could not be loaded: ' + e);
      return;
    }
    if (state !== 'loading') return;
    state = 'waiting';
    updateButtons();
    if (startWanted) run(startWanted);
  }
  boot();
})();
