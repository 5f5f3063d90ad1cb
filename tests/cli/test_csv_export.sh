#!/usr/bin/env bash
# quorvin-cli export-csv: the contacts in the layout of Google Contacts' CSV, which Python's csv
# module reads, and which import --match takes back with every value it has a field for.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Folder "Friends" (id 7) holds two contacts written by the independent writer; "Café" (id 9) none.
python3 "$tests/cli/independent_writer.py" "$work/f.qrv" "$work/expected.json"
"$cli" export-csv "$work/f.qrv" --folder 7 > "$work/out.csv"
"$cli" import "$work/f.qrv" "$work/out.csv" --folder 9 --match | grep -qx "imported 2 contacts"
"$cli" dump "$work/f.qrv" > "$work/after.json"

python3 - "$work/out.csv" "$work/after.json" <<'PY'
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8", newline="")))
assert len(rows) == 2, len(rows)
assert "Organization 1 - Name" in rows[0] and "E-mail 1 - Value" in rows[0], list(rows[0])
folders = {f["folderId"]: f for f in json.load(open(sys.argv[2]))["folders"]}

def whole(phone):  # the number with its codes, as the export writes it
    prefix = ("+" + phone["CountryCode"] + " " if phone["CountryCode"] else "") + \
             ("(" + phone["AreaCode"] + ") " if phone["AreaCode"] else "")
    return prefix + phone["TelephoneNumber"]

for old, new in zip(folders[7]["contacts"], folders[9]["contacts"]):
    for field in ["Name", "Nickname", "CompanyName", "JobTitle", "Department", "DefEMailAddress"]:
        assert new[field] == old[field], (field, old[field], new[field])
    # Every web address comes back with its label; a contact without a default gets its first.
    assert [(u["LabelName"], u["URLAddress"]) for u in new["URLs"]] == \
        [(u["LabelName"], u["URLAddress"]) for u in old["URLs"]], (old["URLs"], new["URLs"])
    first_url = old["URLs"][0]["URLAddress"] if old["URLs"] else ""
    assert new["DefURLAddress"] == (old["DefURLAddress"] or first_url), new["DefURLAddress"]
    # Every telephone comes back with its label; a contact without a default gets its first.
    assert [(t["LabelName"], whole(t)) for t in new["Telephone"]] == \
        [(t["LabelName"], whole(t)) for t in old["Telephone"]], (old["Telephone"], new["Telephone"])
    first_phone = whole(old["Telephone"][0]) if old["Telephone"] else ""
    assert new["DefTelephoneNumber"] == (old["DefTelephoneNumber"] or first_phone), new["DefTelephoneNumber"]
    assert [(m["LabelName"], m["EMailAddress"]) for m in new["EMails"]] == \
        [(m["LabelName"], m["EMailAddress"]) for m in old["EMails"]], (old["EMails"], new["EMails"])
    for slot in ["Home", "Work"]:
        if old[slot]:
            for field in ["LabelName", "Street1", "Street2", "City", "State", "ZipCode", "Country"]:
                assert new[slot][0][field] == old[slot][0][field], (field, old[slot][0], new[slot][0])
    # Dates go out as days: the time of day stays behind.
    assert new["DateOfBirth"] == int(old["DateOfBirth"]), (old["DateOfBirth"], new["DateOfBirth"])
    assert [(d["LabelName"], d["Date"]) for d in new["Dates"]] == \
        [(d["LabelName"], int(d["Date"])) for d in old["Dates"]], (old["Dates"], new["Dates"])
PY

# A contact with two e-mail addresses, three telephones, a work address, a birthday and an
# anniversary goes out in Google's columns and comes back exactly as it was.
"$cli" new "$work/g.qrv"
printf '%s\r\n' 'Name,Mail,Mail 2,Phone,Mobile,Business,Work Street,Work City,Work Zip,Work Country,Born,Wed' \
    'Cara Díaz,cara@home.example,cara@work.example,+1 555 0300,+1 555 0301,+1 555 0302,"9 Elm St, Apt 2",Boston,02101,USA,1985-03-07,2010-06-12' \
    > "$work/full.csv"
"$cli" import "$work/g.qrv" "$work/full.csv" --folder 101 --columns 1,4,35,13,15,39,28,31,33,34,23,24 |
    grep -qx "imported 1 contacts"
"$cli" export-csv "$work/g.qrv" --folder 101 > "$work/full-out.csv"
"$cli" import "$work/g.qrv" "$work/full-out.csv" --folder 101 --match | grep -qx "imported 1 contacts"
"$cli" dump "$work/g.qrv" > "$work/full.json"
python3 - "$work/full-out.csv" "$work/full.json" <<'PY'
import csv, json, sys
row = next(csv.DictReader(open(sys.argv[1], encoding="utf-8", newline="")))
want = {"Birthday": "1985-03-07", "E-mail 1 - Type": "* EMail 1", "E-mail 2 - Value": "cara@work.example",
        "Phone 2 - Type": "Mobile", "Phone 3 - Type": "Work", "Phone 3 - Value": "+1 555 0302",
        "Address 2 - Street": "9 Elm St, Apt 2", "Address 2 - City": "Boston", "Address 2 - Postal Code": "02101",
        "Event 1 - Type": "Anniversary", "Event 1 - Value": "2010-06-12"}
got = {k: row.get(k) for k in want}
assert got == want, got
first, second = json.load(open(sys.argv[2]))["folders"][1]["contacts"]
assert len(first["EMails"]) == 2 and len(first["Telephone"]) == 3 and first["Work"] and first["Dates"], first
assert first["DateOfBirth"] > 0, first
# A CSV file carries no UID: the contact read back is a new one, with a UID of its own.
assert first.pop("Uid") != second.pop("Uid")
assert second == first, {k: (first[k], second.get(k)) for k in first if second.get(k) != first[k]}
PY

# Notes over several lines go out and come back as they were.
printf 'Name,Notes\r\nZed,"Line one\nLine, ""two"""\r\n' > "$work/notes.csv"
"$cli" import "$work/f.qrv" "$work/notes.csv" --folder 9 --match | grep -qx "imported 1 contacts"
"$cli" export-csv "$work/f.qrv" --folder 9 > "$work/notes-out.csv"
python3 - "$work/notes-out.csv" <<'PY'
import csv, sys
rows = {r["Name"]: r for r in csv.DictReader(open(sys.argv[1], encoding="utf-8", newline=""))}
assert rows["Zed"]["Notes"] == 'Line one\nLine, "two"', repr(rows["Zed"]["Notes"])
PY

set +e; "$cli" export-csv "$work/f.qrv" --folder 4242 >/dev/null 2>&1; code=$?; set -e
[ "$code" -eq 2 ] || { echo "unknown folder: exit $code"; exit 1; }
echo "cli export-csv: all checks passed"
