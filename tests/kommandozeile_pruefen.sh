#!/usr/bin/env bash
# The program's command line end to end, with no display: exit codes, German messages,
# files written or not.
set -uo pipefail
programm=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fehler=0

# code | expected exit | pattern in the output | file that must exist afterwards (- for none)
pruefen() {
  local erwartet=$1 muster=$2 datei=$3; shift 3
  local ausgabe code
  ausgabe=$("$programm" "$@" 2>&1); code=$?
  if [ "$code" != "$erwartet" ] || ! grep -qE -- "$muster" <<<"$ausgabe"; then
    echo "FEHLER: sigmora $* → $code (erwartet $erwartet), Ausgabe:"; echo "$ausgabe"; fehler=1
  fi
  if [ "$datei" != - ] && [ ! -s "$datei" ]; then echo "FEHLER: sigmora $*: $datei fehlt"; fehler=1; fi
}

pruefen 0 "--export DATEI" - --help
pruefen 0 "^SIGMORA [0-9]+\.[0-9]+\.[0-9]+" - --version
pruefen 2 "unbekannt|Unbekannt" - --farbe
pruefen 2 "1 bis 6|1\.\.6" - --export a.png --e 7
pruefen 2 "0 bis 55|0\.\.55" - --export a.png --zeit 56
pruefen 2 "Dateiendung" - --export a.bmpx
pruefen 0 "Gespeichert: .*/bild.png" bild.png --export bild.png --e 2 --g 3 --zeit 12
pruefen 1 "existiert bereits" - --export bild.png
pruefen 0 "Gespeichert" bild.png --export bild.png --ersetzen --weiss
pruefen 0 "Gespeichert" alle.gif --export alle.gif --bildzeit 100
pruefen 0 "Gespeichert" seiten.pdf --export seiten.pdf --zeit alle --diskret
pruefen 0 "Gespeichert" bild.svg --export bild.svg --xy --info rechts --fenster
pruefen 0 "Gespeichert" rechenweg.csv --export rechenweg.csv --zeit 30
pruefen 1 "fehlt|nicht" - --export gibtsnicht/bild.png
# An exercise sheet: the seed's exercises and a page of solutions; a damaged seed writes nothing.
pruefen 0 "Gespeichert" blatt.pdf --export blatt.pdf --aufgabe 4711-8 --anzahl 4
if ! pdftotext blatt.pdf - 2>/dev/null | grep -q "Aufgabe 4" ||
   ! pdftotext blatt.pdf - 2>/dev/null | grep -q "Lösungen, Saat 4711-8"; then
  echo "FEHLER: blatt.pdf ohne vier Aufgaben und Lösungen"; fehler=1
fi
pruefen 2 "beschädigt" - --export kaputt.pdf --aufgabe 4711-3

# The whole output, byte for byte: exit code | expected stdout and stderr | command ...
genau() {
  local erwartet=$1 text=$2; shift 2
  local ausgabe code
  ausgabe=$("$programm" "$@" 2>&1); code=$?
  if [ "$code" != "$erwartet" ] || [ "$ausgabe" != "$text" ]; then
    echo "FEHLER: sigmora $* → $code (erwartet $erwartet), Ausgabe:"; echo "$ausgabe"
    echo "erwartet:"; echo "$text"; fehler=1
  fi
}
# German stays as it was without --sprache and with --sprache de; --sprache en speaks English
# with the same exit codes.
genau 2 $'sigmora: Unbekannte Option »--farbe«.\nEine Übersicht zeigt »sigmora --help«.' --farbe
genau 2 $'sigmora: Unbekannte Option »--farbe«.\nEine Übersicht zeigt »sigmora --help«.' \
  --farbe --sprache de
genau 2 $'sigmora: Unknown option “--farbe”.\nFor an overview, see “sigmora --help --sprache en”.' \
  --farbe --sprache en
genau 2 $'sigmora: “--e” expects a whole number from 1 to 6, not “7”.\nFor an overview, see “sigmora --help --sprache en”.' \
  --sprache=en --export a.png --e 7
pruefen 0 "^Usage:" - --help --sprache en
pruefen 0 "^Aufruf:" - --help
mkdir englisch
pruefen 0 "^Saved: .*/englisch/bild.png$" englisch/bild.png --export englisch/bild.png --sprache en
genau 1 $'sigmora: The file “englisch/bild.png” could not be saved: “englisch/bild.png” already exists.\n--ersetzen replaces an existing file.' \
  --export englisch/bild.png --sprache en
genau 1 $'sigmora: Die Datei »englisch/bild.png« konnte nicht gespeichert werden: »englisch/bild.png« existiert bereits.\nMit --ersetzen wird eine vorhandene Datei ersetzt.' \
  --export englisch/bild.png
pruefen 1 "“gibtsnicht/bild.png” could not be saved: the folder “gibtsnicht” does not exist" - \
  --export gibtsnicht/bild.png --sprache en
rm -r englisch

# Nothing but the finished files: no temporaries, nothing half written.
uebrig=$(ls -A | sort | tr '\n' ' ')
if [ "$uebrig" != "alle.gif bild.png bild.svg blatt.pdf rechenweg.csv seiten.pdf " ]; then
  echo "FEHLER: im Verzeichnis liegt: $uebrig"; fehler=1
fi
[ $fehler = 0 ] && echo "Kommandozeile in Ordnung."
exit $fehler
