#!/bin/sh
# The README's main picture: the window started for the first time (no configuration) under
# xvfb-run over a catalog of tagged MP3 files, as a new user meets it.
# screenshot_first_use.sh BUILD_DIR OUT.png [COLLECTION_DIR]
# COLLECTION_DIR (made, then left for you to remove) gives the files a realistic path.
set -eu
build="$(cd "$1" && pwd)"
picture="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
music="${3:-$work/Music}"

sh "$(dirname "$0")/make_demo_collection.sh" "$music" >/dev/null
"$build/src/cli/tunarium-cli" scan "$music" --catalog "$work/Music.tdb" >/dev/null
# The files as they would sit on a drive labelled MUSIC.
"$build/src/cli/tunarium-cli" dump "$work/Music.tdb" |
    awk 'BEGIN { FS = OFS = "|" } { $10 = "MUSIC"; print }' >"$work/Music.txt"
"$build/src/cli/tunarium-cli" pack "$work/Music.txt" "$work/Music.tdb" >/dev/null

export XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s "-screen 0 1680x1000x24" sh -c '
    "$1/src/gui/tunarium" "$2" &
    program=$!
    sleep 5
    # Only the window: it stands in the top left corner of the bare X server.
    import -window root -trim +repage "$3"
    kill "$program"
' sh "$build" "$work/Music.tdb" "$picture"
echo "$picture"
