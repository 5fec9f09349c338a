// The static server: the page folder's files with the types a browser needs,
// nothing outside the folder or in its dot folders, and only on 127.0.0.1; the
// validators and gzip copies of a production host.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { startServer } = require('../serve.js');

function get(url, method = 'GET', headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], headers: res.headers,
                                    body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('the server hands out the page folder and nothing else', async (t) => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-serve-'));
  const dir = path.join(top, 'page');
  fs.mkdirSync(path.join(dir, '.cmake'), { recursive: true });
  fs.mkdirSync(path.join(dir, 'sub'));
  fs.writeFileSync(path.join(dir, 'index.html'), '<p>hi</p>');
  fs.writeFileSync(path.join(dir, 'numerology.wasm'), Buffer.from([0, 97, 115, 109]));
  fs.writeFileSync(path.join(dir, '.cmake', 'CMakeCache.txt'), 'secret');
  fs.writeFileSync(path.join(top, 'outside.txt'), 'outside');
  const srv = await startServer(dir);
  t.after(async () => {
    await srv.close();
    fs.rmSync(top, { recursive: true, force: true });
  });
  assert.match(srv.url, /^http:\/\/127\.0\.0\.1:[0-9]+\/$/);
  assert.equal(srv.server.address().address, '127.0.0.1');

  const index = await get(srv.url);
  assert.equal(index.status, 200);
  assert.equal(index.type, 'text/html; charset=utf-8');
  assert.equal(index.body.toString(), '<p>hi</p>');
  const wasm = await get(srv.url + 'numerology.wasm');
  assert.equal(wasm.type, 'application/wasm', 'compileStreaming needs this type');
  assert.deepEqual([...wasm.body], [0, 97, 115, 109]);
  assert.equal((await get(srv.url + 'numerology.wasm', 'HEAD')).status, 200);

  const refused = [
    ['../outside.txt', 404], ['%2e%2e/outside.txt', 404], ['sub/..%2f..%2foutside.txt', 404],
    ['.cmake/CMakeCache.txt', 404], ['sub/', 404], ['missing.js', 404], ['%E0%A4%A', 400],
  ];
  for (const [p, status] of refused) {
    const r = await get(srv.url + p);
    assert.equal(r.status, status, p);
    assert.ok(!r.body.toString().includes('outside') && !r.body.toString().includes('secret'), p);
  }
  assert.equal((await get(srv.url, 'POST')).status, 405);
});

test('the server answers validators with 304 and sends the gzip copy to who takes it', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-serve-'));
  const script = Buffer.from('console.log("numerology");\n'.repeat(50));
  fs.writeFileSync(path.join(dir, 'page.js'), script);
  fs.writeFileSync(path.join(dir, 'page.js.gz'), zlib.gzipSync(script));
  fs.writeFileSync(path.join(dir, 'page.css'), 'body { color: #aaa; }\n');
  fs.writeFileSync(path.join(dir, 'old.txt'), 'the file as it is now\n');
  fs.writeFileSync(path.join(dir, 'old.txt.gz'), zlib.gzipSync('what it was before'));
  const past = new Date(Date.now() - 3600 * 1000);
  fs.utimesSync(path.join(dir, 'old.txt.gz'), past, past);  // a copy older than its file is not used
  const srv = await startServer(dir);
  t.after(async () => {
    await srv.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  // What each Accept-Encoding gets of page.js: gzip or not.
  const encodings = [
    [undefined, false], ['gzip', true], ['gzip, deflate, br', true], ['br;q=1.0, gzip;q=0.8', true], ['x-gzip', true],
    ['*', true], ['gzip;q=0', false], ['*;q=0', false], ['identity', false], ['br', false], ['*, gzip;q=0', false],
  ];
  for (const [accept, gzip] of encodings) {
    const r = await get(srv.url + 'page.js', 'GET', accept === undefined ? {} : { 'Accept-Encoding': accept });
    assert.equal(r.status, 200, accept);
    assert.equal(r.headers.vary, 'Accept-Encoding', accept);
    assert.equal(r.headers['content-encoding'], gzip ? 'gzip' : undefined, accept);
    assert.equal(Number(r.headers['content-length']), r.body.length, accept);
    assert.deepEqual(gzip ? zlib.gunzipSync(r.body) : r.body, script, accept);
    assert.equal(r.type, 'text/javascript; charset=utf-8', accept);
  }
  const plain = await get(srv.url + 'page.js');
  const packed = await get(srv.url + 'page.js', 'GET', { 'Accept-Encoding': 'gzip' });
  assert.notEqual(plain.headers.etag, packed.headers.etag, 'each body has its own tag');
  const css = await get(srv.url + 'page.css', 'GET', { 'Accept-Encoding': 'gzip' });
  assert.equal(css.headers['content-encoding'], undefined, 'no copy, no gzip');
  assert.equal(css.headers.vary, undefined);
  const old = await get(srv.url + 'old.txt', 'GET', { 'Accept-Encoding': 'gzip' });
  assert.equal(old.headers['content-encoding'], undefined);
  assert.equal(old.body.toString(), 'the file as it is now\n');

  // Conditional requests: 304 with no body while the copy is good, 200 otherwise.
  const etag = packed.headers.etag;
  const modified = plain.headers['last-modified'];
  assert.match(etag, /^"[^"]+"$/);
  assert.ok(!Number.isNaN(Date.parse(modified)));
  const gz = { 'Accept-Encoding': 'gzip' };
  const conditional = [
    [{ ...gz, 'If-None-Match': etag }, 304],
    [{ ...gz, 'If-None-Match': `W/${etag}` }, 304],
    [{ ...gz, 'If-None-Match': `"other", ${etag}` }, 304],
    [{ ...gz, 'If-None-Match': '*' }, 304],
    [{ 'If-None-Match': etag }, 200],  // the tag of the gzip body does not fit the plain one
    [{ ...gz, 'If-None-Match': '"other"' }, 200],
    [{ ...gz, 'If-None-Match': '"other"', 'If-Modified-Since': modified }, 200],  // the tag decides
    [{ 'If-Modified-Since': modified }, 304],
    [{ 'If-Modified-Since': new Date(Date.parse(modified) + 60000).toUTCString() }, 304],
    [{ 'If-Modified-Since': new Date(Date.parse(modified) - 60000).toUTCString() }, 200],
    [{ 'If-Modified-Since': 'not a date' }, 200],
  ];
  for (const [headers, status] of conditional) {
    const r = await get(srv.url + 'page.js', 'GET', headers);
    const what = JSON.stringify(headers);
    assert.equal(r.status, status, what);
    if (status === 304) {
      assert.equal(r.body.length, 0, what);
      assert.equal(r.headers.etag, headers['Accept-Encoding'] ? etag : plain.headers.etag, what);
      assert.equal(r.headers.vary, 'Accept-Encoding', what);
    } else {
      assert.ok(r.body.length > 0, what);
    }
  }
  // A changed file is a new tag.
  fs.writeFileSync(path.join(dir, 'page.css'), 'body { color: #fff; }\n');
  const later = new Date(Date.now() + 5000);
  fs.utimesSync(path.join(dir, 'page.css'), later, later);
  const changed = await get(srv.url + 'page.css', 'GET', { 'If-None-Match': css.headers.etag });
  assert.equal(changed.status, 200);
  assert.equal(changed.body.toString(), 'body { color: #fff; }\n');
  assert.equal((await get(srv.url + 'page.css', 'HEAD', { 'If-None-Match': changed.headers.etag })).status, 304);
});
