// Keeps every file of the page, so that after the first visit the game starts with no network.
// scripts/build-web writes the version (a digest of the files) and the list of files in here.
// A new version is fetched in the background and takes over at the next start, never under a
// game that is being played (the new worker waits until no page of the old one is open).
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sprout-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...FILES])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((n) => n.startsWith('sprout-') && n !== CACHE).map((n) => caches.delete(n)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The address may carry ?scene= or ?seed=: the page is the same file.
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request))));
});
