#!/usr/bin/env bash
# quorvin-cli thumbnail: the thumbnail's name, place and size for JPEG, PNG and BMP pictures, and the
# exit codes for damaged, too large and missing pictures and for bad usage.
set -euo pipefail
cli=$1
command -v convert >/dev/null && command -v identify >/dev/null || { echo "SKIP: ImageMagick is missing"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

expect_thumbnail() { # PICTURE SIZE
    local path size
    path=$("$cli" thumbnail "$work/$1")
    [ "$path" = "$work/jThumb_${1%.*}.jpg" ] || { echo "thumbnail of $1 at $path"; exit 1; }
    size=$(identify -format '%m %wx%h' "$path")
    [ "$size" = "JPEG $2" ] || { echo "thumbnail of $1 is $size, expected JPEG $2"; exit 1; }
}
expect_exit() { # CODE ARGS...
    local code=$1; shift
    set +e; "$cli" thumbnail "$@" 2>/dev/null; local got=$?; set -e
    [ "$got" -eq "$code" ] || { echo "thumbnail $*: exit $got, expected $code"; exit 1; }
}

convert -size 300x150 gradient:red-blue "$work/wide photo.jpg"
convert -size 150x300 xc:green "$work/tall.png"
convert -size 100x90 xc:yellow "$work/small.bmp"
convert -size 256x129 xc:white "$work/half.png"
convert -size 2000x2000 plasma:fractal "$work/largest.jpg"
convert -size 2001x100 xc:black "$work/toolarge.png"
expect_thumbnail "wide photo.jpg" 128x64
expect_thumbnail tall.png 64x128
expect_thumbnail small.bmp 100x90
expect_thumbnail half.png 128x64
expect_thumbnail largest.jpg 128x128

head -c 2000 "$work/largest.jpg" > "$work/cut.jpg"
printf 'not a picture' > "$work/text.png"
expect_exit 1 "$work/toolarge.png"
expect_exit 1 "$work/cut.jpg"
expect_exit 1 "$work/text.png"
expect_exit 1 "$work/missing.png"
expect_exit 2
expect_exit 2 a.png b.png
[ ! -e "$work/jThumb_toolarge.jpg" ] && [ ! -e "$work/jThumb_cut.jpg" ] || { echo "a refused picture left a thumbnail"; exit 1; }
echo "thumbnail: all checks passed"
