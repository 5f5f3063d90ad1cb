#!/usr/bin/env bash
# The notification of a birthday today reaches a real notification service: the program opens a file
# whose contact turns 36 today, on its own session bus with dunst on a private X server, and dunst
# holds the notice with the program's name; a second start the same day stays quiet.
set -euo pipefail
cli=$1
build=$(cd "$(dirname "$cli")/../.." && pwd)
program=$build/src/app/quorvin

need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit 0; }; }
need dbus-run-session
need dunst
need dunstctl
need dbus-send
need Xvfb
[ -x "$program" ] || { echo "SKIP: $program is not built"; exit 0; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Quorvin" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Nothing in the way of the main window, and no running copy of the user's to hand the file to.
printf '[General]\nOnlyAllowOneInstance=0\nShowAppTipsOnStartup=0\nWantSplashGraphic=0\nOpenLastFile=0\n' \
    > "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini"

year=$(date +%Y)
printf 'Name,Birthday\nAda Lindqvist,%s\nBo Ek,%s\n' "$((year - 36))-$(date +%m-%d)" "1980-$(date -d tomorrow +%m-%d)" \
    > "$work/people.csv"
"$cli" new "$work/f.qrv" >/dev/null
"$cli" import "$work/f.qrv" "$work/people.csv" --folder 101 --match >/dev/null

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

# On the private bus: dunst, then the program; wait for the notice, then let dunst report what it holds.
cat > "$work/session.sh" <<'SESSION'
set -u
work=$1 program=$2
dunst >"$work/dunst.log" 2>&1 &
dunst=$!
# Asked without starting it: the bus would start a second one on demand.
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications 2>/dev/null | grep -q true && break
    sleep 0.1
done
# start NAME TENTHS: runs the program until a notice shows, at most TENTHS tenths of a second.
start() {
    "$program" "$work/f.qrv" >>"$work/program.log" 2>&1 &
    local pid=$!
    for _ in $(seq "$2"); do
        [ "$(dunstctl count displayed) $(dunstctl count waiting)" != "0 0" ] && break
        sleep 0.1
    done
    sleep 0.5 # a second notice, had there been one, comes with the first
    kill "$pid"; wait "$pid" 2>/dev/null
    dunstctl close-all
    dunstctl history > "$work/history.$1.json"
}
start first 150
start second 30 # the first start showed its notice well within this
kill "$dunst"
SESSION
timeout 60 dbus-run-session -- bash "$work/session.sh" "$work" "$program" first

grep -q '"Ada Lindqvist turns 36 today"' "$work/history.first.json" ||
    { echo "dunst received no notice of the birthday:"; cat "$work/history.first.json" "$work/program.log"; exit 1; }
grep -q '"Quorvin"' "$work/history.first.json" || { echo "the notice is not from Quorvin"; exit 1; }
grep -q '"Birthday, 36 years"' "$work/history.first.json" || { echo "the notice has no body"; exit 1; }
! grep -q 'Bo Ek' "$work/history.first.json" || { echo "a birthday of tomorrow was notified"; exit 1; }
[ "$(grep -c '"Ada Lindqvist turns 36 today"' "$work/history.second.json")" = 1 ] ||
    { echo "the second start the same day notified again:"; cat "$work/history.second.json"; exit 1; }
grep -q "^UpcomingNotifiedOn=$(date +%F)" "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini" ||
    { echo "the day notified is not kept"; exit 1; }
echo ok
