#!/usr/bin/env bash
# quorvin-cli card: a contact's record card page as UTF-8 HTML, with the theme, settings and regional
# settings the program would use.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
# German separators for money; set through env so that the shell itself does not need that locale.
card() { env LC_ALL=de_DE.UTF-8 "$cli" card "$@"; }
themes="$QUORVIN_HOME/Data/Record Card Themes"

# A file with one folder (id 7) of two contacts, written from the stored layout.
python3 - "$work/f.qrv" <<'PY'
import struct, sys

def text(value, capacity):
    raw = value.encode("cp1252")
    return bytes([len(raw)]) + raw + b"\0" * (capacity - len(raw))

def money(value):  # exact for the values used here
    import math
    if value == 0:
        return b"\0" * 10
    mantissa, exponent = math.frexp(abs(value))
    return struct.pack("<QH", int(mantissa * (1 << 64)), (0x8000 if value < 0 else 0) | (exponent - 1 + 16383))

def record(fields):
    image = bytearray(4040)
    for offset, data in fields:
        image[offset:offset + len(data)] = data
    return bytes(image)

def phone(label, cc, area, number):
    return struct.pack("<i", 0) + text(label, 60) + text(cc, 20) + text(area, 20) + text(number, 60)

def contact(fields, lists):
    out = record(fields)
    for slot in range(13):
        data = lists.get(slot, b"")
        out += struct.pack("<i", len(data)) + data
    return out

# Notes in the program's own format: "  Hello " and "world" measure 5 + 5.
html = b"<html><body><p style='font-family:Verdana; font-size:14pt'>  Hello <b>world</b> </p><p> </p></body></html>"
notes = b"QRVNOTES" + struct.pack("<III", 1, 0xFFFFEECC, len(html)) + html
import datetime
born = float((datetime.date(1985, 3, 7) - datetime.date(1899, 12, 30)).days)
ann = contact([(12, text("Ann <b>&", 100)), (113, text("a|~Field=Name|", 60)), (235, text("€", 20)),
               (2216, struct.pack("<d", born)),
               (256, text("44", 20)), (277, text("20", 20)), (298, text("7946 0000", 60)),
               (3752, money(1234.5))],
              {3: phone("Home", "44", "20", "7946 0000") + phone("Work", "44", "21", "7946 0000"), 11: notes})
bob = contact([(12, text("Bob", 100))], {})
block = ann + bob

def folder(folder_id, name, level, count):
    r = bytearray(132)
    r[0] = 1
    r[4:8] = struct.pack("<i", folder_id)
    r[12:12 + 81] = text(name, 80)
    r[96:104] = struct.pack("<ii", level, count)
    return bytes(r)

data = b"Lorq - AddrBook v1.7 - " + b"\0" * 129 + struct.pack("<i", 7)
data += folder(0, "Quorvin", 0, 0) + struct.pack("<i", 0)
data += folder(7, "Friends", 1, 2) + struct.pack("<i", len(block)) + block
open(sys.argv[1], "wb").write(data)
PY

# A data root the program never started in: the command makes it ready as the program does, the
# shipped themes included, and renders in the "Default" theme.
card "$work/f.qrv" --folder 7 --contact 1 --page Home > "$work/fresh.html"
[ -f "$themes/Default/Theme.def" ] && [ -f "$themes/Slate/Theme.def" ] && [ -d "$QUORVIN_HOME/Data/Contacts" ]
grep -q "Ann &lt;b&gt;&amp;" "$work/fresh.html"

# A theme of its own for exact checks; its page is Windows-1252 text.
mkdir -p "$themes/Check" "$themes/Other"
touch "$themes/Check/Theme.def" "$themes/Other/Theme.def"
printf '<p>|~Field=Name|;|~Field=Nickname|;|~Field=Currency| |~Field=Salary|;\xe9</p>\r\n|~ListStart.Telephone~|<li>|~Field=RecNum| |~Field=LabelName| |~Field=Default|</li>|~ListEnd~|\n' \
    > "$themes/Check/ContactTel.htm"
printf 'other theme |~Field=Name|\n' > "$themes/Other/ContactTel.htm"
printf '|~Field=NumOfNotes|' > "$themes/Check/Home.htm"

card "$work/f.qrv" --folder 7 --contact 1 --page ContactTel --theme Check > "$work/page.html"
printf '<p>Ann &lt;b&gt;&amp;;a|~Field=Name|;€ 1.234,50;é</p>\r\n<li>1 Home Yes</li>\r\n<li>2 Work &nbsp;</li>\r\n' \
    > "$work/expected.html"
cmp "$work/page.html" "$work/expected.html" || { diff "$work/page.html" "$work/expected.html"; exit 1; }

# The page by number gives the same page; the theme comes from the "ThemeName" setting.
mkdir -p "$XDG_CONFIG_HOME/Quorvin"
printf '[General]\nThemeName=Check\n' > "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini"
card "$work/f.qrv" --folder 7 --contact 1 --page 4 | cmp - "$work/expected.html"
card "$work/f.qrv" --folder 7 --contact 2 --page 4 --theme Other | grep -q "other theme Bob"
# The notes are measured again, as when the program shows the contact (the record says 0).
[ "$(card "$work/f.qrv" --folder 7 --contact 1 --page Home)" = $'10\r' ]

# Dates follow the "DateTimeStyle" setting, as on the program's card ("/" is the locale's separator).
printf '|~Field=DateOfBirth|' > "$themes/Check/ProfileDetails.htm"
printf '[General]\nThemeName=Check\nDateTimeStyle=11\n' > "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini"
[ "$(card "$work/f.qrv" --folder 7 --contact 1 --page ProfileDetails)" = $'85.03.07\r' ]
printf '[General]\nThemeName=Check\nDateTimeStyle=9\n' > "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini"
[ "$(card "$work/f.qrv" --folder 7 --contact 1 --page ProfileDetails)" = $'07.03.85\r' ]

# Every page of every shipped theme renders, with no marker left over.
for theme in Default Slate; do
    [ -f "$themes/$theme/Theme.def" ]
    for page in Home WorkAddress WorkJob WorkCompany ContactTel ContactEMail ProfileMain ProfileDetails \
        FamilyMembers Holidays FinancialInfo; do
        card "$work/f.qrv" --folder 7 --contact 1 --page "$page" --theme "$theme" > "$work/shipped.html"
        grep -q "Ann &lt;b&gt;&amp;" "$work/shipped.html"
        if grep -q '|~' "$work/shipped.html"; then
            grep -v 'a|~Field=Name|' "$work/shipped.html" | grep '|~' && { echo "marker left in $theme/$page"; exit 1; }
        fi
    done
done

expect_exit() {
    local want=$1; shift
    set +e; "$@" >/dev/null 2>"$work/err"; local got=$?; set -e
    [ "$got" -eq "$want" ] || { echo "expected exit $want, got $got: $*"; cat "$work/err"; exit 1; }
}
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 1
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 1 --page 11
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 1 --page Nope
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 0 --page 0
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 1 --page 0 --colour red
expect_exit 2 card "$work/f.qrv" --folder 99 --contact 1 --page 0
expect_exit 2 card "$work/f.qrv" --folder 7 --contact 3 --page 0
expect_exit 1 card "$work/missing.qrv" --folder 7 --contact 1 --page 0
expect_exit 1 card "$work/f.qrv" --folder 7 --contact 1 --page 0 --theme Missing
grep -q "cannot be found" "$work/err"
echo "cli card: all checks passed"
