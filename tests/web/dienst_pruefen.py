#!/usr/bin/python3
"""The page's service worker in headless chromium: a new release reaches a page loaded before,
whatever the server says about caching; a damaged cache is mended; what cannot be mended is
said in the page's language. Each test serves its own copy of the built page, which it may
change (a new release) or break (files gone).

Environment: SIGMORA_SEITE (the built page, build-web/web) and what seite_pruefen.py needs."""
import functools
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite_pruefen import browser  # noqa: E402

SEITE = os.environ["SIGMORA_SEITE"]
TAG = 24 * 3600


class Kopie:
    """A copy of the page on a server of its own: `zwischenspeicher` None serves as
    python3 -m http.server does (Last-Modified only), otherwise with that Cache-Control."""

    def __init__(self, zwischenspeicher=None, ohne=()):
        self.ordner = tempfile.TemporaryDirectory()
        self.pfad = os.path.join(self.ordner.name, "web")
        shutil.copytree(SEITE, self.pfad)
        for name in ohne:
            os.remove(os.path.join(self.pfad, name))
        # Files last changed a month ago: a browser keeps them fresh for days by heuristics.
        alt = time.time() - 30 * TAG
        for name in os.listdir(self.pfad):
            os.utime(os.path.join(self.pfad, name), (alt, alt))
        kopf = zwischenspeicher

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *a):
                pass

            def end_headers(self):
                if kopf:
                    self.send_header("Cache-Control", kopf)
                super().end_headers()

        self.s = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=self.pfad))
        threading.Thread(target=self.s.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.s.server_address[1]

    def neue_ausgabe(self, marke):
        """A new release as the build makes it: other files and a new cache name."""
        with open(os.path.join(self.pfad, "index.html"), encoding="utf-8") as f:
            seite = f.read()
        with open(os.path.join(self.pfad, "index.html"), "w", encoding="utf-8") as f:
            f.write(seite.replace("<title>", '<meta name="ausgabe" content="%s">\n<title>' % marke, 1))
        with open(os.path.join(self.pfad, "seite.js"), "a", encoding="utf-8") as f:
            f.write("\n// Ausgabe %s\n" % marke)
        with open(os.path.join(self.pfad, "sw.js"), encoding="utf-8") as f:
            sw = f.read()
        sw, n = re.subn(r"const CACHE = '[^']*';", "const CACHE = 'sigmora-%s';" % marke, sw)
        assert n == 1, "kein Cache-Name in sw.js"
        with open(os.path.join(self.pfad, "sw.js"), "w", encoding="utf-8") as f:
            f.write(sw)

    def beenden(self):
        if self.s:
            self.s.shutdown()
            self.s.server_close()
            self.s = None

    def __enter__(self):
        return self

    def __exit__(self, *a):
        self.beenden()
        self.ordner.cleanup()


def warten(b, skript, sekunden=15):
    """Polls an async script (its argument is the callback) until it gives a true value."""
    ende = time.time() + sekunden
    while time.time() < ende:
        wert = b.execute_async_script(skript)
        if wert:
            return wert
        time.sleep(0.1)
    return None


def text_von(b, wie, was, erwartet, sekunden=15):
    """The element's text once it holds every expected piece (or at the end of the wait)."""
    ende = time.time() + sekunden
    while True:
        try:
            text = b.find_element(wie, was).text
        except Exception:
            text = ""
        if all(e in text for e in erwartet) or time.time() > ende:
            return text
        time.sleep(0.1)


# The cache names and, for each, the paths it holds.
CACHES = """const fertig = arguments[arguments.length - 1];
caches.keys().then((namen) => Promise.all(namen.map((n) => caches.open(n).then((c) => c.keys())
  .then((k) => [n, k.map((r) => new URL(r.url).pathname).sort()])))).then(fertig, () => fertig(null));"""


def gestartet(b, url):
    b.get(url)
    for _ in range(200):
        if b.execute_script("return !!window.sigmora"):
            return True
        time.sleep(0.05)
    return False


def gehalten(b):
    """[[cache name, its paths], …] once a service worker controls the page, else None."""
    return warten(b, "if (!navigator.serviceWorker.controller) { arguments[0](null); return; }" + CACHES, 20)


class Dienst(unittest.TestCase):
    def setUp(self):
        self.b = browser()
        # The browser of the test's end: subtests start browsers of their own.
        self.addCleanup(lambda: self.b.quit())

    def kopie(self, **k):
        s = Kopie(**k)
        self.addCleanup(s.__exit__)
        return s

    def eingerichtet(self, s):
        """The first visit: the page, then its worker with every file kept."""
        self.assertTrue(gestartet(self.b, s.url))
        with open(os.path.join(s.pfad, "sw.js"), encoding="utf-8") as f:
            alle = sorted("/" + n for n in re.findall(r"^  '\./([^']*)'", f.read(), re.M))
        caches = None
        for _ in range(100):
            caches = gehalten(self.b)
            if caches and len(caches) == 1 and caches[0][1] == alle:
                return caches[0]
            time.sleep(0.1)
        self.fail("Der Service Worker hält nicht alle Dateien: %s" % caches)

    def test_neue_ausgabe_beim_zweiten_neuladen(self):
        for name, kopf in (("nur Last-Modified", None), ("max-age=600", "max-age=600")):
            with self.subTest(name):
                self.b.quit()
                self.b = browser()
                s = self.kopie(zwischenspeicher=kopf)
                alt, _ = self.eingerichtet(s)
                s.neue_ausgabe("neu1")
                # The first reload still shows the kept release and finds the new worker.
                self.assertTrue(gestartet(self.b, s.url))
                neu = None
                for _ in range(100):
                    neu = gehalten(self.b)
                    if neu and [n for n, _ in neu] == ["sigmora-neu1"]:
                        break
                    time.sleep(0.1)
                self.assertEqual([n for n, _ in neu], ["sigmora-neu1"], "alt: " + alt)
                self.assertTrue(gestartet(self.b, s.url))
                self.assertEqual(self.b.execute_script(
                    "const m = document.querySelector('meta[name=ausgabe]'); return m && m.content"),
                    "neu1", "die Seite zeigt nach dem zweiten Neuladen noch die alte Ausgabe")
                skript = self.b.execute_async_script(
                    "fetch('seite.js').then((r) => r.text()).then(arguments[0])")
                self.assertIn("// Ausgabe neu1", skript)

    def loeschen(self, name, pfade):
        self.b.execute_async_script(
            "const [n, p, fertig] = arguments; caches.open(n).then((c) =>"
            " Promise.all(p.map((x) => c.delete(x)))).then(() => fertig(true));", name, pfade)

    def test_beschaedigter_zwischenspeicher_wird_ergaenzt(self):
        s = self.kopie()
        name, pfade = self.eingerichtet(s)
        # All but the start page gone; one start of the page online brings them back.
        self.loeschen(name, [p for p in pfade if p != "/"])
        self.assertEqual(gehalten(self.b), [[name, ["/"]]])
        self.assertTrue(gestartet(self.b, s.url))
        for _ in range(100):
            if gehalten(self.b) == [[name, pfade]]:
                break
            time.sleep(0.1)
        self.assertEqual(gehalten(self.b), [[name, pfade]])
        # And then it starts without the server.
        s.beenden()
        self.assertTrue(gestartet(self.b, s.url))
        self.assertEqual(self.b.find_element("id", "meldungen").text, "")

    def test_ohne_netz_sagt_die_seite_was_fehlt(self):
        # (files gone from the cache, address, what the page says; None: SIGMORA starts).
        faelle = [
            (["/", "/index.html", "/seite.js"], "", ["SIGMORA kann hier nicht starten",
                                                   "fehlen Dateien der Seite: index.html, seite.js."]),
            (["/", "/index.html"], "?sprache=en", ["SIGMORA cannot start here",
                                                   "lacks files of the page: index.html."]),
            (["/"], "", None),
            (["/seite.js"], "", ["SIGMORA kann hier nicht starten", "seite.js"]),
            (["/seite.js"], "?sprache=en", ["SIGMORA cannot start here", "seite.js"]),
        ]
        for weg, anhang, erwartet in faelle:
            with self.subTest(weg=weg, anhang=anhang):
                self.b.quit()
                self.b = browser()
                s = self.kopie()
                name, _ = self.eingerichtet(s)
                self.loeschen(name, weg)
                # Nothing of it left in the HTTP cache either: the server is gone for good.
                self.b.execute_cdp_cmd("Network.clearBrowserCache", {})
                s.beenden()
                if erwartet is None:
                    self.assertTrue(gestartet(self.b, s.url + anhang))
                    continue
                self.b.get(s.url + anhang)
                text = text_von(self.b, "tag name", "body", erwartet)
                for e in erwartet:
                    self.assertIn(e, text)
                self.assertEqual(self.b.execute_script("return document.documentElement.lang"),
                                 "en" if "en" in anhang else "de")
        # The language the page remembered, without it in the address.
        self.b.execute_script("localStorage.setItem('sigmora.sprache', 'en')")
        self.b.get(s.url)
        self.assertIn("SIGMORA cannot start here",
                      text_von(self.b, "tag name", "body", ["SIGMORA cannot start here"]))

    def test_ohne_seite_js_eine_meldung_statt_leerer_seite(self):
        s = self.kopie(ohne=("seite.js",))
        for anhang, erwartet in (("", "Die Datei seite.js ließ sich nicht laden"),
                                 ("?sprache=en", "The file seite.js could not be loaded")):
            with self.subTest(anhang=anhang):
                self.b.get(s.url + anhang)
                self.assertIn(erwartet, text_von(self.b, "id", "ohne_seite_js", [erwartet]))
                self.assertFalse(self.b.find_element("id", "szene").is_displayed())


if __name__ == "__main__":
    unittest.main(verbosity=2)
