#!/bin/sh
# Makes a small collection of tagged MP3 files for pictures and trying the program:
# make_demo_collection.sh OUT_DIR. Every file is one second of silence followed by a sparse
# tail, so it takes almost no disk space and its playing time and size look like a real
# track's (the time is estimated from the size at the file's constant bit rate).
set -eu
out="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# 192 kbit/s constant, no Info frame: 24,000 bytes per second of playing time.
sox -n -r 44100 -c 2 -b 16 "$work/silence.wav" trim 0 1
lame --quiet -t -b 192 -m j "$work/silence.wav" "$work/template.mp3"

latin1() { printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1; }

# Artist|Album|Year|Genre number|Track|Title|Minutes:Seconds|Comment
while IFS='|' read -r artist album year genre track title length comment; do
    [ -n "$artist" ] || continue
    dir="$out/$artist/$album"
    mkdir -p "$dir"
    file="$dir/$(printf '%02d' "$track") - $title.mp3"
    minutes=${length%%:*}
    rest=${length#*:}
    seconds=$(( minutes * 60 + ${rest#0} ))
    cp "$work/template.mp3" "$file"
    truncate -s $(( seconds * 24000 )) "$file"
    id3v2 -1 -a "$(latin1 "$artist")" -A "$(latin1 "$album")" -t "$(latin1 "$title")" \
        -y "$year" -g "$genre" -T "$track" -c "$(latin1 "$comment")" "$file"
done <<'LIST'
The Velvet Lanterns|Northern Lights|1994|17|1|Harbour Road|4:12|Remastered
The Velvet Lanterns|Northern Lights|1994|17|2|Static on the Radio|3:48|Remastered
The Velvet Lanterns|Northern Lights|1994|17|3|Northern Lights|5:31|Remastered
The Velvet Lanterns|Northern Lights|1994|17|4|Cold Coffee|3:05|Remastered
The Velvet Lanterns|Northern Lights|1994|17|5|Slow Train Home|6:02|Remastered
The Velvet Lanterns|Paper Harbour|1997|17|1|Paper Harbour|4:40|
The Velvet Lanterns|Paper Harbour|1997|17|2|Everything Burns Twice|3:56|
The Velvet Lanterns|Paper Harbour|1997|17|3|Lantern Song|4:21|
Marisol Vega|Canciones del Río|2003|13|1|Corazón de Arena|3:34|
Marisol Vega|Canciones del Río|2003|13|2|El Río|4:02|
Marisol Vega|Canciones del Río|2003|13|3|Mañana Será|3:47|
Marisol Vega|Canciones del Río|2003|13|4|Luna Llena|4:15|
Björn Halvorsen Trio|Blue Fjord Sessions|1961|8|1|Blue Fjord|7:12|Mono
Björn Halvorsen Trio|Blue Fjord Sessions|1961|8|2|Bergen After Dark|6:25|Mono
Björn Halvorsen Trio|Blue Fjord Sessions|1961|8|3|Solveig's Waltz|5:03|Mono
Björn Halvorsen Trio|Nocturne|1964|8|1|Nocturne in Grey|8:41|
Björn Halvorsen Trio|Nocturne|1964|8|2|Harbour Lights|6:10|
Northbound Static|Low Frequency Hearts|2011|52|1|Low Frequency Hearts|5:20|
Northbound Static|Low Frequency Hearts|2011|52|2|Satellite|4:44|
Northbound Static|Low Frequency Hearts|2011|52|3|Night Bus|6:31|
Northbound Static|Low Frequency Hearts|2011|52|4|Signal Lost|3:59|
Ella Whitfield|Dust & Gold|1978|2|1|Dust & Gold|3:22|
Ella Whitfield|Dust & Gold|1978|2|2|Tennessee Morning|2:58|
Ella Whitfield|Dust & Gold|1978|2|3|The Long Way Round|3:41|
Ella Whitfield|Dust & Gold|1978|2|4|Whiskey Rain|3:15|
Los Caminos|Mañana Sol|1999|86|1|Mañana Sol|4:08|
Los Caminos|Mañana Sol|1999|86|2|Camino Real|3:52|
Los Caminos|Mañana Sol|1999|86|3|Bailando Sola|4:27|
Quiet Harbour|Tidewater|2008|80|1|Tidewater|4:33|
Quiet Harbour|Tidewater|2008|80|2|Salt in the Wind|3:49|
Quiet Harbour|Tidewater|2008|80|3|Lighthouse Keeper|5:14|
Dr. Hollis & The Heat|Midnight Soul Revue|1972|42|1|Midnight Soul Revue|3:37|Vinyl rip
Dr. Hollis & The Heat|Midnight Soul Revue|1972|42|2|Baby Don't Go|2:54|Vinyl rip
Dr. Hollis & The Heat|Midnight Soul Revue|1972|42|3|Heatwave Shuffle|3:28|Vinyl rip
Sienna Park|Glass Houses|2016|20|1|Glass Houses|3:44|
Sienna Park|Glass Houses|2016|20|2|Undertow|4:18|
Sienna Park|Glass Houses|2016|20|3|Paper Planes|3:31|
Orchestre Lumière|Vivaldi: Le Quattro Stagioni|1989|32|1|La Primavera: Allegro|3:29|Digital recording
Orchestre Lumière|Vivaldi: Le Quattro Stagioni|1989|32|2|L'Estate: Presto|2:47|Digital recording
Orchestre Lumière|Vivaldi: Le Quattro Stagioni|1989|32|3|L'Autunno: Allegro|5:06|Digital recording
Orchestre Lumière|Vivaldi: Le Quattro Stagioni|1989|32|4|L'Inverno: Largo|2:12|Digital recording
Kid Meridian|Concrete Garden|2005|7|1|Concrete Garden|3:58|
Kid Meridian|Concrete Garden|2005|7|2|Block by Block|4:11|
Rosa Delgado|Live at the Blue Room|1987|0|1|Blue Room Boogie|5:47|Live
Rosa Delgado|Live at the Blue Room|1987|0|2|Crossroads Woman|6:20|Live
Rosa Delgado|Live at the Blue Room|1987|0|3|Three O'Clock Blues|7:05|Live
LIST
echo "$(find "$out" -name '*.mp3' | wc -l) files under $out"
