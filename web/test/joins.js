// Whether the frame glyphs of a screen join: a screenshot of the page (PNG) read
// back, and the strokes of the double frame's left and right edges followed from
// its top corners down to its bottom ones. A pixel row where a
// stroke fades (the gap between two glyphs of a row boundary) is a break.
'use strict';
const zlib = require('node:zlib');

// An 8-bit RGB or RGBA PNG as { width, height, at(x, y) -> brightness 0..255 }.
function readPng(buf) {
  let off = 8;
  let width = 0;
  let height = 0;
  let type = 0;
  const idat = [];
  while (off < buf.length) {
    const len = buf.readUInt32BE(off);
    const name = buf.toString('latin1', off + 4, off + 8);
    const data = buf.subarray(off + 8, off + 8 + len);
    if (name === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || (data[9] !== 2 && data[9] !== 6) || data[12] !== 0) throw new Error('not an 8-bit RGB(A) PNG');
      type = data[9];
    }
    if (name === 'IDAT') idat.push(data);
    off += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3;
  const stride = width * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? px[y * stride + i - bpp] : 0;
      const b = y ? px[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y ? px[(y - 1) * stride + i - bpp] : 0;
      let v = raw[y * (stride + 1) + 1 + i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + i] = v & 255;
    }
  }
  const at = (x, y) => {
    const i = y * stride + x * bpp;
    return Math.max(px[i], px[i + 1], px[i + 2]);
  };
  return { width, height, at };
}

// The breaks in the vertical edges of a frame whose top and bottom rows are
// `top` and `bottom` (1-based) and whose edges stand in the screen's first and
// last columns; `box` is the screen's box in the screenshot's pixels
// ({ left, top, width, height }). Returns [] when every stroke is whole.
function frameBreaks(png, box, top, bottom) {
  const image = readPng(png);
  const rowH = box.height / 25;
  const cellW = box.width / 80;
  const breaks = [];
  // From the lower part of the top corner to the upper part of the bottom one.
  const from = Math.ceil(box.top + (top - 0.2) * rowH);
  const to = Math.floor(box.top + (bottom - 0.8) * rowH);
  const mid = Math.round(box.top + (top + 1.5) * rowH);  // a row of edges only
  for (const [name, first] of [['left', box.left], ['right', box.left + box.width - cellW]]) {
    // The strokes of the edge: the pixel columns of the cell lit in the middle row.
    const cols = [];
    for (let x = Math.floor(first); x < Math.ceil(first + cellW); x++) if (image.at(x, mid) > 200) cols.push(x);
    const strokes = cols.filter((x, i) => image.at(x, mid) >= Math.max(image.at(x - 1, mid), image.at(x + 1, mid)) &&
                                          (i === 0 || cols[i - 1] !== x - 1 || image.at(x, mid) > image.at(x - 1, mid)));
    if (strokes.length < 2) {
      breaks.push(`${name} edge: ${strokes.length} strokes in row ${top + 2}`);
      continue;
    }
    for (const x of strokes) {
      for (let y = from; y <= to; y++) {
        const v = image.at(x, y);
        if (v < 200) {
          breaks.push(`${name} edge, pixel column ${x}: ${v} at pixel row ${y} (screen row ${Math.floor((y - box.top) / rowH) + 1})`);
          break;
        }
      }
    }
  }
  return breaks;
}

module.exports = { readPng, frameBreaks };
