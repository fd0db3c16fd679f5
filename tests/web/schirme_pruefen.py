#!/usr/bin/python3
"""The page on every screen and as a link: the state in the address, hand-written links, the
page in one file and inside a frame, the layouts of phones, tablets and large screens.
Headless chromium as in seite_pruefen.py (same environment variables)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite_pruefen import SEITE, Server, browser, png_pixel  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SHOTS = os.environ.get("SIGMORA_SHOTS", "")
# The page in one file lies beside the page's folder.
EINZELDATEI = os.path.join(os.path.dirname(os.path.abspath(SEITE)), "sigmora.html")


def warten(b, bedingung="!!window.sigmora", mal=200):
    for _ in range(mal):
        if b.execute_script("return " + bedingung):
            return True
        time.sleep(0.05)
    return False


def zeichnung(werte, skaliert=False):
    """A drawn signal as the address carries it: one letter, then two base64url characters a
    sample, the value in steps of 1/2047."""
    z = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
    k = "s" if skaliert else "n"
    for v in werte:
        n = round(v * 2047) + 2048
        k += z[n >> 6] + z[n & 63]
    return k


class Adresse(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.url = cls.server.__enter__()
        cls.b = browser()

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.__exit__()

    def setUp(self):
        self.b.get(self.url + "manifest.webmanifest")
        self.b.execute_script("localStorage.clear()")

    def oeffnen(self, anhang=""):
        self.b.get(self.url + anhang)
        self.assertTrue(warten(self.b), "Die Seite ist nicht gestartet")
        return self.b.execute_script("return sigmora.bedienung()")

    def meldungen(self):
        return self.b.find_element(By.ID, "meldungen").text

    def hash(self):
        return self.b.execute_script("return sigmora.leinwand_hash()")

    def test_jeder_teil_des_zustands(self):
        faelle = [
            ("?paar=4%2F3", {"wahl_e": 4, "wahl_g": 3}),
            ("?paar=4/3&zeit=17", {"wahl_e": 4, "wahl_g": 3, "zeit": 17}),
            ("?zeit=55", {"zeit": 55}),
            ("?darstellung=diskret", {"kont": False}),
            ("?schema=weiss", {"schwarz": False}),
            ("?namen=xy", {"ea": False}),
            ("?sprache=en", {"sprache": "en"}),
            ("?info=rechts", {"info": 2}),
            ("?lupe=streifen", {"lupe": 3}),
            ("?e=rechteck(t%2C1%2C3)&paar=2/1", {"eigen_e": "rechteck(t,1,3)", "wahl_e": 2}),
            ("?g=exp(-t)&zeit=9", {"eigen_g": "exp(-t)", "wahl_g": 7, "zeit": 9}),
        ]
        for anhang, erwartet in faelle:
            with self.subTest(anhang):
                b = self.oeffnen(anhang)
                self.assertEqual(self.meldungen(), "")
                for k, v in erwartet.items():
                    self.assertEqual(b[k], v, k)
                # The page's own link names the same state: opened, the same picture.
                gezeigt = self.hash()
                time.sleep(0.3)
                link = self.b.execute_script("return location.href")
                self.b.get(self.url + "manifest.webmanifest")
                self.b.execute_script("localStorage.clear()")
                b2 = self.oeffnen(link[len(self.url):])
                for k in ("wahl_e", "wahl_g", "zeit", "kont", "schwarz", "ea", "sprache", "info",
                          "lupe", "eigen_e", "eigen_g"):
                    self.assertEqual(b2[k], b[k], k)
                self.assertEqual(self.hash(), gezeigt)

    def test_link_kopieren_stellt_alles_wieder_her(self):
        self.oeffnen()
        klick = lambda i: self.b.find_element(By.ID, i).click()  # noqa: E731
        from selenium.webdriver.support.ui import Select
        Select(self.b.find_element(By.ID, "sprache")).select_by_value("en")
        feld = self.b.find_element(By.ID, "formel_g")
        feld.send_keys("exp(-t/2)+0.2")
        klick("formeln")
        for _ in range(3):
            klick("B_uein")
        klick("B_kontdisk")
        klick("B_invert")
        klick("b_bez")
        for _ in range(17):
            klick("B_einzel")
        b = self.b.execute_script("return sigmora.bedienung()")
        self.assertEqual((b["wahl_e"], b["wahl_g"], b["zeit"]), (4, 7, 17))
        gezeigt = self.hash()
        klick("link_kopieren")
        link = self.b.find_element(By.ID, "link_feld").get_property("value")
        self.assertIn("paar=4%2F7", link)
        self.assertIn("g=exp%28-t%2F2%29%2B0.2", link)
        self.b.get(self.url + "manifest.webmanifest")
        self.b.execute_script("localStorage.clear()")
        b2 = self.oeffnen(link[len(self.url):])
        for k in ("wahl_e", "wahl_g", "zeit", "kont", "schwarz", "ea", "sprache", "eigen_g"):
            self.assertEqual(b2[k], b[k], k)
        self.assertEqual(self.hash(), gezeigt)
        self.assertEqual(self.meldungen(), "")

    def test_plus_in_handgeschriebenen_formeln(self):
        for anhang, e, g in [
            ("?e=t+1", "t+1", ""),
            ("?e=t%2B1", "t+1", ""),
            ("?g=exp(-t)+0.5*exp(-t/2)", "", "exp(-t)+0.5*exp(-t/2)"),
            ("?e=sin(2*t)+cos(t)&g=1+t", "sin(2*t)+cos(t)", "1+t"),
            ("?e=t%20+%201", "t + 1", ""),
        ]:
            with self.subTest(anhang):
                b = self.oeffnen(anhang)
                self.assertEqual(self.meldungen(), "")
                self.assertEqual((b["eigen_e"], b["eigen_g"]), (e, g))

    def test_falsche_werte_mit_meldung_der_rest_gilt(self):
        # (address, words of the message, what still took effect)
        faelle = [
            ("?paar=9/1&zeit=17", ["»paar«", "»9/1«"], {"zeit": 17, "wahl_e": 1}),
            ("?paar=7/1&schema=weiss", ["»paar«", "7"], {"schwarz": False, "wahl_e": 1}),
            ("?zeit=56&paar=2/2", ["»zeit«", "0 bis 55"], {"zeit": 0, "wahl_e": 2}),
            ("?zeit=-1", ["»zeit«"], {"zeit": 0}),
            ("?darstellung=rund&namen=xy", ["»darstellung«", "»rund«"], {"kont": True, "ea": False}),
            ("?schema=blau", ["»schema«"], {"schwarz": True}),
            ("?lupe=oben", ["»lupe«"], {"lupe": 0}),
            ("?info=mitte&zeit=3", ["»info«"], {"info": 0, "zeit": 3}),
            ("?ez=xyz", ["»ez«"], {"wahl_e": 1}),
            ("?e=sin(t&zeit=4", ["Eingang:", "»e«", "Stelle"], {"zeit": 4, "eigen_e": ""}),
            ("?zeit=3&zeit=5", ["»zeit«", "mehrfach"], {"zeit": 5}),
        ]
        for anhang, worte, erwartet in faelle:
            with self.subTest(anhang):
                b = self.oeffnen(anhang)
                text = self.meldungen()
                for w in worte:
                    self.assertIn(w, text)
                for k, v in erwartet.items():
                    self.assertEqual(b[k], v, k)

    def test_meldungen_auf_englisch(self):
        faelle = [
            # First, with no language remembered: what comes before "sprache" in the link is
            # said in its language too.
            ("?foo=1&sprache=en", ["Unknown parameter “foo”"]),
            ("?sprache=en&zeit=99", ["address parameter “zeit”", "0 to 55"]),
            ("?sprache=en&e=sin(t", ["Input:", "position", "“e”"]),
            ("?sprache=en&g=t*(", ["Impulse response:"]),
            ("?sprache=en&foo=1", ["Unknown parameter “foo”"]),
            ("?sprache=en&e=%E0%A4%A", ["not encoded properly"]),
        ]
        self.oeffnen("")
        self.b.execute_script("localStorage.clear()")
        for anhang, worte in faelle:
            with self.subTest(anhang):
                self.oeffnen(anhang)
                text = self.meldungen()
                for w in worte:
                    self.assertIn(w, text)
                self.assertNotIn("Adresse", text)
        # A formula typed into the page in English is refused in English too.
        self.oeffnen("?sprache=en")
        f = self.b.find_element(By.ID, "formel_e")
        f.send_keys("sin(t")
        self.b.find_element(By.ID, "formeln").click()
        self.assertIn("Input: ", self.meldungen())
        self.assertIn("position", self.meldungen())

    def test_gezeichnetes_signal_im_link(self):
        rampe = [min(1, i / 20) for i in range(34)]
        antwort = [((-1) ** (i // 30)) * (1 - i / 300) for i in range(282)]
        b = self.oeffnen("?ez=" + zeichnung(rampe) + "&gz=" + zeichnung(antwort) + "&zeit=12")
        self.assertEqual(self.meldungen(), "")
        self.assertEqual((b["wahl_e"], b["wahl_g"], b["zeit"]), (7, 7, 12))
        gezeigt = self.hash()
        time.sleep(0.3)
        link = self.b.execute_script("return location.search")
        self.assertIn("ez=" + zeichnung(rampe), link)
        self.assertIn("gz=" + zeichnung(antwort), link)
        # A response that is not normalised to 1 is no drawing the page wrote.
        self.oeffnen("?gz=" + zeichnung([0.5] * 282))
        self.assertIn("»gz«", self.meldungen())
        self.oeffnen(link)
        self.assertEqual(self.hash(), gezeigt)


def geraet(breite, hoehe, dpr=1, touch=False):
    """Chromium as a device of that size (CSS pixels), pixel ratio and pointer."""
    from selenium import webdriver
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--hide-scrollbars"):
        o.add_argument(a)
    o.add_experimental_option("mobileEmulation", {"deviceMetrics": {
        "width": breite, "height": hoehe, "pixelRatio": dpr, "touch": touch, "mobile": touch}})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(options=o)


# What a page shows on screen at the scene's place, against the canvas's own pixels: equal
# when the canvas stands on whole device pixels, one device pixel for each of its own. The
# left view, where no control of the page lies over the canvas.
BILDVERGLEICH = """
const [png, fertig] = arguments;
const c = document.getElementById('szene'), r = c.getBoundingClientRect(), d = devicePixelRatio;
const k = c.width / 1018, bx = 0, by = Math.round(110 * k), bw = Math.floor(330 * k), bh = c.height - by;
const img = new Image();
img.onload = () => {
  const x = Math.round(r.left * d), y = Math.round(r.top * d);
  const t = document.createElement('canvas');
  t.width = c.width; t.height = c.height;
  const g = t.getContext('2d');
  g.drawImage(img, -x, -y);
  const a = g.getImageData(bx, by, bw, bh).data;
  const b = c.getContext('2d').getImageData(bx, by, bw, bh).data;
  let n = 0;
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  fertig([n, img.width, img.height]);
};
img.src = 'data:image/png;base64,' + png;
"""


class Schirme(unittest.TestCase):
    """Each screen: its layout, the scene's scale, no scrolling, large enough to touch."""
    # (name, width, height, pixel ratio, touch, layout, CSS scale of the scene or None)
    SCHIRME = [
        ("telefon_hoch", 390, 844, 3, True, "hoch", None),
        ("telefon_quer", 844, 390, 3, True, "quer", 390 / 715),
        ("tablet_hoch", 768, 1024, 2, True, "hoch", None),
        ("tablet_quer", 1024, 768, 2, True, "quer", 924 / 1018),
        ("laptop_1280x720", 1280, 720, 1, False, "neben", 1),
        ("laptop_1280x720_125", 1280, 720, 1.25, False, "neben", 1),
        ("laptop_1024x768", 1024, 768, 1, False, "unter", (768 - 200) / 715),
        ("gross_1920x1080", 1920, 1080, 1, False, "neben", 1080 / 715),
        ("4k_3840x2160_2", 3840, 2160, 2, False, "neben", 2160 / 715),
        ("quadratisch_1100x1000", 1100, 1000, 1, False, "unter", 1),
    ]

    def pruefen(self, b, name, touch, layout, skala):
        self.assertTrue(warten(b), "Die Seite ist nicht gestartet")
        time.sleep(0.3)
        m = b.execute_script("""
            const e = document.documentElement;
            return {klasse: document.body.className, b: innerWidth, h: innerHeight,
                    sb: e.scrollWidth, sh: e.scrollHeight, s: parseFloat(getComputedStyle(e).getPropertyValue('--s')),
                    g: sigmora.geraet(), c: document.getElementById('szene').width};""")
        self.assertIn(layout, m["klasse"].split())
        # Nothing to scroll sideways, and the page never scrolls its scene away.
        self.assertLessEqual(m["sb"], m["b"])
        self.assertLessEqual(m["sh"], m["h"])
        b.execute_script("window.scrollTo(0, 10000); document.getElementById('ueber').focus()")
        self.assertEqual(b.execute_script("return [scrollX, scrollY]"), [0, 0])
        sichtbar = "hoch" != layout and "teil" or "szene"
        r = b.execute_script("return document.getElementById(arguments[0]).getBoundingClientRect().toJSON()",
                             "szene" if layout != "hoch" else "teil")
        self.assertGreaterEqual(r["left"], -0.01, sichtbar)
        self.assertGreaterEqual(r["top"], -0.01)
        self.assertLessEqual(r["right"], m["b"] + 0.01)
        self.assertLessEqual(r["bottom"], m["h"] + 0.01)
        if skala is not None:
            self.assertAlmostEqual(m["s"], skala, delta=0.003)
            # The canvas has a device pixel for each it shows.
            self.assertAlmostEqual(r["width"] * b.execute_script("return devicePixelRatio"), m["c"], delta=0.5)
            if layout != "unter":  # centred in its room
                frei = m["b"] - (256 if layout == "neben" else 0)
                if layout == "quer":
                    frei = b.execute_script("return document.getElementById('leiste').getBoundingClientRect().left")
                self.assertLessEqual(abs(r["left"] + r["width"] / 2 - frei / 2), 1.5)
        if touch:
            self.beruehrbar(b, layout)
        if layout == "hoch":
            # The info texts upright: readable between tabs and bar, lines wrapped.
            b.find_element(By.ID, "l_info_rechts").click()
            breite = b.execute_script("return innerWidth")
            for m in ("M_rechts_o", "M_rechts_m", "M_rechts_u"):
                r = b.execute_script("return document.getElementById(arguments[0]).getBoundingClientRect().toJSON()", m)
                self.assertGreater(r["height"], 40, m)
                self.assertLessEqual(r["right"], breite + 0.01)
                self.assertLessEqual(r["bottom"], b.execute_script(
                    "return document.getElementById('leiste').getBoundingClientRect().top") + 0.01)
                self.assertLessEqual(b.execute_script("return arguments[0].scrollWidth - arguments[0].clientWidth",
                                                      b.find_element(By.ID, m)), 0)
            if SHOTS:
                b.save_screenshot(os.path.join(SHOTS, name + "_info.png"))
            b.find_element(By.ID, "l_info_zurueck").click()
            self.assertEqual(b.execute_script("return sigmora.bedienung().info"), 0)
        if SHOTS:
            b.save_screenshot(os.path.join(SHOTS, name + ".png"))

    def beruehrbar(self, b, layout):
        """Every function has a control of at least 44 × 44 CSS pixels inside the screen."""
        def messen(sel):
            return b.execute_script("""
                return [...document.querySelectorAll(arguments[0])].filter(e => e.offsetParent)
                  .map(e => { const r = e.getBoundingClientRect();
                    return [e.id || e.textContent, r.left, r.top, r.right, r.bottom]; });""", sel)
        w, h = b.execute_script("return [innerWidth, innerHeight]")
        leiste = messen("#leiste button, #reiter button")
        ids = {k[0] for k in leiste}
        # The window's buttons (all but the bitmap and the end, which the panel has) and the
        # step back, which a keyboard gives elsewhere; the parts or the magnifier; the panel.
        for k in ("l_zurueck", "l_einzel", "l_start", "l_uein", "l_eia", "l_kontdisk", "l_bez",
                  "l_invert", "l_info_links", "l_info_rechts", "l_mehr"):
            self.assertIn(k, ids)
        self.assertTrue({"reiter_links", "reiter_rechts", "reiter_streifen"} <= ids if layout == "hoch"
                        else "l_lupe" in ids, ids)
        b.find_element(By.ID, "l_mehr").click()
        panel = messen("#seitenleiste button, #seitenleiste select, #seitenleiste input")
        self.assertTrue(any(k[0] == "ueber" for k in panel))
        for name, x1, y1, x2, y2 in leiste + panel:
            with self.subTest(knopf=name):
                self.assertGreaterEqual(x2 - x1, 44 - 0.01)
                self.assertGreaterEqual(y2 - y1, 44 - 0.01)
                self.assertGreaterEqual(x1, -0.01)
                self.assertLessEqual(x2, w + 0.01)
        # The panel scrolls inside itself to its last control; the page stays.
        b.execute_script("document.getElementById('ueber').scrollIntoView()")
        y = b.execute_script("return document.getElementById('ueber').getBoundingClientRect().bottom")
        self.assertLessEqual(y, h + 0.01)
        self.assertEqual(b.execute_script("return [scrollX, scrollY]"), [0, 0])
        b.find_element(By.ID, "mehr_zu").click()
        self.assertFalse(b.find_element(By.ID, "seitenleiste").is_displayed())

    def test_jeder_schirm(self):
        with Server() as url:
            for name, w, h, dpr, touch, layout, skala in self.SCHIRME:
                with self.subTest(name):
                    b = geraet(w, h, dpr, touch)
                    try:
                        b.get(url + "?paar=4/3&zeit=17")
                        self.pruefen(b, name, touch, layout, skala)
                        fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
                        self.assertEqual(fehler, [])
                    finally:
                        b.quit()

    def test_bild_auf_ganzen_geraetepixeln(self):
        # What the screen shows is the canvas's pixels, at scale 1 the window's own.
        with Server() as url:
            for w, h, dpr in ((1280, 720, 1), (1280, 720, 1.25), (1920, 1080, 1), (1024, 768, 1)):
                with self.subTest("%dx%d@%s" % (w, h, dpr)):
                    b = geraet(w, h, dpr)
                    try:
                        b.get(url + "?zeit=23&paar=2/5")
                        self.assertTrue(warten(b))
                        time.sleep(0.3)
                        png = b.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
                        n, bb, bh = b.execute_async_script(BILDVERGLEICH, png)
                        self.assertEqual((bb, bh), (round(w * dpr), round(h * dpr)))
                        self.assertEqual(n, 0)
                    finally:
                        b.quit()

    def test_zeitraster_behaelt_jede_spalte(self):
        # The dotted time grids' columns in a band of both views where only the grid lies: all
        # 56 of each at scale 1 and below.
        zaehlen = """
            const c = document.getElementById('szene'), k = c.width / 1018;
            const y1 = Math.round(450 * k), y2 = Math.round(560 * k);
            const d = c.getContext('2d').getImageData(0, y1, c.width, y2 - y1).data;
            let spalten = 0, vorher = false;
            for (let x = 0; x < c.width; ++x) {
              // The left view and the right one, not the text between them.
              if (x / k >= 331 && x / k < 600) { vorher = false; continue; }
              let grau = false;
              for (let y = 0; y < y2 - y1 && !grau; ++y) {
                const i = 4 * (y * c.width + x);
                grau = d[i] === 80 && d[i + 1] === 80 && d[i + 2] === 80;
              }
              if (grau && !vorher) ++spalten;
              vorher = grau;
            }
            return spalten;"""
        with Server() as url:
            ergebnisse = {}
            for w, h in ((1280, 720), (1280, 633), (1200, 600), (1024, 768)):
                b = geraet(w, h)
                try:
                    b.get(url)
                    self.assertTrue(warten(b))
                    time.sleep(0.2)
                    ergebnisse[(w, h)] = (b.execute_script("return sigmora.geraet()"), b.execute_script(zaehlen))
                finally:
                    b.quit()
            self.assertEqual(ergebnisse[(1280, 720)][0], 1)
            self.assertEqual(ergebnisse[(1280, 720)][1], 2 * 56)
            for (w, h), (g, n) in ergebnisse.items():
                with self.subTest("%dx%d bei %.3f" % (w, h, g)):
                    self.assertEqual(n, ergebnisse[(1280, 720)][1])

    def test_drehen_und_groesse_aendern(self):
        with Server() as url:
            b = geraet(390, 844, 3, True)
            try:
                b.get(url)
                self.assertTrue(warten(b))
                self.assertIn("hoch", b.execute_script("return document.body.className"))
                b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
                self.assertTrue(warten(b, "document.body.classList.contains('quer') && "
                                          "Math.abs(sigmora.geraet() - 3 * 390 / 715) < 0.01"))
                b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
                self.assertTrue(warten(b, "document.body.classList.contains('hoch')"))
            finally:
                b.quit()


class EigeneSignale(unittest.TestCase):
    """Own signals on the page: live previews, messages with the position, drawing, remove."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.url = cls.server.__enter__()
        cls.b = browser()

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.__exit__()

    def oeffnen(self, anhang=""):
        self.b.get(self.url + "manifest.webmanifest")
        self.b.execute_script("localStorage.clear()")
        self.b.get(self.url + anhang)
        self.assertTrue(warten(self.b))

    def tippen(self, feld, text):
        f = self.b.find_element(By.ID, feld)
        f.clear()
        f.send_keys(text)

    def text(self, i):
        return self.b.find_element(By.ID, i).text

    def farbige_pixel(self, vorschau):
        """Pixels of the curve's colour in a preview: yellow for the input, cyan for the response."""
        return self.b.execute_script("""
            const c = document.getElementById(arguments[0]), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4)
              if (arguments[0] === 'vorschau_e' ? (d[i] > 150 && d[i + 1] > 150 && d[i + 2] < 80)
                                                : (d[i] < 80 && d[i + 1] > 120 && d[i + 2] > 150)) ++n;
            return n;""", vorschau)

    def ziehen(self, vorschau, punkte, finger=False):
        """A stroke through points given as (share of the width, value)."""
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        r = self.b.execute_script("const e = document.getElementById(arguments[0]);"
                                  "e.scrollIntoView({block: 'center'}); return e.getBoundingClientRect().toJSON()", vorschau)
        einheit = (r["height"] / 2 - 4) / 1.2
        art = interaction.POINTER_TOUCH if finger else interaction.POINTER_MOUSE
        a = ActionBuilder(self.b, mouse=PointerInput(art, "zeichner"))
        for i, (x, v) in enumerate(punkte):
            a.pointer_action.move_to_location(int(r["left"] + 18 + x * (r["width"] - 24)),
                                              int(r["top"] + r["height"] / 2 - v * einheit))
            if i == 0:
                a.pointer_action.pointer_down()
        a.pointer_action.pointer_up()
        a.perform()

    def test_vorschau_und_meldung_beim_tippen(self):
        self.oeffnen()
        self.assertEqual(self.farbige_pixel("vorschau_e"), 0)
        self.assertIn("Kein eigenes Signal", self.text("meldung_e"))
        for formel, worte, kurve in [
            ("sin(t", ["Fehlende Klammer", "Stelle 6"], False),
            ("t*(1+", ["Stelle"], False),
            ("2*t", ["skaliert"], True),
            ("rechteck(t, 1, 3)", ["gültig"], True),
        ]:
            with self.subTest(formel):
                self.tippen("formel_e", formel)
                for w in worte:
                    self.assertIn(w, self.text("meldung_e"))
                self.assertEqual(self.farbige_pixel("vorschau_e") > 20, kurve)
        # A refused formula is not taken over; the message names the row.
        self.tippen("formel_g", "exp(-t")
        self.b.find_element(By.ID, "formeln").click()
        self.assertIn("Impulsantwort:", self.text("meldungen"))
        self.assertEqual(self.b.execute_script("return sigmora.bedienung().wahl_e"), 1)
        self.tippen("formel_g", "exp(-t)")
        self.b.find_element(By.ID, "formeln").click()
        b = self.b.execute_script("return sigmora.bedienung()")
        self.assertEqual((b["wahl_e"], b["wahl_g"], b["eigen_e"], b["eigen_g"]), (7, 7, "rechteck(t, 1, 3)", "exp(-t)"))
        # In English, the messages are English.
        from selenium.webdriver.support.ui import Select
        Select(self.b.find_element(By.ID, "sprache")).select_by_value("en")
        self.assertIn("valid", self.text("meldung_e"))
        self.tippen("formel_e", "sin(t")
        self.assertIn("position 6", self.text("meldung_e"))

    def test_zeichnen_uebernehmen_und_als_link(self):
        self.oeffnen("?e=sin(t)")
        self.ziehen("vorschau_e", [(0.0, 0.2), (0.2, 0.9), (0.45, 0.9), (0.5, -0.5), (0.7, -0.5)])
        self.assertEqual(self.b.find_element(By.ID, "formel_e").get_property("value"), "")
        self.assertIn("gezeichnet", self.text("meldung_e"))
        self.assertGreater(self.farbige_pixel("vorschau_e"), 20)
        self.b.find_element(By.ID, "formeln").click()
        b = self.b.execute_script("return sigmora.bedienung()")
        self.assertEqual((b["wahl_e"], b["eigen_e"]), (7, ""))
        self.assertEqual(self.text("meldungen"), "")
        gezeigt = self.b.execute_script("return sigmora.leinwand_hash()")
        self.b.find_element(By.ID, "link_kopieren").click()
        link = self.b.find_element(By.ID, "link_feld").get_property("value")
        self.assertIn("ez=", link)
        self.oeffnen(link[len(self.url):])
        self.assertEqual(self.b.execute_script("return sigmora.leinwand_hash()"), gezeigt)
        self.assertIn("gezeichnet", self.text("meldung_e"))
        # Remove: the choice goes back to signal 1.
        self.b.find_element(By.ID, "entfernen_e").click()
        self.assertIn("Kein eigenes Signal", self.text("meldung_e"))
        self.b.find_element(By.ID, "formeln").click()
        self.assertEqual(self.b.execute_script("return sigmora.bedienung().wahl_e"), 1)

    def test_taste_e_und_ueber_box(self):
        self.oeffnen()
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.b).send_keys("e").perform()
        self.assertEqual(self.b.switch_to.active_element.get_attribute("id"), "formel_e")
        # Typed into the field, an e is a letter of the formula.
        ActionChains(self.b).send_keys("exp(-t)").perform()
        self.assertEqual(self.b.find_element(By.ID, "formel_e").get_property("value"), "exp(-t)")
        self.b.execute_script("document.getElementById('B_uein').focus()")
        ActionChains(self.b).send_keys(Keys.F1).perform()
        liste = self.text("tastenliste")
        self.assertIn("E: Eigene Signale", liste)
        self.assertNotIn("Strg+E", liste)

    def test_mit_dem_finger_auf_dem_telefon(self):
        b = geraet(390, 844, 3, True)
        try:
            b.get(self.url)
            self.assertTrue(warten(b))
            alt, self.b = self.b, b
            try:
                b.find_element(By.ID, "l_mehr").click()
                self.ziehen("vorschau_g", [(0.0, 1.0), (0.3, 0.5), (0.6, 0.1), (0.9, 0.0)], finger=True)
                self.assertIn("gezeichnet", self.text("meldung_g"))
                r = b.execute_script("return document.getElementById('vorschau_g').getBoundingClientRect().toJSON()")
                self.assertGreaterEqual(r["height"], 100)
                b.find_element(By.ID, "formeln").click()
                self.assertEqual(b.execute_script("return sigmora.bedienung().wahl_g"), 7)
            finally:
                self.b = alt
        finally:
            b.quit()


def finger(b, punkte, pause=0.02, vorher=0.0):
    """A finger on the screen through points (CSS pixels), as the touch screen sends it:
    pause seconds between the moves, vorher seconds still before the first."""
    def senden(art, p):
        b.execute_cdp_cmd("Input.dispatchTouchEvent",
                          {"type": art, "touchPoints": [{"x": x, "y": y} for x, y in p]})
    senden("touchStart", punkte[:1])
    time.sleep(vorher)
    for p in punkte[1:]:
        time.sleep(pause)
        senden("touchMove", [p])
    time.sleep(pause)
    senden("touchEnd", [])
    time.sleep(0.1)


class Wischen(unittest.TestCase):
    """A phone held upright: a swipe over the shown part turns to the next or the previous
    part, and nothing that the finger does on the scene otherwise becomes one."""

    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.url = cls.server.__enter__()
        cls.b = geraet(390, 844, 3, True)

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.__exit__()

    def oeffnen(self, anhang):
        self.b.get(self.url + anhang)
        self.assertTrue(warten(self.b))
        time.sleep(0.3)

    def stand(self):
        return self.b.execute_script("""
            const g = document.querySelector('#reiter [aria-selected="true"]');
            return [sigmora.teil().name, sigmora.bedienung().zeit, g && g.id, scrollX, scrollY];""")

    def teil(self):
        return self.b.execute_script("return document.getElementById('teil').getBoundingClientRect().toJSON()")

    def tippen(self, knopf):
        # With the finger too: chromedriver's own taps and a finger sent in between disagree.
        # Chromium makes no click of a tap that follows another touch within about 0.1 s.
        time.sleep(0.3)
        r = self.b.execute_script(
            "return document.getElementById(arguments[0]).getBoundingClientRect().toJSON()", knopf)
        finger(self.b, [(r["left"] + r["width"] / 2, r["top"] + r["height"] / 2)])

    def test_wischen_tippen_ziehen(self):
        # (case, part before, the finger's points as shares of the part, pause, still before,
        #  part after, whether the time stays at 17)
        waagerecht = [(0.85, 0.4), (0.7, 0.41), (0.5, 0.42), (0.25, 0.42)]
        zurueck = [(x, y) for x, y in reversed(waagerecht)]
        faelle = [
            ("nach links: das nächste", "links", waagerecht, 0.02, 0, "rechts", True),
            ("nach links: das nächste", "rechts", waagerecht, 0.02, 0, "streifen", True),
            ("nach rechts: das vorige", "rechts", zurueck, 0.02, 0, "links", True),
            ("nach dem letzten keines", "streifen", waagerecht, 0.02, 0, "streifen", True),
            ("vor dem ersten keines", "links", zurueck, 0.02, 0, "links", True),
            ("getippt", "links", [(0.8, 0.4)], 0.02, 0, "links", False),
            ("senkrecht gezogen", "links", [(0.8, 0.2), (0.8, 0.3), (0.81, 0.45), (0.8, 0.6)], 0.02, 0, "links", False),
            ("schräg gezogen", "links", [(0.85, 0.2), (0.7, 0.3), (0.5, 0.42), (0.3, 0.55)], 0.02, 0, "links", False),
            ("erst gehalten, dann waagerecht", "links", waagerecht, 0.02, 0.4, "links", False),
            ("zu kurz", "links", [(0.6, 0.4), (0.55, 0.4), (0.5, 0.4)], 0.02, 0, "links", True),
        ]
        for fall, vorher, punkte, pause, still, nachher, zeit_bleibt in faelle:
            with self.subTest(fall, teil=vorher):
                self.oeffnen("?paar=4/3&zeit=17")
                self.tippen("reiter_" + vorher)
                r = self.teil()
                finger(self.b, [(r["left"] + x * r["width"], r["top"] + y * r["height"]) for x, y in punkte],
                       pause, still)
                teil, zeit, reiter, sx, sy = self.stand()
                self.assertEqual(teil, nachher)
                self.assertEqual(reiter, "reiter_" + nachher)
                # A swipe sets nothing on the scene; a tap or a drag sets the time as ever.
                self.assertEqual(zeit == 17, zeit_bleibt, zeit)
                self.assertEqual((sx, sy), (0, 0))
                # The part stays whole on the screen, between the tabs and the bar.
                r = self.teil()
                self.assertGreaterEqual(r["left"], -0.01)
                self.assertLessEqual(r["right"], self.b.execute_script("return innerWidth") + 0.01)
        # The tabs and the keyboard go on working after swipes.
        self.tippen("reiter_streifen")
        self.assertEqual(self.stand()[0], "streifen")
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.b).send_keys(Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.stand()[1], 18)

    def test_vorhersage_zeichnen_ist_kein_wischen(self):
        # A quick stroke from right to left over the left output picture while a prediction is
        # asked for: the sketch, not the next part.
        self.oeffnen("?paar=1/1")
        self.b.execute_script("document.getElementById('lern_vorhersage').click()")
        self.assertEqual(self.b.execute_script("return sigmora.bedienung().lernen"), 1)
        r, s = self.teil(), self.b.execute_script("return sigmora.teil().mass")

        def punkt(x, y):  # a layout point of the left view
            return r["left"] + x * s, r["top"] + (y - 109) * s
        finger(self.b, [punkt(300 - 30 * i, 670 - 4 * i) for i in range(9)])
        self.assertEqual(self.stand()[0], "links")
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.b).send_keys(Keys.END).perform()
        # Compared, not "Noch keine Vorhersage": the stroke was taken as the sketch.
        self.assertRegex(self.b.find_element(By.ID, "lernsatz").get_attribute("textContent"),
                         "^(Ihr Verlauf|Ihre Skizze|Gut vorhergesagt)")

    def test_jeder_teil_gross_genug(self):
        # The scene's text in each part: the left view's size on a phone for both views (the
        # right one without its middle), the strip's halves as wide as the phone; a tablet
        # shows the whole right view, about as large as the left one.
        # (width, height, ratio, part, CSS pixels of the text at least, layout width shown)
        faelle = [
            (390, 844, 3, "links", 13.3, 331),
            (390, 844, 3, "rechts", 13.3, 338),
            (390, 844, 3, "streifen", 10.6, 464),
            (768, 1024, 2, "links", 17, 331),
            (768, 1024, 2, "rechts", 16.5, 597),
        ]
        for w, h, dpr, teil, text, breite in faelle:
            with self.subTest("%dx%d@%d %s" % (w, h, dpr, teil)):
                b = geraet(w, h, dpr, True) if (w, h) != (390, 844) else self.b
                try:
                    b.get(self.url + "?paar=4/3&zeit=17")
                    self.assertTrue(warten(b))
                    b.execute_script("""
                        const g = document.getElementById('teil').getContext('2d'), f = g.fillText;
                        window.schriften = [];
                        g.fillText = function (...a) {
                          schriften.push(parseFloat(this.font) / devicePixelRatio);
                          return f.apply(this, a);
                        };""")
                    b.find_element(By.ID, "reiter_" + teil).click()
                    schriften, mass, bb = b.execute_script(
                        "return [schriften, sigmora.teil().mass,"
                        " document.getElementById('teil').getBoundingClientRect().width]")
                    self.assertTrue(schriften)
                    self.assertGreaterEqual(min(schriften), text)
                    self.assertAlmostEqual(bb / mass, breite, delta=1)
                finally:
                    if b is not self.b:
                        b.quit()


RAHMEN = """<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Kurs</title></head>
<body style="margin:20px;background:#fff">
<h1>Signale und Systeme, Woche 5</h1>
<iframe id="mit" src="%(url)sindex.html?paar=4/3&amp;zeit=17" width="900" height="600"
        allow="fullscreen; clipboard-write" allowfullscreen title="SIGMORA"></iframe>
<iframe id="ohne" src="%(url)sindex.html" width="640" height="480" title="SIGMORA"></iframe>
<iframe id="sandkasten" src="%(url)sindex.html" width="640" height="480" title="SIGMORA"
        sandbox="allow-scripts allow-same-origin allow-downloads"></iframe>
</body></html>"""


class Rahmen(unittest.TestCase):
    """The page inside a course page of another origin, as a learning platform embeds it."""

    def test_in_einem_iframe(self):
        import functools
        import http.server
        import threading
        with Server() as url, tempfile.TemporaryDirectory() as ordner:
            with open(os.path.join(ordner, "kurs.html"), "w", encoding="utf-8") as f:
                f.write(RAHMEN % {"url": url})
            open(os.path.join(ordner, "favicon.ico"), "wb").close()

            class Leise(http.server.SimpleHTTPRequestHandler):
                def log_message(self, *a):
                    pass
            kurs = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Leise, directory=ordner))
            threading.Thread(target=kurs.serve_forever, daemon=True).start()
            b = geraet(1600, 1200)
            try:
                b.get("http://localhost:%d/kurs.html" % kurs.server_address[1])
                for rahmen in ("mit", "ohne", "sandkasten"):
                    with self.subTest(rahmen):
                        b.switch_to.default_content()
                        b.switch_to.frame(b.find_element(By.ID, rahmen))
                        self.assertTrue(warten(b), "Die Seite startet im Rahmen nicht")
                        m = b.execute_script("""
                            const e = document.documentElement;
                            return [innerWidth, innerHeight, e.scrollWidth, e.scrollHeight,
                                    document.body.className, sigmora.bedienung().zeit];""")
                        w, h, sb, sh, klasse, zeit = m
                        self.assertLessEqual(sb, w)
                        self.assertLessEqual(sh, h)
                        # The scene fits the frame as it fits a window: beside the side bar
                        # in the large frame, above it in the small ones.
                        r = b.execute_script("return document.getElementById('szene').getBoundingClientRect().toJSON()")
                        if rahmen == "mit":
                            self.assertIn("neben", klasse)
                            self.assertLessEqual(r["right"], w - 250)
                            self.assertAlmostEqual(r["width"], min((w - 256) / 1018, h / 715) * 1018, delta=2)
                        else:
                            self.assertIn("unter", klasse)
                            self.assertAlmostEqual(r["width"], min(w / 1018, (h - 200) / 715) * 1018, delta=2)
                        self.assertLessEqual(r["bottom"], h + 0.01)
                        b.find_element(By.ID, "B_einzel").click()
                        self.assertEqual(b.execute_script("return sigmora.bedienung().zeit"), zeit + 1)
                        self.assertEqual(b.find_element(By.ID, "meldungen").text, "")
                        if rahmen == "mit":
                            self.assertEqual(zeit, 17)
                            # The link names the page itself, not the course page.
                            b.find_element(By.ID, "link_kopieren").click()
                            link = b.find_element(By.ID, "link_feld").get_property("value")
                            self.assertTrue(link.startswith(url + "index.html?sprache=de&paar=4%2F3&zeit=18"), link)
                        # Full screen from inside the frame where the frame allows it.
                        b.find_element(By.ID, "vollbild").click()
                        if rahmen == "mit":
                            self.assertTrue(warten(b, "!!document.fullscreenElement", 100))
                            self.assertTrue(warten(b, "document.body.classList.contains('voll')", 100))
                            b.execute_script("document.exitFullscreen()")
                            self.assertTrue(warten(b, "!document.fullscreenElement", 100))
                        else:
                            self.assertTrue(warten(b, "document.getElementById('meldungen').textContent"
                                                      ".includes('Vollbild abgelehnt')", 100))
                        fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
                        self.assertEqual(fehler, [])
                if SHOTS:
                    b.switch_to.default_content()
                    b.save_screenshot(os.path.join(SHOTS, "kursseite_iframe.png"))
            finally:
                b.quit()
                kurs.shutdown()
                kurs.server_close()


FIREFOX = shutil.which("firefox-esr") or shutil.which("firefox")


class Marionette:
    """Firefox headless, driven through its own remote protocol (no geckodriver here):
    messages "length:json", commands [0, id, name, parameters], answers [1, id, error, result]."""

    def __init__(self, ordner):
        import socket
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        with open(os.path.join(ordner, "user.js"), "w") as f:
            f.write('user_pref("marionette.port", %d);\n' % self.port)
            f.write('user_pref("browser.shell.checkDefaultBrowser", false);\n')
        self.prozess = subprocess.Popen(
            [FIREFOX, "--headless", "--marionette", "--no-remote", "--profile", ordner,
             "--window-size=1280,720"], env=dict(os.environ, HOME=ordner),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.nr = 0

    def __enter__(self):
        import socket
        for _ in range(300):
            try:
                self.s = socket.create_connection(("127.0.0.1", self.port), timeout=30)
                break
            except OSError:
                time.sleep(0.1)
        else:
            raise RuntimeError("Firefox öffnet seinen Marionette-Port nicht")
        self.lesen()
        self.befehl("WebDriver:NewSession", {"capabilities": {}})
        return self

    def __exit__(self, *a):
        try:
            self.befehl("Marionette:Quit", {})
        except Exception:
            pass
        self.s.close()
        try:
            self.prozess.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.prozess.kill()

    def lesen(self):
        import json
        laenge = b""
        while not laenge.endswith(b":"):
            laenge += self.s.recv(1)
        n = int(laenge[:-1])
        daten = b""
        while len(daten) < n:
            daten += self.s.recv(n - len(daten))
        return json.loads(daten)

    def befehl(self, name, werte):
        import json
        self.nr += 1
        text = json.dumps([0, self.nr, name, werte]).encode()
        self.s.sendall(b"%d:%s" % (len(text), text))
        while True:
            a = self.lesen()
            if isinstance(a, list) and a[0] == 1 and a[1] == self.nr:
                if a[2]:
                    raise RuntimeError("Firefox: %s" % a[2])
                return a[3]

    def skript(self, js):
        return self.befehl("WebDriver:ExecuteScript", {"script": js, "args": []})["value"]


class EineDatei(unittest.TestCase):
    def test_aus_dem_dateisystem_ohne_server(self):
        # The file alone in a folder of its own: nothing beside it to lean on.
        with tempfile.TemporaryDirectory() as ordner:
            datei = os.path.join(ordner, "sigmora.html")
            shutil.copy(EINZELDATEI, datei)
            with Server() as url:
                b = browser()
                try:
                    b.get(url)
                    self.assertTrue(warten(b))
                    vom_server = b.execute_script("return sigmora.leinwand_hash()")
                finally:
                    b.quit()
            b = browser()
            try:
                b.execute_cdp_cmd("Network.enable", {})
                b.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
                b.get("file://" + datei + "?zeit=3")
                self.assertTrue(warten(b), "sigmora.html ist nicht gestartet")
                self.assertEqual(b.execute_script("return sigmora.bedienung().zeit"), 3)
                b.get("file://" + datei)
                self.assertTrue(warten(b))
                self.assertEqual(b.execute_script("return sigmora.leinwand_hash()"), vom_server)
                b.find_element(By.ID, "B_einzel").click()
                self.assertEqual(b.execute_script("return sigmora.bedienung().zeit"), 1)
                # Every resource it used came from inside the file.
                fremd = b.execute_script(
                    "return performance.getEntriesByType('resource').map(e => e.name)"
                    ".filter(n => !n.startsWith('data:') && !n.startsWith('blob:'))")
                self.assertEqual(fremd, [])
                # The scaled drawing finds its font inside the file too.
                geladen = b.execute_async_script(
                    "document.fonts.load('13px SigmoraMono').then(f => arguments[0](f.length), "
                    "() => arguments[0](-1))")
                self.assertEqual(geladen, 1)
                self.assertEqual(b.find_element(By.ID, "meldungen").text, "")
                fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
                self.assertEqual(fehler, [])
            finally:
                b.quit()

    @unittest.skipUnless(FIREFOX, "kein Firefox")
    def test_in_firefox(self):
        # The file opened from a link in Firefox, without network: it starts, shows the
        # link's state pixel for pixel as Chromium does (the raster at scale 1 is the core's),
        # and steps.
        link = "?paar=4/3&zeit=17&darstellung=diskret"
        with tempfile.TemporaryDirectory() as ordner:
            datei = os.path.join(ordner, "sigmora.html")
            shutil.copy(EINZELDATEI, datei)
            c = geraet(1280, 720)
            try:
                c.get("file://" + datei + link)
                self.assertTrue(warten(c))
                chromium = c.execute_script("return sigmora.leinwand_hash()")
            finally:
                c.quit()
            with Marionette(ordner) as f:
                # A window whose page is 1280 × 720, as Chromium's: the scene at scale 1.
                f.befehl("WebDriver:SetWindowRect", {"width": 1280, "height": 720})
                rand = f.skript("return [outerWidth - innerWidth, outerHeight - innerHeight]")
                f.befehl("WebDriver:SetWindowRect", {"width": 1280 + rand[0], "height": 720 + rand[1]})
                f.befehl("WebDriver:Navigate", {"url": "file://" + datei + link})
                for _ in range(200):
                    if f.skript("return !!window.sigmora"):
                        break
                    time.sleep(0.05)
                self.assertTrue(f.skript("return !!window.sigmora"), "sigmora.html startet in Firefox nicht")
                self.assertEqual(f.skript("return [innerWidth, innerHeight, sigmora.geraet()]"), [1280, 720, 1])
                self.assertEqual(f.skript("return sigmora.bedienung().zeit"), 17)
                self.assertEqual(f.skript("return sigmora.leinwand_hash()"), chromium)
                f.skript("document.getElementById('B_einzel').click()")
                self.assertEqual(f.skript("return sigmora.bedienung().zeit"), 18)
                self.assertEqual(f.skript("return document.getElementById('meldungen').textContent"), "")
                self.assertEqual(f.skript(
                    "return performance.getEntriesByType('resource').map(e => e.name)"
                    ".filter(n => !n.startsWith('data:') && !n.startsWith('blob:'))"), [])

if __name__ == "__main__":
    unittest.main(verbosity=2)
