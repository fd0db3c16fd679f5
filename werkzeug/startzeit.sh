#!/usr/bin/env bash
# Start to the first complete picture under Xvfb, and where the time goes; median of N starts.
# -noreset: as on a desktop, the server keeps running between clients instead of resetting.
#   bash werkzeug/startzeit.sh [build/sigmora] [N]
set -euo pipefail
programm=${1:-build/sigmora}
n=${2:-15}
anzeige=:$((90 + RANDOM % 9))
Xvfb "$anzeige" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null' EXIT
sleep 1
ergebnisse=()
for i in $(seq "$n"); do
  log=$(mktemp)
  vorher=$(date +%s%N)
  DISPLAY=$anzeige SIGMORA_STARTMESSUNG=1 "$programm" 2>"$log" &
  pid=$!
  for _ in $(seq 400); do grep -q "erstes Bild" "$log" && break; sleep 0.01; done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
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
