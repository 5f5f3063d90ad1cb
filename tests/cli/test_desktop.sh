#!/usr/bin/env bash
# The desktop integration: the entry and the metainfo validate, the contact file type is known by its
# name and by its first bytes, and an install into a fresh prefix holds what a desktop looks for.
set -euo pipefail
cli=$1 tests=$2
desktop="$tests/../data/desktop"
build=$(cd "$(dirname "$cli")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 0; }; }
need desktop-file-validate
need appstreamcli
need update-mime-database

desktop-file-validate "$desktop/example.lorq.Quorvin.desktop"
grep -qx 'Exec=quorvin %f' "$desktop/example.lorq.Quorvin.desktop"
appstreamcli validate --no-net "$desktop/example.lorq.Quorvin.metainfo.xml"

# The type, from a private MIME database: by the name and, for a file without the extension, by magic.
mkdir -p "$work/mime/packages"
cp "$desktop/quorvin-mime.xml" "$work/mime/packages/quorvin.xml"
update-mime-database "$work/mime"
grep -q '^application/x-quorvin:\*\.qrv$' "$work/mime/globs"
for magic in 'Lorq - AddrBook v1.7 - ' 'Quorvin - Unicode v1 - '; do # either text form
    printf '%s' "$magic" > "$work/contacts"
    head -c 200 /dev/zero >> "$work/contacts"
    if command -v gio >/dev/null; then
        [ "$(XDG_DATA_DIRS=$work XDG_DATA_HOME=$work/none gio info -a standard::content-type "$work/contacts" |
            sed -n 's/.*standard::content-type: //p')" = application/x-quorvin ] || { echo "not known by: $magic"; exit 1; }
    fi
done
grep -qa 'application/x-quorvin' "$work/mime/magic"

# An install into a temporary prefix.
[ -f "$build/cmake_install.cmake" ] || { echo "SKIP: no build folder at $build"; exit 0; }
cmake --install "$build" --prefix "$work/p" >/dev/null
for f in bin/quorvin bin/quorvin-cli share/quorvin/Tips.txt share/quorvin/Quorvin.png share/quorvin/DialingCodes.dob \
         "share/quorvin/Data/Record Card Themes/Default/Theme.def" share/quorvin/Help/Welcome.htm \
         share/applications/example.lorq.Quorvin.desktop share/metainfo/example.lorq.Quorvin.metainfo.xml \
         share/mime/packages/quorvin.xml share/icons/hicolor/scalable/apps/quorvin.svg \
         share/man/man1/quorvin-cli.1 share/man/man1/quorvin.1; do
    [ -e "$work/p/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
    [ -e "$work/p/share/icons/hicolor/${size}x${size}/apps/quorvin.png" ] || { echo "no ${size}px icon"; exit 1; }
done
[ ! -e "$work/p/share/quorvin/desktop" ]
# grep reads all the output: a grep -q that stops at the first line would break the pipe of a long help.
"$work/p/bin/quorvin-cli" --help | grep '^Usage: quorvin-cli' >/dev/null
"$work/p/bin/quorvin" --version | grep -x 'Quorvin [0-9.]*' >/dev/null
"$work/p/bin/quorvin" --help | grep '^Usage: quorvin' >/dev/null
echo ok
