#!/bin/sh
# Draws the application icon, three rods with disks, at every size the icon carries.
# Needs ImageMagick; the PNGs it writes are kept in the tree.
set -eu
cd "$(dirname "$0")"
convert -size 256x256 xc:none \
    -fill '#5b3a1e' -draw 'roundrectangle 8,214 248,236 6,6' \
    -fill '#8a5a2b' -draw 'roundrectangle 38,40 50,216 5,5' \
    -draw 'roundrectangle 122,40 134,216 5,5' -draw 'roundrectangle 206,40 218,216 5,5' \
    -fill '#d23b2f' -draw 'roundrectangle 6,180 82,212 8,8' \
    -fill '#e8a31c' -draw 'roundrectangle 16,146 72,178 8,8' \
    -fill '#2f7bd2' -draw 'roundrectangle 104,180 152,212 8,8' \
    -fill '#3aa655' -draw 'roundrectangle 184,180 240,212 8,8' \
    phanoi-256.png
for size in 128 64 48 32 16; do
    convert phanoi-256.png -resize ${size}x${size} "phanoi-$size.png"
done
