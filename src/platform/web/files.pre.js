// The files of the program (the report and the customer log) live in a folder
// kept in IndexedDB. It is loaded before the program starts, and everything
// written to it is stored back at once: one store after each burst of writes
// (the program runs on until its next wait, then the store begins), another when
// more was written meanwhile. `Module.filesStored()` resolves when all is stored.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var folder = '/numerology';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.chdir(folder);
  var running = null;
  var again = false;
  var queued = false;
  function store() {
    if (running) { again = true; return; }
    running = new Promise(function (resolve) {
      FS.syncfs(false, function (err) {
        if (err) console.error('numerology: files not stored', err);
        resolve();
      });
    }).then(function () {
      running = null;
      if (again) { again = false; store(); }
    });
  }
  function written() {
    if (queued) return;
    queued = true;
    Promise.resolve().then(function () { queued = false; store(); });
  }
  var write = FS.write, close = FS.close, truncate = FS.ftruncate;
  FS.write = function (stream) {
    var n = write.apply(this, arguments);
    if (stream.path && stream.path.indexOf(folder + '/') === 0) written();
    return n;
  };
  FS.close = function (stream) {
    var dirty = stream.path && stream.path.indexOf(folder + '/') === 0 && (stream.flags & 3) !== 0;
    close.apply(this, arguments);
    if (dirty) written();
  };
  FS.ftruncate = function () {
    truncate.apply(this, arguments);
    written();
  };
  Module['filesStored'] = async function () {
    while (queued || running) {
      if (queued) await Promise.resolve();
      else await running;
    }
  };
  Module['folder'] = folder;
  addRunDependency('numerology-files');
  FS.syncfs(true, function (err) {
    if (err) console.error('numerology: files not loaded', err);
    removeRunDependency('numerology-files');
  });
});
