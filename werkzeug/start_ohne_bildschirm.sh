#!/usr/bin/env bash
# Starts the built program where Qt itself would abort, and expects exit code 2 with the
# German message on stderr, nothing of Qt's own.
#   bash werkzeug/start_ohne_bildschirm.sh build/sigmora
set -uo pipefail
programm=$1

# A display number no X server serves: no socket, no lock file, no abstract socket.
frei=87
while [ -e /tmp/.X11-unix/X$frei ] || [ -e /tmp/.X$frei-lock ] ||
      grep -q "@/tmp/.X11-unix/X$frei\$" /proc/net/unix; do
  frei=$((frei + 1))
done

# The start follows the language chosen before: none here, whatever the user chose.
einstellungen=$(mktemp -d)
trap 'rm -rf "$einstellungen"' EXIT
export XDG_CONFIG_HOME=$einstellungen
ohne=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM)
fehler=0
# name, expected extended regular expression, command
pruefen() {
  local name=$1 muster=$2
  shift 2
  local text rc
  text=$("$@" 2>&1 >/dev/null)
  rc=$?
  if [ $rc != 2 ] || ! grep -qE "$muster" <<<"$text" || grep -qE "qt\.qpa|Qt platform plugin" <<<"$text"; then
    echo "FEHLER bei »$name«: Rückgabe $rc (erwartet 2), Meldung:"
    echo "$text"
    fehler=1
  else
    echo "ok: $name"
  fi
}

pruefen "kein X-Server auf :$frei" "»:$frei« \(DISPLAY\) nicht öffnen: auf diesem Rechner läuft kein X-Server" \
  "${ohne[@]}" DISPLAY=:$frei "$programm"
pruefen "unbekannter Rechner" "der Rechner »nohost\.invalid« ist nicht erreichbar" \
  "${ohne[@]}" DISPLAY=nohost.invalid:0 "$programm"
pruefen "QT_QPA_PLATFORM=bogus" "Qt-Plattform »bogus« \(aus QT_QPA_PLATFORM\) nicht laden" \
  "${ohne[@]}" QT_QPA_PLATFORM=bogus "$programm"
pruefen "kein Bildschirm" "es ist kein Bildschirm eingestellt" "${ohne[@]}" "$programm"
pruefen "X-Server weist ab" "der X-Server weist SIGMORA ab" \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM XAUTHORITY=/dev/null "$programm"
# In English on request, or when English was chosen in the window before.
pruefen "kein X-Server, englisch" "“:$frei” \(DISPLAY\): no X server with the number $frei runs" \
  "${ohne[@]}" DISPLAY=:$frei "$programm" --sprache en
mkdir -p "$einstellungen/sigmora"
printf '[General]\nsprache=en\n' > "$einstellungen/sigmora/sigmora.conf"
pruefen "kein Bildschirm, englisch gewählt" "no display is set" "${ohne[@]}" "$programm"
pruefen "kein Bildschirm, --sprache de" "es ist kein Bildschirm eingestellt" "${ohne[@]}" "$programm" --sprache de
exit $fehler
