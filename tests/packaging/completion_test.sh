#!/usr/bin/env bash
# The bash completion of tunarium-cli, run the way bash runs it: each case is a command line
# typed up to the cursor and the answers expected, sorted and joined by spaces.
# Usage: completion_test.sh TUNARIUM-CLI COMPLETION-FILE
set -uo pipefail
program=$1
# shellcheck source=/dev/null
source "$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir music "old songs"
touch music.tdb "My Catalog.TDB" song.mp3 notes.txt
export XDG_CONFIG_HOME=$work/config  # the settings' keys come from the program's defaults

# Splits a line as readline does for bash: at blanks, and around ":" and "=".
complete_line() {
    local line=$1 word
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_WORDS=()
    for word in $line; do
        while [[ $word =~ ^([^:=]*)([:=])(.*)$ ]]; do
            [[ -n ${BASH_REMATCH[1]} ]] && COMP_WORDS+=("${BASH_REMATCH[1]}")
            COMP_WORDS+=("${BASH_REMATCH[2]}")
            word=${BASH_REMATCH[3]}
        done
        [[ -n $word ]] && COMP_WORDS+=("$word")
    done
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_WORDS[0]=$program
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tunarium_cli
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort | paste -sd' '
}

failures=0
expect() {
    local line=$1 wanted=$2 got
    got=$(complete_line "$line")
    if [[ $got != "$wanted" ]]; then
        printf 'FAIL: "%s"\n   expected: %s\n   got:      %s\n' "$line" "$wanted" "$got"
        failures=$((failures + 1))
    fi
}

expect "tunarium-cli " "--help --version check config delete dump edit export list pack play playlist remove rename report reset scan tag time unpack volume"
expect "tunarium-cli li" "list"
expect "tunarium-cli list --" "--find --help --node --only-available --sort"
# Files where a file is expected: folders always, then only the kind the subcommand reads.
expect "tunarium-cli list " "My Catalog.TDB music music.tdb old songs"
expect "tunarium-cli list --only-available mu" "music music.tdb"
expect "tunarium-cli tag " "music old songs song.mp3"
expect "tunarium-cli scan " "music old songs"
expect "tunarium-cli scan --catalog " "My Catalog.TDB music music.tdb old songs"
expect "tunarium-cli pack n" "notes.txt"
expect "tunarium-cli config " ""
# Values of options.
expect "tunarium-cli pack --mode " "auto fast good"
expect "tunarium-cli scan --duplicates p" "path"
expect "tunarium-cli list --node M" "Most\\ Played"
expect "tunarium-cli list --node Ar" "Artists/"
expect "tunarium-cli list --sort Ti" "Time Time:asc Time:desc Title Title:asc Title:desc"
expect "tunarium-cli list --sort Title:" "asc desc"
expect "tunarium-cli list --sort Title:d" "desc"
expect "tunarium-cli list music.tdb --sort=Cou" "Count Count:asc Count:desc"
expect "tunarium-cli list --sort=Count:de" "desc"
expect "tunarium-cli list --find A" "Album= Artist="
expect "tunarium-cli list --find=Di" "Disk="
expect "tunarium-cli list --find Artist=" ""
expect "tunarium-cli list --find Artist=AB" ""
expect "tunarium-cli tag song.mp3 --set Ye" "Year="
expect "tunarium-cli tag song.mp3 --set Year=19" ""
expect "tunarium-cli edit music.tdb --set G" "Genre="
expect "tunarium-cli delete --" "--find --help --node --only-available --sort --yes"
expect "tunarium-cli delete --yes mu" "music music.tdb"
expect "tunarium-cli config --get AutoC" "AutoCd"
expect "tunarium-cli config --set AutoC" "AutoCd="
# --remove takes no value in tag, a playlist name in playlist.
expect "tunarium-cli tag --remove " "music old songs song.mp3"
expect "tunarium-cli playlist --remove " ""
expect "tunarium-cli play --enqueue mu" "music music.tdb"
expect "tunarium-cli export --format " "csv html m3u txt"
expect "tunarium-cli export music.tdb --sort=Ti" "Time Time:asc Time:desc Title Title:asc Title:desc"
expect "tunarium-cli export --output n" "notes.txt"
expect "tunarium-cli report --disk " "All"
expect "tunarium-cli report " "My Catalog.TDB music music.tdb old songs"

if ((failures)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "completion: every case answered as expected"
