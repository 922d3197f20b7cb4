#!/usr/bin/env bash
# Rebuilds every picture in this folder from the SVG sources in src/.
# Needs: rsvg-convert (Debian librsvg2-bin) and ImageMagick 6 convert/identify (Debian imagemagick).
# Usage: bash assets/render.sh   (from anywhere; paths are relative to this script)
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"
SRC=src

need() {
  command -v "$1" >/dev/null 2>&1 || { echo "render.sh: '$1' not found (apt-get install -y $2)" >&2; exit 1; }
}
need rsvg-convert librsvg2-bin
need convert imagemagick
need identify imagemagick

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

mkdir -p main shared author icon

# svg NAME W H -> $TMP/NAME.png (RGBA, exactly W x H)
svg() {
  rsvg-convert -w "$2" -h "$3" "$SRC/$1.svg" -o "$TMP/$1.png"
}

# jpg NAME W H OUT: opaque RGB JPEG, quality 90, no metadata
jpg() {
  svg "$1" "$2" "$3"
  convert "$TMP/$1.png" -background white -alpha remove -alpha off -type TrueColor \
    -strip -sampling-factor 2x2 -quality 90 "$4"
}

# --- JPEG pictures -----------------------------------------------------------
jpg image1 500 375 main/image1.jpg
jpg image2 900 600 main/image2.jpg
jpg image3 768 768 main/image3.jpg
jpg image4 1024 1024 main/image4.jpg
jpg image5 254 198 main/image5.jpg
jpg back_dark 225 225 shared/back_dark.jpg
jpg portrait 1200 1600 author/portrait.jpg

# --- BMP glyphs ----------------------------------------------------------------
# 32 bpp BI_RGB with alpha; fully transparent pixels become RGB 0,0,0 alpha 0.
svg return_arrow 128 128
convert "$TMP/return_arrow.png" -background black -alpha background \
  -define bmp3:alpha=true -compress None BMP3:shared/return_arrow.bmp

# 8 bpp, 256-entry palette. Remapping onto a 256-step white-to-blue ramp keeps
# white and blue exact and makes the writer choose 8 bits per pixel.
convert -size 1x256 gradient:'#ffffff-#0000ff' "$TMP/pal_blue.png"
svg blue_cross 32 32
convert "$TMP/blue_cross.png" -alpha off +dither -remap "$TMP/pal_blue.png" \
  -compress None BMP3:shared/blue_cross.bmp

# 4 bpp, 16-entry palette: a 16-step white-to-green ramp (the picture only
# holds white, the disc green and blends of the two).
convert -size 1x16 gradient:'#ffffff-#1f9d3c' "$TMP/pal_green.png"
svg circular_arrows 40 40
convert "$TMP/circular_arrows.png" -alpha off +dither -remap "$TMP/pal_green.png" \
  -compress None BMP3:shared/circular_arrows.bmp

# 24 bpp, drawn pixel by pixel.
svg check_ok 36 18
convert "$TMP/check_ok.png" -alpha off -type TrueColor -compress None BMP3:shared/check_ok.bmp

# --- application icon ------------------------------------------------------------
cp "$SRC/project1.svg" icon/project1.svg
for n in 16 24; do
  svg "project1-$n" "$n" "$n"
  convert "$TMP/project1-$n.png" -strip PNG32:"icon/project1-$n.png"
done
for n in 32 48 64 128 256; do
  rsvg-convert -w "$n" -h "$n" "$SRC/project1.svg" -o "$TMP/project1-$n.png"
  convert "$TMP/project1-$n.png" -strip PNG32:"icon/project1-$n.png"
done

# --- checks ------------------------------------------------------------------------
fail=0
expect() { # FILE FORMAT WxH
  local got
  got=$(identify -format '%m %wx%h' "$1[0]")
  if [[ "$got" != "$2 $3" ]]; then echo "render.sh: $1 is '$got', want '$2 $3'" >&2; fail=1; fi
}
bmp_bits() { # FILE BPP: bits per pixel and BI_RGB (no compression) from the BMP header
  local bpp comp
  bpp=$(od -An -tu2 -j28 -N2 "$1" | tr -d ' ')
  comp=$(od -An -tu4 -j30 -N4 "$1" | tr -d ' ')
  if [[ "$bpp" != "$2" || "$comp" != 0 ]]; then
    echo "render.sh: $1 has $bpp bpp, compression $comp; want $2 bpp, 0" >&2; fail=1
  fi
}
bottom_left_white() {
  local px
  px=$(convert "$1" -format '%[fx:int(255*p{0,h-1}.r)],%[fx:int(255*p{0,h-1}.g)],%[fx:int(255*p{0,h-1}.b)]' info:)
  if [[ "$px" != "255,255,255" ]]; then echo "render.sh: $1 bottom-left pixel is $px, want white" >&2; fail=1; fi
}
expect main/image1.jpg JPEG 500x375
expect main/image2.jpg JPEG 900x600
expect main/image3.jpg JPEG 768x768
expect main/image4.jpg JPEG 1024x1024
expect main/image5.jpg JPEG 254x198
expect shared/back_dark.jpg JPEG 225x225
expect author/portrait.jpg JPEG 1200x1600
expect shared/return_arrow.bmp BMP3 128x128;   bmp_bits shared/return_arrow.bmp 32
expect shared/blue_cross.bmp BMP3 32x32;       bmp_bits shared/blue_cross.bmp 8
expect shared/circular_arrows.bmp BMP3 40x40;  bmp_bits shared/circular_arrows.bmp 4
expect shared/check_ok.bmp BMP3 36x18;         bmp_bits shared/check_ok.bmp 24
for f in shared/blue_cross.bmp shared/circular_arrows.bmp shared/check_ok.bmp; do bottom_left_white "$f"; done
for n in 16 24 32 48 64 128 256; do expect "icon/project1-$n.png" PNG "${n}x${n}"; done
if (( fail )); then exit 1; fi
echo "render.sh: all pictures rebuilt and checked"
