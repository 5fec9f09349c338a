// Where the customer's files are kept between visits: IndexedDB, shared by every
// tab of the page. The program's module holds its own copy of the folder and
// hands its changes here (files.pre.js). A change is either a whole file (the
// report: each tab's report is its own) or bytes appended to what the file held
// when this tab last saw it (the customer log): those bytes are added to what is
// stored now, inside one IndexedDB transaction, so no tab's entry replaces
// another's. Without IndexedDB (or when it fails) the files are kept in this
// page's memory, and the page says so.
(function () {
  'use strict';

  // The same database, store and records as the emscripten IDBFS folder used
  // before, so that files stored then are found.
  const DB_NAME = '/numerology';
  const DB_VERSION = 21;
  const STORE = 'FILE_DATA';
  const FOLDER = '/numerology/';
  const FILE_MODE = 0o100644;
  const OPEN_MS = 10000;  // a browser that never answers counts as one without storage
  const NAMES = window.numerologyNames;  // the program's names of its two files (names.js)

  let follower = null;      // the current module, told when another tab appended
  let memory = null;        // name -> bytes, when the files live in this page only
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('numerology-files') : null;

  function openDb() {
    return new Promise((resolve, reject) => {
      let req;
      try {
        const idb = window.indexedDB;
        if (!idb) throw new Error('this browser gives the page no IndexedDB');
        req = idb.open(DB_NAME, DB_VERSION);
      } catch (e) {
        reject(e);
        return;
      }
      let late = false;
      const timer = setTimeout(() => { late = true; reject(new Error('IndexedDB did not open')); }, OPEN_MS);
      req.onupgradeneeded = () => {
        const db = req.result;
        const store = db.objectStoreNames.contains(STORE) ? req.transaction.objectStore(STORE) : db.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      req.onsuccess = () => {
        clearTimeout(timer);
        const db = req.result;
        if (late) { db.close(); return; }
        db.onversionchange = () => db.close();  // a newer page needs it
        resolve(db);
      };
      req.onerror = (e) => {
        e.preventDefault();
        clearTimeout(timer);
        reject(req.error || new Error('IndexedDB refused'));
      };
    });
  }

  const opened = openDb().then(
    (db) => {
      // Ask the browser not to drop the customer log under storage pressure.
      try {
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      } catch (e) { /* nothing to ask */ }
      return db;
    },
    (e) => {
      console.warn('numerology: the files are kept in this page only:', e && e.message ? e.message : e);
      toMemory(new Map(), 'This browser keeps no files for this page');
      return null;
    });

  function toMemory(files, why) {
    memory = files;
    const box = document.getElementById('storage-note');
    if (box) {
      box.textContent = why + `: ${NAMES.report} and ${NAMES.log} last only until this page is closed. ` +
                        'The download buttons keep them.';
      box.hidden = false;
    }
  }

  const nameOf = (key) => (typeof key === 'string' && key.startsWith(FOLDER) && !key.slice(FOLDER.length).includes('/')
    ? key.slice(FOLDER.length) : null);
  const isFile = (rec) => rec && rec.contents instanceof Uint8Array && (rec.mode & 0o170000) === 0o100000;

  function concat(a, b) {
    const out = new Uint8Array(a.length + b.length);
    out.set(a, 0);
    out.set(b, a.length);
    return out;
  }

  // What a change leaves stored, given what is stored now (or null).
  const merge = (now, change) => (change.from === null ? change.data : concat(now || new Uint8Array(0), change.data.subarray(change.from)));

  function done(tx) {
    return new Promise((resolve, reject) => {
      tx.oncomplete = () => resolve();
      tx.onabort = tx.onerror = () => reject(tx.error || new Error('the transaction failed'));
    });
  }

  // Every file of the folder: name -> bytes.
  async function load() {
    const db = await opened;
    return !db || memory ? new Map(memory) : stored(db);
  }

  async function stored(db) {
    const files = new Map();
    const tx = db.transaction(STORE, 'readonly');
    const req = tx.objectStore(STORE).openCursor();
    req.onsuccess = () => {
      const cur = req.result;
      if (!cur) return;
      const name = nameOf(cur.key);
      if (name && isFile(cur.value)) files.set(name, cur.value.contents);
      cur.continue();
    };
    await done(tx);
    return files;
  }

  async function read(name) {
    return (await load()).get(name) || null;
  }

  // Stores the changes [{name, data, from}] (from: null for a whole file, else
  // where the new bytes of `data` begin); resolves to name -> the bytes stored.
  async function save(changes) {
    const db = await opened;
    if (db && !memory) {
      try {
        const result = new Map();
        const tx = db.transaction(STORE, 'readwrite');
        const store = tx.objectStore(STORE);
        let refused = null;  // what the browser threw, rather than the abort it causes
        for (const c of changes) {
          const key = FOLDER + c.name;
          const get = store.get(key);
          get.onsuccess = () => {
            try {
              const data = merge(isFile(get.result) ? get.result.contents : null, c);
              result.set(c.name, data);
              store.put({ timestamp: new Date(), mode: FILE_MODE, contents: data }, key);
            } catch (e) {
              refused = refused || e;
              try { tx.abort(); } catch (ee) { /* already ending */ }
            }
          };
        }
        await done(tx).catch((e) => { throw refused || e; });
        if (channel) channel.postMessage(changes.filter((c) => c.from !== null).map((c) => c.name));
        return result;
      } catch (e) {
        console.error('numerology: the files could not be stored', e);
        // From here on this page's copy is the best there is.
        const files = await stored(db).catch(() => new Map());
        toMemory(files, 'The files could not be stored (' + (e && e.message ? e.message : e) + ')');
        for (const c of changes) memory.set(c.name, c.data);
        return new Map(changes.map((c) => [c.name, c.data]));
      }
    }
    const result = new Map();
    for (const c of changes) {
      const data = merge(memory.get(c.name) || null, c);
      memory.set(c.name, data);
      result.set(c.name, data);
    }
    return result;
  }

  // Another tab appended to these files.
  if (channel) channel.onmessage = (e) => { if (follower && Array.isArray(e.data)) follower(e.data); };

  window.numerologyFiles = Object.freeze({
    load,
    read,
    save,
    // One module at a time follows: the one of the current consultation.
    follow(fn) { follower = fn; },
    // Resolves to true while the files are stored, false while they are in this page only.
    kept() { return opened.then((db) => db !== null && memory === null); },
  });
})();
