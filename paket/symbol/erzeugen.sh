#!/usr/bin/env bash
# Renders the icon sizes from sigmora.svg; the PNGs are committed so the build needs no converter.
set -euo pipefail
cd "$(dirname "$0")"
for g in 48 128 256; do
  rsvg-convert -w "$g" -h "$g" sigmora.svg -o "sigmora-$g.png"
done
