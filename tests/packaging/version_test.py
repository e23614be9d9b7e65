#!/usr/bin/env python3
"""One version everywhere: CMake's project version, both programs' --version, the AppStream
release list and the Debian changelog.

Usage: version_test.py VERSION SOURCE-DIR PROGRAM...
"""
import os
import pathlib
import re
import subprocess
import sys


def main():
    version, source, programs = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    faults = []
    # No display: --version is answered before the window's toolkit starts.
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for program in programs:
        name = pathlib.Path(program).name
        run = subprocess.run([program, "--version"], capture_output=True, text=True,
                             env=environment, timeout=30)
        if run.returncode != 0 or run.stdout != f"{name} {version}\n":
            faults.append(f"{name} --version: exit {run.returncode}, printed {run.stdout!r}, "
                          f"expected {name} {version!r}")
    metainfo = (source / "packaging/org.tunarium.Tunarium.metainfo.xml").read_text()
    releases = re.findall(r'<release version="([^"]+)"', metainfo)
    if not releases or releases[0] != version:
        faults.append(f"metainfo: the newest <release> is {releases[:1]}, expected {version}")
    changelog = (source / "packaging/debian/changelog").read_text()
    top = re.match(r"tunarium \(([^)]+)\)", changelog)
    if not top or top.group(1) != version:
        faults.append(f"packaging/debian/changelog: the newest entry is "
                      f"{top.group(1) if top else None}, expected {version}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"version {version} everywhere")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
