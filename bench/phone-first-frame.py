#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first painted frame of the web build on a phone's profile, cold, warm and offline:
    /usr/bin/python3 bench/phone-first-frame.py [SITE] [--runs N] [--slowdown 4]
Headless Chromium emulating a phone (390x844, device pixel ratio 3, touch) with its processor
slowed down over CDP (Emulation.setCPUThrottlingRate, 4 times by default, as a mid-range phone
runs against a desktop core), the site (build/web, made by scripts/build-web.sh) served on
127.0.0.1. Each run takes a fresh profile: the first visit (cold: nothing cached), a second visit
once the service worker keeps the build's files (warm), and a third with the network switched
off and the server unreachable (offline). Prints the median of each from navigation to the first
painted frame, and each run's times. The goal: 2 s at most, warm or offline."""
import argparse
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
import check_web  # noqa: E402  the same browser, server and first-frame probe as the checks

PHONE = (390, 844)


def one_run(site, profile, slowdown):
    build, kept = check_web.worker_files(site)
    server, origin = check_web.serve(site)
    driver = check_web.browser("ru", profile, phone=PHONE)
    try:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        cold = check_web.open_page(driver, origin)
        check_web.wait_for_worker(driver, build, kept, "cold visit")
        warm = check_web.open_page(driver, origin + "?warm")
        server.shutdown()
        server.server_close()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        offline = check_web.open_page(driver, origin + "?offline")
        return cold, warm, offline
    finally:
        driver.quit()
        server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", nargs="?", default=os.path.join(HERE, "..", "build", "web"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--slowdown", type=float, default=4)
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    work = tempfile.mkdtemp()
    runs = [one_run(site, os.path.join(work, "profile-%d" % i), args.slowdown)
            for i in range(args.runs)]
    for name, times in zip(("cold", "warm", "offline"), zip(*runs)):
        print("first frame on a phone, processor %gx slower, %s: %.0f ms median of %d (runs: %s)"
              % (args.slowdown, name, statistics.median(times), args.runs,
                 " ".join("%.0f" % t for t in times)))


if __name__ == "__main__":
    main()
