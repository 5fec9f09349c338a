// The page around the consultation: xterm.js in the PC palette, the start line
// that wins the first gesture (browsers allow sound only after one), the hooks
// the program's module calls (drawing, input, timers, tone, printing), blink,
// the downloads, the end line with "Start again", and window.numerology.
(function () {
  'use strict';

  const COLS = 80;
  const ROWS = 25;
  const BLINK_MS = 267;   // each half of the PC's blink cycle for text
  const CURSOR_MS = 267;  // and for the cursor
  const ESC = String.fromCharCode(27);

  // PC colours by number; xterm.js takes them in ANSI order (red, green, blue bits).
  const PC = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
              '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
  const ANSI_OF_PC = [0, 4, 2, 6, 1, 5, 3, 7];
  const theme = {
    background: PC[0], foreground: PC[7], cursor: PC[7], cursorAccent: PC[0],
    selectionBackground: 'rgba(170,170,170,0.4)',
    black: PC[0], red: PC[4], green: PC[2], yellow: PC[6], blue: PC[1], magenta: PC[5], cyan: PC[3], white: PC[7],
    brightBlack: PC[8], brightRed: PC[12], brightGreen: PC[10], brightYellow: PC[14], brightBlue: PC[9],
    brightMagenta: PC[13], brightCyan: PC[11], brightWhite: PC[15],
  };

  const timing = { navigation: 0, firstFrame: null, started: null, ended: null };
  const el = (id) => document.getElementById(id);
  const screenBox = el('screen');
  const termBox = el('terminal');

  const term = new Terminal({
    cols: COLS, rows: ROWS, scrollback: 0, theme,
    fontFamily: '"Numerology PC", monospace', fontSize: 16, lineHeight: 1, letterSpacing: 0,
    cursorStyle: 'underline', cursorBlink: false, cursorInactiveStyle: 'underline',
    drawBoldTextInBrightColors: false, minimumContrastRatio: 1, customGlyphs: true,
    allowTransparency: false, convertEol: false, disableStdin: false,
  });

  // ---- what the screen shows ------------------------------------------------
  // The cells as xterm.js has parsed them: two bytes each (code page 437 byte,
  // attribute), 80 per row whatever the width; plus the width and the glyph table.
  let glyphs = null;  // the 256 glyphs, from the program (its own table)
  const asciiGlyphs = Array.from({ length: 256 }, (_, i) => (i >= 32 && i < 127 ? String.fromCharCode(i) : ' '));
  let shown = { cells: new Uint8Array(COLS * ROWS * 2), width: COLS };
  let queued = shown;  // the latest cells handed to xterm.js, maybe not parsed yet
  let pendingWrites = 0;
  const parsedWaiters = [];

  function blankCells() {
    const c = new Uint8Array(COLS * ROWS * 2);
    for (let i = 0; i < COLS * ROWS; i++) { c[2 * i] = 32; c[2 * i + 1] = 0x07; }
    return c;
  }

  // A benchmark may ask for every screen with the time it was parsed.
  const trace = Array.isArray(window.numerologyTrace) ? window.numerologyTrace : null;

  function write(data, cells, width, cursor) {
    const snap = { cells, width };
    queued = snap;
    pendingWrites++;
    term.write(data, () => {
      shown = snap;
      cursorBlink(cursor || null);
      if (trace) trace.push({ t: performance.now(), cells, width, cursor: cursor || null });
      parsed();
      blinkCheck();
    });
  }

  // One write has been parsed; once all have, whoever waits for that goes on.
  function parsed() {
    pendingWrites--;
    if (pendingWrites === 0) while (parsedWaiters.length) parsedWaiters.shift()();
  }

  function settled() {
    return pendingWrites === 0 ? Promise.resolve() : new Promise((r) => parsedWaiters.push(r));
  }

  function glyphOf(b) { return (glyphs || asciiGlyphs)[b]; }

  // A screen of the page's own: plain grey lines of text, centred, on black.
  function pageScreen(lines, topRow) {
    const cells = blankCells();
    let out = ESC + '[0m' + ESC + '[?25l' + ESC + '[2J';
    lines.forEach((text, i) => {
      const row = topRow + i;
      const col = Math.max(0, Math.floor((COLS - text.length) / 2));
      out += ESC + '[' + (row + 1) + ';' + (col + 1) + 'H' + text;
      for (let k = 0; k < text.length && col + k < COLS; k++) cells[2 * (row * COLS + col + k)] = text.charCodeAt(k);
    });
    setColumns(COLS);
    write(out, cells, COLS);
  }

  // ---- size: 80 x 25, as large as fits ------------------------------------------
  // The terminal keeps its 80 columns in the 40-column mode: the program draws the
  // left half, which is shown twice as wide, and the right half is out of view.
  // A change of mode is then a change of class, with no resize of the terminal.
  let columns = COLS;
  function setColumns(n) {
    if (n === columns) return;
    columns = n;
    termBox.classList.toggle('wide', n !== COLS);
    placeCursor();
  }

  function fit() {
    const core = term.element && term.element.querySelector('.xterm-screen');
    if (!core) return;
    const stage = el('stage');
    for (let round = 0; round < 3; round++) {
      const w = core.offsetWidth;
      const h = core.offsetHeight;
      if (!w || !h) return;
      const k = Math.min((stage.clientWidth * 0.98) / w, (stage.clientHeight * 0.98) / h);
      if (k >= 1 && k < 1.04) break;  // fits, and not much room is left over
      term.options.fontSize = Math.max(6, Math.floor(term.options.fontSize * k * 4) / 4);
    }
    screenBox.style.width = core.offsetWidth + 'px';
    screenBox.style.height = core.offsetHeight + 'px';
    placeCursor();
  }
  window.addEventListener('resize', fit);

  // ---- blink: xterm.js draws none, so blinking cells are toggled here ---------
  let blinkOn = true;
  let blinkTimer = null;
  function hasBlink(snap) {
    for (let r = 0; r < ROWS; r++)
      for (let c = 0; c < snap.width; c++) if (snap.cells[2 * (r * COLS + c) + 1] & 0x80) return true;
    return false;
  }
  function blinkCheck() {
    const need = hasBlink(queued);
    if (need && !blinkTimer) blinkTimer = setInterval(blinkToggle, BLINK_MS);
    if (!need && blinkTimer) {
      clearInterval(blinkTimer);
      blinkTimer = null;
      blinkOn = true;  // what the program draws next is drawn visible
    }
  }
  // The blinking cells in the new phase; the pen and cursor are saved and restored
  // around them, so the program's renderer finds the terminal as it left it.
  function blinkToggle() {
    blinkOn = !blinkOn;
    const snap = queued;
    let out = ESC + '7';
    for (let r = 0; r < ROWS; r++)
      for (let c = 0; c < snap.width; c++) {
        const i = 2 * (r * COLS + c);
        const a = snap.cells[i + 1];
        if (!(a & 0x80)) continue;
        const fg = a & 15, bg = (a >> 4) & 7;
        out += ESC + '[' + (r + 1) + ';' + (c + 1) + 'H' + ESC + '[0;' + ((fg & 8 ? 90 : 30) + ANSI_OF_PC[fg & 7]) +
               ';' + (40 + ANSI_OF_PC[bg]) + 'm' + (blinkOn ? glyphOf(snap.cells[i]) : ' ');
      }
    out += ESC + '8';
    pendingWrites++;
    term.write(out, parsed);
  }

  // The cursor is a bar of our own over the terminal, on a layer of its own, so
  // that its blinking costs no redrawing of the terminal (xterm.js's own blinking
  // runs a style animation every frame, a busy page's worth of CPU at a key wait).
  const cursorBar = document.createElement('div');
  cursorBar.id = 'cursor';
  screenBox.appendChild(cursorBar);
  let cursorTimer = null;
  let cursorAt = null;  // [col, row] from 1, or null when hidden
  function placeCursor() {
    const core = term.element && term.element.querySelector('.xterm-screen');
    if (!cursorAt || !core) {
      cursorBar.hidden = true;
      return;
    }
    const w = (core.offsetWidth / COLS) * (columns === COLS ? 1 : 2);
    const h = core.offsetHeight / ROWS;
    cursorBar.hidden = false;
    // In the colour of the cell's text, as on the PC.
    cursorBar.style.background = PC[shown.cells[2 * ((cursorAt[1] - 1) * COLS + (cursorAt[0] - 1)) + 1] & 15];
    cursorBar.style.width = w + 'px';
    cursorBar.style.height = Math.max(2, Math.round(h / 8)) + 'px';
    cursorBar.style.transform = `translate(${(cursorAt[0] - 1) * w}px, ${cursorAt[1] * h - Math.max(2, Math.round(h / 8))}px)`;
  }
  function cursorBlink(at) {
    cursorAt = at;
    placeCursor();
    if (at && !cursorTimer) {
      cursorTimer = setInterval(() => { cursorBar.style.opacity = cursorBar.style.opacity === '0' ? '1' : '0'; }, CURSOR_MS);
    }
    if (!at && cursorTimer) {
      clearInterval(cursorTimer);
      cursorTimer = null;
      cursorBar.style.opacity = '1';
    }
  }

  // ---- input ----------------------------------------------------------------
  const encoder = new TextEncoder();
  const input = [];  // what each key (or paste) sent, as UTF-8 bytes
  let inputWaiter = null;
  function queueInput(bytes) {
    if (state !== 'running') return;
    input.push(bytes);
    if (inputWaiter) { const w = inputWaiter; inputWaiter = null; w(); }
  }
  term.onData((data) => queueInput(encoder.encode(data)));
  term.onBinary((data) => queueInput(Uint8Array.from(data, (ch) => ch.charCodeAt(0) & 255)));
  // Ctrl-C with text selected copies it, as in any page; otherwise it is the key.
  term.attachCustomKeyEventHandler((e) => !(e.type === 'keydown' && e.ctrlKey && e.key === 'c' && term.hasSelection()));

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
  async function printReport(text) {
    printedText = text;
    const doc = printFrame.contentDocument;
    doc.open();
    doc.write('<!doctype html><html><head><meta charset="utf-8"><title>Numerology report</title><style>' +
              '@font-face{font-family:"Numerology PC";src:url("' + new URL('DejaVuSansMono.ttf', location.href) +
              '") format("truetype");}' +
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
    term.focus();
    return ok;
  }

  // ---- the module ------------------------------------------------------------
  let state = 'loading';  // loading, waiting (the start line), running, ended
  let wasm = null;        // compiled once, instantiated for each consultation
  let current = null;     // the module instance of this consultation
  let startWanted = false;

  const hooks = {
    started(table) { glyphs = Array.from(table); },
    ended() { endConsultation(); },
    show(data, cells, width, col, row, cursor) {
      setColumns(width);
      write(data, cells, width, cursor ? [col, row] : null);
    },
    blinkOn() { return blinkOn; },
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
    return current;
  }

  function fail(message) {
    console.error(message);
    note(message);
    if (state !== 'ended') endConsultation();
  }

  function run() {
    state = 'running';
    el('ended').hidden = true;
    input.length = 0;
    timing.started = performance.now();
    term.focus();
    try {
      current.callMain([]);
    } catch (e) {
      // The program's own way out (exit) is not a failure.
      if (!(e && e.name === 'ExitStatus')) fail('The program stopped: ' + e);
    }
  }

  // The first key or click starts the consultation; that key is not the program's.
  function onGesture(e) {
    if (state !== 'waiting' && state !== 'loading') return;
    if (e.type === 'keydown' && ['Shift', 'Control', 'Alt', 'Meta', 'CapsLock'].includes(e.key)) return;
    e.preventDefault();
    e.stopPropagation();
    startAudio();
    if (state === 'loading') { startWanted = true; return; }
    run();
  }
  document.addEventListener('keydown', onGesture, true);
  document.addEventListener('pointerdown', onGesture, true);

  function endConsultation() {
    state = 'ended';
    timing.ended = performance.now();
    tone(0);
    pageScreen(['The consultation has ended.'], 11);
    el('ended').hidden = false;
    el('again').focus();
  }

  el('again').addEventListener('click', async () => {
    if (state !== 'ended') return;
    el('again').disabled = true;
    try {
      if (current && current.filesStored) await current.filesStored();
      await load();
      el('again').disabled = false;
      run();
    } catch (e) {
      el('again').disabled = false;
      fail('The program could not be started again: ' + e);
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

  function download(name) {
    const bytes = file(name);
    if (!bytes) {
      note('There is no ' + name + ' yet.');
    } else {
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
    if (state === 'running') term.focus();
  }
  for (const [id, name] of [['get-report', 'Data.txt'], ['get-log', 'numerology.txt']]) {
    const b = el(id);
    b.addEventListener('pointerdown', (e) => e.stopPropagation(), true);
    b.addEventListener('mousedown', (e) => e.preventDefault());  // the keyboard stays with the terminal
    b.addEventListener('click', () => download(name));
  }
  el('again').addEventListener('pointerdown', (e) => e.stopPropagation(), true);

  // The keyboard belongs to the terminal while the consultation runs.
  window.addEventListener('focus', () => { if (state === 'running') term.focus(); });
  document.addEventListener('click', () => { if (state === 'running') term.focus(); });

  // ---- for scripts and tests --------------------------------------------------
  function cellAt(col, row) {
    const snap = shown;
    if (!Number.isInteger(col) || !Number.isInteger(row) || col < 1 || row < 1 || col > snap.width || row > ROWS)
      return null;
    const i = 2 * ((row - 1) * COLS + (col - 1));
    return { glyph: glyphOf(snap.cells[i]), attr: snap.cells[i + 1] };
  }
  window.numerology = Object.freeze({
    screen() {
      const rows = [];
      for (let r = 1; r <= ROWS; r++) {
        let s = '';
        for (let c = 1; c <= shown.width; c++) s += cellAt(c, r).glyph;
        rows.push(s);
      }
      return rows;
    },
    cell: cellAt,
    file,
    settled,
    stored() { return current && current.filesStored ? current.filesStored() : Promise.resolve(); },
    get state() { return state; },
    get width() { return shown.width; },
    get printed() { return printedText; },
    timing,
  });

  // ---- start ------------------------------------------------------------------
  async function boot() {
    timing.navigation = performance.timeOrigin;
    try { await document.fonts.load('16px "Numerology PC"'); } catch (e) { /* the fallback font */ }
    term.open(termBox);
    fit();
    const first = term.onRender(() => {
      first.dispose();
      timing.firstFrame = performance.now();
    });
    pageScreen(['press a key or click to begin'], 12);
    try {
      await load();
    } catch (e) {
      fail('The program could not be loaded: ' + e);
      return;
    }
    if (state !== 'loading') return;
    state = 'waiting';
    if (startWanted) run();
  }
  boot();
})();
