# For the measuring scripts (sourced): checks the programs they use, starts an Xvfb of their
# own on a display the server finds free itself, and stops it when the script ends.
#   source werkzeug/eigenes_xvfb.sh; programme_pruefen Xvfb xdotool; xvfb_starten 1024x768x24

skript=$(basename "$0")

# Stops the script with a German message and exit code 1.
abbrechen() {
  echo "$skript: $*" >&2
  exit 1
}

# Each program named must be on the PATH; bauen.sh --tests installs them.
programme_pruefen() {
  local p
  for p in "$@"; do
    command -v "$p" >/dev/null ||
      abbrechen "Das Programm »$p« fehlt. Installieren mit: sudo bash werkzeug/bauen.sh --tests"
  done
}

xvfb_pid=
# Also what the script starts besides, stopped at its end with the server.
weitere_pids=()
aufraeumen() {
  local p
  for p in "${weitere_pids[@]}" $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  # Gone before the next script takes its display.
  [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null || true
  [ -z "${xvfb_ordner:-}" ] || rm -rf "$xvfb_ordner"
}
trap aufraeumen EXIT

# Starts Xvfb with a screen of the given size (e.g. 1024x768x24) and sets DISPLAY. The server
# writes the number of the display it took once it accepts clients; until then, or if it
# ends, no measurement runs on another server. XVFB_NUMMER=110 takes that display instead,
# where several share the machine.
xvfb_starten() {
  xvfb_ordner=$(mktemp -d)
  Xvfb ${XVFB_NUMMER:+":$XVFB_NUMMER"} -displayfd 3 -noreset -screen 0 "$1" \
    3>"$xvfb_ordner/nummer" 2>"$xvfb_ordner/log" &
  xvfb_pid=$!
  local i
  for i in $(seq 100); do
    if grep -q '^[0-9][0-9]*$' "$xvfb_ordner/nummer" 2>/dev/null; then
      export DISPLAY=":$(cat "$xvfb_ordner/nummer")"
      return 0
    fi
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "$skript: Xvfb ist nicht gestartet. Seine Ausgabe:" >&2
      cat "$xvfb_ordner/log" >&2
      exit 1
    fi
    sleep 0.1
  done
  abbrechen "Xvfb hat nach 10 Sekunden noch keinen Bildschirm gemeldet."
}
