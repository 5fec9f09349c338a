// The static server: the page folder's files with the types a browser needs,
// nothing outside the folder or in its dot folders, and only on 127.0.0.1.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { startServer } = require('../serve.js');

function get(url, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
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
