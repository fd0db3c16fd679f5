#!/usr/bin/env bash
# Start to the first complete picture under Xvfb, and where the time goes; median of N starts.
# -noreset: as on a desktop, the server keeps running between clients instead of resetting.
#   bash werkzeug/startzeit.sh [build/sigmora] [N]
set -euo pipefail
source "$(dirname "$0")/eigenes_xvfb.sh"
programm=${1:-build/sigmora}
n=${2:-15}
programme_pruefen Xvfb awk python3
[ -x "$programm" ] || abbrechen "»$programm« ist kein ausführbares Programm."
xvfb_starten 1024x768x24
ergebnisse=()
for i in $(seq "$n"); do
  log=$(mktemp)
  vorher=$(date +%s%N)
  SIGMORA_STARTMESSUNG=1 "$programm" 2>"$log" &
  pid=$!
  for _ in $(seq 400); do grep -q "erstes Bild" "$log" && break; sleep 0.01; done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  if ! grep -q "erstes Bild" "$log"; then
    echo "$skript: Start $i hat nach 4 Sekunden kein erstes Bild gemeldet. Seine Ausgabe:" >&2
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  ergebnisse+=("$(awk -v t0="$vorher" '{printf "%s=%.1f;", substr($0, index($0,$2)), ($1-t0)/1e6}' "$log")")
  rm -f "$log"
done
printf '%s\n' "${ergebnisse[@]}" | python3 -c '
import sys, statistics
reihe, werte = [], {}
for zeile in sys.stdin:
    for teil in filter(None, zeile.strip().split(";")):
        name, wert = teil.rsplit("=", 1)
        if name not in werte: reihe.append(name); werte[name] = []
        werte[name].append(float(wert))
for name in reihe:
    print(f"{name:<26} {statistics.median(werte[name]):7.1f} ms (Median von {len(werte[name])})")
'
