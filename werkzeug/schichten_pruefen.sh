#!/usr/bin/env bash
# Fails when a file of the core includes Qt or a layer above its own.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder or file pattern | project includes it may use
regeln=(
  "signals|signals/"
  "render/farbe|"
  "zustand/anzeigezustand|signals/ render/farbe.hpp zustand/anzeigezustand texts/sprache.hpp"
  "texts|signals/ zustand/anzeigezustand texts/"
  "render|signals/ zustand/anzeigezustand texts/ render/"
  "export|signals/ zustand/anzeigezustand zustand/tasten.hpp texts/ render/ export/"
  "zustand/tasten|texts/sprache.hpp"
  "zustand/steuerung|signals/ zustand/ texts/ render/ export/"
  "zustand/gesicht|signals/ zustand/ texts/ render/ export/"
  "zustand/pruefsummen|signals/ zustand/ texts/ render/ export/"
)
# Each file with the includes each rule that covers it allows, then one awk pass over them all.
shopt -s nullglob
zuordnung=()
dateien=()
for regel in "${regeln[@]}"; do
  wege=(${regel%%|*}*)
  [ ${#wege[@]} -gt 0 ] || continue
  while IFS= read -r datei; do
    zuordnung+=("$datei|${regel#*|}")
    dateien+=("$datei")
  done < <(find "${wege[@]}" \( -name '*.cpp' -o -name '*.hpp' \) | sort -u)
done
[ ${#dateien[@]} -gt 0 ] || { echo "Keine Quelldateien gefunden in $(pwd)."; exit 1; }
mapfile -t dateien < <(printf '%s\n' "${dateien[@]}" | sort -u)
printf '%s\n' "${zuordnung[@]}" | awk '
  FILENAME == "-" {
    trenner = index($0, "|")
    datei = substr($0, 1, trenner - 1)
    saetze_vorher = datei in regeln ? regeln[datei] "|" : ""
    regeln[datei] = saetze_vorher substr($0, trenner + 1)
    next
  }
  !/^#include/ { next }
  /<Q/ { print FILENAME ": Qt im Kern: " $0; fehler = 1; next }
  !/"/ { next }
  {
    ziel = $0
    sub(/^#include "/, "", ziel)
    sub(/".*/, "", ziel)
    # Every rule that covers the file must allow the include.
    n = split(regeln[FILENAME], saetze, "|")
    for (r = 1; r <= n; ++r) {
      ok = 0
      m = split(saetze[r], erlaubt, " ")
      for (e = 1; e <= m; ++e)
        if (substr(ziel, 1, length(erlaubt[e])) == erlaubt[e]) ok = 1
      if (!ok) { print FILENAME ": Schicht verletzt: " $0; fehler = 1; break }
    }
  }
  END {
    if (!fehler) print "Schichten in Ordnung."
    exit fehler
  }
' - "${dateien[@]}"
