#!/usr/bin/env bash
# quorvin-cli export-vcard and import-vcard: a file with every field and list filled goes out as
# vCard 4.0 that another reader accepts, and comes back in equal byte for byte (the date entered
# aside); cards other programs write land with every value in its place or kept with the contact.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

python3 "$tests/cli/vcard_full_writer.py" "$work/f.qrv"
"$cli" export-vcard "$work/f.qrv" --folder 7 > "$work/out.vcf"
[ "$(grep -c '^BEGIN:VCARD' "$work/out.vcf")" = 2 ] || { echo "expected two cards"; exit 1; }
if awk '{ if (length($0) > 76) exit 1 }' "$work/out.vcf"; then :; else echo "a line is longer than 75 octets"; exit 1; fi

# A well-kept reader takes every property back (Debian's python3-vobject, when installed).
for py in /usr/bin/python3 python3; do
    if "$py" -c 'import vobject' 2>/dev/null; then
        "$py" - "$work/out.vcf" <<'PY'
import sys, vobject
cards = list(vobject.readComponents(open(sys.argv[1], encoding="utf-8").read()))
assert len(cards) == 2, len(cards)
full = cards[0]
assert full.version.value == "4.0"
assert full.fn.value.startswith("Name ÄéÖ; a,b\\c 0"), full.fn.value
names = {c.name for c in full.getChildren()}
for name in ["FN", "N", "ORG", "TEL", "EMAIL", "ADR", "IMPP", "BDAY", "NOTE", "X-QUORVIN-NOTES", "X-QUORVIN-CHILDREN"]:
    assert name in names, name
assert len(full.contents["adr"]) == 3
PY
        break
    fi
done

# A command-line address book lists every exported card (one card per file, as it keeps them).
if command -v khard > /dev/null; then
    mkdir -p "$work/book"
    awk -v dir="$work/book" '/^BEGIN:VCARD/ { n++ } { print > (dir "/" n ".vcf") }' "$work/out.vcf"
    printf '[addressbooks]\n[[exported]]\npath = %s\n[general]\ndefault_action = list\n' "$work/book" > "$work/khard.conf"
    listed=$(khard -c "$work/khard.conf" list --parsable --fields name,uid)
    [ "$(printf '%s\n' "$listed" | grep -c 'urn:uuid:')" = 2 ] || { echo "khard lists: $listed"; exit 1; }
    printf '%s\n' "$listed" | grep -q '^Bob' || { echo "khard lists: $listed"; exit 1; }
fi

out=$("$cli" import-vcard "$work/f.qrv" "$work/out.vcf" --folder 9)
[ "$out" = "imported 2 contacts" ] || { echo "unexpected output: $out"; exit 1; }
"$cli" check "$work/f.qrv"
"$cli" dump "$work/f.qrv" > "$work/after.json"
python3 - "$work/after.json" <<'PY'
import datetime, json, sys
dump = json.load(open(sys.argv[1]))
today = (datetime.date.today() - datetime.date(1899, 12, 30)).days
folders = {f["folderId"]: f for f in dump["folders"]}
originals, copies = folders[7]["contacts"], folders[9]["contacts"]
assert folders[9]["contactCount"] == 2 and len(copies) == 2
for original, copy in zip(originals, copies):
    assert copy["DateEntered"] == today, copy["DateEntered"]
    copy["DateEntered"] = original["DateEntered"]
    # These contacts were written without a UID: the export gave each one, which the copies keep.
    assert "Uid" not in original and copy.pop("Uid").startswith("urn:uuid:"), copy
    assert copy == original, [k for k in original if original[k] != copy.get(k)]
PY

# The copies go out again under the UIDs they came back with: the same cards for other programs.
"$cli" export-vcard "$work/f.qrv" --folder 9 | tr -d '\r' | sed -n 's/^UID://p' > "$work/uids.out"
python3 -c '
import json, sys
folder = [f for f in json.load(open(sys.argv[1]))["folders"] if f["folderId"] == 9][0]
print("\n".join(c["Uid"] for c in folder["contacts"]))' "$work/after.json" | cmp - "$work/uids.out"

# Cards of other programs: 2.1 quoted-printable Latin-1, 3.0 folded with a base64 photo, 4.0 grouped.
printf '%s\r\n' 'BEGIN:VCARD' 'VERSION:2.1' 'N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=' 'os=E9' \
    'TEL;CELL;PREF:+49 170 1' 'ADR;HOME:;;Hauptstr. 1;K=F6ln;;50667;DE' 'END:VCARD' > "$work/other.vcf"
sed -i 's/K=F6ln/K\xf6ln/; s/^ADR;HOME:/ADR;HOME;CHARSET=ISO-8859-1:/' "$work/other.vcf"
printf '%s\n' 'BEGIN:VCARD' 'VERSION:3.0' 'FN:Anna' '  Lisa Berg' 'EMAIL;TYPE=INTERNET,WORK:anna@example.org' \
    'PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ' ' SkZJRg==' 'END:VCARD' >> "$work/other.vcf"
printf '%s\r\n' 'BEGIN:VCARD' 'VERSION:4.0' 'FN:Kim' 'item1.TEL;TYPE="work,voice":tel:+1-555-0100' \
    'item1.X-ABLABEL:Desk' 'BDAY:19800512' 'END:VCARD' >> "$work/other.vcf"
# (Into a file of its own: what is kept of them takes the file to the Unicode form, where the full
# contact's longest texts would no longer fit.)
"$cli" new "$work/o.qrv"
out=$("$cli" import-vcard "$work/o.qrv" "$work/other.vcf" --folder 101)
[ "$out" = "imported 3 contacts" ] || { echo "unexpected output: $out"; exit 1; }
"$cli" dump "$work/o.qrv" > "$work/other.json"
python3 - "$work/other.json" <<'PY'
import base64, json, sys
contacts = [f for f in json.load(open(sys.argv[1]))["folders"] if f["folderId"] == 101][0]["contacts"]
mueller, anna, kim = contacts
assert mueller["Name"] == "José Müller", mueller["Name"]
assert mueller["DefTelephoneNumber"] == "+49 170 1"
assert mueller["Home"][0]["City"] == "Köln", mueller["Home"]
assert anna["Name"] == "Anna Lisa Berg" and anna["DefEMailAddress"] == "anna@example.org"
# A photo that is no picture is kept with the contact as it came, not in the notes.
assert anna["KeptVCardProperties"] == ["PHOTO;TYPE=JPEG;ENCODING=b:/9j/4AAQSkZJRg=="], anna
assert "Notes" not in anna or not base64.b64decode(anna["Notes"]), anna["Notes"]
assert kim["Telephone"][0]["TelephoneNumber"] == "+1-555-0100"
assert kim["DateOfBirth"] == 29353, kim["DateOfBirth"]
assert kim["Telephone"][0]["LabelName"] == "Desk", kim["Telephone"][0]  # its group's label
assert "X-ABLABEL" not in base64.b64decode(kim.get("Notes", "")).decode("utf-8", "replace")
PY

# An inline photo becomes one of the contact's pictures, with its thumbnail.
if command -v convert > /dev/null; then
    convert -size 40x30 xc:red "$work/red.jpg"
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Red\r\nPHOTO;ENCODING=b;TYPE=JPEG:%s\r\nEND:VCARD\r\n' \
        "$(base64 -w0 "$work/red.jpg")" > "$work/photo.vcf"
    "$cli" import-vcard "$work/f.qrv" "$work/photo.vcf" --folder 9 > /dev/null
    "$cli" dump "$work/f.qrv" | python3 -c '
import json, sys
red = [f for f in json.load(sys.stdin)["folders"] if f["folderId"] == 9][0]["contacts"][-1]
assert red["Name"] == "Red" and len(red["Images"]) == 1 and red["NumOfImages"] == 1, red
print(red["Images"][0]["FileName"])' > "$work/stored"
    [ -s "$QUORVIN_HOME/Data/Images/$(cat "$work/stored")" ] || { echo "the photo was not kept"; exit 1; }
    ls "$QUORVIN_HOME/Data/Images/" | grep -q '^jThumb_' || { echo "no thumbnail"; exit 1; }

    # The picture goes out inline for other programs, and comes back to a machine without it.
    "$cli" export-vcard "$work/f.qrv" --folder 9 > "$work/pictures.vcf"
    /usr/bin/python3 - "$work/pictures.vcf" "$work/red.jpg" <<'PY'
import base64, sys, vobject
text = open(sys.argv[1], encoding="utf-8", newline="").read()
cards = list(vobject.readComponents(text))
assert [c for c in cards if c.fn.value == "Red"][0].contents.get("photo"), "no PHOTO for other programs"
# vobject reads a PHOTO as 3.0 text, to its first comma; the 4.0 data: address is read here whole.
lines = text.replace("\r\n ", "").split("\r\n")
uri = [l.split(":", 1)[1] for l in lines if l.startswith("PHOTO")][-1]
assert uri.startswith("data:image/jpeg;base64,"), uri[:40]
assert base64.b64decode(uri.split(",", 1)[1]) == open(sys.argv[2], "rb").read(), "the photo's bytes changed"
PY
    other=$work/other-home
    QUORVIN_HOME=$other "$cli" new "$work/g.qrv" > /dev/null
    QUORVIN_HOME=$other "$cli" import-vcard "$work/g.qrv" "$work/pictures.vcf" --folder 101 > /dev/null # "Folder 1"
    QUORVIN_HOME=$other "$cli" dump "$work/g.qrv" | python3 -c '
import json, sys
red = [c for f in json.load(sys.stdin)["folders"] for c in f["contacts"] if c["Name"] == "Red"][0]
assert len(red["Images"]) == 1, red["Images"]
print(red["Images"][0]["FileName"])' > "$work/stored-elsewhere"
    cmp "$other/Data/Images/$(cat "$work/stored-elsewhere")" "$work/red.jpg"
fi

# Refusals change nothing.
cp "$work/f.qrv" "$work/kept.qrv"
if "$cli" import-vcard "$work/f.qrv" "$work/other.vcf" --folder 42 2>/dev/null; then echo "unknown folder taken"; exit 1; fi
if "$cli" import-vcard "$work/f.qrv" "$work/missing.vcf" --folder 9 2>/dev/null; then echo "missing file taken"; exit 1; fi
printf 'Name,Phone\r\nAnn,555\r\n' > "$work/not-a-card.vcf"
set +e; "$cli" import-vcard "$work/f.qrv" "$work/not-a-card.vcf" --folder 9 2>"$work/err"; code=$?; set -e
[ "$code" -eq 1 ] && grep -q "no vCard" "$work/err" || { echo "a file without a card was taken ($code)"; exit 1; }
if "$cli" export-vcard "$work/f.qrv" --folder 2>/dev/null; then echo "bad option taken"; exit 1; fi
cmp "$work/f.qrv" "$work/kept.qrv"
echo ok
