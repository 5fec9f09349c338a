// The files of the program (the report and the customer log) live in a folder of
// the module's memory file system. The page's storage (`Module.page.files`,
// storage.js) fills it before the program starts, and is handed every change: one
// save after each burst of writes (the program runs on until its next wait, then
// the save begins), another when more was written meanwhile. A file written only
// by appending (the log) is saved as the bytes appended, which the storage adds
// to what is stored now, so two tabs never lose each other's entries; any other
// write saves the whole file. `Module.filesStored()` resolves when all is saved.
// Without a storage the folder stays in memory.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var folder = '/numerology';
  var O_APPEND = 1024;
  var storage = (Module['page'] && Module['page'].files) || null;
  FS.mkdir(folder);
  FS.chdir(folder);
  // The page's file system has one user, yet its folders are made open to all:
  // they get the modes of a Unix system's, so that the private copy of a report
  // to print is made in /tmp as there.
  FS.chmod('/', 493 /* 0755 */);
  FS.chmod('/tmp', 1023 /* 01777 */);

  // name -> {base: the first bytes of the local file that are stored, dirty,
  // whole: written other than by appending since the last save}
  var files = {};
  var quiet = false;  // our own writes into the folder are no changes
  function track(name) {
    return files[name] || (files[name] = { base: 0, dirty: false, whole: false });
  }
  function nameOf(path) {
    return typeof path === 'string' && path.indexOf(folder + '/') === 0 && path.indexOf('/', folder.length + 1) < 0
      ? path.slice(folder.length + 1) : null;
  }
  function local(name) {
    try { return FS.readFile(folder + '/' + name); } catch (e) { return null; }
  }
  function put(name, bytes) {
    quiet = true;
    try { FS.writeFile(folder + '/' + name, bytes); } finally { quiet = false; }
  }
  function isOpen(name) {
    var path = folder + '/' + name;
    return FS.streams.some(function (s) { return s && s.path === path; });
  }

  var running = null;
  var again = false;
  var queued = false;
  function changed(name, whole) {
    var f = track(name);
    f.dirty = true;
    if (whole) f.whole = true;
    if (queued) return;
    queued = true;
    Promise.resolve().then(function () { queued = false; save(); });
  }
  function save() {
    if (!storage) return;
    if (running) { again = true; return; }
    var changes = [];
    Object.keys(files).forEach(function (name) {
      var f = files[name];
      var data = f.dirty ? local(name) : null;
      f.dirty = false;
      if (!data) return;
      changes.push({ name: name, data: data, from: f.whole ? null : Math.min(f.base, data.length) });
      f.whole = false;
    });
    if (!changes.length) return;
    running = storage.save(changes).then(function (stored) {
      changes.forEach(function (c) {
        var f = files[c.name];
        var now = stored.get(c.name);
        f.base = c.data.length;
        // The log as stored, other tabs' entries included, plus what came since.
        if (c.from === null || !now || f.whole || isOpen(c.name)) return;
        var since = (local(c.name) || c.data).subarray(c.data.length);
        var out = new Uint8Array(now.length + since.length);
        out.set(now, 0);
        out.set(since, now.length);
        put(c.name, out);
        f.base = now.length;
      });
    }, function (e) {
      console.error('numerology: files not stored', e);
    }).then(function () {
      running = null;
      if (again) { again = false; save(); }
    });
  }

  // Another tab appended to a file this tab has nothing new in: its copy follows.
  function follow(names) {
    names.forEach(function (name) {
      var f = files[name];
      if (f && (f.dirty || f.whole)) return;
      storage.read(name).then(function (bytes) {
        var g = files[name];
        if (!bytes || running || isOpen(name) || (g && (g.dirty || g.whole))) return;
        put(name, bytes);
        track(name).base = bytes.length;
      }, function () {});
    });
  }

  var write = FS.write, truncate = FS.ftruncate;
  FS.write = function (stream) {
    var n = write.apply(this, arguments);
    var name = nameOf(stream.path);
    if (name && !quiet) changed(name, !(stream.flags & O_APPEND));
    return n;
  };
  FS.ftruncate = function (fd, len) {
    var stream = FS.getStream(fd);
    var name = stream && nameOf(stream.path);
    truncate.apply(this, arguments);
    if (name && !quiet) changed(name, len < track(name).base);
  };
  Module['filesStored'] = async function () {
    while (queued || running) {
      if (queued) await Promise.resolve();
      else await running;
    }
  };
  Module['folder'] = folder;

  if (!storage) return;
  storage.follow(follow);
  addRunDependency('numerology-files');
  storage.load().then(function (stored) {
    stored.forEach(function (bytes, name) {
      if (nameOf(folder + '/' + name) !== name) return;
      put(name, bytes);
      track(name).base = bytes.length;
    });
  }, function (e) {
    console.error('numerology: files not loaded', e);
  }).then(function () {
    removeRunDependency('numerology-files');
  });
});
