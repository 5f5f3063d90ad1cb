#!/usr/bin/env bash
# quorvin-cli upcoming on a file whose birthdays came in from a CSV export: the lines in order
# across the year's end, the years, a date without a year, and the refusals of bad options.
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

printf 'Name,Birthday\nZoe Quist,1990-01-02\nAda Lindqvist,1991-12-31\nBo Ek,--12-31\nCy Berg,1980-06-01\n' \
    > "$work/people.csv"
"$cli" new "$work/f.qrv" >/dev/null
"$cli" import "$work/f.qrv" "$work/people.csv" --folder 101 --match >/dev/null

got=$("$cli" upcoming "$work/f.qrv" --today 2030-12-30 --days 3)
expected=$(printf '2030-12-31\t39\tAda Lindqvist\tBirthday\n2030-12-31\t\tBo Ek\tBirthday\n2031-01-02\t41\tZoe Quist\tBirthday')
[ "$got" = "$expected" ] || { printf 'got:\n%s\nexpected:\n%s\n' "$got" "$expected"; exit 1; }
[ -z "$("$cli" upcoming "$work/f.qrv" --today 2030-12-30 --days 0)" ] || { echo "nothing falls on 30 December"; exit 1; }

expect_exit() {
    local want=$1; shift
    set +e; "$@" >/dev/null 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
}
expect_exit 2 "$cli" upcoming "$work/f.qrv" --today 30.12.2030
expect_exit 2 "$cli" upcoming "$work/f.qrv" --days -1
expect_exit 2 "$cli" upcoming
expect_exit 1 "$cli" upcoming "$work/missing.qrv"
echo ok
