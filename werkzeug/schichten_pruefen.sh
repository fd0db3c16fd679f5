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
)
fehler=0
for regel in "${regeln[@]}"; do
  muster=${regel%%|*}
  erlaubt=${regel#*|}
  for datei in $(ls -d ${muster}* 2>/dev/null | xargs -I{} find {} -name '*.cpp' -o -name '*.hpp' 2>/dev/null | sort -u); do
    while IFS= read -r zeile; do
      ziel=$(sed -E 's/^#include [<"]([^>"]+)[>"].*/\1/' <<<"$zeile")
      if [[ $zeile == *'<Q'* ]]; then
        echo "$datei: Qt im Kern: $zeile"; fehler=1; continue
      fi
      [[ $zeile == *'"'* ]] || continue
      ok=0
      for e in $erlaubt; do [[ $ziel == $e* ]] && ok=1; done
      if [ $ok = 0 ]; then echo "$datei: Schicht verletzt: $zeile"; fehler=1; fi
    done < <(grep -E '^#include' "$datei")
  done
done
[ $fehler = 0 ] && echo "Schichten in Ordnung."
exit $fehler
