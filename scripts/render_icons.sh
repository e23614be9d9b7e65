#!/usr/bin/env bash
# Renders the program's icon (packaging/icons/org.tunarium.Tunarium.svg) into the PNG sizes the
# icon theme, the package and the window use. Run it after changing the drawing; commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: bash scripts/deps.sh" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" org.tunarium.Tunarium.svg -o "tunarium-$size.png"
done
