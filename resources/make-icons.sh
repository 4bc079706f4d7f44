#!/bin/sh
# Draws the application icon, three rods with a tower of disks mid-move, at every size the icon
# carries, and packs them into phanoi.ico (32-bit images, the 256-pixel one stored as PNG).
# Needs ImageMagick; what it writes is kept in the tree.
set -eu
cd "$(dirname "$0")"
convert -size 256x256 xc:none \
    -fill '#5b3a1e' -draw 'roundrectangle 4,216 251,244 8,8' \
    -fill '#8a5a2b' -draw 'roundrectangle 40,28 56,218 6,6' \
    -draw 'roundrectangle 120,28 136,218 6,6' -draw 'roundrectangle 200,28 216,218 6,6' \
    -fill '#d23b2f' -draw 'roundrectangle 4,176 92,214 10,10' \
    -fill '#e8a31c' -draw 'roundrectangle 16,134 80,172 10,10' \
    -fill '#2f7bd2' -draw 'roundrectangle 104,176 152,214 10,10' \
    -define png:bit-depth=8 -define png:color-type=6 \
    phanoi-256.png
for size in 128 64 48 32 16; do
    convert phanoi-256.png -resize ${size}x${size} -define png:bit-depth=8 \
        -define png:color-type=6 "phanoi-$size.png"
done
convert phanoi-16.png phanoi-32.png phanoi-48.png phanoi-64.png phanoi-128.png phanoi-256.png \
    -depth 8 -define png:bit-depth=8 -define png:color-type=6 phanoi.ico
