#!/usr/bin/env bash
# CPU time per animation tick of the real window under Xvfb at the 100 ms interval, and the X
# server's apart; then the program's resident memory.
#   bash werkzeug/tickzeit.sh [build/sigmora] [seconds] [arguments of the program]
# SCHIRM=1920x1080 sets the virtual screen; with --vollbild the clicks follow the scaled scene.
# VORLAUF=6 lets the animation run that many seconds before measuring.
# TASTEN=56: instead of the animation, that many presses of Page Down, ABSTAND seconds apart
# (1), as a lecturer steps by hand: the CPU time per press; the seconds are then not used.
set -euo pipefail
source "$(dirname "$0")/eigenes_xvfb.sh"
programm=${1:-build/sigmora}
dauer=${2:-10}
shift $(($# < 2 ? $# : 2))
programme_pruefen Xvfb xdotool awk
[ -x "$programm" ] || abbrechen "»$programm« ist kein ausführbares Programm."
schirm=${SCHIRM:-1024x768}
xvfb_starten "${schirm}x24"
"$programm" "$@" &
pid=$!
weitere_pids+=("$pid")
sleep 1.5
kill -0 "$pid" 2>/dev/null || abbrechen "»$programm« hat sich gleich nach dem Start beendet."
# A point of the window at 1024×768 on the screen: in full screen scaled and centred as the
# program places its scene.
punkt() {
  case " $* " in
  *" --vollbild "*) awk -v x="$1" -v y="$2" -v m="$schirm" 'BEGIN {
      split(m, g, "x"); s = g[1] / 1018; if (g[2] / 715 < s) s = g[2] / 715
      vx = int((g[1] - int(1018 * s + 0.5)) / 2); vy = int((g[2] - int(715 * s + 0.5)) / 2)
      printf "%d %d", vx + x * s, vy + y * s }' ;;
  *) echo "$1 $2" ;;
  esac
}
# Nanoseconds on the processor of all threads of process $1: /proc/PID/stat counts in
# hundredths of a second, a quarter of what a light program uses in 10 s.
cpu() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { if (NR) print s; else exit 1 }' ||
    abbrechen "»$programm« oder Xvfb hat sich während der Messung beendet."
}
tasten=${TASTEN:-0}
if [ "$tasten" -gt 0 ]; then
  # Into the scene where a click changes nothing, so that the keys go to the window.
  xdotool mousemove $(punkt 460 700 "$@") click 1
  sleep 1
  vorher=$(cpu "$pid") x_vorher=$(cpu "$xvfb_pid")
  for i in $(seq "$tasten"); do
    xdotool key Next
    sleep "${ABSTAND:-1}"
  done
  nachher=$(cpu "$pid") x_nachher=$(cpu "$xvfb_pid")
  awk -v a="$vorher" -v b="$nachher" -v xa="$x_vorher" -v xb="$x_nachher" -v n="$tasten" 'BEGIN {
    ms = (b - a) / 1e6; x = (xb - xa) / 1e6
    printf "CPU %.1f ms für %d Tasten, %.3f ms je Taste\n", ms, n, ms / n
    printf "X-Server %.1f ms, %.3f ms je Taste\n", x, x / n }'
  awk '$1 == "VmRSS:" { printf "Speicher (RSS) danach %.1f MB\n", $2 * 1024 / 1e6 }' /proc/"$pid"/status
  exit 0
fi
# The interval box: open it, two up to "100 ms", take it; then F5 starts the animation.
xdotool mousemove $(punkt 970 430 "$@") click 1; sleep 0.3
xdotool key Up Up Return; sleep 0.3
xdotool mousemove $(punkt 460 700 "$@") click 1 key F5
sleep "${VORLAUF:-0}"
vorher=$(cpu "$pid") x_vorher=$(cpu "$xvfb_pid")
sleep "$dauer"
nachher=$(cpu "$pid") x_nachher=$(cpu "$xvfb_pid")
awk -v a="$vorher" -v b="$nachher" -v xa="$x_vorher" -v xb="$x_nachher" -v d="$dauer" 'BEGIN {
  ms = (b - a) / 1e6; x = (xb - xa) / 1e6
  printf "CPU %.1f ms in %d s, %.3f ms je Takt bei 100 ms (%d Takte)\n", ms, d, ms / (d * 10), d * 10
  printf "X-Server %.1f ms, %.3f ms je Takt\n", x, x / (d * 10) }'
awk '$1 == "VmRSS:" { printf "Speicher (RSS) danach %.1f MB\n", $2 * 1024 / 1e6 }' /proc/"$pid"/status
