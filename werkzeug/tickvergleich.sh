#!/usr/bin/env bash
# Before and after in one run: rounds of tickzeit.sh over the bare widget, the window and full
# screen at 1920×1080, each program in turn, then the medians of the CPU time per tick.
#   bash werkzeug/tickvergleich.sh [rounds] [seconds] [build folder] [build folder of before]
# Without a folder of before, only the one build is measured. VORLAUF as for tickzeit.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-3}
dauer=${2:-15}
nachher=${3:-build}
vorher=${4:-}
ergebnisse=$(mktemp)
trap 'rm -f "$ergebnisse"' EXIT
messen() { # name, then tickzeit.sh's arguments
  local name=$1
  shift
  local zeile
  zeile=$("$@" 2>/dev/null | grep "je Takt") || { echo "tickvergleich.sh: $name misst nichts" >&2; exit 1; }
  echo "$name $(echo "$zeile" | awk '{ print $7 }')" | tee -a "$ergebnisse"
}
for r in $(seq "$runden"); do
  for ordner in $vorher $nachher; do
    name=$([ "$ordner" = "$vorher" ] && echo vorher || echo nachher)
    nackt=$ordner/sigmora_nackter_takt
    [ -x "$nackt" ] || nackt=$ordner/bench/sigmora_nackter_takt
    programm=$ordner/sigmora
    messen "$name:nackt" bash werkzeug/tickzeit.sh "$nackt" "$dauer"
    messen "$name:fenster" bash werkzeug/tickzeit.sh "$programm" "$dauer"
    messen "$name:vollbild" env SCHIRM=1920x1080 bash werkzeug/tickzeit.sh "$programm" "$dauer" --vollbild
  done
done
echo "Mediane in ms je Takt:"
median() { # name
  awk -v n="$1" '$1 == n { print $2 }' "$ergebnisse" | sort -n |
    awk '{ w[NR] = $1 } END { print NR % 2 ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
for name in $([ -n "$vorher" ] && echo vorher) nachher; do
  n=$(median "$name:nackt") f=$(median "$name:fenster") v=$(median "$name:vollbild")
  awk -v p="$name" -v n="$n" -v f="$f" -v v="$v" 'BEGIN {
    printf "  %-8s nackt %.3f, Fenster %.3f, Vollbild %.3f; Fenster/nackt %.2f, Vollbild/Fenster %.2f\n",
      p, n, f, v, f / n, v / f }'
done
