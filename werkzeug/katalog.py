#!/usr/bin/env python3
"""The English catalogue: a gettext .po file (msgid = the German text in the code, msgstr = English).

  katalog.py erzeugen PO HEADER     writes the C++ table the program looks texts up in
  katalog.py pruefen PO ORDNER...   fails when a German text marked in the sources
                                    (zu_uebersetzen("…"), uebersetzt("…", …), ui_text("…", …),
                                    and in the scene d.tr("…") and formel(d, "…")) has no
                                    English counterpart or an empty one, or when an English
                                    text fills other printf or Qt arguments (%d, %s, %1 …)
"""
import pathlib
import re
import sys

ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', '\\': '\\'}


def entschluesseln(s):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), '\\' + m.group(1)), s)


def po_lesen(pfad):
    """msgid -> msgstr of every entry that is not obsolete; fuzzy entries count as missing."""
    eintraege, feld, werte, fuzzy = {}, None, {}, False

    def abschliessen():
        nonlocal werte, fuzzy
        if 'msgid' in werte and werte['msgid']:
            eintraege[werte['msgid']] = '' if fuzzy else werte.get('msgstr', '')
        werte, fuzzy = {}, False

    for nr, zeile in enumerate(pathlib.Path(pfad).read_text(encoding='utf-8').splitlines(), 1):
        zeile = zeile.strip()
        if not zeile:
            abschliessen()
            feld = None
        elif zeile.startswith('#,') and 'fuzzy' in zeile:
            fuzzy = True
        elif zeile.startswith('#'):
            continue
        elif m := re.match(r'(msgid|msgstr)\s+"(.*)"$', zeile):
            if m.group(1) == 'msgid' and 'msgid' in werte:
                abschliessen()
            feld = m.group(1)
            werte[feld] = entschluesseln(m.group(2))
        elif m := re.match(r'"(.*)"$', zeile):
            if feld is None:
                sys.exit(f'{pfad}:{nr}: Fortsetzung ohne msgid/msgstr')
            werte[feld] += entschluesseln(m.group(1))
        else:
            sys.exit(f'{pfad}:{nr}: unverständliche Zeile: {zeile}')
    abschliessen()
    return eintraege


def cpp_literal(s):
    aus = []
    for c in s:
        if c in '\\"':
            aus.append('\\' + c)
        elif c == '\n':
            aus.append('\\n')
        elif c == '\r':
            aus.append('\\r')
        elif c == '\t':
            aus.append('\\t')
        else:
            aus.append(c)
    return '"' + ''.join(aus) + '"'


def erzeugen(po, ziel):
    eintraege = po_lesen(po)
    # Sorted by the bytes of the UTF-8 text, as std::string_view compares them.
    zeilen = sorted(eintraege.items(), key=lambda kv: kv[0].encode('utf-8'))
    text = ['// Made by werkzeug/katalog.py from texts/en.po; do not edit.',
            '#pragma once', '#include "sprache/sprache.hpp"', '',
            'namespace sigmora {', '',
            'inline constexpr Katalogeintrag katalog_en[] = {']
    for de, en in zeilen:
        # An entry without English stands for itself; the catalogue check reports it.
        text.append(f'    {{{cpp_literal(de)}, {cpp_literal(en or de)}}},')
    if not zeilen:
        text.append('    {"", ""},')
    text += ['};', '', '} // namespace sigmora', '']
    neu = '\n'.join(text)
    ziel = pathlib.Path(ziel)
    if not ziel.exists() or ziel.read_text(encoding='utf-8') != neu:
        ziel.parent.mkdir(parents=True, exist_ok=True)
        ziel.write_text(neu, encoding='utf-8')


MARKE = re.compile(
    r'\b(?:(?:zu_uebersetzen|uebersetzt|ui_text|tr)\s*\(|formel\(\s*d\s*,)\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)[,)]')


def markierte_texte(ordner):
    for o in ordner:
        for datei in sorted(pathlib.Path(o).rglob('*')):
            if datei.suffix not in ('.cpp', '.hpp') or not datei.is_file():
                continue
            quelle = datei.read_text(encoding='utf-8')
            for m in MARKE.finditer(quelle):
                teile = re.findall(r'"((?:[^"\\\n]|\\.)*)"', m.group(1))
                zeile = quelle.count('\n', 0, m.start()) + 1
                yield datei, zeile, entschluesseln(''.join(teile))


def pruefen(po, ordner):
    eintraege = po_lesen(po)
    fehlt = 0
    gefunden = 0
    for datei, zeile, text in markierte_texte(ordner):
        gefunden += 1
        if not eintraege.get(text, '').strip():
            print(f'{datei}:{zeile}: ohne englische Fassung: {text!r}')
            fehlt += 1
    # The English must fill the same printf arguments (%d, %s) in the same order, and the same
    # numbered ones (%1 …) in any order.
    def platzhalter(t):
        return re.findall(r'%[ds]', t), sorted(re.findall(r'%[0-9]', t))

    for de, en in eintraege.items():
        if en and platzhalter(de) != platzhalter(en):
            print(f'{po}: andere Platzhalter als im Deutschen: {en!r}')
            fehlt += 1
    if gefunden == 0:
        sys.exit('Keine markierten Texte gefunden: falsche Ordner?')
    if fehlt:
        sys.exit(f'{fehlt} Texte ohne passende englische Fassung in {po}.')
    print(f'{gefunden} markierte Texte, alle mit englischer Fassung.')


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'erzeugen':
        erzeugen(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 4 and sys.argv[1] == 'pruefen':
        pruefen(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
