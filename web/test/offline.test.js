// The page as an offline application: after one visit it opens with the server
// gone and runs a consultation; a new build served takes over at the start line,
// never in the middle of a consultation; the manifest and its icons are there.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const h = require('./helpers.js');
const { startServer } = require('../serve.js');
const { launch } = require('../browser.js');
const { pack } = require('../pack.js');
const walk = require('./walk.js');

async function open(dir) {
  const server = await startServer(dir);
  const browser = await launch();
  const page = await browser.newPage();
  await page.emulateTimezone('UTC');
  await page.setViewport({ width: 1280, height: 800 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const stop = async () => {
    server.server.closeAllConnections();
    await server.close();
  };
  return { server, browser, page, errors, stop };
}

// Until the page is in the hands of an active worker.
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
const caches = (page) => page.evaluate(async () => (await window.caches.keys()).filter((k) => k.startsWith('numerology-')));
const versionOf = (dir) => fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/PAGE_VERSION = '([0-9a-f]+)'/)[1];

test('after one visit the page opens and runs a consultation with the server gone', { timeout: 180000 }, async (t) => {
  const s = await open(h.pageDir);
  t.after(() => s.browser.close());
  await s.page.goto(s.server.url);
  await walk.waitState(s.page, 'waiting');
  await controlled(s.page);
  assert.deepEqual(await caches(s.page), ['numerology-' + versionOf(h.pageDir)]);

  await s.stop();
  await s.page.setOfflineMode(true);
  await s.page.reload();
  await walk.waitState(s.page, 'waiting');
  await walk.toMenu(s.page, 'anna a', '01-01-1990');
  assert.ok((await h.fileBytes(s.page, 'numerology.txt')).toString('latin1').includes('NAME : ANNA A'));
  assert.deepEqual(s.errors, []);
});

test('a new build takes over at the start line, and never during a consultation', { timeout: 180000 }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-page-'));
  for (const name of fs.readdirSync(h.pageDir)) {
    const from = path.join(h.pageDir, name);
    if (!name.startsWith('.') && fs.statSync(from).isFile()) fs.copyFileSync(from, path.join(dir, name));
  }
  const s = await open(dir);
  t.after(async () => {
    await s.browser.close();
    await s.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  });
  // A build that differs in one rule of page.css.
  const rebuild = (marker) => {
    fs.appendFileSync(path.join(dir, 'page.css'), `#${marker} { color: #aa0000; }\n`);
    pack(dir);
    return versionOf(dir);
  };
  const hasRule = (marker) => s.page.evaluate((m) => [...document.styleSheets]
    .some((sheet) => sheet.href && sheet.href.endsWith('/page.css') && [...sheet.cssRules].some((r) => r.selectorText === '#' + m)), marker);

  await s.page.goto(s.server.url);
  await walk.waitState(s.page, 'waiting');
  await controlled(s.page);
  const first = versionOf(dir);
  assert.deepEqual(await caches(s.page), ['numerology-' + first]);

  // Served while the page waits at the start line: it loads the new build itself.
  const second = rebuild('second-build');
  assert.notEqual(second, first);
  await s.page.evaluate(() => { window.stillTheSamePage = true; });
  await s.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await s.page.waitForFunction(() => !window.stillTheSamePage && window.numerology && window.numerology.state === 'waiting',
                               { timeout: 30000 });
  assert.ok(await hasRule('second-build'));
  assert.deepEqual(await caches(s.page), ['numerology-' + second], 'the old cache is gone');

  // Served during a consultation: it goes on undisturbed, on the build it began with.
  await s.page.keyboard.press('Enter');
  await walk.waitState(s.page, 'running');
  await s.page.evaluate(() => { window.stillTheSamePage = true; });
  const third = rebuild('third-build');
  await s.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await s.page.waitForFunction(async (v) => (await window.caches.keys()).includes('numerology-' + v), { timeout: 30000 }, third);
  await walk.toMenu(s.page, 'anna a', '01-01-1990');
  assert.ok(await s.page.evaluate(() => window.stillTheSamePage === true), 'the consultation was not interrupted');
  assert.ok(!(await hasRule('third-build')));
  assert.deepEqual(s.errors, []);
});

test('the manifest names the page, its start and its icons, which are there', async (t) => {
  const server = await startServer(h.pageDir);
  t.after(() => server.close());
  const html = await (await fetch(server.url)).text();
  assert.match(html, /<link rel="manifest" href="manifest\.webmanifest">/);
  const res = await fetch(server.url + 'manifest.webmanifest');
  assert.equal(res.headers.get('content-type'), 'application/manifest+json');
  const manifest = await res.json();
  assert.equal(manifest.name, 'Numerology');
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  const sizes = new Set();
  for (const icon of manifest.icons) {
    const r = await fetch(new URL(icon.src, server.url));
    assert.equal(r.status, 200, icon.src);
    assert.equal(r.headers.get('content-type'), icon.type, icon.src);
    const bytes = Buffer.from(await r.arrayBuffer());
    if (icon.type === 'image/png') {
      // The PNG header's own width and height are the ones named.
      assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes, icon.src);
    }
    sizes.add(icon.sizes);
  }
  assert.ok(sizes.has('192x192') && sizes.has('512x512'), [...sizes].join(' '));
});
