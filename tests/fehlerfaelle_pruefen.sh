#!/usr/bin/env bash
# The command line where the system refuses: no permission, a loop of links, the longest path,
# no fonts. Exit codes and German messages only, never an abort or the C library's words.
set -uo pipefail
programm=$1
arbeit=$(mktemp -d)
trap 'chmod -R u+rwx "$arbeit"; rm -rf "$arbeit"' EXIT
cd "$arbeit"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=C
# The window's start follows the language chosen before: none here, whatever the user chose.
export XDG_CONFIG_HOME=$arbeit/.einstellungen
fehler=0

# Permission bits do not bind root: those cases run as a user without root rights.
als_nutzer=()
ohne_zugang=1
if [ "$(id -u)" = 0 ]; then
  if ! id nobody >/dev/null 2>&1; then
    echo "ÜBERSPRUNGEN: Ordner ohne Zugang, denn es gibt keinen Nutzer »nobody«, um ohne Root-Rechte zu prüfen."
    ohne_zugang=0
  else
    als_nutzer=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
    if ! "${als_nutzer[@]}" test -x "$programm"; then
      echo "ÜBERSPRUNGEN: Ordner ohne Zugang, denn »nobody« kann $programm nicht ausführen."
      ohne_zugang=0
    fi
  fi
fi

# expected exit | pattern in the output | command ...
pruefen() {
  local erwartet=$1 muster=$2; shift 2
  local ausgabe code
  ausgabe=$("$@" 2>&1); code=$?
  if [ "$code" != "$erwartet" ] || ! grep -qE -- "$muster" <<<"$ausgabe" ||
     grep -qE "terminate|filesystem error|No such|Permission denied|Too many" <<<"$ausgabe"; then
    local aufruf="$*"
    echo "FEHLER: ${aufruf:0:300} → $code (erwartet $erwartet), Ausgabe:"; echo "${ausgabe:0:1000}"; fehler=1
  fi
}

chmod 755 "$arbeit"
mkdir gesperrt && chmod 000 gesperrt
ln -s schleife schleife
for endung in png svg pdf gif csv; do
  skala=(--skala 0.25) # small pictures, quickly drawn
  [ $endung = csv ] && skala=()
  for ersetzen in "" --ersetzen; do
    if [ $ohne_zugang = 1 ]; then
      pruefen 1 "»gesperrt/x\.$endung« konnte nicht gespeichert werden: keine Berechtigung" \
        "${als_nutzer[@]}" "$programm" --export "gesperrt/x.$endung" "${skala[@]}" $ersetzen
    fi
    pruefen 1 "»schleife/x\.$endung« konnte nicht gespeichert werden: der Pfad führt über zu viele symbolische Verknüpfungen" \
      "$programm" --export "schleife/x.$endung" "${skala[@]}" $ersetzen
  done
done
# The same refusals in English.
if [ $ohne_zugang = 1 ]; then
  pruefen 1 "“gesperrt/x\.png” could not be saved: no permission to write in the folder “gesperrt”" \
    "${als_nutzer[@]}" "$programm" --export gesperrt/x.png --skala 0.25 --sprache en
fi
pruefen 1 "“schleife/x\.gif” could not be saved: the path goes through too many symbolic links" \
  "$programm" --export schleife/x.gif --skala 0.25 --sprache en

# A target of 4095 bytes, the longest path there is, with a short last name.
pfad=.
while [ $(( ${#pfad} + 1 + 200 + 6 )) -lt 4095 ]; do pfad=$pfad/$(printf 'o%.0s' {1..200}); done
rest=$(( 4095 - 6 - ${#pfad} - 1 ))
pfad=$pfad/$(head -c "$rest" /dev/zero | tr '\0' r)
mkdir -p "$pfad"
pfad=$pfad/a.png
[ ${#pfad} = 4095 ] || { echo "FEHLER: Pfad hat ${#pfad} Bytes"; fehler=1; }
pruefen 0 "Gespeichert" "$programm" --export "$pfad"
[ -s "$pfad" ] || { echo "FEHLER: die Datei mit dem längsten Pfad fehlt"; fehler=1; }
pruefen 0 "Gespeichert" "$programm" --export "$pfad" --ersetzen
rm -rf ./o*

# Killed at the moment the temporary file is complete or takes its name: the target is never
# half written, and what a named temporary leaves goes with the next export.
if strace -o /dev/null true 2>/dev/null; then
  mkdir getoetet && cd getoetet
  echo alt > alt.png
  for aufruf in "fsync --export neu.png" "linkat --export neu.png" "fsync --export alt.png --ersetzen" \
                "renameat --export alt.png --ersetzen"; do
    read -r aufruf_an optionen <<<"$aufruf"
    # In a subshell, so that the shell's own "Killed" line goes nowhere.
    # shellcheck disable=SC2086
    (strace -f -o /dev/null -e trace="$aufruf_an" -e inject="$aufruf_an":signal=KILL \
      "$programm" $optionen >/dev/null 2>&1; exit $?) 2>/dev/null
    code=$?
    [ $code = 137 ] || { echo "FEHLER: kein Abbruch bei $aufruf_an (Rückgabe $code)"; fehler=1; }
    if [ -e neu.png ] || [ "$(cat alt.png)" != alt ]; then
      echo "FEHLER: nach dem Abbruch bei $aufruf_an ist das Ziel verändert"; fehler=1
    fi
  done
  # Replacing goes through a named temporary; a kill strands it, and the next export clears it
  # (the second kill's export cleared the first one's).
  zurueck=$(ls -A | grep -c '^\.sigmora-........\.tmp$')
  [ "$zurueck" = 1 ] || { echo "FEHLER: $zurueck statt 1 gestrandeter Zwischendatei"; fehler=1; }
  pruefen 0 "Gespeichert" "$programm" --export danach.csv
  uebrig=$(ls -A | sort | tr '\n' ' ')
  [ "$uebrig" = "alt.png danach.csv " ] || { echo "FEHLER: nach den Abbrüchen liegt: $uebrig"; fehler=1; }
  cd .. && rm -rf getoetet
else
  echo "ÜBERSPRUNGEN: Abbruch bei einem Systemaufruf, denn strace kann hier nicht laufen."
fi

# A FIFO in place of the settings: the start does not wait on it, says so in the language of
# --sprache (German without it) and goes on, here to the missing screen; the FIFO stays.
mkdir -p fifo/sigmora && mkfifo fifo/sigmora/sigmora.conf
pruefen 2 "»$arbeit/fifo/sigmora/sigmora\.conf« sind keine gewöhnliche Datei und werden nicht gelesen" \
  env XDG_CONFIG_HOME="$arbeit/fifo" timeout 20 "$programm"
pruefen 2 "“$arbeit/fifo/sigmora/sigmora\.conf” are not a regular file and are not read" \
  env XDG_CONFIG_HOME="$arbeit/fifo" timeout 20 "$programm" --sprache en
[ -p fifo/sigmora/sigmora.conf ] || { echo "FEHLER: die FIFO der Einstellungen ist ersetzt"; fehler=1; }
rm -rf fifo

# No font at all: the window and the command line name the package and end with 2.
echo '<?xml version="1.0"?><fontconfig></fontconfig>' > leer.conf
pruefen 2 "fonts-liberation2" env FONTCONFIG_FILE="$arbeit/leer.conf" "$programm" --export a.png
pruefen 2 "fonts-liberation2" env FONTCONFIG_FILE="$arbeit/leer.conf" QT_QPA_PLATFORM=offscreen \
  timeout 60 "$programm"
pruefen 2 "SIGMORA finds no font at all; there would be boxes instead of letters" \
  env FONTCONFIG_FILE="$arbeit/leer.conf" "$programm" --export a.png --sprache en
pruefen 2 "^Install the package “fonts-liberation2”" env FONTCONFIG_FILE="$arbeit/leer.conf" \
  QT_QPA_PLATFORM=offscreen timeout 60 "$programm" --sprache en
[ -e a.png ] && { echo "FEHLER: ohne Schriften entstand a.png"; fehler=1; }
# Other fonts but not these: a warning that names the package, and the export is made.
if [ -d /usr/share/fonts/truetype/dejavu ]; then
  printf '<?xml version="1.0"?><fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%s</cachedir></fontconfig>' \
    "$arbeit/cache" > andere.conf
  pruefen 0 "»Liberation Sans« und »Liberation Mono« nicht und nimmt ersatzweise" \
    env FONTCONFIG_FILE="$arbeit/andere.conf" "$programm" --export a.png
  [ -s a.png ] || { echo "FEHLER: mit anderen Schriften fehlt a.png"; fehler=1; }
  pruefen 0 "does not find the fonts “Liberation Sans” and “Liberation Mono” and takes" \
    env FONTCONFIG_FILE="$arbeit/andere.conf" "$programm" --export b.png --sprache en
  rm -rf a.png b.png andere.conf cache
else
  echo "ÜBERSPRUNGEN: andere Schriften, denn /usr/share/fonts/truetype/dejavu fehlt."
fi

# Nothing left behind: no temporary files, nothing half written.
uebrig=$(ls -A | sort | tr '\n' ' ')
if [ "$uebrig" != ".einstellungen gesperrt leer.conf schleife " ] &&
   [ "$uebrig" != "gesperrt leer.conf schleife " ]; then
  echo "FEHLER: im Verzeichnis liegt: $uebrig"; fehler=1
fi
[ $fehler = 0 ] && echo "Fehlerfälle der Kommandozeile in Ordnung."
exit $fehler
