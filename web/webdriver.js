// WebKitGTK for the smoke test: Debian's WebKitWebDriver (webkit2gtk-driver), which
// speaks classic WebDriver only, driving the MiniBrowser of libwebkit2gtk. It needs
// a display (xvfb-run gives it one). A small client of its HTTP protocol: a page
// to open, scripts to run in it, keys to type, a screenshot.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');

const DRIVER = process.env.NUMEROLOGY_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const BROWSERS = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser'];

// WebDriver's names of the keys that type nothing.
const KEYS = { Enter: '\ue007', Escape: '\ue00c', Backspace: '\ue003' };

function freePort() {
  return new Promise((resolve, reject) => {
    const srv = net.createServer();
    srv.listen(0, '127.0.0.1', () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
    srv.on('error', reject);
  });
}

async function open() {
  const browser = process.env.NUMEROLOGY_WEBKIT || BROWSERS.find((b) => fs.existsSync(b));
  if (!browser || !fs.existsSync(DRIVER)) throw new Error('WebKitWebDriver or MiniBrowser not found: install Debian\'s webkit2gtk-driver');
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  async function call(method, where, body) {
    const res = await fetch(base + where, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await res.json();
    if (!res.ok) throw new Error(`WebDriver ${method} ${where}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }
  let session = null;
  for (let tries = 0; !session; tries++) {
    try {
      session = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: browser, args: ['--automation'] } } } });
    } catch (e) {
      if (tries >= 50 || !/ECONNREFUSED|fetch failed/.test(String(e.cause || e.message))) { driver.kill(); throw e; }
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const at = `/session/${session.sessionId}`;
  return {
    goto: (url) => call('POST', `${at}/url`, { url }),
    // `script` is a function's body; its arguments are `arguments[0]`, ...
    run: (script, ...args) => call('POST', `${at}/execute/sync`, { script, args }),
    runAsync: (script, ...args) => call('POST', `${at}/execute/async`, { script, args }),
    async type(...keys) {
      const actions = [];
      for (const k of keys) {
        for (const ch of KEYS[k] ? [KEYS[k]] : [...k]) actions.push({ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch });
      }
      await call('POST', `${at}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
    },
    // The page as shown, a PNG.
    screenshot: async () => Buffer.from(await call('GET', `${at}/screenshot`), 'base64'),
    setSize: (width, height) => call('POST', `${at}/window/rect`, { width, height }),
    async close() {
      try { await call('DELETE', at); } catch (e) { /* gone already */ }
      driver.kill();
    },
  };
}

module.exports = { open };
