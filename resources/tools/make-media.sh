#!/bin/sh
# Regenerates Rollbook's pictures, sound and animation under resources/.
# The generated files are committed; the build does not run this script.
#
# Needs: ImageMagick 6 or 7 (convert/magick), the DejaVu fonts, sox, ffmpeg
# (with libmp3lame and the mjpeg encoder), python3 (standard library only).
#
# Usage: resources/tools/make-media.sh [pictures|sound|animation|artwork|icons|desktop|all]
#
# Palette: navy #1f2f4f, teal #2a8c8c, orange #c04000, white.
set -eu

HERE=$(cd "$(dirname "$0")" && pwd)
RES=$(cd "$HERE/.." && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if command -v magick >/dev/null 2>&1; then IM="magick"; else IM="convert"; fi
# The pictures decoded before the login screen shows: one filter for every row
# decodes about twice as fast as the adaptive choice, for a few more bytes.
FAST_PNG="-define png:compression-filter=1 -define png:compression-level=9"
BOLD=DejaVu-Sans-Bold

NAVY='#1f2f4f'
TEAL='#2a8c8c'
ORANGE='#c04000'

mkdir -p "$RES/pictures" "$RES/database" "$RES/images/toolbar" "$RES/images/buttons"

# --------------------------------------------------------------------------
# "No photograph" portraits (drawn at 480 px, scaled to 240 px)
# --------------------------------------------------------------------------
pictures() {
    # female: soft pink, longer hair
    $IM -size 480x480 gradient:'#fbecf1'-'#efc6d3' \
        -fill '#9c4f68' -draw "path 'M 240,92 C 120,92 118,200 132,272 C 142,330 118,372 104,400 L 376,400 C 362,372 338,330 348,272 C 362,200 360,92 240,92 Z'" \
        -fill '#cf8fa3' -draw "path 'M 30,480 C 34,390 110,350 240,348 C 370,350 446,390 450,480 Z'" \
        -draw "roundrectangle 208,250 272,370 24,24" \
        -draw "ellipse 240,205 78,96 0,360" \
        -fill '#9c4f68' -draw "path 'M 240,106 C 176,106 160,150 162,196 C 200,190 236,160 252,128 C 268,160 296,180 318,190 C 318,150 300,106 240,106 Z'" \
        -fill '#f6dfe6' -draw "path 'M 196,352 L 240,420 L 284,352 C 270,358 256,360 240,360 C 224,360 210,358 196,352 Z'" \
        -resize 240x240 -strip -quality 88 "$RES/pictures/unknownf.jpg"
    # male: soft blue, short hair
    $IM -size 480x480 gradient:'#eaf2fb'-'#c4d6ec' \
        -fill '#7d9cc2' -draw "path 'M 30,480 C 34,390 110,350 240,348 C 370,350 446,390 450,480 Z'" \
        -draw "roundrectangle 206,250 274,370 24,24" \
        -draw "ellipse 240,205 80,98 0,360" \
        -draw "ellipse 160,214 12,22 0,360" -draw "ellipse 320,214 12,22 0,360" \
        -fill '#41608a' -draw "path 'M 158,200 C 150,130 190,100 240,100 C 296,100 334,128 322,200 C 316,170 300,150 280,146 C 250,152 210,150 186,144 C 170,156 162,176 158,200 Z'" \
        -fill '#e4eef9' -draw "path 'M 196,352 L 240,420 L 284,352 C 270,358 256,360 240,360 C 224,360 210,358 196,352 Z'" \
        -resize 240x240 -strip -quality 88 "$RES/pictures/unknownm.jpg"
}

# --------------------------------------------------------------------------
# Birthday tune: synthesised by melody.py, a little sox reverb, MP3 via ffmpeg
# --------------------------------------------------------------------------
sound() {
    python3 "$HERE/melody.py" "$WORK/tune.wav" 44100
    sox "$WORK/tune.wav" "$WORK/tune-rev.wav" reverb 25 50 60 gain -n -1
    ffmpeg -v error -y -i "$WORK/tune-rev.wav" -ac 1 -ar 44100 \
        -c:a libmp3lame -b:a 64k -metadata title="Happy Birthday (traditional)" \
        "$RES/database/Happy.mp3"
}

# --------------------------------------------------------------------------
# "Searching" animation: a magnifying glass sweeping over documents.
# 20 frames, 270x60, 10 fps, MJPEG in AVI (drawn at 2x, scaled down).
# --------------------------------------------------------------------------
animation() {
    bg="$WORK/search-bg.png"
    $IM -size 540x120 xc:white \
        -stroke '#8a96a8' -strokewidth 2 \
        -fill '#f4d9a8' -draw "path 'M 24,30 L 58,30 L 66,40 L 120,40 L 120,100 L 24,100 Z'" \
        -fill '#e8b766' -draw "path 'M 24,50 L 120,50 L 120,100 L 24,100 Z'" \
        "$bg"
    for d in 170 270 370 470; do
        r=$((d + 56)); f=$((d + 42)); a=$((d + 10)); b=$((d + 46))
        $IM "$bg" -stroke '#8a96a8' -strokewidth 2 -fill white \
            -draw "path 'M $d,14 L $f,14 L $r,28 L $r,106 L $d,106 Z'" \
            -fill '#dfe5ee' -draw "path 'M $f,14 L $f,28 L $r,28 Z'" \
            -stroke '#b9c3d2' -strokewidth 3 \
            -draw "line $a,40 $b,40 line $a,52 $b,52 line $a,64 $((d + 40)),64 line $a,76 $b,76 line $a,88 $((d + 34)),88" \
            "$bg"
    done
    n=20
    i=0
    while [ $i -lt $n ]; do
        set -- $(awk -v i=$i -v n=$n 'BEGIN { t = 2 * 3.14159265 * i / n; printf "%d %d", 320 + 150 * sin(t), 46 + 8 * sin(2 * t) }')
        cx=$1; cy=$2
        $IM "$bg" \
            -stroke "$NAVY" -strokewidth 8 -draw "line $((cx + 22)),$((cy + 22)) $((cx + 30)),$((cy + 30))" \
            -stroke "$ORANGE" -strokewidth 12 -draw "line $((cx + 28)),$((cy + 28)) $((cx + 46)),$((cy + 46))" \
            -stroke none -fill '#2a8c8c55' -draw "circle $cx,$cy $((cx + 26)),$cy" \
            -stroke "$NAVY" -strokewidth 6 -fill none -draw "circle $cx,$cy $((cx + 27)),$cy" \
            -stroke '#ffffffcc' -strokewidth 4 -draw "arc $((cx - 18)),$((cy - 18)) $((cx + 18)),$((cy + 18)) 200 260" \
            -resize 270x60 "$WORK/frame$(printf %02d $i).png"
        i=$((i + 1))
    done
    ffmpeg -v error -y -framerate 10 -i "$WORK/frame%02d.png" \
        -c:v mjpeg -q:v 5 -pix_fmt yuvj420p -an "$RES/database/findfile.avi"
}

# --------------------------------------------------------------------------
# Shared emblem: a navy shield with a teal rim, an orange chief and an open book
# --------------------------------------------------------------------------
EMBLEM_DRAW="
stroke $TEAL
stroke-width 26
fill $NAVY
path 'M 256,28 L 444,92 L 444,236 C 444,356 366,436 256,486 C 146,436 68,356 68,236 L 68,92 Z'
stroke none
fill $ORANGE
path 'M 256,44 L 428,102 L 428,142 L 84,142 L 84,102 Z'
fill #ffffff
path 'M 250,206 C 214,180 166,174 120,182 L 120,346 C 166,340 214,346 250,372 Z'
path 'M 262,206 C 298,180 346,174 392,182 L 392,346 C 346,340 298,346 262,372 Z'
fill none
stroke $TEAL
stroke-width 14
stroke-linecap round
path 'M 148,226 C 176,222 202,226 222,236'
path 'M 148,266 C 176,262 202,266 222,276'
path 'M 148,306 C 176,302 202,306 222,316'
path 'M 364,226 C 336,222 310,226 290,236'
path 'M 364,266 C 336,262 310,266 290,276'
path 'M 364,306 C 336,302 310,306 290,316'
"

emblem_big() {
    [ -f "$WORK/emblem512.png" ] ||
        $IM -size 512x512 xc:none -draw "$EMBLEM_DRAW" -depth 8 "PNG32:$WORK/emblem512.png"
}

# --------------------------------------------------------------------------
# Desktop icons of the package (packaging/icons): the emblem as SVG, the same
# paths as EMBLEM_DRAW, and the emblem at the sizes the icon theme asks for
# --------------------------------------------------------------------------
desktop() {
    out="$RES/../packaging/icons"
    mkdir -p "$out"
    cat >"$out/rollbook.svg" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <title>Rollbook</title>
  <path d="M 256,28 L 444,92 L 444,236 C 444,356 366,436 256,486 C 146,436 68,356 68,236 L 68,92 Z"
        fill="$NAVY" stroke="$TEAL" stroke-width="26"/>
  <path d="M 256,44 L 428,102 L 428,142 L 84,142 L 84,102 Z" fill="$ORANGE"/>
  <g fill="#ffffff">
    <path d="M 250,206 C 214,180 166,174 120,182 L 120,346 C 166,340 214,346 250,372 Z"/>
    <path d="M 262,206 C 298,180 346,174 392,182 L 392,346 C 346,340 298,346 262,372 Z"/>
  </g>
  <g fill="none" stroke="$TEAL" stroke-width="14" stroke-linecap="round">
    <path d="M 148,226 C 176,222 202,226 222,236"/>
    <path d="M 148,266 C 176,262 202,266 222,276"/>
    <path d="M 148,306 C 176,302 202,306 222,316"/>
    <path d="M 364,226 C 336,222 310,226 290,236"/>
    <path d="M 364,266 C 336,262 310,266 290,276"/>
    <path d="M 364,306 C 336,302 310,306 290,316"/>
  </g>
</svg>
SVG
    emblem_big
    for size in 48 64 128 256; do
        $IM "$WORK/emblem512.png" -resize ${size}x${size} -depth 8 -strip "PNG32:$out/rollbook-$size.png"
    done
}

# --------------------------------------------------------------------------
# Screen artwork
# --------------------------------------------------------------------------
artwork() {
    img="$RES/images"
    emblem_big
    $IM "$WORK/emblem512.png" -resize 48x48 -depth 8 "PNG32:$img/emblem.png"
    $IM "$WORK/emblem512.png" -resize 64x64 -depth 8 "PNG32:$img/app-icon.png"

    # banner: navy-to-dark-teal gradient, faint hatching and rings, accent rule
    $IM -size 24x24 xc:none -stroke white -strokewidth 1 \
        -draw "line 0,24 24,0" -draw "line -12,12 12,-12" -draw "line 12,36 36,12" "$WORK/tile.png"
    $IM -size 160x1920 gradient:"$NAVY"-'#17414f' -rotate -90 \
        \( -size 1920x160 tile:"$WORK/tile.png" -channel A -evaluate multiply 0.045 +channel \) -composite \
        \( -size 1920x160 xc:none -fill none -stroke '#ffffff14' -strokewidth 2 \
           -draw "circle 1700,80 1700,200" -draw "circle 1700,80 1700,170" \
           -draw "circle 1700,80 1700,140" -draw "circle 1700,80 1700,110" \
           -stroke '#2a8c8c40' -strokewidth 3 -draw "circle 1540,-40 1540,130" \) -composite \
        \( -size 1920x160 gradient:'#00000000'-'#00000066' \) -composite \
        -fill "$TEAL" -draw "rectangle 0,156 1919,159" -fill "$ORANGE" -draw "rectangle 0,156 240,159" \
        -strip -depth 8 $FAST_PNG "PNG24:$img/banner.png"

    # banner animation, frame 1: open book
    $IM -size 480x328 xc:none \
        -fill "$TEAL" -stroke '#1d6a6a' -strokewidth 6 \
        -draw "path 'M 30,84 L 30,282 C 110,272 190,278 240,306 C 290,278 370,272 450,282 L 450,84 C 370,76 290,80 240,104 C 190,80 110,76 30,84 Z'" \
        -fill white -stroke '#c9d4e2' -strokewidth 4 \
        -draw "path 'M 240,92 C 196,54 124,48 56,60 L 56,258 C 124,248 196,254 240,290 Z'" \
        -draw "path 'M 240,92 C 284,54 356,48 424,60 L 424,258 C 356,248 284,254 240,290 Z'" \
        -fill '#eef2f7' -stroke none \
        -draw "path 'M 240,92 C 232,85 224,80 214,76 L 214,268 C 224,274 232,282 240,290 Z'" \
        -draw "path 'M 240,92 C 248,85 256,80 266,76 L 266,268 C 256,274 248,282 240,290 Z'" \
        -fill none -stroke '#9fb0c6' -strokewidth 7 \
        -draw "path 'M 84,100 C 130,92 170,96 200,110'" -draw "path 'M 84,136 C 130,128 170,132 200,146'" \
        -draw "path 'M 84,172 C 130,164 170,168 200,182'" -draw "path 'M 84,208 C 120,201 150,203 176,212'" \
        -draw "path 'M 396,100 C 350,92 310,96 280,110'" -draw "path 'M 396,136 C 350,128 310,132 280,146'" \
        -draw "path 'M 396,172 C 350,164 310,168 280,182'" -draw "path 'M 396,208 C 360,201 330,203 304,212'" \
        -stroke none -fill "$ORANGE" -draw "path 'M 326,54 L 356,50 L 356,150 L 341,134 L 326,150 Z'" \
        -resize 120x82 -depth 8 "PNG32:$img/anim1.png"

    # banner animation, frame 2: graduation cap
    $IM -size 480x328 xc:none \
        -fill '#1d6a6a' -stroke white -strokewidth 6 \
        -draw "path 'M 128,160 L 128,246 C 190,290 290,290 352,246 L 352,160 Z'" \
        -fill "$TEAL" -strokewidth 8 -draw "polygon 240,40 460,128 240,216 20,128" \
        -stroke none -fill '#3aa7a7' -draw "polygon 240,58 420,128 240,128 60,128" \
        -stroke "$ORANGE" -strokewidth 8 -fill none -draw "path 'M 240,128 L 390,168 L 390,236'" \
        -stroke none -fill "$ORANGE" -draw "circle 240,128 252,128" \
        -draw "path 'M 376,228 L 404,228 L 412,290 L 368,290 Z'" \
        -stroke '#e0662a' -strokewidth 3 -draw "line 380,240 378,288 line 390,240 390,288 line 400,240 402,288" \
        -resize 120x82 -depth 8 "PNG32:$img/anim2.png"

    # splash (590x279, the size of the box that shows it, so that it is drawn
    # unscaled); the lower left (x 100-280, y 250-279) stays plain for the version
    # label, and the line under the name for the program's tagline, both drawn
    # by the program in the language shown
    $IM -size 590x279 -define gradient:direction=East gradient:"$NAVY"-'#1f6a70' \
        \( -size 700x500 radial-gradient:'#ffffff26'-'#ffffff00' \) -geometry -10-130 -composite \
        \( -size 590x279 xc:none -fill none -stroke '#ffffff12' -strokewidth 2 \
           -draw "circle 560,40 560,200" -draw "circle 560,40 560,160" -draw "circle 560,40 560,120" \
           -stroke '#2a8c8c50' -strokewidth 3 -draw "circle 600,300 600,120" \) -composite \
        \( -size 590x279 gradient:'#00000000'-'#00000050' \) -composite \
        \( "$WORK/emblem512.png" -resize 124x124 \) -geometry +36+52 -composite \
        -font "$BOLD" -pointsize 74 -fill '#00000040' -annotate +184+147 'Rollbook' \
        -fill white -annotate +181+144 'Rollbook' \
        -fill "$ORANGE" -draw "rectangle 184,162 300,166" \
        -strip -depth 8 $FAST_PNG "PNG24:$img/splash.png"

    # welcome card background (148x173)
    $IM -size 148x173 gradient:'#26405f'-'#122033' \
        \( -size 148x173 xc:none -fill none -stroke '#2a8c8c38' -strokewidth 2 \
           -draw "circle 140,170 140,110" -draw "circle 140,170 140,80" \
           -stroke '#ffffff10' -draw "circle 140,170 140,50" \) -composite \
        -fill "$TEAL" -draw "rectangle 0,0 147,2" -fill "$ORANGE" -draw "rectangle 0,0 36,2" \
        -strip -depth 8 "PNG24:$img/welcome.png"

    # about (505x280): corners outside a 20 px rounded rectangle are exactly
    # RGB(5,0,0), the key colour made transparent by the program. The tagline
    # and the version below the name are drawn by the program.
    $IM -size 280x505 gradient:"$NAVY"-'#173f4c' -rotate -90 \
        \( -size 520x420 radial-gradient:'#ffffff22'-'#ffffff00' \) -geometry -60-150 -composite \
        \( -size 505x280 xc:none -fill none -stroke '#ffffff10' -strokewidth 2 \
           -draw "circle 470,250 470,400" -draw "circle 470,250 470,360" -draw "circle 470,250 470,320" \) -composite \
        \( -size 505x280 gradient:'#00000000'-'#00000048' \) -composite \
        \( "$WORK/emblem512.png" -resize 104x104 \) -geometry +36+40 -composite \
        -font "$BOLD" -pointsize 60 -fill '#00000040' -annotate +163+113 'Rollbook' \
        -fill white -annotate +160+110 'Rollbook' \
        -fill "$ORANGE" -draw "rectangle 163,126 263,129" \
        -fill none -stroke "$TEAL" -strokewidth 2 -draw "roundrectangle 1,1 503,278 20,20" \
        "$WORK/about-inner.png"
    $IM -size 505x280 xc:black +antialias -fill white -draw "roundrectangle 0,0 504,279 20,20" \
        -alpha off "$WORK/about-mask.png"
    $IM -size 505x280 xc:'rgb(5,0,0)' "$WORK/about-inner.png" "$WORK/about-mask.png" -alpha off \
        -composite -strip -depth 8 -type TrueColor "PNG24:$img/about.png"
}

# --------------------------------------------------------------------------
# Icons: drawn at 4x on a transparent canvas, then scaled down
# icon OUT SIZE DRAW [HOLE [TOP]]
#   HOLE: optional draw string whose shapes are punched out of DRAW
#   TOP:  optional draw string painted over the result (after the punch)
# --------------------------------------------------------------------------
icon() {
    big=$(($2 * 4))
    hole=${4:-}
    top=${5:-}
    [ -n "$hole" ] || hole="fill none"
    [ -n "$top" ] || top="fill none"
    $IM -size ${big}x${big} xc:none -draw "$3" \
        \( -size ${big}x${big} xc:none -draw "$hole" \) -compose DstOut -composite \
        -compose Over -draw "$top" \
        -resize "$2x$2" -depth 8 "PNG32:$1"
}

# gear outline as a polygon: 8 teeth around (48,48)
gear_points() {
    awk 'BEGIN {
        pi = 3.14159265; n = 8; s = "";
        for (k = 0; k < n; k++) {
            a = 2 * pi * k / n;
            w1 = 0.20; w2 = 0.14;
            s = s sprintf("%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
                48 + 30 * cos(a - w1 - 0.12), 48 + 30 * sin(a - w1 - 0.12),
                48 + 42 * cos(a - w2), 48 + 42 * sin(a - w2),
                48 + 42 * cos(a + w2), 48 + 42 * sin(a + w2),
                48 + 30 * cos(a + w1 + 0.12), 48 + 30 * sin(a + w1 + 0.12));
        }
        print s;
    }'
}

icons() {
    tb="$RES/images/toolbar"
    bt="$RES/images/buttons"
    W='#ffffff'

    # --- toolbar, 24x24 (drawn on 96x96) ---
    front="circle 36,38 36,21 path 'M 6,90 C 6,66 18,58 36,58 C 54,58 66,66 66,90 Z'"
    icon "$tb/duradevs.png" 24 "
        fill $TEAL circle 64,28 64,14
        path 'M 40,76 C 40,54 50,46 64,46 C 78,46 88,54 88,76 Z'" \
        "fill black stroke black stroke-width 10 $front" "fill $NAVY $front"

    icon "$tb/birthday.png" 24 "
        fill $NAVY roundrectangle 6,82 90,90 4,4
        fill $TEAL roundrectangle 14,46 82,84 8,8
        fill $W path 'M 14,56 C 14,48 18,46 26,46 L 70,46 C 78,46 82,48 82,56 C 76,64 70,54 64,60 C 58,66 54,56 48,60 C 42,66 38,56 32,60 C 26,66 20,56 14,60 Z'
        fill $NAVY rectangle 26,26 32,46 rectangle 45,22 51,46 rectangle 64,26 70,46
        fill $ORANGE ellipse 29,17 5,8 0,360 ellipse 48,13 5,8 0,360 ellipse 67,17 5,8 0,360"

    icon "$tb/transfer.png" 24 "
        fill $TEAL polygon 8,24 60,24 60,10 88,32 60,54 60,40 8,40
        fill $ORANGE polygon 88,56 36,56 36,42 8,64 36,86 36,72 88,72"

    icon "$tb/print.png" 24 "
        fill $W stroke $NAVY stroke-width 5 rectangle 24,8 72,38
        stroke none fill $NAVY roundrectangle 6,32 90,72 10,10
        fill $TEAL circle 76,44 76,49
        fill $W stroke $NAVY stroke-width 5 rectangle 24,56 72,90
        stroke $TEAL stroke-width 4 line 32,68 64,68 line 32,78 56,78"

    icon "$tb/operator.png" 24 "
        fill $NAVY circle 34,26 34,8
        path 'M 2,86 C 2,60 14,50 34,50 C 54,50 66,60 66,86 Z'" \
        "fill black stroke black stroke-width 8 circle 70,56 70,38 rectangle 64,70 84,94" \
        "fill none stroke $ORANGE stroke-width 12 circle 70,55 70,43 stroke none fill $ORANGE polygon 64,70 76,70 76,78 84,78 84,84 76,84 76,94 64,94"

    icon "$tb/settings.png" 24 "
        fill $NAVY polygon $(gear_points)
        fill $TEAL circle 48,48 48,74" "fill black circle 48,48 48,61"

    icon "$tb/backup.png" 24 "
        fill $NAVY path 'M 10,16 C 10,12 12,10 16,10 L 74,10 L 88,24 L 88,82 C 88,86 86,88 82,88 L 16,88 C 12,88 10,86 10,82 Z'
        fill $TEAL rectangle 26,10 66,36
        fill $NAVY rectangle 52,15 60,31
        fill $W roundrectangle 22,50 76,88 4,4
        stroke $ORANGE stroke-width 4 line 30,62 68,62 line 30,74 60,74"

    icon "$tb/about.png" 24 "
        fill $TEAL circle 48,48 48,6
        fill $W circle 48,27 48,34 roundrectangle 41,40 55,76 4,4"

    icon "$tb/logoff.png" 24 "
        fill none stroke $NAVY stroke-width 8 stroke-linejoin round polyline 50,28 50,10 12,10 12,86 50,86 50,68
        stroke none fill $NAVY polygon 12,10 40,20 40,92 12,86
        fill $ORANGE polygon 34,40 60,40 60,24 90,48 60,72 60,56 34,56"

    icon "$tb/quit.png" 24 "
        fill none stroke $ORANGE stroke-width 11 stroke-linecap round
        path 'M 30,24 A 34,34 0 1 0 66,24'
        line 48,8 48,46"

    # --- login buttons, 32x32 (drawn on 128x128) ---
    icon "$bt/ok.png" 32 "
        fill none stroke $TEAL stroke-width 20 stroke-linecap round stroke-linejoin round
        polyline 22,66 52,96 106,32"

    icon "$bt/cancel.png" 32 "
        fill none stroke $ORANGE stroke-width 20 stroke-linecap round
        line 30,30 98,98 line 98,30 30,98"

    icon "$bt/more.png" 32 "
        fill none stroke $TEAL stroke-width 18 stroke-linecap round stroke-linejoin round
        polyline 26,46 64,84 102,46"

    icon "$bt/less.png" 32 "
        fill none stroke $TEAL stroke-width 18 stroke-linecap round stroke-linejoin round
        polyline 26,84 64,46 102,84"

    icon "$bt/change.png" 32 "
        fill $ORANGE stroke $NAVY stroke-width 6 stroke-linejoin round
        polygon 86,14 114,42 48,108 20,80
        fill $NAVY polygon 86,14 114,42 104,52 76,24
        fill #f3d7b8 polygon 20,80 48,108 12,116
        fill $NAVY stroke none polygon 12,116 16,100 28,112"

    icon "$bt/apply.png" 32 "
        fill $NAVY path 'M 10,18 C 10,13 13,10 18,10 L 92,10 L 110,28 L 110,102 C 110,107 107,110 102,110 L 18,110 C 13,110 10,107 10,102 Z'
        fill #8fb9d6 rectangle 30,10 80,42
        fill $NAVY rectangle 62,16 72,36
        fill $W roundrectangle 26,62 94,102 5,5
        stroke $ORANGE stroke-width 6 line 38,76 82,76 line 38,90 70,90" \
        "fill none stroke black stroke-width 30 stroke-linecap round stroke-linejoin round polyline 70,94 88,112 116,74" \
        "fill none stroke $TEAL stroke-width 14 stroke-linecap round stroke-linejoin round polyline 70,94 88,112 116,74"
}

what=${1:-all}
case $what in
    pictures) pictures ;;
    sound) sound ;;
    animation) animation ;;
    artwork) artwork ;;
    icons) icons ;;
    desktop) desktop ;;
    all) pictures; sound; animation; artwork; icons; desktop ;;
    *) echo "usage: $0 [pictures|sound|animation|artwork|icons|desktop|all]" >&2; exit 2 ;;
esac
