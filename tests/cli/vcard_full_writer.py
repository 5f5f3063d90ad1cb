#!/usr/bin/env python3
"""Writes a contact file whose first contact has every field and every list filled, straight from the
documented byte layout, for the vCard round trip. Folder "Friends" (id 7) holds that contact and a
bare one; folder "Empty" (id 9) is where the cards go back in."""
import struct
import sys

from independent_writer import channel, child, folder, holiday, home, image, money, ownership, phone, put, \
    special_date, text

# name: (offset, kind, capacity) of every field of the 4040-byte record.
TEXTS = [("Name", 12, 100), ("Nickname", 113, 60), ("Description", 174, 60), ("Currency", 235, 20),
         ("DefCountryCode", 256, 20), ("DefAreaCode", 277, 20), ("DefTelephoneNumber", 298, 60),
         ("DefEMailAddress", 359, 128), ("DefURLAddress", 488, 128), ("DefICQNumber", 617, 128),
         ("JobTitle", 752, 60), ("Office", 813, 60), ("Department", 874, 60), ("Assistant", 935, 60),
         ("Substitute", 996, 60), ("Manager", 1057, 60), ("WorkDays", 1118, 60), ("WorkHours", 1179, 60),
         ("BreakTimes", 1240, 60), ("CompanyName", 1301, 100), ("BusinessSector", 1424, 60),
         ("CompanyType", 1485, 60), ("CompanyStockSymbol", 1546, 60), ("StockListedIn", 1607, 60),
         ("ChiefExecutive", 1682, 60), ("Gender", 1743, 60), ("MaritalStatus", 1804, 60), ("SpouseName", 1865, 60),
         ("Complexion", 1944, 60), ("EyeColor", 2005, 60), ("Nationality", 2076, 60), ("EthnicOrigin", 2137, 60),
         ("CityOfBirth", 2224, 60), ("CountryOfBirth", 2285, 60), ("Likes", 2346, 255), ("DisLikes", 2602, 255),
         ("Strengths", 2858, 255), ("Weaknesses", 3114, 255), ("UsualHolidayDest", 3370, 60),
         ("ThisYearHolidayDest", 3431, 60), ("HolidayContactAddress", 3492, 255), ("CompanyLogoFileName", 3900, 128)]
INTEGERS = [("FolderId", 8), ("Height", 1928), ("Weight", 1936), ("DressSize", 2068), ("ShoeSize", 2072),
            ("NumOfNotes", 4032)]
DATES = [("EmployedSince", 1408), ("CompanyEstablishedOn", 1416), ("LastTalkedTo", 2200), ("LastSeen", 2208),
         ("DateOfBirth", 2216), ("DateEntered", 3816), ("DateModified", 3824)]
MONEY = [("MarketValue", 1672), ("Salary", 3752), ("OtherIncome", 3768), ("Cash", 3784), ("Assets", 3800)]
COUNTS = {"Home": 3852, "Work": 3856, "ICQs": 3860, "Telephone": 3864, "EMails": 3868, "URLs": 3872, "Dates": 3876,
          "Children": 3880, "Relatives": 3884, "Holidays": 3888, "Ownerships": 3892, "Images": 3896}
ORDER = ["Home", "Work", "ICQs", "Telephone", "EMails", "URLs", "Dates", "Children", "Relatives", "Holidays",
         "Ownerships", "Notes", "Images"]


def full_record(lists):
    image_ = bytearray(4040)
    image_[0] = 1
    for n, (name, offset, capacity) in enumerate(TEXTS):
        value = (name + " ÄéÖ; a,b\\c " + str(n)) * 10
        put(image_, offset, text(value.encode("cp1252")[:capacity].decode("cp1252"), capacity))
    for n, (name, offset) in enumerate(INTEGERS):
        put(image_, offset, struct.pack("<i", -1000 - n * 37))
    for n, (name, offset) in enumerate(DATES):
        put(image_, offset, struct.pack("<d", 40000 + n * 1234 + 0.3125))
    for n, (name, offset) in enumerate(MONEY):
        put(image_, offset, money(1000.5 * (n + 1) - 0.125))
    for slot, offset in COUNTS.items():
        put(image_, offset, struct.pack("<i", lists[slot][1]))
    return bytes(image_)


def full_lists():
    return {
        "Home": (home("Main", "1 High St, Flat 2", "Leeds", "UK") + home("Flat", "9 Low Rd", "Køge", "DK"), 2),
        "Work": (home("Head Office", "2 Mill Rd", "York", "UK"), 1),
        "ICQs": (channel("Private ICQ", "12345") + channel("Jabber", "xmpp:ann@example.org"), 2),
        "Telephone": (phone("7946 0000", "44", "113", "Mobile") + phone("555 0100", "", "", "Fax"), 2),
        "EMails": (channel("Home", "ann@example.org") + channel("Work", "ann@work.example"), 2),
        "URLs": (channel("Private", "http://www.example.org/a;b,c"), 1),
        "Dates": (special_date("Anniversary", 41000.0) + special_date("First meeting", 41000.5), 2),
        "Children": (child("Girl", "Zoë", 43000.0), 1),
        "Relatives": (child("Uncle", "Ed", 20000.25), 1),
        "Holidays": (holiday("Summer", 45100.0, 45114.0), 1),
        "Ownerships": (ownership("Car", "Blue estate", 8000.25) + ownership("Boat", "Red", -3.5), 2),
        "Notes": (b"QRVNOTES\x01\0\0\0\0\0\0\0\x0b\0\0\0<p>notes</p>", 0),
        "Images": (image(0, "ann.jpg") + image(1, "ann2.png"), 2),
    }


def contact(record, lists):
    out = record
    for slot in ORDER:
        data = lists.get(slot, (b"", 0))[0]
        out += struct.pack("<i", len(data)) + data
    return out


def main(path):
    lists = full_lists()
    bare = bytearray(4040)
    put(bare, 12, text("Bob", 100))
    block = contact(full_record(lists), lists) + contact(bytes(bare), {})
    data = b"Lorq - AddrBook v1.7 - " + b"\0" * 129 + struct.pack("<i", 7)
    data += folder(1, 0, "Quorvin", 0, 0) + struct.pack("<i", 0)
    data += folder(1, 7, "Friends", 1, 2) + struct.pack("<i", len(block)) + block
    data += folder(0, 9, "Empty", 1, 0) + struct.pack("<i", 0)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
