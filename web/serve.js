// A small static file server for the page folder, on 127.0.0.1 only. Run as
// `node web/serve.js [folder] [port]`; tests start it on a free port through
// startServer(). Files only: no listings, nothing outside the folder, no dot files.
// As a production host would: validators (ETag, Last-Modified) answered with 304,
// and the gzip copy the build made beside a file (name.gz) when the browser takes
// gzip, with Vary: Accept-Encoding.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.map': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Whether an Accept-Encoding header takes gzip (a q of 0 refuses it).
function takesGzip(header) {
  let gzip = null;
  let any = null;
  for (const part of String(header || '').split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';').map((x) => x.trim());
    const q = params.find((p) => p.startsWith('q='));
    const weight = q ? Number(q.slice(2)) : 1;
    if (coding === 'gzip' || coding === 'x-gzip') gzip = weight;
    else if (coding === '*') any = weight;
  }
  return (gzip !== null ? gzip : any !== null ? any : 0) > 0;
}

// Whether the browser's copy is still good: If-None-Match wins over If-Modified-Since.
function fresh(req, etag, mtime) {
  const match = req.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((t) => {
      t = t.trim();
      return t === '*' || t.replace(/^W\//, '') === etag;
    });
  }
  const since = Date.parse(req.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(mtime.getTime() / 1000) * 1000 <= since;
}

function startServer(root, port = 0) {
  const base = path.resolve(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(base, '.' + rel);
    const inside = file.startsWith(base + path.sep);
    const hidden = path.relative(base, file).split(path.sep).some((p) => p.startsWith('.'));
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    if (!inside || hidden) {
      res.writeHead(404).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      // The copy counts only when it is no older than its file.
      fs.stat(file + '.gz', (gzErr, gz) => {
        const packed = !gzErr && gz.isFile() && gz.mtimeMs >= st.mtimeMs;
        const send = packed && takesGzip(req.headers['accept-encoding']) ? gz : null;
        const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}${send ? '-gz' : ''}"`;
        // Every browser may keep a copy, and asks again each time (no-cache).
        const headers = { 'Cache-Control': 'no-cache', ETag: etag, 'Last-Modified': st.mtime.toUTCString() };
        if (packed) headers.Vary = 'Accept-Encoding';
        if (fresh(req, etag, st.mtime)) {
          res.writeHead(304, headers).end();
          return;
        }
        headers['Content-Type'] = TYPES[path.extname(file)] || 'application/octet-stream';
        headers['Content-Length'] = (send || st).size;
        if (send) headers['Content-Encoding'] = 'gzip';
        res.writeHead(200, headers);
        if (req.method === 'HEAD') res.end();
        else fs.createReadStream(send ? file + '.gz' : file).pipe(res);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({ url, server, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

module.exports = { startServer };

if (require.main === module) {
  const root = process.argv[2] || path.join(__dirname, '..', 'build-web');
  const port = Number(process.argv[3] || process.env.PORT || 8080);
  startServer(root, port).then(
    ({ url }) => console.log(`numerology is served at ${url}  (Ctrl-C stops it)`),
    (e) => {
      console.error(`numerology: cannot serve on 127.0.0.1:${port}: ${e.message}`);
      process.exit(1);
    },
  );
}
