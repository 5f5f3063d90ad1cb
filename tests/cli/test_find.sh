#!/usr/bin/env bash
# quorvin-cli find on a file made by an independent writer of the format: the folders a search visits
# and the places of the contacts it hits, compared with case and accents aside.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Quorvin (home, id 0) > Friends (id 7: Ann Émile of Leeds, Bob) > Café (id 9, empty).
python3 "$tests/cli/independent_writer.py" "$work/f.qrv" "$work/expected.json"

expect_lines() { # TEXT [OPTIONS...] then the expected output on stdin
    local text=$1; shift
    local expected got
    expected=$(cat)
    got=$("$cli" find "$work/f.qrv" "$text" "$@")
    [ "$got" = "$expected" ] || { printf 'find "%s" %s:\n%s\nexpected:\n%s\n' "$text" "$*" "$got" "$expected"; exit 1; }
}
expect_lines "  ann " <<< "7: 1"                # trimmed, any case
expect_lines "ÉMILE" <<< "7: 1"                 # accented letters in any case
expect_lines "emile" <<< "7: 1"                 # and without their accents
expect_lines "bob" <<< "7: 2"
expect_lines "annie" <<< "7: 1"                 # the nickname
expect_lines "@EXAMPLE.ORG" <<< "7: 1"          # the default e-mail address
expect_lines "leeds" <<< "7:"                   # only in a street: the folder, no contact
expect_lines "café" <<< "9:"                    # a folder's name
expect_lines "cafe" <<< "9:"                    # "É" of Café is an "E" to a search
expect_lines "quorvin" <<< "0:"
expect_lines "r" <<< $'0:\n7: 1'                # Quorvin's name, Friends' name and block
expect_lines "r" --from 7 <<< "7: 1"
expect_lines "a" --from 9 <<< "9:"
expect_lines "nobody" <<< ""
expect_lines "   " <<< ""

expect_exit() {
    local want=$1; shift
    set +e; "$@" >/dev/null 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
}
expect_exit 0 "$cli" find "$work/f.qrv" nobody
expect_exit 2 "$cli" find "$work/f.qrv"
expect_exit 2 "$cli" find "$work/f.qrv" ann --from
expect_exit 2 "$cli" find "$work/f.qrv" ann --from 99
expect_exit 1 "$cli" find "$work/missing.qrv" ann
echo "cli find: all checks passed"
