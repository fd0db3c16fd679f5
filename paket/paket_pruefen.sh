#!/usr/bin/env bash
# Builds the Debian package into a temporary folder, unpacks it and checks what it installs.
#   bash paket/paket_pruefen.sh BUILD/CPackConfig.cmake VERSION ID PROGRAMM
set -euo pipefail
konfiguration=$1 version=$2 id=$3 programm=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
melden() { echo "FEHLER: $*"; fehler=1; }

# Its own output folder, so the package never touches the build folder the other tests use.
cpack --config "$konfiguration" -G DEB -B "$tmp/paket" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"; exit 1; }
deb="$tmp/paket/sigmora_${version}_$(dpkg --print-architecture).deb"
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

# The version must come without a screen; the time limit catches a window that opens instead.
ausgabe=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$wurzel/usr/bin/$programm" --version 2>"$tmp/stderr") && code=0 || code=$?
[ $code = 0 ] || melden "$programm --version endet mit $code: $(cat "$tmp/stderr")"
[[ $ausgabe == *"$version"* ]] || melden "$programm --version nennt nicht $version, sondern: $ausgabe"

[ $fehler = 0 ] && echo "Paket in Ordnung: $(basename "$deb")"
exit $fehler
