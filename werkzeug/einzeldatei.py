#!/usr/bin/env python3
"""SIGMORA as one file: the page (index.html) with its style, scripts, the core with its
WebAssembly, the font of the scaled drawing and the icon inside, for a lecturer who can hand
out files but not publish a web page. It runs from the file system without a server.

  einzeldatei.py SEITE KERN ZIEL
    SEITE  the built page folder (build-web/web)
    KERN   the core built with its WebAssembly inside (-sSINGLE_FILE=1)
    ZIEL   the file to write (sigmora.html)
"""
import base64
import pathlib
import re
import sys


def daten_url(pfad, art):
    return "data:%s;base64,%s" % (art, base64.b64encode(pfad.read_bytes()).decode("ascii"))


def skript(text):
    # Inside <script> only "</script" ends the element; the core's text holds no other end.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    seite, kern, ziel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    html = (seite / "index.html").read_text(encoding="utf-8")
    schrift = daten_url(seite / "LiberationMono-Regular.ttf", "font/ttf")
    css = (seite / "seite.css").read_text(encoding="utf-8").replace(
        'url("LiberationMono-Regular.ttf")', 'url("%s")' % schrift)
    teile = {
        '<link rel="stylesheet" href="seite.css">': "<style>\n" + css + "\n</style>",
        '<link rel="stylesheet" href="layout.css">':
            "<style>\n" + (seite / "layout.css").read_text(encoding="utf-8") + "\n</style>",
        '<link rel="icon" href="sigmora.svg" type="image/svg+xml">':
            '<link rel="icon" href="%s" type="image/svg+xml">' % daten_url(seite / "sigmora.svg", "image/svg+xml"),
        # An installable page needs a server; the file is the page to keep.
        '<link rel="manifest" href="manifest.webmanifest">': "",
        '<script src="adresse.js" defer></script>': "",
        '<script src="layout.js" defer></script>': "",
        '<script src="eigene.js" defer></script>': "",
        '<script src="seite.js" defer onerror="ohne_seite_js()"></script>': "",
    }
    for alt, neu in teile.items():
        if alt not in html:
            sys.exit("einzeldatei.py: %s fehlt in index.html" % alt)
        html = html.replace(alt, neu)
    # The scripts at the end of the body, where the deferred ones ran: the elements exist.
    # The core first, so the page finds it instead of loading sigmora.js.
    skripte = "\n".join([
        skript("window.SIGMORA_SCHRIFT = %r;" % schrift),
        skript(kern.read_text(encoding="utf-8")),
        skript((seite / "adresse.js").read_text(encoding="utf-8")),
        skript((seite / "layout.js").read_text(encoding="utf-8")),
        skript((seite / "eigene.js").read_text(encoding="utf-8")),
        skript((seite / "seite.js").read_text(encoding="utf-8")),
    ])
    if html.count("</body>") != 1:
        sys.exit("einzeldatei.py: index.html hat kein eindeutiges </body>")
    html = html.replace("</body>", skripte + "\n</body>")
    if re.search(r'(src|href)="(?!data:|#)[^"]+"', html):
        sys.exit("einzeldatei.py: ein Verweis auf eine andere Datei bleibt: " +
                 re.search(r'(src|href)="(?!data:|#)[^"]+"', html).group(0))
    ziel.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
