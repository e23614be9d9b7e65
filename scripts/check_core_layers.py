#!/usr/bin/env python3
"""Fails when a folder of src/core includes a folder above it (or one not listed).

The core's folders form layers, listed below from the bottom up. A folder may include its own
headers and those of folders below it, never one above: so the folders can never form a cycle.
A new folder is added to the list at the height where it belongs.
"""
import pathlib
import re
import sys

LAYERS = [
    "text",       # encodings, decimal numbers, name lists
    "fileio",     # descriptors, safe replace, bounded reads
    "container",  # the compressed container and its two codecs
    "tags",       # the ID3v1 tag component
    "catalog",    # records, the catalog and its text format
    "app",        # the session, the refresh switches, messages, user-interaction interfaces
    "settings",   # the configuration file and the preferences' rules
    "media",      # volumes, availability
    "scan",       # folder walk, playing time, adding files
    "views",      # tree, grid, find box, selection, details
    "playlists",  # playlist operations
    "player",     # the player bridge and the play counter
    "edit",       # tag editor, rename, remove, delete, reset
    "export",     # grid export and the disk report
    "web",        # web searches, help and About
    "commands",   # the window's and the command line's commands
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"core/([^/"]+)/', re.MULTILINE)


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src" / "core"
    rank = {name: i for i, name in enumerate(LAYERS)}
    faults = []
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        if folder.name not in rank:
            faults.append(f"{folder.name}: not in the layer list of {pathlib.Path(__file__).name}")
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for target in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
                if target == folder.name:
                    continue
                if target not in rank or rank[target] > rank[folder.name]:
                    faults.append(f"{source.relative_to(root.parent.parent)}: includes core/{target}/, "
                                  f"which is not below {folder.name}/")
    for fault in faults:
        print(fault)
    if not faults:
        print("core layers: every include points down")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
