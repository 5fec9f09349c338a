// Finishes the page folder once everything else is in it: the icons of the
// installed page, the service worker with the list of the page's files and a hash
// of each (so a new build is a new worker, which fetches what changed and drops
// the old cache), and a gzip copy beside each file that compresses well, for the
// server to send when the browser takes gzip. Files whose bytes are unchanged are
// not rewritten, so their dates (the server's validators) stay as they were.
// Run: node web/pack.js <page folder>
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const WORKER = 'sw.js';
const COMPRESSIBLE = new Set(['.html', '.js', '.css', '.wasm', '.ttf', '.otf', '.txt', '.svg', '.webmanifest', '.json']);

// The PC palette (src/platform/palette.txt): the sixteen colours as [r, g, b], in
// PC colour order.
function readPalette(file = path.join(__dirname, '..', 'src', 'platform', 'palette.txt')) {
  const colours = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = line.match(/^([0-9]+)\s+([0-9a-f]{2})\s+([0-9a-f]{2})\s+([0-9a-f]{2})\s/i);
    if (m && Number(m[1]) === colours.length) colours.push(m.slice(2).map((v) => parseInt(v, 16)));
  }
  if (colours.length !== 16) throw new Error(`${file}: ${colours.length} colours, not 16`);
  return colours;
}
const PALETTE = readPalette();

// The icon: a nine in a double frame, PC colours, one character a pixel.
const ICON = [
  'bbbbbbbbbbbbbbbb',
  'byyyyyyyyyyyyyyb',
  'bybbbbbbbbbbbbyb',
  'bybyyyyyyyyyybyb',
  'bybybbbbbbbbybyb',
  'bybybbwwwwbbybyb',
  'bybybwbbbbwbybyb',
  'bybybwbbbbwbybyb',
  'bybybbwwwwwbybyb',
  'bybybbbbbbwbybyb',
  'bybybbbbbwbbybyb',
  'bybybbwwwbbbybyb',
  'bybybbbbbbbbybyb',
  'bybyyyyyyyyyybyb',
  'bybbbbbbbbbbbbyb',
  'byyyyyyyyyyyyyyb',
];
// Blue, yellow and white.
const COLOURS = { b: PALETTE[1], y: PALETTE[14], w: PALETTE[15] };
const hex = (rgb) => '#' + rgb.map((v) => v.toString(16).padStart(2, '0')).join('');

function iconSvg() {
  let rects = '';
  ICON.forEach((row, y) => {
    for (let x = 0; x < row.length;) {
      let end = x;
      while (end < row.length && row[end] === row[x]) end++;
      if (row[x] !== 'b') rects += `<rect x="${x}" y="${y}" width="${end - x}" height="1" fill="${hex(COLOURS[row[x]])}"/>`;
      x = end;
    }
  });
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" shape-rendering="crispEdges">` +
         `<rect width="16" height="16" fill="${hex(COLOURS.b)}"/>${rects}</svg>\n`;
}

const CRC = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// The icon at `size` pixels square, as an RGB PNG.
function iconPng(size) {
  const scale = size / ICON.length;
  const rows = [];
  for (let y = 0; y < size; y++) {
    const row = Buffer.alloc(1 + 3 * size);  // filter byte 0: none
    for (let x = 0; x < size; x++) {
      const rgb = COLOURS[ICON[Math.floor(y / scale)][Math.floor(x / scale)]];
      row.set(rgb, 1 + 3 * x);
    }
    rows.push(row);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB, deflate, no filter set, no interlace
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(Buffer.concat(rows), { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function writeIfChanged(file, bytes) {
  try {
    if (fs.readFileSync(file).equals(bytes)) return;
  } catch (e) { /* not there yet */ }
  fs.writeFileSync(file, bytes);
}

// The page's files, relative with '/': no dot files or folders, no gzip copies, not the worker.
function pageFiles(dir, rel = '') {
  const out = [];
  for (const ent of fs.readdirSync(path.join(dir, rel), { withFileTypes: true })) {
    if (ent.name.startsWith('.')) continue;
    const name = rel ? rel + '/' + ent.name : ent.name;
    if (ent.isDirectory()) out.push(...pageFiles(dir, name));
    else if (ent.isFile() && !ent.name.endsWith('.gz') && name !== WORKER) out.push(name);
  }
  return out.sort();
}

function pack(dir) {
  writeIfChanged(path.join(dir, 'icon.svg'), Buffer.from(iconSvg()));
  for (const size of [192, 512]) writeIfChanged(path.join(dir, `icon-${size}.png`), iconPng(size));

  const files = {};
  for (const name of pageFiles(dir)) files[name] = crypto.createHash('sha256').update(fs.readFileSync(path.join(dir, name))).digest('hex');
  const version = crypto.createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
  const worker = fs.readFileSync(path.join(__dirname, 'page', WORKER), 'utf8');
  writeIfChanged(path.join(dir, WORKER), Buffer.from(
    '// Made by web/pack.js for this build: the page\'s files and the sha-256 of each.\n' +
    `const PAGE_VERSION = '${version}';\nconst PAGE_FILES = ${JSON.stringify(files, null, 1)};\n${worker}`));

  for (const name of [...Object.keys(files), WORKER]) {
    const file = path.join(dir, name);
    const gz = file + '.gz';
    if (!COMPRESSIBLE.has(path.extname(name))) {
      fs.rmSync(gz, { force: true });
      continue;
    }
    const bytes = fs.readFileSync(file);
    const packed = zlib.gzipSync(bytes, { level: 9 });
    if (packed.length >= bytes.length * 0.9) {
      fs.rmSync(gz, { force: true });
      continue;
    }
    writeIfChanged(gz, packed);
    // The server trusts a copy no older than its file.
    const made = fs.statSync(file).mtimeMs;
    if (fs.statSync(gz).mtimeMs < made) fs.utimesSync(gz, new Date(), new Date(Math.ceil(made) + 1));
  }
  // Copies whose file has gone.
  for (const name of fs.readdirSync(dir)) {
    if (name.endsWith('.gz') && !fs.existsSync(path.join(dir, name.slice(0, -3)))) fs.rmSync(path.join(dir, name));
  }
  return { version, files, sent: sentBytes(dir, [...Object.keys(files), WORKER]) };
}

// What a first visit downloads of these files, the worker's list and the
// worker itself: each file's gzip copy where it has one, else the file.
function sentBytes(dir, names) {
  let total = 0;
  for (const name of names) {
    const file = path.join(dir, name);
    total += fs.statSync(fs.existsSync(file + '.gz') ? file + '.gz' : file).size;
  }
  return total;
}

module.exports = { pack, iconPng, iconSvg, sentBytes };

if (require.main === module) {
  if (process.argv.length !== 3) {
    console.error('usage: node web/pack.js <page folder>');
    process.exit(2);
  }
  const { version, files, sent } = pack(process.argv[2]);
  console.log(`numerology page ${version}: ${Object.keys(files).length} files for the service worker, ` +
              `${(sent / 1024).toFixed(1)} KB sent gzipped`);
}
