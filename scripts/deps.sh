#!/usr/bin/env bash
# Installs the Debian packages Tunarium needs to build and test, when any is missing.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev e2fsprogs
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev fonts-dejavu-core adwaita-icon-theme
    libcli11-dev libblkid-dev libsystemd-dev libgtest-dev libgmock-dev libbenchmark-dev
    dbus vlc-bin vlc-plugin-base
    lame sox python3-mutagen eyed3 id3v2 xvfb xauth imagemagick lz4 gzip clang-format-14
    dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin
    librsvg2-bin libxml2-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
