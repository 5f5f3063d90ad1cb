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
for old, new in zip(folders[7]["contacts"], folders[9]["contacts"]):
    for field in ["Name", "Nickname", "CompanyName", "JobTitle", "Department", "DefEMailAddress",
                  "DefTelephoneNumber", "DefURLAddress"]:
        assert new[field] == old[field], (field, old[field], new[field])
    if old["Home"]:
        for field in ["Street1", "Street2", "City", "State", "ZipCode", "Country"]:
            assert new["Home"][0][field] == old["Home"][0][field], (field, old["Home"][0], new["Home"][0])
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
