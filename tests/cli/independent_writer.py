#!/usr/bin/env python3
"""Writes a contact file straight from the documented byte layout, without any of the program's code,
and the values it wrote as JSON, so the dump can be compared with them field by field."""
import json
import math
import struct
import sys


def text(value, capacity):
    raw = value.encode("cp1252")
    assert len(raw) <= capacity
    return bytes([len(raw)]) + raw + b"\0" * (capacity - len(raw))


def money(value):
    """The 10-byte x87 extended float, for values exactly representable in a double."""
    if value == 0:
        return b"\0" * 10
    sign = 0x8000 if value < 0 else 0
    mantissa, exponent = math.frexp(abs(value))  # value = mantissa * 2**exponent, 0.5 <= mantissa < 1
    significand = int(mantissa * (1 << 64))
    return struct.pack("<QH", significand, sign | (exponent - 1 + 16383))


def put(image, offset, data):
    image[offset:offset + len(data)] = data


def record(fields):
    image = bytearray(4040)
    layout = {
        "Name": (12, "text", 100), "Nickname": (113, "text", 60), "Currency": (235, "text", 20),
        "DefEMailAddress": (359, "text", 128), "CompanyName": (1301, "text", 100), "MarketValue": (1672, "money", 0),
        "Height": (1928, "int", 0), "DateOfBirth": (2216, "date", 0), "Likes": (2346, "text", 255),
        "Salary": (3752, "money", 0), "DateEntered": (3816, "date", 0), "NumOfTelNumbers": (3864, "int", 0),
        "CompanyLogoFileName": (3900, "text", 128), "NumOfNotes": (4032, "int", 0),
    }
    for name, value in fields.items():
        if name == "Selected":
            image[0] = 1 if value else 0
            continue
        offset, kind, capacity = layout[name]
        if kind == "text":
            put(image, offset, text(value, capacity))
        elif kind == "money":
            put(image, offset, money(value))
        elif kind == "int":
            put(image, offset, struct.pack("<i", value))
        else:
            put(image, offset, struct.pack("<d", value))
    put(image, 4036, b"JUNK")  # the list slot carries nothing
    return bytes(image)


def home(label, street, city, country):
    e = text(label, 60) + text(street, 60) + text("", 60) * 2 + text(city, 60) + text("", 60) * 2 + text(country, 60)
    assert len(e) == 488
    return e


def phone(number, cc, area, label):
    return struct.pack("<i", 0) + text(label, 60) + text(cc, 20) + text(area, 20) + text(number, 60)


def email(address, label):
    return channel(label, address)


def channel(label, value, tail=b""):
    """An ICQ, e-mail or URL entry; `tail` lands in the value's unused capacity, which readers must carry."""
    value_field = bytearray(text(value, 128))
    value_field[len(value.encode("cp1252")) + 1:len(value.encode("cp1252")) + 1 + len(tail)] = tail
    return struct.pack("<i", 0) + text(label, 60) + bytes(value_field) + b"\0\0"


def special_date(label, day):
    return struct.pack("<i", 0) + text(label, 60) + b"\0" * 7 + struct.pack("<dd", day, 0.0)


def holiday(label, start, end):
    return struct.pack("<i", 0) + text(label, 60) + b"\0" * 7 + struct.pack("<dd", start, end)


def child(label, name, born):
    return struct.pack("<i", 0) + text(label, 60) + text(name, 128) + b"\0" * 6 + struct.pack("<d", born)


def ownership(label, description, value):
    return struct.pack("<i", 0) + text(label, 60) + text(description, 128) + b"\0" * 6 + money(value) + b"\0" * 6


def image(number, name):
    return struct.pack("<i", number) + text(name, 128) + b"\0" * 3


def contact(fields, lists):
    out = record(fields)
    order = ["Home", "Work", "ICQs", "Telephone", "EMails", "URLs", "Dates", "Children", "Relatives", "Holidays",
             "Ownerships", "Notes", "Images"]
    for slot in order:
        data = lists.get(slot, b"")
        out += struct.pack("<i", len(data)) + data
    return out


def folder(expanded, folder_id, name, level, count, flag=0, icon=0, color=0):
    r = bytearray(132)
    r[0] = expanded
    put(r, 4, struct.pack("<i", folder_id))
    put(r, 12, text(name, 80))
    put(r, 96, struct.pack("<ii", level, count))
    put(r, 112, struct.pack("<ii", flag, icon))
    put(r, 128, struct.pack("<I", color))
    return bytes(r)


def main(path, expected_path):
    ann_fields = {"Selected": True, "Name": "Ann Émile", "Nickname": "Annie", "Currency": "€",
                  "DefEMailAddress": "ann@example.org", "CompanyName": "Acme & Sons", "MarketValue": 1234.5,
                  "Height": 172, "DateOfBirth": 30000.25, "Likes": "x" * 255, "Salary": -0.75,
                  "DateEntered": 45000.0, "NumOfTelNumbers": 1, "CompanyLogoFileName": "logo.bmp", "NumOfNotes": 5}
    ann_lists = {
        "Home": home("Main", "1 High St", "Leeds", "UK"),
        "Work": home("Head Office", "2 Mill Rd", "York", "UK") + home("", "", "", ""),
        "ICQs": channel("Private ICQ", "12345", b"old"),
        "Telephone": phone("7946 0000", "44", "113", "Mobile"),
        "URLs": channel("Private", "http://www.example.org", b"\x7f\x80"),
        "Dates": special_date("First meeting", 41000.5),
        "Relatives": child("Uncle", "Ed", 20000.0),
        "EMails": email("ann@example.org", "Home") + email("ann@work.example", "Work"),
        "Holidays": holiday("Summer", 45100.0, 45114.0),
        "Children": child("Girl", "Zoe", 43000.0),
        "Ownerships": ownership("Car", "Blue estate", 8000.25),
        "Notes": b"\x01\x02notes\xff",
        "Images": image(0, "ann.jpg"),
    }
    bob_fields = {"Selected": False, "Name": "Bob"}
    block = contact(ann_fields, ann_lists) + contact(bob_fields, {})
    data = b"Lorq - AddrBook v1.7 - " + b"\0" * 129 + struct.pack("<i", 7)
    data += folder(1, 0, "Quorvin", 0, 0) + struct.pack("<i", 0)
    data += folder(1, 7, "Friends", 1, 2, flag=3, icon=12, color=0x0000FF) + struct.pack("<i", len(block)) + block
    data += folder(0, 9, "Café", 2, 0) + struct.pack("<i", 0)
    with open(path, "wb") as f:
        f.write(data)

    expected = {
        "focusedFolderId": 7,
        "folders": [
            {"level": 0, "expanded": True, "folderId": 0, "name": "Quorvin", "contactCount": 0, "flagIndex": 0,
             "iconIndex": 0, "textColor": 0, "contacts": []},
            {"level": 1, "expanded": True, "folderId": 7, "name": "Friends", "contactCount": 2, "flagIndex": 3,
             "iconIndex": 12, "textColor": 255, "contacts": [
                 {"fields": ann_fields, "lists": {
                     "Home": [{"LabelName": "Main", "Street1": "1 High St", "City": "Leeds", "Country": "UK"}],
                     "Work": [{"LabelName": "Head Office", "Street1": "2 Mill Rd", "City": "York", "Country": "UK"},
                              {"LabelName": "", "Street1": "", "City": "", "Country": ""}],
                     "ICQs": [{"LabelName": "Private ICQ", "Description": "12345"}],
                     "URLs": [{"LabelName": "Private", "URLAddress": "http://www.example.org"}],
                     "Dates": [{"LabelName": "First meeting", "Date": 41000.5}],
                     "Relatives": [{"LabelName": "Uncle", "Name": "Ed", "DateOfBirth": 20000.0}],
                     "Telephone": [{"LabelName": "Mobile", "CountryCode": "44", "AreaCode": "113",
                                    "TelephoneNumber": "7946 0000", "EntryNumber": 0}],
                     "EMails": [{"LabelName": "Home", "EMailAddress": "ann@example.org"},
                                {"LabelName": "Work", "EMailAddress": "ann@work.example"}],
                     "Holidays": [{"LabelName": "Summer", "DateFrom": 45100.0, "DateTo": 45114.0}],
                     "Children": [{"LabelName": "Girl", "Name": "Zoe", "DateOfBirth": 43000.0}],
                     "Ownerships": [{"LabelName": "Car", "Description": "Blue estate", "Value": 8000.25}],
                     "Images": [{"EntryNumber": 0, "FileName": "ann.jpg"}],
                     "Notes": "AQJub3Rlc/8=",
                 }},
                 {"fields": bob_fields, "lists": {}},
             ]},
            {"level": 2, "expanded": False, "folderId": 9, "name": "Café", "contactCount": 0, "flagIndex": 0,
             "iconIndex": 0, "textColor": 0, "contacts": []},
        ],
    }
    with open(expected_path, "w", encoding="utf-8") as f:
        json.dump(expected, f, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
