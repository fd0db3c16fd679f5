#!/usr/bin/env bash
# Opens SIGMORA's CSV tables in LibreOffice Calc, as a German spreadsheet imports them, and
# checks that every value arrives as a number equal to the one in the file.
#   bash werkzeug/csv_in_calc.sh build/sigmora
# Needs LibreOffice Calc (apt-get install --no-install-recommends libreoffice-calc) and python3.
set -euo pipefail
programm=$(realpath "$1")
command -v soffice >/dev/null || { echo "csv_in_calc.sh: soffice fehlt (Paket libreoffice-calc)." >&2; exit 2; }
command -v python3 >/dev/null || { echo "csv_in_calc.sh: python3 fehlt." >&2; exit 2; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"

"$programm" --export schritt.csv --e 2 --g 5 --zeit 12 --diskret >/dev/null
"$programm" --export alle.csv --e 3 --g 4 --zeit alle --xy >/dev/null
# CSV filter: ';' (59) between fields, '"' (34) around text, UTF-8 (76), from line 1, German
# number format (1031), as Calc's import dialog offers it on a German desktop.
soffice -env:UserInstallation="file://$arbeit/profil" --headless \
  --infilter="CSV:59,34,76,1,,1031" --convert-to fods --outdir "$arbeit" schritt.csv alle.csv \
  >calc.log 2>&1 || { cat calc.log; exit 1; }

python3 - schritt alle <<'PY'
import sys, xml.etree.ElementTree as ET
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
T, O = "{%s}" % ns["table"], "{%s}" % ns["office"]
fehler = 0
for name in sys.argv[1:]:
    with open(name + ".csv", encoding="utf-8-sig") as f:
        datei = [zeile.rstrip("\n").split(";") for zeile in f]
    zeilen = ET.parse(name + ".fods").getroot().findall(".//table:table-row", ns)
    blatt = []
    for zeile in zeilen:
        zellen = []
        for zelle in zeile.findall("table:table-cell", ns):
            wdh = int(zelle.get(T + "number-columns-repeated", "1"))
            zellen += [zelle] * min(wdh, 64)
        blatt.append(zellen)
    zahlen = 0
    for r, felder in enumerate(datei):
        for c, feld in enumerate(felder):
            zelle = blatt[r][c] if r < len(blatt) and c < len(blatt[r]) else None
            art = zelle.get(O + "value-type") if zelle is not None else None
            if feld == "":
                if art is not None:
                    print(f"{name}.csv Zeile {r+1}, Spalte {c+1}: leer erwartet, in Calc {art}"); fehler = 1
            elif r == 0 or not feld.replace("-", "").replace(",", "").isdigit():
                if art != "string":
                    print(f"{name}.csv Zeile {r+1}, Spalte {c+1}: »{feld}« soll Text sein, in Calc {art}"); fehler = 1
            else:
                wert = float(feld.replace(",", "."))
                if art != "float" or abs(float(zelle.get(O + "value")) - wert) > 1e-12:
                    print(f"{name}.csv Zeile {r+1}, Spalte {c+1}: »{feld}« soll die Zahl {wert} sein, "
                          f"in Calc {art} {zelle.get(O + 'value') if zelle is not None else ''}"); fehler = 1
                zahlen += 1
    print(f"{name}.csv: {len(datei)} Zeilen, {zahlen} Zahlen in Calc als Zahlen gelesen")
sys.exit(fehler)
PY
echo "CSV in LibreOffice Calc in Ordnung."
