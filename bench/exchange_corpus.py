#!/usr/bin/env python3
"""How well quorvin-cli exchanges contacts with other programs, over a corpus of real files.

The corpus folder holds vcard/*.vcf and csv/*.csv|*.tsv|*.txt written by other programs, and
SOURCES.tsv (file, repository, path, program). For each file the script reads the values a
person expects to keep, imports the file into a new contact file and reads it back:

  vCard  checked per card: FN (or N joined), each N part, ORG, TITLE, each TEL (digits), each
         EMAIL, each ADR part, URL, BDAY (month-day, and year when given), NOTE, PHOTO (same
         bytes, or same image format and size), UID, NICKNAME. The file goes through `new`,
         `import-vcard --folder 101` and `export-vcard`; the export must parse with vobject and
         hold each value in the card of the same place. A value found only in the NOTE went to
         the notes and counts as lost.
  CSV    checked per record: the non-empty values of the columns that are contact data (names,
         e-mails, phones, addresses, company, title, birthday, notes, web). The file goes
         through `new`, `import --folder 101 --match` and `dump`; each value must be somewhere in
         the contact (whitespace collapsed, phones by digits, dates by y/m/d). A value that is
         only in the notes is reported as "->notes" and counts as lost, except for notes columns.

A file is clean (every value kept), losses (which ones are listed) or refused (non-zero exit,
no contact, or no answer within 30 s: "hang"). Usage:

  python3 bench/exchange_corpus.py --cli BUILD/src/cli/quorvin-cli --corpus DIR
                                   [--before OLD/quorvin-cli] [--out table.md]
"""
import argparse, base64, binascii, collections, csv, datetime, io, json, os, quopri, re
import shutil, struct, subprocess, sys, tempfile, time, unicodedata

try:
    import vobject
except ImportError:  # Debian's python3-vobject when another Python runs the script
    sys.path.append('/usr/lib/python3/dist-packages')
    import vobject

TIMEOUT = 30


def run(cli, args, cwd):
    try:
        p = subprocess.run([cli] + args, cwd=cwd, capture_output=True, timeout=TIMEOUT)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return None, b'', b'hang'


def snapshot(cli, folder):
    """A copy of the CLI taken once it answers and has stopped changing: a build may be writing it."""
    deadline = time.time() + 1800
    while time.time() < deadline:
        try:
            mtime = os.stat(cli).st_mtime
            if time.time() - mtime > 10:
                copy = os.path.join(folder, f'quorvin-cli-{len(os.listdir(folder))}')
                shutil.copy2(cli, copy)
                if os.stat(cli).st_mtime == mtime and run(copy, ['--help'], folder)[0] == 0:
                    print(f'measuring {cli} of {time.ctime(mtime)}', file=sys.stderr)
                    return copy
        except OSError:
            pass
        time.sleep(15)
    sys.exit(f'{cli}: no usable binary within 30 minutes')


def refusal(rc, err, path):
    last = decode(err).strip().splitlines()[-1] if err.strip() else ''
    last = last.replace(path, os.path.basename(path)).replace('quorvin-cli: ', '')
    return f'exit {rc}' + (': ' + last[:90] if last else '')


def norm(s):
    s = unicodedata.normalize('NFKC', s).casefold()
    return re.sub(r'[\W_]+', ' ', s).strip()


def contains(value, texts):
    v = norm(value)
    return bool(v) and any(f' {v} ' in f' {norm(t)} ' for t in texts)


def digits(s):
    return re.sub(r'\D', '', s)


def decode(b, charset=None):
    for cs in ([charset] if charset else []) + ['utf-8']:
        try:
            return b.decode(cs)
        except (LookupError, UnicodeDecodeError):
            pass
    try:  # a declared charset wins over a guess, even with a bad byte in it
        return b.decode(charset or 'cp1252', 'replace')
    except LookupError:
        return b.decode('cp1252', 'replace')


# ---------------------------------------------------------------- a tolerant vCard reader

def split_unquoted(s, sep):
    out, cur, q = [], '', False
    for ch in s:
        if ch == '"':
            q = not q
        if ch == sep and not q:
            out.append(cur); cur = ''
        else:
            cur += ch
    return out + [cur]


def split_escaped(s, sep):
    return [p for p in re.split(r'(?<!\\)' + re.escape(sep), s)]


def unescape(s):
    return re.sub(r'\\(.)', lambda m: '\n' if m.group(1) in 'nN' else m.group(1), s)


def read_cards(data):
    """[{'version': str, 'props': [(NAME, {PARAM: [values]}, str | bytes)]}] of a vCard file."""
    if data[:2] in (b'\xff\xfe', b'\xfe\xff'):
        data = data.decode('utf-16').encode('utf-8')
    elif data[:3] == b'\xef\xbb\xbf':
        data = data[3:]
    raw = re.split(rb'\r*\n|\r', data)
    lines = []
    for line in raw:
        prev = lines[-1] if lines else b''
        head = prev.split(b':', 1)[0].upper()
        if lines and b'QUOTED-PRINTABLE' in head and prev.endswith(b'=') and b':' in prev:
            lines[-1] = prev[:-1] + line          # quoted-printable soft line break
        elif line[:1] in (b' ', b'\t') and lines:
            lines[-1] = prev + line[1:]           # folded line
        else:
            lines.append(line)
    cards, card = [], None
    for line in lines:
        pieces = split_unquoted(line.decode('latin-1'), ':')
        if len(pieces) < 2:
            continue
        name_part = pieces[0]
        value_b = line[len(name_part.encode('latin-1')) + 1:]
        parts = split_unquoted(name_part, ';')
        name = parts[0].split('.')[-1].strip().upper()
        params = collections.defaultdict(list)
        for p in parts[1:]:
            k, eq, v = p.partition('=')
            k, v = (k.strip().upper(), v.strip('"')) if eq else ('TYPE', p.strip())
            if k == 'TYPE' and v.upper() in ('QUOTED-PRINTABLE', 'BASE64', 'B'):
                k = 'ENCODING'
            params[k] += [x.strip() for x in v.split(',')] if k == 'TYPE' else [v]
        if name == 'BEGIN' and value_b.strip().upper() == b'VCARD':
            card = {'version': '', 'props': []}
            continue
        if card is None:
            continue
        if name == 'END' and value_b.strip().upper() == b'VCARD':
            cards.append(card); card = None
            continue
        enc = (params.get('ENCODING') or [''])[0].upper()
        charset = (params.get('CHARSET') or [None])[0]
        if enc == 'QUOTED-PRINTABLE':
            value = decode(quopri.decodestring(value_b), charset)
        elif enc in ('B', 'BASE64'):
            try:
                value = base64.b64decode(re.sub(rb'\s', b'', value_b) + b'==')
            except (binascii.Error, ValueError):
                value = b''
        else:
            value = decode(value_b, charset)
        if name == 'VERSION':
            card['version'] = value.strip()
        card['props'].append((name, dict(params), value))
    return cards


def parse_date(s):
    """(year or None, month, day) of a vCard or CSV date, or None."""
    s = s.strip()
    m = re.match(r'^--(\d\d)-?(\d\d)', s)
    if m:
        return None, int(m.group(1)), int(m.group(2))
    m = re.match(r'^(\d{4})-?(\d\d)-?(\d\d)', s)
    if m:
        y = int(m.group(1))
        return (None if y == 1604 else y), int(m.group(2)), int(m.group(3))
    return None


def image_info(b):
    if not isinstance(b, bytes) or len(b) < 24:
        return None
    if b[:8] == b'\x89PNG\r\n\x1a\n':
        return ('png',) + struct.unpack('>II', b[16:24])
    if b[:6] in (b'GIF87a', b'GIF89a'):
        return ('gif',) + struct.unpack('<HH', b[6:10])
    if b[:2] == b'\xff\xd8':
        i = 2
        while i + 9 < len(b):
            if b[i] != 0xFF:
                i += 1; continue
            m = b[i + 1]
            if m == 0xFF or 0xD0 <= m <= 0xD9 or m == 0x01:
                i += 2 if m != 0xFF else 1; continue
            if 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC):
                h, w = struct.unpack('>HH', b[i + 5:i + 9])
                return ('jpeg', w, h)
            i += 2 + struct.unpack('>H', b[i + 2:i + 4])[0]
    return None


def photo_of(value):
    """bytes of an inline picture, or the URL text."""
    if isinstance(value, bytes):
        return value
    m = re.match(r'(?s)\s*data:[^,]*;base64,(.*)', value)
    if m:
        try:
            return base64.b64decode(re.sub(r'\s', '', m.group(1)) + '==')
        except (binascii.Error, ValueError):
            return b''
    return value.strip()


def vcard_values(card):
    """[(kind, label, value)] the checked values of one input card."""
    out, props = [], card['props']
    text = lambda v: unescape(v).strip() if isinstance(v, str) else ''
    fn = [text(v) for n, _, v in props if n == 'FN' and text(v)]
    for n, params, v in props:
        if n == 'N':
            parts = [unescape(p).strip() for p in split_escaped(v, ';')]
            out += [('N', 'N ' + p, p) for p in parts if p]
            if not fn and any(parts):
                out.append(('FN', 'FN', ' '.join(p for p in parts[1:2] + parts[:1] if p)))
        elif n in ('ORG', 'ADR'):
            out += [(n, f'{n} {p}', p) for p in (unescape(x).strip() for x in split_escaped(v, ';')) if p]
        elif n == 'NICKNAME':
            out += [(n, 'NICKNAME ' + p, p) for p in (unescape(x).strip() for x in split_escaped(v, ',')) if p]
        elif n in ('FN', 'TITLE', 'URL', 'NOTE', 'UID', 'EMAIL', 'TEL') and text(v):
            t = text(v)
            if n == 'TEL' and t.lower().startswith('tel:'):
                t = t[4:]
            out.append((n, f'{n} {t}' if n != 'NOTE' else 'NOTE', t))
        elif n == 'BDAY' and parse_date(text(v)):
            y, m, d = parse_date(text(v))
            out.append(('BDAY', 'BDAY month-day', (m, d)))
            if y:
                out.append(('BDAY-Y', 'BDAY year', y))
        elif n == 'PHOTO':
            out.append(('PHOTO', 'PHOTO', photo_of(v)))
    return out


def card_found(kind, value, card):
    """'ok', 'notes' or '' for one checked value in an exported card."""
    props = card['props']
    vals = lambda names: [unescape(v) for n, _, v in props if n in names and isinstance(v, str)]
    notes = vals({'NOTE'})
    others = [unescape(v) for n, _, v in props
              if isinstance(v, str) and n not in ('NOTE', 'X-QUORVIN-NOTES', 'PHOTO')]
    if kind == 'PHOTO':
        photos = [photo_of(v) for n, _, v in props if n == 'PHOTO']
        if not photos:
            return ''
        if isinstance(value, str) or not image_info(value):
            return 'ok'  # a link or an undecodable picture: present is all we can ask
        return 'ok' if any(p == value or image_info(p) == image_info(value) for p in photos) else ''
    if kind in ('BDAY', 'BDAY-Y'):
        dates = [parse_date(unescape(v)) for n, _, v in props if n == 'BDAY' and isinstance(v, str)]
        dates = [d for d in dates if d]
        return 'ok' if any((d[1:] == value) if kind == 'BDAY' else d[0] == value for d in dates) else ''
    if kind == 'TEL' and len(digits(value)) >= 3:
        if any(digits(t) == digits(value) for t in vals({'TEL'}) + others):
            return 'ok'
        return 'notes' if digits(value) in digits(' '.join(notes)) else ''
    if kind == 'EMAIL':
        if value.lower() in [t.strip().lower() for t in vals({'EMAIL'})] or contains(value, others):
            return 'ok'
        return 'notes' if contains(value, notes) else ''
    if kind == 'NOTE':
        return 'ok' if contains(value, notes + others) else ''
    if contains(value, others):
        return 'ok'
    return 'notes' if contains(value, notes) else ''


def check_vcard(cli, path, tmp):
    cards = read_cards(open(path, 'rb').read())
    qv = os.path.join(tmp, 't.qv')
    rc, _, err = run(cli, ['new', qv], tmp)
    if rc != 0:
        return 'refused', ['`new` failed']
    rc, _, err = run(cli, ['import-vcard', qv, path, '--folder', '101'], tmp)
    if rc is None:
        return 'refused', ['hang']
    if rc != 0:
        return 'refused', [refusal(rc, err, path)]
    rc, out, err = run(cli, ['export-vcard', qv], tmp)
    if rc is None:
        return 'refused', ['hang (export)']
    if rc != 0:
        return 'refused', [f'export exit {rc}']
    exported = read_cards(out)
    if not exported:
        return 'refused', ['no contact']
    lost = []
    try:
        list(vobject.readComponents(decode(out)))
    except Exception as e:  # the export must be readable by another vCard library
        lost.append(('export does not parse with vobject', 'export does not parse with vobject (%s)' % e))
    if len(exported) < len(cards):
        lost.append(('cards missing', f'{len(cards) - len(exported)} of {len(cards)} cards missing'))
    for i, card in enumerate(cards):
        if i >= len(exported):
            break
        for kind, label, value in vcard_values(card):
            r = card_found(kind, value, exported[i])
            if r != 'ok':
                key = {'N': 'N part', 'BDAY': 'BDAY month-day', 'BDAY-Y': 'BDAY year'}.get(kind, kind)
                lost.append((key + (' only in the notes' if r == 'notes' else ' lost'),
                             label + (' ->notes' if r == 'notes' else '')))
    return ('losses' if lost else 'clean'), lost


# ---------------------------------------------------------------- CSV

EXCLUDE = ['type', 'typ', 'label', 'angezeigter', '表示名', 'の種類', 'formatted', 'yomi', 'phonetic',
           'フリガナ', 'free', 'frei/', 'anniversary', 'jahrestag', '記念日', 'connected on', 'gender',
           'geschlecht', '性別', 'sensitivity', 'vertraulichkeit', '秘密度', 'priorit', '優先度', 'categor',
           'kategor', '分類', 'group', 'initial', 'イニシャル', 'customernumber', 'custom ', 'user ',
           'benutzer', 'ユーザー', 'keyword', 'stichw', 'キーワード', 'account', 'konto', 'アカウント', 'billing',
           'abrechnung', '支払', 'mileage', 'reisekilometer', '経費', 'language', 'sprache', '言語',
           'directory', 'verzeichnis', 'ディレクトリ', 'screen name', 'id number', 'nr.', 'photo', 'subject']
KINDS = [('email', ['mail', '電子メール']),
         ('phone', ['phone', 'telefon', 'fax', 'pager', 'mobile', 'mobil', 'handy', 'isdn', 'telex',
                    'callback', 'rückmeldung', '電話', 'ポケットベル', 'tty']),
         ('web', ['web', 'url', 'homepage', 'website']),
         ('birthday', ['birth', 'geburtstag', '誕生日']),
         ('notes', ['note', 'notiz', 'memo', 'メモ', 'bemerkung']),
         ('address', ['street', 'straße', 'strasse', 'city', 'ort', 'state', 'region', 'bundesland', 'zip',
                      'postal', 'postleitzahl', 'plz', 'country', 'land', 'address', 'adresse', 'po box',
                      'postfach', '番地', '住所', '市町村', '都道府県', '郵便番号', '国', '私書箱']),
         ('title', ['title', 'position', 'profession', 'occupation', 'beruf', '役職', '職業']),
         ('company', ['company', 'organization', 'organisation', 'firma', 'department', 'abteilung',
                      '会社名', '部署', '事業所', 'name1', 'name2', 'office', 'büro']),
         ('name', ['name', 'vorname', 'nachname', 'prénom', 'nom', 'given', 'family', 'first', 'last',
                   'middle', 'suffix', 'nick', 'anrede', 'titel', 'greeting', '肩書き', '名', '姓', '敬称',
                   'ミドル'])]
PLACEHOLDERS = {'0/0/00', '0.0.00', '00.00.0000', 'keine angabe', 'normal', 'false', 'true'}


def column_kind(header):
    h = header.strip().casefold() + ' '
    if any(x in h for x in EXCLUDE) or h.strip() in ('private', 'privat', 'プライベート') \
            or ('display name' in h and 'mail' in h):
        return None
    if h.startswith('birth ') and h.strip() in ('birth year', 'birth month', 'birth day'):
        return h.strip()
    return next((kind for kind, words in KINDS if any(w in h for w in words)), None)


def read_csv(path):
    data = open(path, 'rb').read()
    if data[:2] in (b'\xff\xfe', b'\xfe\xff'):
        text, enc = data.decode('utf-16'), 'UTF-16'
    elif data[:3] == b'\xef\xbb\xbf':
        text, enc = data[3:].decode('utf-8', 'replace'), 'UTF-8 BOM'
    else:
        try:
            text, enc = data.decode('utf-8'), 'UTF-8'
        except UnicodeDecodeError:
            text, enc = data.decode('cp1252', 'replace'), 'cp1252'
    head = '\n'.join(text.splitlines()[:6])
    sep = max([',', ';', '\t'], key=lambda c: len(re.findall(re.escape(c), re.sub(r'"[^"]*"', '', head))))
    rows = list(csv.reader(io.StringIO(text), delimiter=sep))
    hi = max(range(min(10, len(rows))), key=lambda i: sum(bool(column_kind(h)) for h in rows[i]), default=0)
    return rows[hi], rows[hi + 1:], sep, enc


def csv_layout(header, sep, enc):
    h = ' | '.join(header)
    if 'Connected On' in h:
        name = 'LinkedIn'
    elif 'Yomi' in h:
        name = 'Google (old layout)'
    elif 'E-mail 1 - Value' in h:
        name = 'Google (current layout)'
    elif 'Weitere Vornamen' in h:
        name = 'Outlook (German)'
    elif '電子メール' in h:
        name = 'Outlook (Japanese)'
    elif 'Business Street' in h or 'E-mail Address' in h:
        name = 'Outlook (English)'
    elif 'Primary Email' in h or 'Work ZipCode' in h:
        name = 'Thunderbird'
    else:
        name = 'other'
    return f"{name}, {({',': 'comma', ';': 'semicolon', chr(9): 'tab'})[sep]}, {enc}"


def csv_values(header, row):
    """[(kind, label, value)] of one record."""
    out, bparts = [], {}
    for h, v in zip(header, row):
        kind, v = column_kind(h), v.strip()
        if not kind or not v or v.casefold() in PLACEHOLDERS:
            continue
        if kind.startswith('birth '):
            bparts[kind] = v
        elif kind == 'email':
            out += [('email', f'{h} {e}', e) for e in re.split(r'[,;\s]+', v) if '@' in e]
        elif kind == 'birthday':
            out.append(('birthday', f'{h} {v}', v))
        else:
            out.append((kind, f'{h} {v}' if kind != 'notes' else h, v))
    if 'birth year' in bparts or 'birth month' in bparts:
        out.append(('birthday', 'Birth Year/Month/Day', '-'.join(bparts.get(k, '') for k in
                                                               ('birth year', 'birth month', 'birth day'))))
    return out


def csv_dates(v):
    """possible (y, m, d) of a CSV date; None parts are unknown."""
    v = v.strip()
    m = re.match(r'^(\d{4})-(\d{0,2})-(\d{0,2})$', v)
    if m:
        return [tuple(int(x) if x else None for x in m.groups())]
    if parse_date(v):
        return [parse_date(v)]
    m = re.match(r'^(\d{1,2})[./](\d{1,2})[./](\d{2,4})$', v)
    if m:
        a, b, y = map(int, m.groups())
        y += 1900 if y < 100 else 0
        return [(y, b, a), (y, a, b)]
    return []


def contact_texts(c):
    """(texts of the contact, notes text, dates as (y, m, d))."""
    texts, dates = [], []

    def walk(o, key=''):
        if isinstance(o, dict):
            for k, v in o.items():
                if k not in ('Notes', 'Uid'):
                    walk(v, k)
        elif isinstance(o, list):
            for v in o:
                walk(v, key)
        elif isinstance(o, str) and o:
            texts.append(o)
        elif isinstance(o, int) and not isinstance(o, bool) and o > 0 and re.search('Date|Birth', key):
            d = datetime.date(1899, 12, 30) + datetime.timedelta(days=o)
            dates.append((d.year, d.month, d.day))
    walk(c)
    notes = ''
    try:
        raw = base64.b64decode(c.get('Notes') or '')
        html = decode(raw[raw.find(b'<'):]) if b'<' in raw else decode(raw)
        notes = re.sub(r'<[^>]+>', ' ', html.replace('&amp;', '&').replace('&lt;', '<').replace('&gt;', '>')
                       .replace('&quot;', '"').replace('&#39;', "'"))
    except (binascii.Error, ValueError):
        pass
    return texts, notes, dates


def csv_found(kind, value, texts, notes, dates):
    if kind == 'birthday':
        want = csv_dates(value)
        ok = any(all(w is None or w == h for w, h in zip(c, d)) for c in want for d in dates)
        return 'ok' if ok else ''
    if kind == 'phone' and len(digits(value)) >= 3:
        if any(digits(t) == digits(value) for t in texts):
            return 'ok'
        return 'notes' if digits(value) in digits(notes) else ''
    if kind == 'email' and any(value.lower() == t.strip().lower() for t in texts):
        return 'ok'
    if contains(value, texts) or (kind == 'notes' and contains(value, [notes])):
        return 'ok'
    return 'notes' if contains(value, [notes]) else ''


def check_csv(cli, path, tmp):
    header, rows, _, _ = read_csv(path)
    records = [csv_values(header, r) for r in rows if any(x.strip() for x in r)]
    qv = os.path.join(tmp, 't.qv')
    if run(cli, ['new', qv], tmp)[0] != 0:
        return 'refused', ['`new` failed']
    rc, _, err = run(cli, ['import', qv, path, '--folder', '101', '--match'], tmp)
    if rc is None:
        return 'refused', ['hang']
    if rc != 0:
        return 'refused', [refusal(rc, err, path)]
    rc, out, _ = run(cli, ['dump', qv], tmp)
    if rc != 0:
        return 'refused', ['dump failed' if rc is not None else 'hang (dump)']
    contacts = [c for f in json.loads(decode(out))['folders'] for c in f.get('contacts', [])]
    if not contacts:
        return 'refused', ['no contact']
    views = [contact_texts(c) for c in contacts]
    free, lost = list(range(len(views))), []
    for rec in records:
        if not rec:
            continue
        if not free:
            lost.append(('record without contact', 'record without contact: ' + rec[0][2][:30]))
            continue
        best = max(free, key=lambda i: (sum(csv_found(k, v, *views[i]) == 'ok' for k, _, v in rec), -i))
        free.remove(best)
        for kind, label, value in rec:
            r = csv_found(kind, value, *views[best])
            if r != 'ok':
                lost.append((kind + (' only in the notes' if r == 'notes' else ' lost'),
                             label + (' ->notes' if r == 'notes' else '')))
    return ('losses' if lost else 'clean'), lost


# ---------------------------------------------------------------- report

def measure(cli, files):
    results = {}
    for kind, path in files:
        with tempfile.TemporaryDirectory() as tmp:
            try:
                results[path] = (check_vcard if kind == 'vcard' else check_csv)(cli, path, tmp)
            except Exception as e:  # a broken run of one file must not stop the others
                results[path] = ('refused', [f'checker error: {type(e).__name__}: {e}'[:100]])
    return results


def cell(result):
    status, lost = result
    return f'refused ({"; ".join(lost)})' if status == 'refused' else \
        status if status == 'clean' else f'losses ({len(lost)})'


def short(lost, limit=8):
    counts = collections.Counter(label for _, label in lost)
    items = [f'{k} ×{n}' if n > 1 else k for k, n in counts.items()]
    text = '; '.join(x.replace('|', '/').replace('\n', ' ')[:60] for x in items[:limit])
    return text + (f'; … {len(items) - limit} more' if len(items) > limit else '')


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--cli', required=True, help='quorvin-cli to measure')
    ap.add_argument('--before', help='an older quorvin-cli to show beside it')
    ap.add_argument('--corpus', required=True)
    ap.add_argument('--out', help='also write the Markdown here')
    a = ap.parse_args()
    programs = {}
    src = os.path.join(a.corpus, 'SOURCES.tsv')
    if os.path.exists(src):
        for line in open(src, encoding='utf-8').read().splitlines()[1:]:
            f = line.split('\t')
            if len(f) >= 4:
                programs[f[0]] = f[3]
    files = [('vcard', os.path.join(a.corpus, 'vcard', n)) for n in sorted(os.listdir(os.path.join(a.corpus, 'vcard')))
             if n.lower().endswith(('.vcf', '.vcs'))]
    files += [('csv', os.path.join(a.corpus, 'csv', n)) for n in sorted(os.listdir(os.path.join(a.corpus, 'csv')))
              if n.lower().endswith(('.csv', '.tsv', '.txt'))]
    with tempfile.TemporaryDirectory() as bins:
        after = measure(snapshot(a.cli, bins), files)
        before = measure(snapshot(a.before, bins), files) if a.before else {}
    lines = ['| file | program | kind | before | after | lost after |', '|---|---|---|---|---|---|']
    reasons = collections.defaultdict(collections.Counter)
    for kind, path in files:
        rel = os.path.relpath(path, a.corpus)
        if kind == 'vcard':
            versions = sorted({c['version'] or '?' for c in read_cards(open(path, 'rb').read())})
            what = 'vCard ' + ', '.join(versions)
        else:
            header, _, sep, enc = read_csv(path)
            what = csv_layout(header, sep, enc)
        b = cell(before[path]) if before else '–'
        status, lost = after[path]
        lines.append(f'| {rel} | {programs.get(rel, "")} | {what} | {b} | {cell(after[path])} | '
                     f'{short(lost) if status == "losses" else ""} |')
        for label, res in (('after', after), ('before', before)):
            status, lost = res.get(path, ('clean', []))
            for r in {key for key, _ in lost} if status == 'losses' else \
                    {'refused: ' + '; '.join(lost)} if status == 'refused' else ():
                reasons[label, kind][r] += 1
    lines.append('')
    for kind, title in (('vcard', 'vCard'), ('csv', 'CSV')):
        for label, res in (('before', before), ('after', after)):
            if not res:
                continue
            c = collections.Counter(res[p][0] for k, p in files if k == kind)
            lines.append(f'{title} {label}: {c["clean"]} clean / {c["losses"]} losses / {c["refused"]} refused '
                         f'(of {sum(c.values())})  ')
    lines.append('')
    for label in ('before', 'after') if before else ('after',):
        for kind, title in (('vcard', 'vCard'), ('csv', 'CSV')):
            lines.append(f'Reasons {label}, {title} (number of files): ' +
                         '; '.join(f'{r} in {n}' for r, n in reasons[label, kind].most_common()))
            lines.append('')
    text = '\n'.join(lines)
    print(text)
    if a.out:
        open(a.out, 'w', encoding='utf-8').write(text + '\n')


if __name__ == '__main__':
    main()
