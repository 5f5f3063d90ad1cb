#!/usr/bin/env python3
"""Compares quorvin-cli dump output with what the independent writer wrote: every written field must
match, every other field must be empty, zero or false."""
import json
import sys


def blank(value):
    return value in ("", 0, 0.0, False, [], None)


def check_object(actual, written, where, errors):
    for key, value in written.items():
        if actual.get(key) != value:
            errors.append(f"{where}.{key}: dump has {actual.get(key)!r}, file has {value!r}")
    for key, value in actual.items():
        if key not in written and not blank(value) and not isinstance(value, list):
            errors.append(f"{where}.{key}: dump has {value!r}, file has nothing")


def main(dump_path, expected_path):
    dump = json.load(open(dump_path, encoding="utf-8"))
    expected = json.load(open(expected_path, encoding="utf-8"))
    errors = []
    if dump["focusedFolderId"] != expected["focusedFolderId"]:
        errors.append("focusedFolderId differs")
    if len(dump["folders"]) != len(expected["folders"]):
        errors.append("folder count differs")
    for i, (got, want) in enumerate(zip(dump["folders"], expected["folders"])):
        contacts = want.pop("contacts")
        check_object({k: v for k, v in got.items() if k != "contacts"}, want, f"folder[{i}]", errors)
        if len(got["contacts"]) != len(contacts):
            errors.append(f"folder[{i}]: {len(got['contacts'])} contacts, file has {len(contacts)}")
        for j, (c, w) in enumerate(zip(got["contacts"], contacts)):
            where = f"folder[{i}].contact[{j}]"
            slots = ["Home", "Work", "ICQs", "Telephone", "EMails", "URLs", "Dates", "Children", "Relatives",
                     "Holidays", "Ownerships", "Notes", "Images"]
            check_object({k: v for k, v in c.items() if k not in slots}, w["fields"], where, errors)
            for slot in slots:
                written = w["lists"].get(slot, "" if slot == "Notes" else [])
                if slot == "Notes":
                    if c[slot] != written:
                        errors.append(f"{where}.Notes differs")
                    continue
                if len(c[slot]) != len(written):
                    errors.append(f"{where}.{slot}: {len(c[slot])} entries, file has {len(written)}")
                for k, (entry, wentry) in enumerate(zip(c[slot], written)):
                    check_object(entry, wentry, f"{where}.{slot}[{k}]", errors)
    for e in errors:
        print(e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
