#!/bin/sh
# Makes the small MP3 files under tests/fixtures/mp3 with sox, lame, id3v2 and eyeD3.
# The files are committed; run this again only to change them.
set -eu
out="$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/mp3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

tone() {  # rate channels seconds -> wav
    sox -n -r "$1" -c "$2" -b 16 "$work/tone-$1-$2.wav" synth "$3" sine 440 vol 0.05
    echo "$work/tone-$1-$2.wav"
}

# MPEG-1 Layer III, 32 kbit/s constant, no Info frame, no tags: timed by its bitrate.
lame --quiet -t -b 32 -m m --resample 44.1 "$(tone 44100 1 3)" "$out/mpeg1_cbr32_plain.mp3"
# MPEG-2 Layer III, 64 kbit/s with the encoder's Info frame (frame count).
lame --quiet -b 64 -m j --resample 22.05 "$(tone 22050 2 2)" "$out/mpeg2_cbr64_info.mp3"
# MPEG-2.5 Layer III, 8 kbit/s, no Info frame.
lame --quiet -t -b 8 -m m "$(tone 8000 1 5)" "$out/mpeg25_cbr8_plain.mp3"
# MPEG-1 Layer III, variable bitrate with a Xing frame.
lame --quiet -V 9 -m j --resample 44.1 "$(tone 44100 2 3)" "$out/mpeg1_vbr_xing.mp3"

# An ID3v1 tag with Windows-1252 text and genre 17 (Rock), on a copy of the plain file.
cp "$out/mpeg1_cbr32_plain.mp3" "$out/tagged_v1.mp3"
id3v2 -1 -t "Caf$(printf '\351') Song" -a "The Artist" -A "An Album" -y 1999 \
    -c "A comment" -g 17 "$out/tagged_v1.mp3"

# An ID3v2 tag with an embedded picture in front, and an ID3v1 tag at the end.
cp "$out/mpeg1_cbr32_plain.mp3" "$out/id3v2_picture.mp3"
# JPEG start bytes, then noise: the body holds 0xFF bytes that a careless search takes for sync.
{ printf '\377\330\377\340\000\020JFIF\000'; head -c 6000 /dev/urandom; } >"$work/cover.jpg"
eyeD3 --quiet --to-v2.3 -a "Pictured" -t "With Cover" \
    --add-image "$work/cover.jpg:FRONT_COVER" "$out/id3v2_picture.mp3" >/dev/null
id3v2 -1 -a "Pictured" -t "With Cover" "$out/id3v2_picture.mp3"

ls -l "$out"
