// The page as an installed, offline application: the service worker (sw.js) keeps
// the page's files. When a new build has taken over, the page loads it at the
// first moment that interrupts nobody: at once at the start line, otherwise when
// "Start again" is pressed. A consultation in progress runs on to its end.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;

  let newer = false;
  const idle = () => !window.numerology || !['running', 'ended'].includes(window.numerology.state);
  async function reload() {
    if (window.numerology) await window.numerology.stored();
    location.reload();
  }

  // The first worker takes over a page that had none: that is no new build.
  let controlled = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!controlled) {
      controlled = true;
      return;
    }
    newer = true;
    if (idle()) reload();
  });
  document.addEventListener('click', (e) => {
    if (newer && e.target && e.target.id === 'again' && window.numerology && window.numerology.state === 'ended') {
      e.stopImmediatePropagation();
      reload();
    }
  }, true);

  // The browser looks for a new build at each visit; a page left open looks hourly.
  navigator.serviceWorker.register('sw.js', { scope: './', updateViaCache: 'none' }).then((reg) => {
    setInterval(() => reg.update().catch(() => { /* offline: next time */ }), 60 * 60 * 1000);
  }, (e) => {
    console.warn('numerology: the page will not work offline:', e && e.message ? e.message : e);
  });
})();
