#!/usr/bin/env bash
# A protected file through quorvin-cli: nothing of its contacts readable on disk, opened only with
# its password, damage named, the password changed and removed, and an import keeping it protected.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$work/files"
f=$work/files/f.qrv

# Quorvin (home, id 0) > Friends (id 7: Ann Émile of Leeds, Bob) > Café (id 9, empty).
python3 "$tests/cli/independent_writer.py" "$f" "$work/expected.json"
"$cli" dump "$f" > "$work/clear.json"

expect_exit() { # WANT STDIN COMMAND...
    local want=$1 input=$2; shift 2
    set +e; printf '%s' "$input" | "$@" >"$work/out" 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
}
# No contact text in any of the usual encodings in any file of the folder.
nothing_in_clear() {
    python3 - "$work/files" <<'PY'
import pathlib, sys
texts = ["Ann", "Émile", "Leeds", "Friends", "Café", "Bob"]
for path in pathlib.Path(sys.argv[1]).iterdir():
    data = path.read_bytes()
    for text in texts:
        for encoding in ("utf-8", "utf-16-le", "utf-16-be", "cp1252"):
            if text.encode(encoding) in data:
                sys.exit(f"{path.name} holds {text!r} in {encoding}")
PY
}

expect_exit 0 $'\ns3cret\n' "$cli" password "$f"
head -c 23 "$f" | grep -q "Quorvin - Protected v1" || { echo "not written in the protected form"; exit 1; }
nothing_in_clear

expect_exit 3 "" "$cli" info "$f"                                   # no password given
expect_exit 3 $'wrong\n' "$cli" --password-stdin info "$f"
expect_exit 0 $'s3cret\n' "$cli" --password-stdin dump "$f"
cmp -s "$work/out" "$work/clear.json" || { echo "the protected file holds other contacts"; exit 1; }

# An import and a resave keep it protected; the imported photo is kept sealed among the pictures.
python3 - "$work/z.vcf" <<'PY'
import base64, struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + b"\xc8\x30\x30" * 8 for _ in range(8)))) + chunk(b"IEND", b""))
open(sys.argv[1], "w", newline="").write(
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zebulon Quux\r\nN:Quux;Zebulon;;;\r\n"
    f"PHOTO;ENCODING=b;TYPE=PNG:{base64.b64encode(png).decode()}\r\nEND:VCARD\r\n")
PY
expect_exit 0 $'s3cret\n' "$cli" --password-stdin import-vcard "$f" "$work/z.vcf" --folder 7
rm -f "$work/z.vcf"
expect_exit 0 $'s3cret\n' "$cli" --password-stdin resave "$f" "$f"
expect_exit 0 $'s3cret\n' "$cli" --password-stdin dump "$f"
grep -q "Zebulon Quux" "$work/out" || { echo "the imported contact is missing"; exit 1; }
python3 - "$work/files" "$QUORVIN_HOME" <<'PY'
import pathlib, sys
for path in pathlib.Path(sys.argv[1]).iterdir():
    if b"Zebulon" in path.read_bytes():
        sys.exit(f"{path.name} holds the imported name in the clear")
pictures = [p for p in pathlib.Path(sys.argv[2]).rglob("*") if p.is_file() and "Images" in p.parts]
if not pictures:
    sys.exit("the imported photo was not kept")
for path in pictures:
    data = path.read_bytes()
    if b"\x89PNG" in data or b"\xff\xd8\xff" in data or b"IHDR" in data:
        sys.exit(f"{path} is a readable picture")
PY
nothing_in_clear

# One byte changed in the middle, or at the end: damaged, exit 1, never a crash.
for at in middle end; do
    cp "$f" "$work/d.qrv"
    python3 - "$work/d.qrv" "$at" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
i = len(data) // 2 if sys.argv[2] == "middle" else len(data) - 1
data[i] ^= 0x01
open(sys.argv[1], "wb").write(data)
PY
    expect_exit 1 $'s3cret\n' "$cli" --password-stdin info "$work/d.qrv"
    grep -q "damaged" "$work/err" || { echo "no clear message for a byte changed at the $at"; cat "$work/err"; exit 1; }
done

# Changed, then removed.
expect_exit 3 $'nope\nother\n' "$cli" password "$f"
expect_exit 0 $'s3cret\nn3w pässword\n' "$cli" password "$f"
expect_exit 3 $'s3cret\n' "$cli" --password-stdin info "$f"
expect_exit 0 $'n3w pässword\n' "$cli" --password-stdin info "$f"
nothing_in_clear
expect_exit 0 $'n3w pässword\n\n' "$cli" password "$f"
expect_exit 0 "" "$cli" info "$f"
grep -q "Friends" "$f" || { echo "an unprotected file keeps its texts as before"; exit 1; }
python3 - "$QUORVIN_HOME" <<'PY'
import pathlib, sys
pictures = [p for p in pathlib.Path(sys.argv[1]).rglob("*") if p.is_file() and "Images" in p.parts]
if not any(p.read_bytes().startswith(b"\x89PNG") for p in pictures):
    sys.exit("removing the protection did not give the photo back as a PNG")
PY
echo "cli protected files: all checks passed"
