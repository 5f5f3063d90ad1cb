#!/usr/bin/env bash
# Names in every script through quorvin-cli: imported from vCard and from CSV files in the encodings
# real exports use, equal after dump, resave and export; found whatever their case and accents; an
# old Windows-1252 file read and written exactly as before.
set -euo pipefail
cli=$1 tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVIN_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
py=/usr/bin/python3

"$cli" new "$work/w.qrv" >/dev/null
# The names of the file, one script each, and the CSV files that carry them in legacy encodings.
"$py" - "$work" <<'PY'
import sys
work = sys.argv[1]
names = ["Дмитрий Иванов", "Σωκράτης Παπαδόπουλος", "Łukasz Żółć", "王小明", "山田 太郎",
         "김민준", "محمد علي", "דוד כהן", "अनीता शर्मा", "Nguyễn Văn An", "Zoë 😀"]
open(f"{work}/names.txt", "w", encoding="utf-8").write("\n".join(names))
with open(f"{work}/w.vcf", "w", encoding="utf-8", newline="") as f:
    for n in names:
        f.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:{n}\r\nN:{n};;;;\r\nEND:VCARD\r\n")
csvs = {
    "utf8_mark": ("utf-8-sig", ["Дмитрий Иванов", "王小明", "Zoë 😀"]),
    "utf16_no_mark": ("utf-16-le", ["Σωκράτης Παπαδόπουλος", "अनीता शर्मा", "محمد علي", "דוד כהן"]),
    "cyrillic": ("cp1251", ["Дмитрий Иванов", "Анна Петрова", "Сергей Смирнов", "Ольга Кузнецова"]),
    "koi8": ("koi8-r", ["Наталья Васильева", "Александр Соколов", "Михаил Попов", "Ольга Кузнецова"]),
    "japanese": ("shift_jis", ["山田 太郎", "佐藤 花子", "鈴木 一郎", "高橋 美咲", "田中 健太"]),
    "chinese": ("gb18030", ["王小明", "李华", "张伟", "刘洋", "陈静", "杨帆", "赵敏"]),
    "taiwan": ("big5", ["王小明", "李華", "張偉", "劉洋", "陳靜", "楊帆", "趙敏"]),
    "korean": ("cp949", ["김민준", "이서연", "박지훈", "최수빈", "정예준", "강하은", "조현우"]),
    "polish": ("cp1250", ["Łukasz Żółć", "Krzysztof Wójcik", "Małgorzata Kamińska", "Grzegorz Dąbrowski",
                          "Jarosław Kozłowski", "Świętosław Jabłoński"]),
}
for key, (codec, rows) in csvs.items():
    open(f"{work}/{key}.csv", "wb").write(("Name\r\n" + "\r\n".join(rows) + "\r\n").encode(codec))
    open(f"{work}/{key}.expected", "w", encoding="utf-8").write("\n".join(rows))
PY

"$cli" import-vcard "$work/w.qrv" "$work/w.vcf" --folder 101 >/dev/null
for csv in "$work"/*.csv; do
    key=$(basename "$csv" .csv)
    "$cli" import "$work/w.qrv" "$csv" --folder 101 --columns 1 >/dev/null || { echo "import $key failed"; exit 1; }
done
"$cli" dump "$work/w.qrv" > "$work/dump.json"
head -c 23 "$work/w.qrv" | grep -q "Unicode" || { echo "not written in the Unicode form"; exit 1; }

"$py" - "$work" <<'PY'
import glob, json, os, sys
work = sys.argv[1]
dump = json.load(open(f"{work}/dump.json", encoding="utf-8"))
stored = [c["Name"] for f in dump["folders"] if f["folderId"] == 101 for c in f["contacts"]]
expected = open(f"{work}/names.txt", encoding="utf-8").read().split("\n")
for csv in sorted(glob.glob(f"{work}/*.csv")):
    expected += open(csv[:-4] + ".expected", encoding="utf-8").read().split("\n")
assert sorted(stored) == sorted(expected), set(stored) ^ set(expected)
PY

# Read and written again: the same contacts; exported: the same names.
"$cli" resave "$work/w.qrv" "$work/again.qrv" >/dev/null
"$cli" dump "$work/again.qrv" > "$work/again.json"
cmp -s <(sed 's/"fileName"[^,]*,//' "$work/dump.json") <(sed 's/"fileName"[^,]*,//' "$work/again.json")  \
    || { echo "resave changed the contacts"; diff "$work/dump.json" "$work/again.json" | head; exit 1; }
"$cli" export-vcard "$work/again.qrv" --folder 101 > "$work/out.vcf"
"$py" - "$work" <<'PY'
import sys
work = sys.argv[1]
text = open(f"{work}/out.vcf", encoding="utf-8", newline="").read()
fns = [l[3:] for l in text.replace("\r\n ", "").replace("\n ", "").splitlines() if l.startswith("FN:")]
names = open(f"{work}/names.txt", encoding="utf-8").read().split("\n")
for n in names:
    assert n in fns, (n, fns[:12])
PY

# Searches blind to case and accents, in every script; a text in no contact finds nothing.
expect_find() { # TEXT HITS: how many contacts of folder 101 hold the text
    local got
    got=$("$cli" find "$work/w.qrv" "$1" | awk -F: '$1 == 101 { print split($2, p, " ") }')
    [ "${got:-0}" = "$2" ] || { printf 'find "%s": %s hits, expected %s\n' "$1" "${got:-0}" "$2"; exit 1; }
}
expect_find "дмитрий" 3      # the vCard, the UTF-8 and the Windows-1251 file
expect_find "lukasz zolc" 2  # the vCard and the Windows-1250 file
expect_find "σωκρατησ" 2     # final sigma and accent aside
expect_find "NGUYEN" 1
expect_find "王小明" 4
expect_find "孫" 0           # in no contact, though many are in Chinese
expect_find "kowalski" 0

# An old file in Windows-1252 reads as before and is written back byte for byte, in its old form.
"$py" "$tests/cli/independent_writer.py" "$work/old.qrv" "$work/old.json"
"$cli" resave "$work/old.qrv" "$work/old-again.qrv" >/dev/null
cmp -s "$work/old.qrv" "$work/old-again.qrv" || { echo "an old file changed on resave"; exit 1; }
"$cli" dump "$work/old.qrv" > "$work/old-dump.json"
"$py" "$tests/cli/compare_dump.py" "$work/old-dump.json" "$work/old.json" >/dev/null
echo "cli scripts: all checks passed"
