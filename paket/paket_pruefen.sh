#!/usr/bin/env bash
# Builds the Debian package into a temporary folder, unpacks it and checks what it installs.
#   bash paket/paket_pruefen.sh BUILD/CPackConfig.cmake VERSION ID PROGRAMM REVISION
set -euo pipefail
konfiguration=$1 version=$2 id=$3 programm=$4 debversion=$2-$5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
melden() { echo "FEHLER: $*"; fehler=1; }

# Its own output folder, so the package never touches the build folder the other tests use.
cpack --config "$konfiguration" -G DEB -B "$tmp/paket" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"; exit 1; }
deb="$tmp/paket/sigmora_${debversion}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FEHLER: $deb fehlt"; ls "$tmp/paket"; exit 1; }

# shlibdeps adds the linked libraries, the list in paket/CMakeLists.txt what is loaded at run time.
abh=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $abh"
for p in libqt6widgets6 libstdc++6 fonts-liberation2 qt6-qpa-plugins; do
  [[ ", $abh," == *", $p"[\ ,]* ]] || melden "Depends nennt $p nicht"
done
[ "$(dpkg-deb -f "$deb" Section)" = education ] || melden "Section ist nicht education"

wurzel="$tmp/wurzel"
dpkg -x "$deb" "$wurzel"
for datei in usr/bin/$programm \
             usr/share/applications/$id.desktop \
             usr/share/metainfo/$id.metainfo.xml \
             usr/share/icons/hicolor/scalable/apps/$id.svg \
             usr/share/doc/sigmora/copyright; do
  [ -f "$wurzel/$datei" ] || melden "$datei fehlt"
done
for g in 48 128 256; do
  symbol=usr/share/icons/hicolor/${g}x$g/apps/$id.png
  file "$wurzel/$symbol" | grep -q "PNG image data, $g x $g," || melden "$symbol ist kein PNG mit $g x $g Pixeln"
done
grep -qsx "Exec=$programm" "$wurzel/usr/share/applications/$id.desktop" || melden "Exec ist nicht $programm"
grep -qsx "Icon=$id" "$wurzel/usr/share/applications/$id.desktop" || melden "Icon ist nicht $id"
grep -qs "<release version=\"$version\"" "$wurzel/usr/share/metainfo/$id.metainfo.xml" ||
  melden "die Metainfo nennt nicht die Version $version"
grep -qs '^License: GPL-3.0-or-later' "$wurzel/usr/share/doc/sigmora/copyright" ||
  melden "copyright nennt nicht GPL-3.0-or-later"

# The German manual page, made from --help, renders without a warning.
handbuch=usr/share/man/man1/$programm.1.gz
if [ -f "$wurzel/$handbuch" ]; then
  seite=$(zcat "$wurzel/$handbuch")
  grep -q '^\.SH BEZEICHNUNG' <<<"$seite" || melden "$handbuch hat keinen Abschnitt BEZEICHNUNG"
  grep -q 'export DATEI' <<<"$seite" || melden "$handbuch enthält die Hilfe nicht"
  if command -v man >/dev/null; then
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$wurzel/$handbuch" 2>&1 >/dev/null) || true
    [ -z "$warnungen" ] || melden "man meldet zu $handbuch: $warnungen"
  fi
else
  melden "$handbuch fehlt"
fi

# The Debian changelog names this version.
changelog=usr/share/doc/sigmora/changelog.Debian.gz
if gzip -t "$wurzel/$changelog" 2>/dev/null; then
  erste=$(zcat "$wurzel/$changelog" | sed -n 1p)
  [[ $erste == "sigmora ($debversion) "* ]] || melden "$changelog beginnt nicht mit sigmora ($debversion): $erste"
else
  melden "$changelog fehlt oder ist kein gzip"
fi

# Hardened as Debian's own packages, and without the compiler's version notes.
# (readelf's output is kept first: grep -q would end the pipe early under pipefail.)
programmdatei="$wurzel/usr/bin/$programm"
dynamisch=$(readelf -dW "$programmdatei") kopf=$(readelf -lW "$programmdatei")
symbole=$(readelf -sW --dyn-syms "$programmdatei") abschnitte=$(readelf -SW "$programmdatei")
grep -q 'BIND_NOW' <<<"$dynamisch" || melden "$programm ist nicht mit -z now gebunden"
grep -q 'FLAGS_1.*PIE' <<<"$dynamisch" || melden "$programm ist kein PIE"
grep -q 'GNU_RELRO' <<<"$kopf" || melden "$programm hat kein RELRO"
grep -q '__stack_chk_fail' <<<"$symbole" || melden "$programm ohne Stack-Schutz"
grep -q '_chk@' <<<"$symbole" || melden "$programm ohne _FORTIFY_SOURCE"
grep -q '\.comment' <<<"$abschnitte" && melden "$programm hat noch einen .comment-Abschnitt"

# No placeholder addresses: a screenshot only with a real one.
grep -qs '\.example' "$wurzel/usr/share/metainfo/$id.metainfo.xml" &&
  melden "die Metainfo nennt eine Platzhalter-Adresse"

# lintian, where installed (werkzeug/bauen.sh --tests installs it): no error, no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || {
    melden "lintian:"; cat "$tmp/lintian.log"; }
fi

# The version must come without a screen; the time limit catches a window that opens instead.
ausgabe=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$wurzel/usr/bin/$programm" --version 2>"$tmp/stderr") && code=0 || code=$?
[ $code = 0 ] || melden "$programm --version endet mit $code: $(cat "$tmp/stderr")"
[[ $ausgabe == *"$version"* ]] || melden "$programm --version nennt nicht $version, sondern: $ausgabe"

[ $fehler = 0 ] && echo "Paket in Ordnung: $(basename "$deb")"
exit $fehler
