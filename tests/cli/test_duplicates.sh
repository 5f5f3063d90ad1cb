#!/usr/bin/env bash
# quorvin-cli duplicates on a file filled from two CSV exports: the groups by name, e-mail address
# and telephone digits across folders, as FOLDERID:PLACE lines, and nothing for a file without any.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

printf 'Name,E-mail Address,Mobile Phone\nSøren Ærø,,\nAda Lindqvist,ada@example.org,\nBo Ek,,+46 70 123 4567\n' \
    > "$work/first.csv"
printf 'Name,E-mail Address,Mobile Phone\nAnna Berg,,\nA. Lindqvist,ADA@example.org,\nSoren Aero,,\nBosse,,0046 70-123 45 67\n' \
    > "$work/second.csv"
"$cli" new "$work/f.qrv" >/dev/null
"$cli" import "$work/f.qrv" "$work/first.csv" --folder 101 --match >/dev/null
[ -z "$("$cli" duplicates "$work/f.qrv")" ] || { echo "no duplicates in one export"; exit 1; }
"$cli" import "$work/f.qrv" "$work/second.csv" --folder 101 --match >/dev/null

got=$("$cli" duplicates "$work/f.qrv")
expected=$(printf '101:1 101:6\n101:2 101:5\n101:3 101:7')
[ "$got" = "$expected" ] || { printf 'got:\n%s\nexpected:\n%s\n' "$got" "$expected"; exit 1; }
set +e; "$cli" duplicates >/dev/null 2>&1; code=$?; set -e
[ "$code" -eq 2 ] || { echo "expected exit 2 without a file, got $code"; exit 1; }
echo ok
