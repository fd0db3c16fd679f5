#!/usr/bin/env bash
# Writes the German manual page from the program's own help, so the two never disagree.
#   bash paket/handbuchseite.sh PROGRAMM VERSION DATUM ZIEL.1
set -euo pipefail
programm=$1 version=$2 datum=$3 ziel=$4

hilfe=$("$programm" --help)
# roff: a backslash is \e, a minus sign in options \-, a line starting with . or ' is no request.
roff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }

{
  echo '.\" Erzeugt beim Bauen aus »sigmora --help« (paket/handbuchseite.sh).'
  echo ".TH SIGMORA 1 \"$datum\" \"SIGMORA $version\" \"Benutzerbefehle\""
  # German words; groff would divide them by English rules.
  echo '.nh'
  echo '.SH BEZEICHNUNG'
  echo 'sigmora \- Lehrprogramm zur Faltung'
  echo '.SH ÜBERSICHT'
  echo '.B sigmora'
  echo '.RB [ \-\-vollbild ]'
  echo '.br'
  echo '.B sigmora \-\-export'
  echo '.I DATEI'
  echo '.RI [ OPTIONEN ]'
  echo '.SH BESCHREIBUNG'
  echo 'SIGMORA zeigt Schritt für Schritt, wie das Ausgangssignal eines linearen,'
  echo 'zeitinvarianten Systems als Faltung des Eingangssignals mit der Impulsantwort'
  echo 'entsteht: links als Überlagerung verschobener Impulsantworten, rechts als'
  echo 'umgeklappte, verschobene und multiplizierte Impulsantwort.'
  echo 'Ohne Optionen öffnet es sein Fenster; mit'
  echo '.B \-\-export'
  echo 'speichert es ohne Fenster und ohne Bildschirm ein Bild, eine Animation oder den'
  echo 'Rechenweg als Tabelle.'
  echo '.SH OPTIONEN'
  echo 'Die Hilfe des Programms, wie'
  echo '.B sigmora \-\-help'
  echo 'sie zeigt:'
  echo '.PP'
  echo '.nf'
  # Everything after the title line, which BEZEICHNUNG already says.
  tail -n +3 <<<"$hilfe" | roff
  echo '.fi'
} >"$ziel"
