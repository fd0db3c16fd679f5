#!/usr/bin/env bash
# Fails when a file of the core includes Qt or a folder above its own, by the layers of
# schichten.txt: each folder may include its own and those listed before it.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"

[ -f schichten.txt ] || { echo "Keine Datei schichten.txt in $(pwd)."; exit 1; }
mapfile -t schichten < <(grep -o '^[a-z][a-z]*' schichten.txt)
[ ${#schichten[@]} -gt 0 ] || { echo "schichten.txt nennt keine Ordner."; exit 1; }
shopt -s nullglob globstar
# Each file with the folders it may include, then one awk pass over them all.
zuordnung=()
dateien=()
erlaubt=""
for ordner in "${schichten[@]}"; do
  erlaubt+="$ordner/ "
  [ -d "$ordner" ] || { echo "Den Ordner »$ordner« aus schichten.txt gibt es nicht."; exit 1; }
  for datei in "$ordner"/**/*.cpp "$ordner"/**/*.hpp; do
    zuordnung+=("$datei|$erlaubt")
    dateien+=("$datei")
  done
done
[ ${#dateien[@]} -gt 0 ] || { echo "Keine Quelldateien gefunden in $(pwd)."; exit 1; }
printf '%s\n' "${zuordnung[@]}" | awk '
  FILENAME == "-" {
    trenner = index($0, "|")
    regeln[substr($0, 1, trenner - 1)] = substr($0, trenner + 1)
    next
  }
  !/^#include/ { next }
  /<Q/ { print FILENAME ": Qt im Kern: " $0; fehler = 1; next }
  !/"/ { next }
  {
    ziel = $0
    sub(/^#include "/, "", ziel)
    sub(/".*/, "", ziel)
    ok = 0
    m = split(regeln[FILENAME], erlaubt, " ")
    for (e = 1; e <= m; ++e)
      if (substr(ziel, 1, length(erlaubt[e])) == erlaubt[e]) ok = 1
    if (!ok) { print FILENAME ": Schicht verletzt: " $0; fehler = 1 }
  }
  END {
    if (!fehler) print "Schichten in Ordnung."
    exit fehler
  }
' - "${dateien[@]}"
