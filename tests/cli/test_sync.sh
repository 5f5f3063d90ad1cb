#!/usr/bin/env bash
# quorvin-cli sync against a real Radicale: the first sync both ways (a photo, a Cyrillic name), a
# second one that only asks what changed, changes and deletions made on the server, a conflict, the
# address book found from the host alone, two files bound to one book, a refused password (exit 3)
# and a server that is gone or answers with an error (exit 1), the file unchanged.
set -euo pipefail
cli=$1 tests=$2
if ! command -v radicale >/dev/null; then
    echo "radicale is not installed (apt-get install radicale): the sync test needs a real CardDAV server; skipped"
    exit 0
fi
work=$(mktemp -d)
source "$tests/cli/radicale.sh"
trap 'stop_radicale; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$work/server"
start_radicale "$work/server"

fail() { echo "$*"; exit 1; }
# Each device has a data root of its own, so a photo really travels.
on() { # DEVICE COMMAND ARGS...
    local device=$1; shift
    QUORVIN_HOME=$work/$device "$cli" "$@"
}
sync_() { # DEVICE FILE [PASSWORD] [BOOK]: one sync, its line in $work/out
    local book=${4:-$RADICALE_BOOK}
    printf '%s\n' "${3:-secret}" | on "$1" sync "$work/$2" --folder 0 --url "$book" --user alice --server-password-stdin \
        >"$work/out" 2>"$work/err"
}
expect() { # TEXT: the last sync said it
    grep -qF -- "$1" "$work/out" || fail "expected \"$1\", got: $(cat "$work/out" "$work/err")"
}
card() { # FILE-NAME UID NAME [EXTRA LINE]
    printf 'BEGIN:VCARD\r\nVERSION:4.0\r\nUID:%s\r\nFN:%s\r\nN:%s;;;;\r\n%sEND:VCARD\r\n' "$2" "$3" "$3" "${4:-}" \
        > "$work/$1"
}
put_card() { # FILE-NAME NAME-ON-SERVER [ETAG]: another program writes a card
    curl -sf -u alice:secret -T "$work/$1" -H 'Content-Type: text/vcard' ${3:+-H "If-Match: $3"} \
        "${RADICALE_BOOK}$2" >/dev/null
}
etag_of() { curl -sfI -u alice:secret "${RADICALE_BOOK}$1" | tr -d '\r' | sed -n 's/^[Ee][Tt]ag: //p'; }
export_of() { on "$1" export-vcard "$work/$2" --folder 0 | perl -0pe 's/\r\n[ \t]//g'; } # lines unfolded

# Device A: a contact with a photo and one with a Cyrillic name, sent up.
python3 - "$work/photo.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + b"\xff\x00\x00" * 4 for _ in range(4))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0)) + \
      chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
card pic.vcf urn:uuid:11111111-1111-4111-8111-111111111111 "Paula Photo" \
    "PHOTO:data:image/png;base64,$(base64 -w0 "$work/photo.png")"$'\r\n'
card ru.vcf urn:uuid:22222222-2222-4222-8222-222222222222 "Фёдор Достоевский"
on a new "$work/a.qrv" >/dev/null
cat "$work/pic.vcf" "$work/ru.vcf" > "$work/both.vcf"
on a import-vcard "$work/a.qrv" "$work/both.vcf" --folder 0 >/dev/null
sync_ a a.qrv || fail "first sync failed: $(cat "$work/err")"
expect "received 0, sent 2,"
[ -f "$work/a.qrv.sync" ] || fail "no side file beside the contact file"
grep -q secret "$work/a.qrv.sync" && fail "the password was stored"
grep -lq "Фёдор Достоевский" "$RADICALE_STORE"/*.vcf || fail "the Cyrillic name did not reach the server"
grep -lq "^PHOTO" "$RADICALE_STORE"/*.vcf || fail "the photo did not reach the server"

# Another program adds a card with a photo of its own; it comes down.
card lev.vcf urn:uuid:33333333-3333-4333-8333-333333333333 "Лев Толстой" \
    "PHOTO:data:image/png;base64,$(base64 -w0 "$work/photo.png")"$'\r\n'
put_card lev.vcf lev.vcf
sync_ a a.qrv
expect "received 1, sent 0,"
export_of a a.qrv | grep -q "FN:Лев Толстой" || fail "the server's card did not come in"

# Nothing changed: nothing travels but the sync-collection report.
sync_ a a.qrv
expect "received 0, sent 0, deleted here 0, deleted on the server 0, conflicts 0, postponed 0 (1 requests)"

# Device B, found from the host alone: every card comes in, photos and names whole.
on b new "$work/b.qrv" >/dev/null
sync_ b b.qrv secret "127.0.0.1:$RADICALE_PORT"
expect "received 3, sent 0,"
export_of b b.qrv > "$work/b.vcf"
grep -q "FN:Фёдор Достоевский" "$work/b.vcf" || fail "device B lacks the Cyrillic name"
[ "$(grep -c '^PHOTO' "$work/b.vcf")" = 2 ] || fail "device B lacks the photos"
sync_ b b.qrv
expect "received 0, sent 0,"

# Changes and deletions on the server reach both devices; a contact added on B reaches A.
card lev2.vcf urn:uuid:33333333-3333-4333-8333-333333333333 "Лев Николаевич Толстой"
put_card lev2.vcf lev.vcf "$(etag_of lev.vcf)"
paula=$(grep -l "Paula Photo" "$RADICALE_STORE"/*.vcf)
curl -sf -u alice:secret -X DELETE "${RADICALE_BOOK}$(basename "$paula")" >/dev/null
card new.vcf urn:uuid:44444444-4444-4444-8444-444444444444 "Nina Neu"
on b import-vcard "$work/b.qrv" "$work/new.vcf" --folder 0 >/dev/null
sync_ b b.qrv
expect "received 1, sent 1, deleted here 1,"
sync_ a a.qrv
expect "received 2, sent 0, deleted here 1,"
for d in a b; do
    export_of $d $d.qrv > "$work/$d.vcf"
    grep -q "FN:Лев Николаевич Толстой" "$work/$d.vcf" || fail "device $d lacks the change"
    grep -q "Paula Photo" "$work/$d.vcf" && fail "device $d kept the deleted contact"
    [ "$(grep -c '^BEGIN:VCARD' "$work/$d.vcf")" = 3 ] || fail "device $d holds copies"
done
[ "$(ls "$RADICALE_STORE"/*.vcf | wc -l)" = 3 ] || fail "the server holds copies"

# A contact changed on both sides keeps both versions. The change here is the one a user makes in
# the window; the command line has no editor, so the side file forgets what the contact said.
python3 - "$work/a.qrv.sync" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
for c in state["folders"][0]["contacts"]:
    if c["uid"].startswith("urn:uuid:2222"):
        c["hash"] = "1"
json.dump(state, open(sys.argv[1], "w"))
PY
card ru2.vcf urn:uuid:22222222-2222-4222-8222-222222222222 "Фёдор Михайлович Достоевский"
ru=$(grep -l "22222222-2222" "$RADICALE_STORE"/*.vcf)
put_card ru2.vcf "$(basename "$ru")" "$(etag_of "$(basename "$ru")")"
sync_ a a.qrv
expect "conflicts 1,"
export_of a a.qrv > "$work/a.vcf"
grep -q "FN:Фёдор Михайлович Достоевский (conflict from server)" "$work/a.vcf" || fail "the server's version was not kept"
grep -q "FN:Фёдор Достоевский" "$work/a.vcf" || fail "the version here was not kept"
sync_ b b.qrv
[ "$(export_of b b.qrv | grep -c "^FN:.*Достоевский")" = 2 ] || fail "device B did not get both versions"

# A protected file: its password first, then the server's; its side file sealed like the file.
on c new "$work/c.qrv" >/dev/null
printf '\npw\n' | on c password "$work/c.qrv" >/dev/null
printf 'pw\nsecret\n' | on c --password-stdin sync "$work/c.qrv" --folder 0 --url "$RADICALE_BOOK" --user alice \
    --server-password-stdin >"$work/out" 2>"$work/err" || fail "the protected file did not sync: $(cat "$work/err")"
expect "received 4, sent 0,"
[ "$(head -c 23 "$work/c.qrv.sync")" = "Quorvin - Sync state v1" ] || fail "the protected file's side file is not sealed"
grep -q alice "$work/c.qrv.sync" && fail "the protected file's side file names the user"

# A refused password: exit 3, nothing written.
cp "$work/a.qrv" "$work/a.before"; cp "$work/a.qrv.sync" "$work/a.sync.before"
set +e; sync_ a a.qrv wrong; code=$?; set -e
[ "$code" = 3 ] || fail "a refused password gave exit $code"
grep -q "refused the user name or password" "$work/err" || fail "no message for the refused password"
grep -q wrong "$work/err" && fail "the password was printed"

# A book that is not there: the server's error, exit 1.
set +e; sync_ a a.qrv secret "http://127.0.0.1:$RADICALE_PORT/alice/nothing/"; code=$?; set -e
[ "$code" = 1 ] || fail "an address book that is not there gave exit $code"

# The server is gone: exit 1 with the reason, the file and its side file as they were.
stop_radicale
set +e; sync_ a a.qrv; code=$?; set -e
[ "$code" = 1 ] || fail "a server that is gone gave exit $code"
grep -q "cannot be reached" "$work/err" || fail "no message for the server that is gone: $(cat "$work/err")"
cmp -s "$work/a.qrv" "$work/a.before" || fail "the file changed"
cmp -s "$work/a.qrv.sync" "$work/a.sync.before" || fail "the side file changed"
echo "sync ok"
