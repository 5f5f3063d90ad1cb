#!/usr/bin/env bash
# quorvin-cli import: CSV lines become contacts at the end of a folder, exactly as the import window
# makes them, in a file saved safely; usage, damage and password failures keep the file as it was.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Folder "Friends" (id 7) holds two contacts written by the independent writer.
python3 "$tests/cli/independent_writer.py" "$work/f.qrv" "$work/expected.json"
"$cli" dump "$work/f.qrv" > "$work/before.json"

# UTF-8 without a byte-order mark; a quoted name with a comma; a line ending with a comma.
printf '%s\r\n' 'Name,Nick,E-mail,Web,Street,City,Country,Phone,Fax,Mobile,Extra' \
    '"Ærøskøbing, Zoë",Zo,zoe@example.org,example.org,1 Main St,Køge,Denmark,111,222,333,x' \
    'Only Country,,,,,,France,,555,,' > "$work/in.csv"
out=$("$cli" import "$work/f.qrv" "$work/in.csv" --folder 7 --columns 1,2,4,5,6,9,12,13,14,15)
[ "$out" = "imported 2 contacts" ] || { echo "unexpected output: $out"; exit 1; }
"$cli" check "$work/f.qrv"
"$cli" dump "$work/f.qrv" > "$work/after.json"

python3 - "$work/before.json" "$work/after.json" <<'PY'
import datetime, json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
today = (datetime.date.today() - datetime.date(1899, 12, 30)).days

def folder(dump, folder_id):
    return next(f for f in dump["folders"] if f["folderId"] == folder_id)

old, new = folder(before, 7), folder(after, 7)
assert new["contacts"][:2] == old["contacts"], "the folder's own contacts changed"
assert new["contactCount"] == old["contactCount"] + 2, new["contactCount"]
for f in after["folders"]:
    if f["folderId"] != 7:
        assert f == folder(before, f["folderId"]), f["name"]

def set_fields(contact):
    return {k: v for k, v in contact.items() if v not in (0, "", [], False)}

def phone(label, number):
    return {"AreaCode": "", "CountryCode": "", "EntryNumber": 0, "LabelName": label, "TelephoneNumber": number}

zoe = {
    "Selected": True, "Name": "Ærøskøbing, Zoë", "Nickname": "Zo", "DefEMailAddress": "zoe@example.org",
    "DefURLAddress": "example.org", "DefTelephoneNumber": "111", "DateEntered": today,
    "NumOfHomeAddresses": 1, "NumOfTelNumbers": 3, "NumOfEMailAddresses": 1, "NumOfURLAddresses": 1,
    "Home": [{"LabelName": "Address", "Street1": "1 Main St", "Street2": "", "Street3": "", "City": "Køge",
              "State": "", "ZipCode": "", "Country": "Denmark"}],
    "Telephone": [phone("Telephone", "111"), phone("Fax", "222"), phone("Mobile", "333")],
    "EMails": [{"EntryNumber": 0, "LabelName": "EMail 1", "EMailAddress": "zoe@example.org"}],
    "URLs": [{"EntryNumber": 0, "LabelName": "URL", "URLAddress": "example.org"}],
}
only_country = {
    "Selected": True, "Name": "Only Country", "DefTelephoneNumber": "555", "DateEntered": today,
    "NumOfTelNumbers": 1, "Telephone": [phone("Fax", "555")],
}
for got, want in zip(new["contacts"][2:], (zoe, only_country)):
    got = set_fields(got)
    assert got.pop("Uid", "").startswith("urn:uuid:"), "every imported contact gets a UID"
    if got != want:
        sys.exit(f"imported contact differs:\n got  {got}\n want {want}")
PY

# --match takes the targets from an exported header; UTF-16 with a byte-order mark.
printf 'First Name,Last Name,Display Name,Primary Email\r\nZoë,Æ,Zoë Ærøskøbing,z@example.org\r\n' |
    iconv -f UTF-8 -t UTF-16 > "$work/tb.csv"
"$cli" import "$work/f.qrv" "$work/tb.csv" --folder 9 --match | grep -qx "imported 1 contacts"
"$cli" dump "$work/f.qrv" | python3 -c "
import json, sys
f = next(f for f in json.load(sys.stdin)['folders'] if f['folderId'] == 9)
c = f['contacts'][0]
assert (c['Name'], c['DefEMailAddress']) == ('Zoë Ærøskøbing', 'z@example.org'), c['Name']"

# A semicolon file with a note over two lines and an empty better-named phone column: one contact,
# its phone from the filled column; the separator may also be named.
printf 'Name;Home Phone;Business Phone\r\n"Semi, Colon\r\nSecond line";;555 7\r\n' > "$work/semi.csv"
"$cli" import "$work/f.qrv" "$work/semi.csv" --folder 9 --match | grep -qx "imported 1 contacts"
"$cli" import "$work/f.qrv" "$work/semi.csv" --folder 9 --match --separator semicolon | grep -qx "imported 1 contacts"
"$cli" dump "$work/f.qrv" | python3 -c "
import json, sys
f = next(f for f in json.load(sys.stdin)['folders'] if f['folderId'] == 9)
for c in f['contacts'][1:3]:
    assert c['Name'] == 'Semi, Colon\r\nSecond line', repr(c['Name'])
    assert c['DefTelephoneNumber'] == '555 7', c"

# LinkedIn's note above its header is skipped and counted; --match finds the header below it.
printf '%s\n' 'Notes:' '"When exporting your connection data, you may notice that some of the email addresses are missing."' '' \
    'First Name,Last Name,URL,Email Address,Company,Position,Connected On' \
    'Ada,Lovelace,https://www.linkedin.com/in/ada,ada@example.org,Analytical Engines,Engineer,10 Dec 2024' \
    > "$work/connections.csv"
out=$("$cli" import "$work/f.qrv" "$work/connections.csv" --folder 9 --match)
[ "$out" = "imported 1 contacts
Imported 1 contact. 3 lines before the header were skipped." ] || { echo "unexpected output: $out"; exit 1; }
"$cli" dump "$work/f.qrv" | python3 -c "
import json, sys
f = next(f for f in json.load(sys.stdin)['folders'] if f['folderId'] == 9)
c = f['contacts'][-1]
assert (c['Name'], c['DefEMailAddress']) == ('Ada Lovelace', 'ada@example.org'), c"

# The targets added after notes keep their numbers: a birthday (23) and a work telephone (39); a
# birthday that is no date is left out, and the summary says so.
printf 'Name,Birthday,Business Phone\r\nDee,3/7/1985,555 1\r\nEd,soon,\r\n' > "$work/dates.csv"
out=$("$cli" import "$work/f.qrv" "$work/dates.csv" --folder 9 --columns 1,23,39)
[ "$out" = "imported 2 contacts
Imported 2 contacts. 1 Birthday value is no date and was left out." ] || { echo "unexpected output: $out"; exit 1; }
"$cli" dump "$work/f.qrv" | python3 -c "
import json, sys
f = next(f for f in json.load(sys.stdin)['folders'] if f['folderId'] == 9)
dee, ed = f['contacts'][-2:]
assert dee['DateOfBirth'] == 31113, dee['DateOfBirth']  # 1985-03-07
assert [(t['LabelName'], t['TelephoneNumber']) for t in dee['Telephone']] == [('Work', '555 1')], dee['Telephone']
assert ed['DateOfBirth'] == 0, ed['DateOfBirth']"

expect_exit() {
    local want=$1; shift
    set +e; "$@" >/dev/null 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
    [ "$want" -eq 0 ] || [ -s "$work/err" ] || { echo "no message for: $*"; exit 1; }
}
cp "$work/f.qrv" "$work/kept.qrv"
expect_exit 2 "$cli" import "$work/f.qrv" "$work/in.csv" --folder 4242 --columns 1
expect_exit 2 "$cli" import "$work/f.qrv" "$work/in.csv" --folder 7 --columns 1,99
expect_exit 2 "$cli" import "$work/f.qrv" "$work/in.csv" --folder 7
expect_exit 2 "$cli" import "$work/f.qrv" "$work/in.csv" --folder 7 --columns 1 --match
expect_exit 2 "$cli" import "$work/f.qrv" --folder 7 --columns 1
expect_exit 2 "$cli" import "$work/f.qrv" "$work/in.csv" --folder 7 --columns 1 --separator pipe
printf 'Colour,Size\r\nred,1\r\n' > "$work/unknown.csv"
expect_exit 2 "$cli" import "$work/f.qrv" "$work/unknown.csv" --folder 7 --match
printf 'Name,Phone\r\n\r\n' > "$work/header-only.csv"
expect_exit 1 "$cli" import "$work/f.qrv" "$work/header-only.csv" --folder 7 --columns 1
: > "$work/empty.csv"
expect_exit 1 "$cli" import "$work/f.qrv" "$work/empty.csv" --folder 7 --columns 1
expect_exit 1 "$cli" import "$work/f.qrv" "$work/missing.csv" --folder 7 --columns 1
head -c 3000 /dev/urandom > "$work/junk.csv"; printf '\0' >> "$work/junk.csv"
expect_exit 1 "$cli" import "$work/f.qrv" "$work/junk.csv" --folder 7 --columns 1
expect_exit 1 "$cli" import "$work/missing.qrv" "$work/in.csv" --folder 7 --columns 1
cmp "$work/f.qrv" "$work/kept.qrv"

# A protected file: without the password, or with a wrong one, exit 3 and nothing is written.
python3 - "$work/f.qrv" "$work/locked.qrv" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
stored = b"$argon2id$v=19$m=65536,t=2,p=1$kLp3Y8fTrlFfwCJ37taA7w$9/dlqWhQ5IFnHYmkAstZKOnT16jxoZjZMt8CJZRG3qc"
data[23] = len(stored)  # the hash of "s3cret"
data[24:24 + len(stored)] = stored
open(sys.argv[2], "wb").write(data)
PY
cp "$work/locked.qrv" "$work/locked-kept.qrv"
echo wrong | expect_exit 3 "$cli" --password-stdin import "$work/locked.qrv" "$work/in.csv" --folder 7 --columns 1
expect_exit 3 "$cli" import "$work/locked.qrv" "$work/in.csv" --folder 7 --columns 1
cmp "$work/locked.qrv" "$work/locked-kept.qrv"
echo "cli import: all checks passed"
