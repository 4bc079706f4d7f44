#!/bin/sh
# Draws the application icon, three rods with a tower of disks mid-move, at every size the icon
# carries, and packs them into phanoi.ico (32-bit images, the 256-pixel one stored as PNG); and
# the glyph of the Close button. Needs ImageMagick; what it writes is kept in the tree.
set -eu
cd "$(dirname "$0")"
# 8 bits a channel with alpha, and no time stamps, so that a rerun changes nothing.
png="-define png:bit-depth=8 -define png:color-type=6 -define png:exclude-chunks=date,time"
convert -size 256x256 xc:none \
    -fill '#5b3a1e' -draw 'roundrectangle 4,216 251,244 8,8' \
    -fill '#8a5a2b' -draw 'roundrectangle 40,28 56,218 6,6' \
    -draw 'roundrectangle 120,28 136,218 6,6' -draw 'roundrectangle 200,28 216,218 6,6' \
    -fill '#d23b2f' -draw 'roundrectangle 4,176 92,214 10,10' \
    -fill '#e8a31c' -draw 'roundrectangle 16,134 80,172 10,10' \
    -fill '#2f7bd2' -draw 'roundrectangle 104,176 152,214 10,10' \
    $png phanoi-256.png
for size in 128 64 48 32 16; do
    convert phanoi-256.png -resize ${size}x${size} $png "phanoi-$size.png"
done
convert phanoi-16.png phanoi-32.png phanoi-48.png phanoi-64.png phanoi-128.png phanoi-256.png \
    -depth 8 $png phanoi.ico

# The Close button's glyph, a cross: drawn here rather than looked up in the desktop's icon theme,
# which costs more at start-up than the rest of the window.
for size in 16 32; do
    convert -size 128x128 xc:none -stroke '#303030' -strokewidth 20 -draw 'line 28,28 100,100' \
        -draw 'line 100,28 28,100' -resize ${size}x${size} $png "close-$size.png"
done

# What the program compiles in: 8-bit RGBA without a header.
for picture in phanoi-16 phanoi-32 phanoi-48 phanoi-64 close-16 close-32; do
    convert "$picture.png" -depth 8 "rgba:$picture.rgba"
done
