# SPDX-License-Identifier: GPL-3.0-or-later
"""The web build end to end in headless Chromium, served on 127.0.0.1 only:
    /usr/bin/python3 scripts/check_web.py SITE [--pictures DIR] [--runs N]
        [--photo PHOTO] [--linux PROGRAM]
In a browser that asks for Russian, at scales 1 and 2, and in English (?lang=en), and in one
that asks for Simplified Chinese: the page loads and is titled as the window, the whole window is
drawn, a click gives it the focus, F2, "4k7 5%", Enter and Ctrl+C put the line the Linux build
copies on the system clipboard; the page fetches the file of Chinese letters for Chinese only.
On a phone (touch, device pixel ratio 3), upright at 390x844 and turned at 844x390, the window
takes its compact arrangement over the whole page: taps on the band count's arrows and on the
value editor's button, the value typed and Enter give the line the Linux build copies. The
browser's console shows no error anywhere. Measures the time from navigation to the first painted
frame, with a cold and with a warm cache (a second visit once the service worker keeps the files;
median of --runs runs each). With --pictures, writes the README's pictures to DIR.
A photo (--photo, a real one from outside the project; skipped with a note when it is not there)
is read in a Russian browser twice, once picked in the file chooser Ctrl+O opens (which asks for
images, so that phones offer the camera) and once dropped on the page; each time Ctrl+C then copies
what the Linux build's `--read-photo` (--linux) gives as its second line for the same photo in the
same language and locale; Esc then closes the view and the keys go to the window again. Prints
the time from the file given to the reading drawn.
Installed and offline, on a copy of the site served on a port of its own: the manifest has no
errors and the page is installable; once the service worker is active with this build's files
kept (and the Chinese letters in a Chinese browser, which fetched them, and in no other), a reload
with the network off and the server stopped shows the window and copies the line;
a second build (the copy changed in its page and its loader, its worker written again) served in
its place is kept beside the first on the next visit, which still shows the first build whole, and
waits while another page of the site (a licence) is open; once that is closed, the next visit has
it replace the first, whose files are deleted, and the visit after shows the second build whole."""
import argparse
import functools
import http.server
import json
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# The line the Linux build copies after the same keys: 4k7 typed over the six bands shown at
# start (yellow, violet, black, brown x10, gold 5 %, brown 100 ppm/°C), with the decimal
# separator of the browser's language.
EXPECTED = {
    "ru": "4700,0 Om ±5% ±100ppm/°C — Желтый, Фиолетовый, Черный, Коричневый, Золотистый, "
          "Коричневый",
    # English asked for by the address; the number still as the Russian browser writes it.
    "en": "4700,0 Ω ±5% ±100 ppm/°C — Yellow, Violet, Black, Brown, Gold, Brown",
    # A browser that asks for Chinese (China): its language, and its decimal point.
    "zh": "4700.0 Ω ±5% ±100 ppm/°C — 黄色, 紫色, 黑色, 棕色, 金色, 棕色",
}
# The same value typed over four bands (two taps on the band count's lower arrow).
EXPECTED_FOUR = "4,7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый"
# The window's title, which the program gives the page in the language it shows.
TITLE = {"ru": "Цветовая маркировка компонентов", "en": "Component Colour Codes",
         "zh": "元器件色标"}

# Notes the first painted frame: the end of the first animation frame in which Qt drew into the
# page's WebGL context, as milliseconds since navigation.
FIRST_FRAME_PROBE = """
window.firstFrame = null;
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
  const context = getContext.call(this, kind, ...rest);
  if (context && /webgl/.test(kind) && !context.probed) {
    context.probed = true;
    for (const draw of ["drawArrays", "drawElements"]) {
      const original = context[draw].bind(context);
      context[draw] = (...args) => {
        if (window.firstFrame === null && !window.drawing) {
          window.drawing = true;
          requestAnimationFrame(() => { window.firstFrame = performance.now(); });
        }
        return original(...args);
      };
    }
  }
  return context;
};
"""


class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def end_headers(self):
        # As a static host serves it: cacheable, so that a second visit loads from the cache.
        self.send_header("Cache-Control", "max-age=3600")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(site, port=0):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Site, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_port


def browser(language, profile, phone=False, scale=1, page_events=False, size="800,600"):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 "--user-data-dir=" + profile, "--lang=" + language,
                 "--force-device-scale-factor=%d" % scale, "--window-size=" + size):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if phone:
        width, height = phone
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 3, "touch": True}})
    logs = {"browser": "ALL"}
    if page_events:
        # The page's DevTools events (the file chooser opening) reach us through chromedriver's
        # performance log, which selenium reads; nothing else goes into it.
        logs["performance"] = "ALL"
        options.add_experimental_option("perfLoggingPrefs",
                                        {"enableNetwork": False, "enablePage": True})
    options.set_capability("goog:loggingPrefs", logs)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_FRAME_PROBE})
    driver.set_script_timeout(120)
    return driver


def touch(driver, x, y):
    """A finger's tap at page position (x, y)."""
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        raise SystemExit(1)


def wait_for(driver, script, seconds=120):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.05)
    return None


def errors_in_console(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


def open_page(driver, url):
    driver.get(url)
    first = wait_for(driver, "return window.firstFrame")
    check(first is not None, "the window drawn (%s)" % url)
    return first


def clipboard(driver, origin):
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    return driver.execute_async_script(
        "const done = arguments[0];"
        "navigator.clipboard.readText().then(done, (e) => done('unreadable: ' + e));")


def wait_for_clipboard(driver, origin, expected):
    end = time.time() + 60
    text = None
    while time.time() < end:
        text = clipboard(driver, origin)
        if text == expected:
            return text
        time.sleep(0.1)
    return text


def screen(driver):
    return driver.find_element("id", "screen")


def type_value(driver, value):
    """F2, the value, Enter and Ctrl+C, as a user types them."""
    actions = ActionChains(driver)
    actions.send_keys(Keys.F2).pause(0.2).send_keys(value).pause(0.2).send_keys(Keys.ENTER)
    actions.pause(0.2).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()


def window_settled(driver, path):
    """A screenshot of the page once two in a row are alike."""
    last = driver.get_screenshot_as_png()
    for _ in range(400):
        time.sleep(0.3)
        now = driver.get_screenshot_as_png()
        if now == last:
            with open(path, "wb") as f:
                f.write(now)
            return
        last = now
    raise SystemExit("the page never settled")


def session(origin, profile, query, expected, title, picture=None, phone=False, scale=1,
            language="ru", fonts=()):
    """One visit in a browser asking for `language`: the page loads and is titled, the window is
    drawn, a click (two taps on the band count's lower arrow, on a phone) gives it the focus, the
    keys copy the expected line, the page fetched exactly the font files `fonts`, and the console
    stays free of errors; the settled page goes to `picture`."""
    driver = browser(language, profile, phone=phone, scale=scale)
    what = "phone %dx%d" % tuple(phone) if phone else "%s at scale %d" % (query or language, scale)
    try:
        open_page(driver, origin + query)
        check(wait_for(driver, "return document.title === %r" % title),
              "the page titled %s (%s)" % (title, what))
        rect = driver.execute_script(
            "const r = document.getElementById('screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, innerWidth, innerHeight];")
        left, top, width, height, page_width, page_height = rect
        check(left >= 0 and top >= 0 and left + width <= page_width
              and top + height <= page_height, "the whole window on the page (%s): %s" % (what, rect))
        if phone:
            check([width, height] == [page_width, page_height],
                  "the compact window over the whole %dx%d page" % tuple(phone))
            tap = lambda x, y: touch(driver, x, y)
            # Two taps on the band count's lower arrow (6 bands to 4), then the value editor's
            # button, at their places in the compact window (ui/CompactLayout.cpp) for Russian.
            upright = page_width < page_height
            for _ in range(2):
                tap(93, 116)
            tap(*((60, 720) if upright else (490, 336)))
            ActionChains(driver).pause(0.3).send_keys("4k7 5%").pause(0.2).send_keys(
                Keys.ENTER).pause(0.2).key_down(Keys.CONTROL).send_keys("c").key_up(
                Keys.CONTROL).perform()
        else:
            ActionChains(driver).move_to_element_with_offset(
                screen(driver), int(-width / 2 + 10), int(-height / 2 + 10)).click().perform()
            type_value(driver, "4k7 5%")
        copied = wait_for_clipboard(driver, origin, expected)
        check(copied == expected, "Ctrl+C copied «%s» (%s)" % (copied, what))
        fetched = driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)"
            ".filter((name) => name.includes('/fonts/'))"
            ".map((name) => name.slice(name.indexOf('/fonts/') + 1))")
        check(sorted(fetched) == sorted(fonts), "font files fetched (%s): %s" % (what, fetched))
        errors = errors_in_console(driver)
        check(not errors, "no error in the console (%s): %s" % (what, errors))
        if picture:
            if not phone:
                ActionChains(driver).move_by_offset(0, int(height / 2 + 4)).perform()
            window_settled(driver, picture)
    finally:
        driver.quit()


HERE = os.path.dirname(os.path.abspath(__file__))
# The name under which the page times a photo from the file given to the reading drawn
# (web/photo.js).
PHOTO_MEASURE = "colormark photo"


def linux_reading(program, photo, language, locale):
    """The bands (English words) and the line Ctrl+C copies, as the Linux build reads `photo` in
    `language`, its decimal separator from `locale`, generated for the run as the tests do."""
    locales = tempfile.mkdtemp()
    name, charset = locale.split(".")
    subprocess.run(["localedef", "-i", name, "-f", charset, os.path.join(locales, locale)],
                   check=True)
    environment = {k: v for k, v in os.environ.items()
                   if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    environment.update(LOCPATH=locales, LC_ALL=locale)
    run = subprocess.run([program, "--read-photo", photo, "--language", language],
                         env=environment, capture_output=True, text=True, timeout=120)
    lines = run.stdout.splitlines()
    read = run.returncode == 0 and len(lines) >= 2
    check(read, "the Linux build read %s (status %d)%s" % (
        photo, run.returncode, "" if read else ": " + (run.stdout + run.stderr).strip()))
    return lines[0], lines[1]


def page_event(driver, method, seconds=30):
    """The parameters of the next DevTools event `method` the page raises."""
    end = time.time() + seconds
    while time.time() < end:
        for entry in driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == method:
                return message["params"]
        time.sleep(0.05)
    return None


def node_property(driver, backend_node_id, name):
    node = driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": backend_node_id})
    return driver.execute_cdp_cmd("Runtime.callFunctionOn", {
        "objectId": node["object"]["objectId"], "returnByValue": True,
        "functionDeclaration": "function (name) { return this[name]; }",
        "arguments": [{"value": name}]})["result"].get("value")


class PhotoTime:
    """The time a photo took, from the file given to the reading drawn, and its parts."""

    def __init__(self, total, read, program):
        self.total, self.read, self.program = total, read, program

    def __str__(self):
        return "%.0f ms: file read %.0f, program %.0f, drawing %.0f" % (
            self.total, self.read, self.program, self.total - self.read - self.program)


def photo_read(driver):
    """The milliseconds from the photo given to its reading drawn, once the page has it, with
    the parts of it: the browser reading the file, the program, and the rest (drawing)."""
    total = wait_for(driver, "const m = performance.getEntriesByName(%r, 'measure');"
                             "return m.length ? m[m.length - 1].duration : null" % PHOTO_MEASURE,
                     seconds=60)
    if total is None:
        return None
    read, program = driver.execute_script(
        "return [arguments[0] + ' file read', arguments[0] + ' program'].map((name) => {"
        "  const m = performance.getEntriesByName(name, 'measure');"
        "  return m.length ? m[m.length - 1].duration : 0; })", PHOTO_MEASURE)
    return PhotoTime(total, read, program)


SCREEN_RECT = ("const r = document.getElementById('screen').getBoundingClientRect();"
               "return [r.left, r.top, r.width, r.height];")


def click_window(driver):
    """A click near the window's top left corner, on no control, which gives it the keyboard."""
    left, top, width, height = driver.execute_script(SCREEN_RECT)
    ActionChains(driver).move_to_element_with_offset(
        screen(driver), int(-width / 2 + 10), int(-height / 2 + 10)).click().perform()


def photo_room(driver, window_rect):
    """Whether the page made room below the window for the photo view."""
    left, top, width, height = driver.execute_script(SCREEN_RECT)
    check(width == window_rect[2] and height > window_rect[3],
          "the page's screen grew below the window for the photo view: %s -> %s" % (
              window_rect, [left, top, width, height]))


def photo_session(origin, profile, photo, linux):
    """In a Russian browser: Ctrl+O opens the browser's file chooser for images; the photo given
    to it, and then the same photo dropped on the page, each set the marking the Linux build reads
    from it. Gives the milliseconds each took from the file given to the reading drawn."""
    bands, expected = linux_reading(linux, photo, "ru", "ru_RU.UTF-8")
    print("the Linux build reads %s: %s; %s" % (os.path.basename(photo), bands, expected))
    # A browser window with room below the page's window for the view, which a smaller page
    # lays over the window (tests/tst_photoview.cpp).
    driver = browser("ru", profile, page_events=True, size="800,900")
    try:
        open_page(driver, origin)
        check(wait_for(driver, "return document.title === %r" % TITLE["ru"]),
              "the page titled (photo)")
        window_rect = driver.execute_script(SCREEN_RECT)
        # The chooser is given the file here instead of being shown.
        driver.execute_cdp_cmd("Page.enable", {})
        driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        driver.get_log("performance")
        click_window(driver)
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("o").key_up(Keys.CONTROL).perform()
        chooser = page_event(driver, "Page.fileChooserOpened")
        check(chooser is not None and chooser.get("mode") == "selectSingle",
              "Ctrl+O opened the browser's file chooser for one file: %s" % chooser)
        accept = node_property(driver, chooser["backendNodeId"], "accept")
        check(accept == "image/*", "the chooser asks for images (accept %r)" % accept)
        driver.execute_cdp_cmd("DOM.setFileInputFiles", {
            "files": [photo], "backendNodeId": chooser["backendNodeId"]})
        picked = photo_read(driver)
        check(picked is not None, "the picked photo read (%s)" % picked)
        photo_room(driver, window_rect)
        time.sleep(1); driver.save_screenshot("/tmp/view-after-pick.png")
        # The photo view stays open below the window, as a user leaves it to compare.
        click_window(driver)
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        copied = wait_for_clipboard(driver, origin, expected)
        check(copied == expected, "Ctrl+C copied «%s» after the picked photo" % copied)

        # Another marking first, so that only the drop can bring the photo's back.
        # The photo left four bands: the value typed keeps them.
        type_value(driver, "4k7 5%")
        check(wait_for_clipboard(driver, origin, EXPECTED_FOUR) == EXPECTED_FOUR,
              "another marking typed before the drop")
        driver.execute_script("performance.clearMeasures()")
        left, top, width, height = window_rect
        drag = {"x": left + width / 2, "y": top + height / 2,
                "data": {"items": [], "files": [photo], "dragOperationsMask": 1}}
        for kind in ("dragEnter", "dragOver", "drop"):
            driver.execute_cdp_cmd("Input.dispatchDragEvent", {"type": kind, **drag})
        dropped = photo_read(driver)
        check(dropped is not None, "the dropped photo read (%s)" % dropped)
        check(driver.execute_script("return location.href") == origin,
              "the page stayed where it was after the drop")
        photo_room(driver, window_rect)
        # The view has the keyboard: Esc closes it, the page gives its room back, and the keys
        # go to the window again without a click.
        ActionChains(driver).send_keys(Keys.ESCAPE).perform()
        check(wait_for(driver, "const r = document.getElementById('screen')"
                               ".getBoundingClientRect(); return r.height === %r" % window_rect[3],
                       seconds=30),
              "Esc closed the photo view and the page gave its room back: %s" % (
                  driver.execute_script(SCREEN_RECT),))
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        copied = wait_for_clipboard(driver, origin, expected)
        check(copied == expected, "Ctrl+C copied «%s» after the dropped photo" % copied)
        errors = errors_in_console(driver)
        check(not errors, "no error in the console (photo): %s" % errors)
        return picked, dropped
    finally:
        driver.quit()


# The state of the page's service worker: its registration's active worker, whether one waits,
# whether the page is served by one, and each cache with the files in it.
WORKER_STATE = """
const done = arguments[0];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const kept = {};
  for (const name of await caches.keys()) {
    const requests = await (await caches.open(name)).keys();
    kept[name] = requests.map((r) => new URL(r.url).pathname.slice(1)).sort();
  }
  return {
    active: registration && registration.active ? registration.active.state : null,
    waiting: Boolean(registration && registration.waiting),
    controlled: Boolean(navigator.serviceWorker.controller),
    caches: kept,
  };
})().then(done, (error) => done({ error: String(error) }));
"""
# Which build the page and its loader are of: the second build's mark in each, or None.
BUILD_MARKS = ("const meta = document.querySelector('meta[name=colormark-check-build]');"
               "return [meta ? meta.content : null, window.colormarkCheckBuild || null]")


def worker_files(site):
    """The build's id and the files its service worker keeps from the first visit on."""
    with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as f:
        worker = f.read()
    build = re.search(r'const build = "(\w+)";', worker).group(1)
    files = json.loads(re.search(r"const \{ kept, fetchedWhenUsed \} = (\{.*?\n\});", worker,
                                 re.DOTALL).group(1))
    return build, sorted(files["kept"])


def wait_for_worker(driver, caches, what, waiting=False):
    """Waits until the page's registration has an activated worker, and a waiting one if
    `waiting`, and the caches are exactly `caches` (each cache's name with the files in it)."""
    end = time.time() + 120
    state = None
    while time.time() < end:
        state = driver.execute_async_script(WORKER_STATE)
        if state.get("active") == "activated" and state.get("waiting") == waiting \
                and state.get("caches") == caches:
            break
        time.sleep(0.1)
    check(state.get("active") == "activated" and state.get("waiting") == waiting
          and state.get("caches") == caches,
          "the service worker active%s, with %s kept (%s): %s" % (
              ", a new one waiting" if waiting else "", " and ".join(sorted(caches)), what, state))


def kept_by(build, files):
    """The caches when the worker of `build` alone keeps `files`."""
    return {"colormark-" + build: files}


def decodes(driver, origin, expected, what):
    """The window takes a value and copies the line, as in a session."""
    click_window(driver)
    type_value(driver, "4k7 5%")
    copied = wait_for_clipboard(driver, origin, expected)
    check(copied == expected, "Ctrl+C copied «%s» (%s)" % (copied, what))


def second_build(site, work):
    """A copy of `site` as another build: its page and its loader each marked, so that a page
    shows which build each came from, and its worker written again for the changed files."""
    other = os.path.join(work, "site-second")
    shutil.copytree(site, other)
    page = os.path.join(other, "index.html")
    with open(page, encoding="utf-8") as f:
        text = f.read()
    with open(page, "w", encoding="utf-8") as f:
        f.write(text.replace(
            "<head>", '<head>\n<meta name="colormark-check-build" content="second">', 1))
    with open(os.path.join(other, "colormark.js"), "a", encoding="utf-8") as f:
        f.write('\nwindow.colormarkCheckBuild = "second";\n')
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "service-worker.py"), other],
                   check=True, stdout=subprocess.DEVNULL)
    return other


def offline_session(site, work, profile, language, fonts=(), then_second_build=False):
    """In a browser asking for `language`, on a copy of `site` served on a port of its own: the
    page installable, kept on the first visit with the font files `fonts` it fetched, and shown
    offline; then, if asked, a second build replacing the first whole."""
    code = language.split("-")[0]
    first = os.path.join(work, "site-" + code)
    shutil.copytree(site, first)
    build, kept = worker_files(first)
    kept = sorted(kept + list(fonts))
    with open(os.path.join(first, "index.html"), encoding="utf-8") as f:
        page_title = re.search("<title>(.*)</title>", f.read()).group(1)
    server, origin = serve(first)
    port = server.server_port
    driver = browser(language, profile)
    try:
        open_page(driver, origin)
        check(wait_for(driver, "return document.title === %r" % TITLE[code]),
              "the page titled (installable, %s)" % language)
        wait_for_worker(driver, kept_by(build, kept), "first visit, %s" % language)

        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        check(manifest.get("url") == origin + "manifest.webmanifest" and not manifest["errors"],
              "the manifest read without errors: %s %s" % (manifest.get("url"),
                                                          manifest.get("errors")))
        data = json.loads(manifest["data"])
        icons = sorted((icon["sizes"], icon.get("purpose", "any")) for icon in data["icons"])
        check(data["display"] == "standalone" and data["start_url"] == "./"
              and data["scope"] == "./" and data["short_name"] and data["name"] == page_title,
              "the manifest: standalone, from and within the page's folder, named as the page")
        check(icons == [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")],
              "the manifest's icons: %s" % icons)
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(errors.get("installabilityErrors") == [],
              "the page installable: %s" % errors.get("installabilityErrors"))

        # No way to the server: neither the browser's network nor the server itself.
        server.shutdown()
        server.server_close()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        check(wait_for(driver, "return navigator.onLine === false", seconds=10),
              "the browser offline")
        offline = open_page(driver, origin)
        check(driver.execute_script("return navigator.serviceWorker.controller !== null"),
              "the page offline, served by the service worker")
        check(wait_for(driver, "return document.title === %r" % TITLE[code]),
              "the page titled (offline, %s)" % language)
        decodes(driver, origin, EXPECTED[code], "offline, %s" % language)
        errors = errors_in_console(driver)
        check(not errors, "no error in the console (offline, %s): %s" % (language, errors))
        print("first frame after navigation offline (%s): %.0f ms" % (language, offline))
        if not then_second_build:
            return

        # The second build in the first one's place, the network back.
        second = second_build(first, work)
        second_id, second_kept = worker_files(second)
        check(second_id != build, "the second build named apart: %s, %s" % (build, second_id))
        server = serve(second, port)[0]
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        # Another page of the site open beside it, which never says it has all its files (a
        # licence): the new build waits for it.
        page = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.get(origin + "LICENSE.txt")
        licence = driver.current_window_handle
        driver.switch_to.window(page)
        open_page(driver, origin)
        both = {**kept_by(build, kept), **kept_by(second_id, second_kept)}
        wait_for_worker(driver, both, "the visit after the new build came, another page open",
                        waiting=True)
        marks = driver.execute_script(BUILD_MARKS)
        check(marks == [None, None],
              "that visit still the first build, page and loader: %s" % marks)
        # Once that page is gone, the next visit has the new build take over.
        driver.switch_to.window(licence)
        driver.close()
        driver.switch_to.window(page)
        open_page(driver, origin + "?again")
        wait_for_worker(driver, kept_by(second_id, second_kept), "the other page closed")
        marks = driver.execute_script(BUILD_MARKS)
        check(marks[0] == marks[1], "that visit one build, page and loader: %s" % marks)
        open_page(driver, origin + "?once-more")
        marks = driver.execute_script(BUILD_MARKS)
        check(marks == ["second", "second"],
              "the visit after it the second build, page and loader: %s" % marks)
        decodes(driver, origin, EXPECTED[code], "the second build")
        # The licence's tab asked for the site's favicon.ico, which the site does not have (its
        # page names its icons).
        errors = [e for e in errors_in_console(driver)
                  if not e.startswith(origin + "favicon.ico ")]
        check(not errors, "no error in the console (the second build): %s" % errors)
    finally:
        driver.quit()
        server.shutdown()
        server.server_close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--pictures")
    parser.add_argument("--runs", type=int, default=5)
    # Real photos are not the project's: a folder of them is named from outside.
    parser.add_argument("--photo", default=os.path.join(
        os.environ.get("COLORMARK_PHOTOS", ""), "0000.jpg"))
    parser.add_argument("--linux", default=os.path.join(HERE, "..", "build", "default", "ui",
                                                        "colormark"))
    args = parser.parse_args()
    server, origin = serve(os.path.abspath(args.site))
    work = tempfile.mkdtemp()
    profiles = iter(range(1000))

    def profile():
        return os.path.join(work, "profile-%d" % next(profiles))

    def picture(name):
        return os.path.join(args.pictures, name) if args.pictures else None

    try:
        session(origin, profile(), "", EXPECTED["ru"], TITLE["ru"], picture("web.png"))
        session(origin, profile(), "", EXPECTED["ru"], TITLE["ru"], picture("web-scale2.png"),
                scale=2)
        session(origin, profile(), "?lang=en", EXPECTED["en"], TITLE["en"],
                picture("web-en.png"))
        session(origin, profile(), "", EXPECTED_FOUR, TITLE["ru"], picture("web-phone.png"),
                phone=(390, 844))
        session(origin, profile(), "", EXPECTED_FOUR, TITLE["ru"],
                picture("web-phone-landscape.png"), phone=(844, 390))
        session(origin, profile(), "", EXPECTED["zh"], TITLE["zh"], picture("web-zh.png"),
                language="zh-CN", fonts=["fonts/zh.ttf"])
        photo = os.path.abspath(args.photo)
        if os.path.isfile(photo):
            # No picture of it for docs/: the photo is not the project's to publish.
            picked, dropped = photo_session(origin, profile(), photo, os.path.abspath(args.linux))
            print("a photo read in the browser, from the file given to the reading drawn: "
                  "picked %s; dropped with the view open %s" % (picked, dropped))
        else:
            print("note: no photo at %s: reading a photo in the browser not checked" % photo)

        # Installed and offline: in Russian, then with a new build; in Chinese, with its letters.
        offline_session(os.path.abspath(args.site), work, profile(), "ru", then_second_build=True)
        offline_session(os.path.abspath(args.site), work, profile(), "zh-CN",
                        fonts=["fonts/zh.ttf"])

        # The first painted frame: a fresh profile each time (cold), then a second visit (warm),
        # once the service worker keeps the files, as a user's next visit finds it.
        build, kept = worker_files(args.site)
        cold, warm = [], []
        for _ in range(args.runs):
            driver = browser("en", profile())
            try:
                cold.append(open_page(driver, origin))
                wait_for_worker(driver, kept_by(build, kept), "before a warm visit")
                warm.append(open_page(driver, origin + "?again"))
            finally:
                driver.quit()
        print("first frame after navigation: cold cache %.0f ms, warm cache %.0f ms"
              " (median of %d; runs: cold %s, warm %s)" % (
                  statistics.median(cold), statistics.median(warm), args.runs,
                  " ".join("%.0f" % t for t in cold), " ".join("%.0f" % t for t in warm)))
    finally:
        server.shutdown()
    print("Web end-to-end check passed.")


if __name__ == "__main__":
    main()
