// The page's service worker: it keeps every file of the page (PAGE_FILES, above,
// written by the build) in a cache of this build's own, so that the page opens and
// runs offline after the first visit. A new build is a new worker: it fetches the
// files, checks each against its hash (a half-updated server fails the install,
// which the browser tries again later), takes over, and drops the old caches.
'use strict';
const CACHE = 'numerology-' + PAGE_VERSION;
const CACHE_PREFIX = 'numerology-';

async function hashOf(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function install() {
  const cache = await caches.open(CACHE);
  await Promise.all(Object.entries(PAGE_FILES).map(async ([name, hash]) => {
    const response = await fetch(name, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    if ((await hashOf(response)) !== hash) throw new Error(`${name} is not the one of this build`);
    await cache.put(name, response);
  }));
}

self.addEventListener('install', (e) => {
  e.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const key of await caches.keys()) if (key.startsWith(CACHE_PREFIX) && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (e) => {
  const request = e.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name;
  try {
    name = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch (err) {
    return;
  }
  if (name === '' || name.endsWith('/')) name += 'index.html';
  if (!Object.prototype.hasOwnProperty.call(PAGE_FILES, name)) return;  // not the page's: the network as usual
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(name)) || fetch(request);
  })());
});
