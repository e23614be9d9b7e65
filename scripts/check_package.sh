#!/usr/bin/env bash
# Builds the Debian package from an existing build folder and checks it: lintian (no errors;
# warnings listed), the programs unpacked into a scratch root run, the launcher and the
# AppStream data validate, and the catalog file type is recognised by its content.
# Usage: check_package.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
[[ -f $build/CMakeCache.txt ]] || { echo "no configured build in $build" >&2; exit 1; }

echo "== Debian package"
cmake --build "$build" --target tunarium tunarium-cli tunarium_data tunarium_compressed_docs
rm -f "$build"/tunarium_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tunarium_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
[[ -n $(dpkg-deb -f "$deb" Depends) ]] || { echo "no Depends computed" >&2; exit 1; }

echo "== lintian"
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
[[ -n $report ]] && echo "$report"
if grep -q '^E: ' <<<"$report"; then
    echo "lintian found errors" >&2
    exit 1
fi
echo "lintian: $(grep -c '^E: ' <<<"$report" || true) errors, $(grep -c '^W: ' <<<"$report" || true) warnings"

echo "== Unpacked programs"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for program in tunarium-cli tunarium; do
    said=$("$root/usr/bin/$program" --version)
    echo "$said"
    [[ $said == "$program $version" ]] || { echo "$program: expected version $version" >&2; exit 1; }
done
"$root/usr/bin/tunarium-cli" --help >/dev/null
ls "$root/usr/share/tunarium" 2>/dev/null || echo "(no data files yet)"

echo "== Launcher, AppStream data, file type"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
bash -n "$root/usr/share/bash-completion/completions/tunarium-cli"
# The file type from the package's own MIME data: a catalog without its extension still is one.
mkdir -p "$root/home/data/mime/packages"
cp "$root"/usr/share/mime/packages/*.xml /usr/share/mime/packages/freedesktop.org.xml \
    "$root/home/data/mime/packages/"
XDG_DATA_HOME=$root/home/data XDG_DATA_DIRS=$root/home/data update-mime-database "$root/home/data/mime"
printf 'x' >"$root/text.txt"
"$root/usr/bin/tunarium-cli" pack "$root/text.txt" "$root/catalog" >/dev/null
type=$(XDG_DATA_HOME=$root/home/data XDG_DATA_DIRS=$root/home/data \
    gio info -a standard::content-type "$root/catalog" | sed -n 's/.*content-type: //p')
[[ $type == application/x-tunarium-catalog ]] || { echo "a catalog was taken for $type" >&2; exit 1; }
echo "package checks passed"
