#!/usr/bin/env bash
# Before and after in one run: rounds of tickzeit.sh over the bare widget, the window and full
# screen at 1920×1080, each program in turn, then the medians of the CPU time per tick and of
# the X server's apart. Then the same for steps by hand: TASTEN presses of Page Down (56 by
# default, 0: none), each beside the bare widget that changes and repaints one column per key
# (16×715 in the window, 24×1080 in full screen), and beside the bare widget that changes and
# repaints exactly the rectangles the program repaints on that press (its mode rechtecke): the
# ratio to that is the program's own overhead.
#   bash werkzeug/tickvergleich.sh [rounds] [seconds] [build folder] [build folder of before]
# Without a folder of before, only the one build is measured; 0 seconds: the keys only. VORLAUF as for tickzeit.sh
# (0: the first round of the animation), ABSTAND between the keys as there.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-3}
dauer=${2:-15}
nachher=${3:-build}
vorher=${4:-}
tasten=${TASTEN:-56}
ergebnisse=$(mktemp)
trap 'rm -f "$ergebnisse"' EXIT
messen() { # name, then tickzeit.sh's arguments
  local name=$1
  shift
  local ausgabe
  ausgabe=$("$@" 2>/dev/null) || { echo "tickvergleich.sh: $name misst nichts" >&2; exit 1; }
  local programm x
  # The milliseconds before "ms je" on the program's line and on the X server's.
  local je='{ for (i = 2; i <= NF; ++i) if ($i == "je") { print $(i - 2); exit } }'
  programm=$(echo "$ausgabe" | grep "^CPU" | awk "$je")
  x=$(echo "$ausgabe" | grep "^X-Server" | awk "$je")
  [ -n "$programm" ] || { echo "tickvergleich.sh: $name misst nichts" >&2; exit 1; }
  echo "$name $programm $x" | tee -a "$ergebnisse"
}
nackt_von() { # build folder
  local n=$1/sigmora_nackter_takt
  [ -x "$n" ] || n=$1/bench/sigmora_nackter_takt
  echo "$n"
}
# The bare widget of this run's build for both: the floor is the same for before and after.
nackt=$(nackt_von "$nachher")
tasten_messen() { # one round of the keys
  messen "nackt_taste" env TASTEN="$tasten" bash werkzeug/tickzeit.sh "$nackt" 0 taste
  messen "nackt_taste_voll" env TASTEN="$tasten" SCHIRM=1920x1080 \
    bash werkzeug/tickzeit.sh "$nackt" 0 taste 1920 1080 24
  messen "nackt_rechtecke" env TASTEN="$tasten" bash werkzeug/tickzeit.sh "$nackt" 0 rechtecke
  messen "nackt_rechtecke_voll" env TASTEN="$tasten" SCHIRM=1920x1080 \
    bash werkzeug/tickzeit.sh "$nackt" 0 rechtecke 1920 1080 24
  for ordner in $vorher $nachher; do
    name=$([ "$ordner" = "$vorher" ] && echo vorher || echo nachher)
    programm=$ordner/sigmora
    messen "$name:fenster_taste" env TASTEN="$tasten" bash werkzeug/tickzeit.sh "$programm" 0
    messen "$name:vollbild_taste" env TASTEN="$tasten" SCHIRM=1920x1080 \
      bash werkzeug/tickzeit.sh "$programm" 0 --vollbild
  done
}
for r in $(seq "$runden"); do
  if [ "$dauer" -gt 0 ]; then
    messen "nackt" env TASTEN=0 bash werkzeug/tickzeit.sh "$nackt" "$dauer"
    messen "nackt_voll" env TASTEN=0 SCHIRM=1920x1080 \
      bash werkzeug/tickzeit.sh "$nackt" "$dauer" "" 1920 1080 24
    for ordner in $vorher $nachher; do
      name=$([ "$ordner" = "$vorher" ] && echo vorher || echo nachher)
      programm=$ordner/sigmora
      messen "$name:fenster" env TASTEN=0 bash werkzeug/tickzeit.sh "$programm" "$dauer"
      messen "$name:vollbild" env TASTEN=0 SCHIRM=1920x1080 \
        bash werkzeug/tickzeit.sh "$programm" "$dauer" --vollbild
    done
  fi
  [ "$tasten" -le 0 ] || tasten_messen
done
median() { # name, field (2: the program, 3: the X server)
  awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$ergebnisse" | sort -n |
    awk '{ w[NR] = $1 } END { if (!NR) print 0; else print NR % 2 ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
zeile() { # what, name, name of its floor
  local p x b
  p=$(median "$2" 2) x=$(median "$2" 3) b=$(median "$3" 2)
  awk -v w="$1" -v p="$p" -v x="$x" -v b="$b" 'BEGIN {
    printf "  %-22s %.3f ms (X-Server %.3f ms), %.2f × die Untergrenze %.3f ms\n", w, p, x, p / b, b }'
}
echo "Mediane in ms je Takt bzw. je Taste (Programm, X-Server apart):"
if [ "$dauer" -gt 0 ]; then
  zeile "nackt, Takt" nackt nackt
  zeile "nackt voll, Takt" nackt_voll nackt_voll
fi
if [ "$tasten" -gt 0 ]; then
  zeile "nackt, Taste" nackt_taste nackt_taste
  zeile "nackt voll, Taste" nackt_taste_voll nackt_taste_voll
  zeile "Rechtecke, Taste" nackt_rechtecke nackt_rechtecke
  zeile "Rechtecke voll, Taste" nackt_rechtecke_voll nackt_rechtecke_voll
fi
for name in $([ -n "$vorher" ] && echo vorher) nachher; do
  if [ "$dauer" -gt 0 ]; then
    zeile "$name Fenster, Takt" "$name:fenster" nackt
    zeile "$name Vollbild, Takt" "$name:vollbild" nackt_voll
  fi
  if [ "$tasten" -gt 0 ]; then
    zeile "$name Fenster, Taste" "$name:fenster_taste" nackt_taste
    zeile "$name Vollbild, Taste" "$name:vollbild_taste" nackt_taste_voll
    # The program's own overhead: beside the bare widget repainting its very rectangles.
    zeile "$name Fenster/Rechtecke" "$name:fenster_taste" nackt_rechtecke
    zeile "$name Vollbild/Rechtecke" "$name:vollbild_taste" nackt_rechtecke_voll
  fi
done
