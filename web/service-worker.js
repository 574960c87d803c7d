// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files for use offline, the files of one build in one cache named by the build,
// so that a page only ever gets files of its own build. scripts/service-worker.py writes the
// build's id and each file's SHA-256 in place of the two names in @ signs.
"use strict";
const build = "@COLORMARK_BUILD_ID@";
const cacheName = "colormark-" + build;
// Every file the page asks for, with its hash; those under fetchedWhenUsed only for a language
// that needs them (the Chinese and Japanese letters), kept once the page has asked for one, so that
// the other languages download nothing more.
const { kept, fetchedWhenUsed } = @COLORMARK_BUILD_FILES@;
const hashOf = (name) => kept[name] || fetchedWhenUsed[name];

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// A file as this build has it: the browser's copy if it is this build's (the page has just
// fetched it), else the server's. Refused when the server has another build's (a site halfway
// through taking a new one), so that this build is never kept mixed with another.
async function fetchOfBuild(name) {
  for (const cache of ["default", "reload"]) {
    const response = await fetch(name, { cache });
    if (response.ok && (await sha256(await response.clone().arrayBuffer())) === hashOf(name))
      return response;
  }
  throw new Error(name + " on the server is not that of build " + build);
}

// The letters a language needs were used before when this page fetched them just now (its first
// visit) or an earlier build kept them.
async function usedBefore(name) {
  if (await caches.match(name))
    return true;
  const cached = await fetch(name, { cache: "only-if-cached", mode: "same-origin" })
    .catch(() => null);
  return Boolean(cached && cached.ok);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const names = Object.keys(kept);
    for (const name of Object.keys(fetchedWhenUsed)) {
      if (await usedBefore(name))
        names.push(name);
    }
    await Promise.all(names.map(async (name) => cache.put(name, await fetchOfBuild(name))));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("colormark-") && name !== cacheName)
        await caches.delete(name);
    }
  })());
});

// The page (at the scope, with any query, as ?lang=xx) and its files from this build's cache;
// anything else (the licences) from the server.
self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (event.request.method !== "GET" || url.origin !== scope.origin
      || !url.pathname.startsWith(scope.pathname))
    return;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!hashOf(name))
    return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const copy = await cache.match(name);
    if (copy)
      return copy;
    const response = await fetchOfBuild(name);
    await cache.put(name, response.clone());
    return response;
  })());
});

// A worker of a newer build takes over only once every open page of the site has all the files it
// will ask for (each says so), so that no page of the old build gets a file of the new one. Until
// then it waits, as it does anyway until those pages are closed.
const settled = new Set();
self.addEventListener("message", (event) => {
  if (event.data !== "settled" || !event.source)
    return;
  settled.add(event.source.id);
  event.waitUntil((async () => {
    // The pages of this site: the origin may serve other sites beside it, in other folders.
    const pages = (await self.clients.matchAll({ type: "window", includeUncontrolled: true }))
      .filter((page) => page.url.startsWith(self.registration.scope));
    if (pages.every((page) => settled.has(page.id)))
      await self.skipWaiting();
  })());
});
