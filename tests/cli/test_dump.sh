#!/usr/bin/env bash
# quorvin-cli against a file made by an independent writer of the format, and its exit codes.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

python3 "$tests/cli/independent_writer.py" "$work/f.qrv" "$work/expected.json"
"$cli" dump "$work/f.qrv" > "$work/dump.json"
python3 "$tests/cli/compare_dump.py" "$work/dump.json" "$work/expected.json"
"$cli" check "$work/f.qrv"
"$cli" info "$work/f.qrv" | grep -q "Café  \[id 9, 0 contacts\]"

# Resave normalises nothing in a sound file: the bytes come back unchanged.
"$cli" resave "$work/f.qrv" "$work/g.qrv"
cmp "$work/f.qrv" "$work/g.qrv"

# A header that names no focused folder (-1) goes on naming none through a resave and an import,
# although the file is shown at its first folder.
python3 - "$work/f.qrv" "$work/unfocused.qrv" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<i", data, 152, -1)
open(sys.argv[2], "wb").write(data)
PY
"$cli" resave "$work/unfocused.qrv" "$work/unfocused2.qrv"
cmp "$work/unfocused.qrv" "$work/unfocused2.qrv"
"$cli" dump "$work/unfocused2.qrv" > "$work/unfocused.json"
grep -q '"focusedFolderId": -1' "$work/unfocused.json"
printf 'Name\r\nNed New\r\n' > "$work/one.csv"
"$cli" import "$work/unfocused2.qrv" "$work/one.csv" --folder 7 --columns 1 >/dev/null
cmp -n 156 "$work/unfocused.qrv" "$work/unfocused2.qrv"

expect_exit() {
    local want=$1; shift
    set +e; "$@" >/dev/null 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
}
expect_exit 2 "$cli"
expect_exit 2 "$cli" frobnicate x
expect_exit 2 "$cli" dump
expect_exit 1 "$cli" check "$work/missing.qrv"
head -c 156 "$work/f.qrv" > "$work/short.qrv"
expect_exit 1 "$cli" check "$work/short.qrv"
head -c 5000 "$work/f.qrv" > "$work/cut.qrv"
expect_exit 1 "$cli" check "$work/cut.qrv"
grep -q "damaged" "$work/err"

# A damaged block: the file reads, check reports it, resave keeps every byte.
python3 - "$work/f.qrv" "$work/dmg.qrv" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
# The Friends folder's block starts after header (156), home entry (136) and its record (132 + 4).
start = 156 + 136 + 132 + 4
struct.pack_into("<i", data, start + 4040, 1 << 30)
open(sys.argv[2], "wb").write(data)
PY
expect_exit 1 "$cli" check "$work/dmg.qrv"
"$cli" resave "$work/dmg.qrv" "$work/dmg2.qrv"
cmp "$work/dmg.qrv" "$work/dmg2.qrv"

# A protected file: the password comes from standard input; a wrong one exits 3.
python3 - "$work/f.qrv" "$work/locked.qrv" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
stored = b"$argon2id$v=19$m=65536,t=2,p=1$kLp3Y8fTrlFfwCJ37taA7w$9/dlqWhQ5IFnHYmkAstZKOnT16jxoZjZMt8CJZRG3qc"
data[23] = len(stored)  # the hash of "s3cret"
data[24:24 + len(stored)] = stored
open(sys.argv[2], "wb").write(data)
PY
echo wrong | expect_exit 3 "$cli" --password-stdin check "$work/locked.qrv"
expect_exit 3 "$cli" check "$work/locked.qrv"
echo s3cret | "$cli" --password-stdin check "$work/locked.qrv" >/dev/null
# A stored password that is no hash of ours is damage: no password is asked for.
python3 - "$work/locked.qrv" "$work/forged.qrv" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[24:34] = b"not-a-hash"
open(sys.argv[2], "wb").write(data)
PY
echo s3cret | expect_exit 1 "$cli" --password-stdin check "$work/forged.qrv"

"$cli" new "$work/new.qrv"
[ "$(stat -c %s "$work/new.qrv")" -eq 428 ]
echo "cli dump: all checks passed"
