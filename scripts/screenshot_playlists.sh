#!/bin/sh
# The pictures of the "Playlists" menu and of the preferences' Players tab, taken under
# xvfb-run over the demo collection with a few playlists made by tunarium-cli.
# screenshot_playlists.sh BUILD_DIR OUT_DIR
set -eu
build="$(cd "$1" && pwd)"
out="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cli="$build/src/cli/tunarium-cli"

sh "$(dirname "$0")/make_demo_collection.sh" "$work/Music" >/dev/null
"$cli" scan "$work/Music" --catalog "$work/Music.tdb" >/dev/null
"$cli" playlist "$work/Music.tdb" --insert "Sunday Morning" --node "Genres/Jazz"
"$cli" playlist "$work/Music.tdb" --insert "Road Trip" --node "Artists/The Velvet Lanterns"
"$cli" playlist "$work/Music.tdb" --insert "Road Trip" --node "Artists/Sienna Park"
"$cli" playlist "$work/Music.tdb" --insert "dinner & friends" --node "Artists/Marisol Vega"
"$cli" playlist "$work/Music.tdb" --insert "Workout" --node "Artists/Kid Meridian"

export XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s "-screen 0 1280x800x24" \
    "$build/tests/gui/playlist_screenshots" "$out/playlists-menu.png" "$work/Music.tdb"
mkdir "$work/dialogs"
QT_QPA_PLATFORM=offscreen "$build/tests/gui/dialogs/dialog_screenshots" "$work/dialogs" >/dev/null
cp "$work/dialogs/preferences-players.png" "$out/preferences-players.png"
echo "$out/playlists-menu.png $out/preferences-players.png"
