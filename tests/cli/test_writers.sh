#!/usr/bin/env bash
# quorvin-cli and other writers: commands that change a file take its writer lock from the read to
# the save, so concurrent imports lose nothing; an existing, read-only, foreign or unreachable file
# is never replaced behind the user's back; running out of memory is a failure, not an abort.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
fail() { echo "FAIL: $*"; exit 1; }

# Folder "Friends" (id 7) holds two contacts written by the independent writer.
python3 "$tests/cli/independent_writer.py" "$work/f.qrv" "$work/expected.json"
count() { "$cli" info "$1" | awk -v id="$2" '$0 ~ "\\[id " id "," { sub(/.*\[id [0-9]+, /, ""); print $1 }'; }
make_csv() { # make_csv FILE PREFIX LINES
    python3 - "$@" <<'PY'
import sys
path, prefix, lines = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(path, "w", encoding="utf-8") as out:
    out.write("Name,E-mail\r\n")
    for i in range(lines):
        out.write(f"{prefix} {i},{prefix.lower()}{i}@example.org\r\n")
PY
}

# Two imports started together: every import that reported success is in the file.
make_csv "$work/a.csv" Alpha 3000
make_csv "$work/b.csv" Beta 3000
set +e
"$cli" import "$work/f.qrv" "$work/a.csv" --folder 7 --columns 1,4 > "$work/a.out" 2>&1 & a=$!
"$cli" import "$work/f.qrv" "$work/b.csv" --folder 7 --columns 1,4 > "$work/b.out" 2>&1 & b=$!
wait $a; ra=$?
wait $b; rb=$?
set -e
expected=2
[ $ra -eq 0 ] && expected=$((expected + 3000))
[ $rb -eq 0 ] && expected=$((expected + 3000))
[ $ra -eq 0 ] || [ $rb -eq 0 ] || fail "both imports refused: $(cat "$work/a.out" "$work/b.out")"
[ "$(count "$work/f.qrv" 7)" = "$expected" ] || fail "folder 7 holds $(count "$work/f.qrv" 7), not $expected"
"$cli" check "$work/f.qrv"
[ ! -e "$work/.f.qrv.lock" ] || fail "the lock file is left behind"

# new over an existing file: refused and untouched, unless --force.
cp "$work/f.qrv" "$work/keep.qrv"
set +e; msg=$("$cli" new "$work/f.qrv" 2>&1); rc=$?; set -e
[ $rc -eq 1 ] || fail "new over a file exited $rc"
[[ $msg == *"already exists"* ]] || fail "new over a file said: $msg"
cmp -s "$work/f.qrv" "$work/keep.qrv" || fail "new changed the existing file"
"$cli" new "$work/forced.qrv" && cp "$work/f.qrv" "$work/forced.qrv" && "$cli" new "$work/forced.qrv" --force
[ "$("$cli" info "$work/forced.qrv" | wc -l)" = 2 ] || fail "new --force did not make a new file"

# A read-only file is not replaced.
chmod 0444 "$work/f.qrv"
set +e; msg=$("$cli" import "$work/f.qrv" "$work/a.csv" --folder 7 --columns 1,4 2>&1); rc=$?; set -e
[ $rc -eq 1 ] || fail "import into a read-only file exited $rc"
[[ $msg == *"read-only"* ]] || fail "import into a read-only file said: $msg"
cmp -s "$work/f.qrv" "$work/keep.qrv" || fail "the read-only file was changed"
chmod 0644 "$work/f.qrv"

# Another user's file keeps its owner and group (only the superuser can make one here).
if [ "$(id -u)" = 0 ]; then
    chown 4321:4322 "$work/f.qrv"
    "$cli" resave "$work/f.qrv" "$work/f.qrv"
    [ "$(stat -c %u:%g "$work/f.qrv")" = 4321:4322 ] || fail "owner became $(stat -c %u:%g "$work/f.qrv")"
fi

# A folder that does not exist is not made.
set +e; msg=$("$cli" new "$work/unplugged/x.qrv" 2>&1); rc=$?; set -e
[ $rc -eq 1 ] || fail "new in a missing folder exited $rc"
[ ! -e "$work/unplugged" ] || fail "the missing folder was made"
[[ $msg == *"does not exist"* ]] || fail "new in a missing folder said: $msg"

# Out of memory in an import: a message and exit 1, the file as it was. A build that cannot even
# start under the limit (the address sanitizer reserves more address space than it leaves) skips this.
if (ulimit -v 500000; "$cli" --help) >/dev/null 2>&1; then
    make_csv "$work/big.csv" Gamma 200000
    cp "$work/f.qrv" "$work/before.qrv"
    set +e; msg=$(ulimit -v 500000; "$cli" import "$work/f.qrv" "$work/big.csv" --folder 7 --columns 1,4 2>&1); rc=$?; set -e
    [ $rc -eq 1 ] || fail "import out of memory exited $rc: $msg"
    [[ $msg == *"not enough memory"* ]] || fail "import out of memory said: $msg"
    cmp -s "$work/f.qrv" "$work/before.qrv" || fail "the file changed after running out of memory"
fi
echo "writers: ok"
