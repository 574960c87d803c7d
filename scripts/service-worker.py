# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the site's service worker from web/service-worker.js:
    /usr/bin/python3 scripts/service-worker.py SITE
with the SHA-256 of each file the page asks for and the build's id, made from those and the
worker's code: the id names the worker's cache, and a worker that differs from the last one by a
byte is what tells a browser that the site has a new build. Prints the id."""
import hashlib
import json
import os
import sys

# What the page asks for, kept by the worker from the first visit on.
KEPT = ["index.html", "colormark.js", "colormark.wasm", "manifest.webmanifest", "icon.svg",
        "icon-32.png", "icon-192.png", "icon-512.png", "icon-maskable.png"]
# What the page asks for only in some languages, kept once it has.
FETCHED_WHEN_USED_DIR = "fonts"


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def main():
    site = sys.argv[1]
    kept = {name: sha256(os.path.join(site, name)) for name in KEPT}
    fonts = sorted(name for name in os.listdir(os.path.join(site, FETCHED_WHEN_USED_DIR))
                   if name.endswith(".ttf"))
    used = {FETCHED_WHEN_USED_DIR + "/" + name:
            sha256(os.path.join(site, FETCHED_WHEN_USED_DIR, name)) for name in fonts}
    files = {"kept": kept, "fetchedWhenUsed": used}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "web", "service-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    # The worker's own code is part of the build: a new one may keep the same files otherwise.
    build = hashlib.sha256((json.dumps(files, sort_keys=True) + worker).encode()).hexdigest()[:16]
    for name, value in (("@COLORMARK_BUILD_ID@", build),
                        ("@COLORMARK_BUILD_FILES@", json.dumps(files, indent=2))):
        if name not in worker:
            raise SystemExit("web/service-worker.js has no " + name)
        worker = worker.replace(name, value)
    with open(os.path.join(site, "service-worker.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print(build)


if __name__ == "__main__":
    main()
