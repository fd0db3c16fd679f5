#!/usr/bin/python3
"""The web page in a real browser: headless chromium driven by Selenium, the page served by a
static server this test starts on a free port and stops again.

Environment: SIGMORA_SEITE (the built page, build-web/web), SIGMORA_DATEN (tests/daten, for the
hash lists), SIGMORA_PROGRAMM (optional: the desktop program, whose CSV export the page's CSV
must equal)."""
import functools
import http.server
import os
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SEITE = os.environ["SIGMORA_SEITE"]
DATEN = os.environ["SIGMORA_DATEN"]
PROGRAMM = os.environ.get("SIGMORA_PROGRAMM", "")
MASKE = (1 << 64) - 1


def liste(name):
    zeilen = {}
    with open(os.path.join(DATEN, name), encoding="utf-8") as f:
        for z in f:
            teile = z.split()
            zeilen[" ".join(teile[:-1])] = int(teile[-1], 16)
    return zeilen


class Hash:
    """The desktop guard's hash (werkzeug/pruefsummen.cpp)."""

    def __init__(self):
        self.h = 0xCBF29CE484222325

    def mischen(self, w):
        self.h ^= w
        self.h = (self.h * 0x100000001B3) & MASKE
        self.h ^= self.h >> 29

    def bytes(self, b):
        i = 0
        while i + 8 <= len(b):
            self.mischen(struct.unpack_from("<Q", b, i)[0])
            i += 8
        for c in b[i:]:
            self.mischen(c)


def png_pixel(daten):
    """Width, height and the rows of an 8-bit RGB(A) PNG as 0xFFRRGGBB words, little endian."""
    assert daten[:8] == b"\x89PNG\r\n\x1a\n", "keine PNG-Signatur"
    i, idat = 8, b""
    while i < len(daten):
        n, art = struct.unpack_from(">I4s", daten, i)
        inhalt = daten[i + 8:i + 8 + n]
        if art == b"IHDR":
            b, h, tiefe, farbart, _, _, zeilensprung = struct.unpack(">IIBBBBB", inhalt)
            assert tiefe == 8 and farbart in (2, 6) and zeilensprung == 0
        elif art == b"IDAT":
            idat += inhalt
        i += 12 + n
    roh = zlib.decompress(idat)
    bpp = 4 if farbart == 6 else 3
    zeile = b * bpp
    vorher = bytearray(zeile)
    aus = bytearray()
    pos = 0
    for _ in range(h):
        filt = roh[pos]
        z = bytearray(roh[pos + 1:pos + 1 + zeile])
        pos += 1 + zeile
        for x in range(zeile):
            a = z[x - bpp] if x >= bpp else 0
            o = vorher[x]
            c = vorher[x - bpp] if x >= bpp else 0
            if filt == 1:
                z[x] = (z[x] + a) & 255
            elif filt == 2:
                z[x] = (z[x] + o) & 255
            elif filt == 3:
                z[x] = (z[x] + (a + o) // 2) & 255
            elif filt == 4:
                p = a + o - c
                pa, pb, pc = abs(p - a), abs(p - o), abs(p - c)
                z[x] = (z[x] + (a if pa <= pb and pa <= pc else o if pb <= pc else c)) & 255
        for x in range(b):
            r, g, bl = z[x * bpp], z[x * bpp + 1], z[x * bpp + 2]
            aus += bytes((bl, g, r, 255))
        vorher = z
    return b, h, bytes(aus)


class Server:
    def __enter__(self):
        class Leise(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *a):
                pass

        self.s = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Leise, directory=SEITE))
        self.t = threading.Thread(target=self.s.serve_forever, daemon=True)
        self.t.start()
        return "http://127.0.0.1:%d/" % self.s.server_address[1]

    def __exit__(self, *a):
        self.s.shutdown()
        self.s.server_close()


def browser(download=None, skala=None, ohne_wasm=False, ohne_speicher=False):
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900",
              "--disable-dev-shm-usage", "--hide-scrollbars"):
        o.add_argument(a)
    if skala:
        o.add_argument("--force-device-scale-factor=%s" % skala)
    if ohne_wasm:
        # V8 without its compilers exposes no WebAssembly.
        o.add_argument("--js-flags=--jitless")
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    prefs = {}
    if download:
        prefs.update({"download.default_directory": download, "download.prompt_for_download": False})
    if ohne_speicher:
        # Cookies blocked: the page's localStorage throws on every use.
        prefs["profile.default_content_setting_values.cookies"] = 2
    if prefs:
        o.add_experimental_option("prefs", prefs)
    service = webdriver.ChromeService(executable_path="/usr/bin/chromedriver") \
        if hasattr(webdriver, "ChromeService") else None
    return webdriver.Chrome(options=o, service=service) if service else webdriver.Chrome(options=o)


class Seite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.url = cls.server.__enter__()
        cls.ablage = tempfile.TemporaryDirectory()
        cls.b = browser(download=cls.ablage.name)
        cls.de = liste("pruefsummen.txt")
        cls.en = liste("pruefsummen_en.txt")

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.__exit__()
        cls.ablage.cleanup()

    def setUp(self):
        # Each test starts as a first visit: no language remembered, no bitmap numbers given.
        self.b.get(self.url + "manifest.webmanifest")
        self.b.execute_script("localStorage.clear()")
        self.b.get_log("browser")  # what that page (no HTML: a favicon asked for) left

    # ---- helpers
    def oeffnen(self, anhang=""):
        self.b.get(self.url + anhang)
        for _ in range(200):
            if self.b.execute_script("return !!window.sigmora"):
                break
            time.sleep(0.05)
        else:
            self.fail("Die Seite ist nicht gestartet: " + self.meldungen())
        self.assertEqual(self.b.execute_script("return sigmora.geraet()"), 1,
                         "Die Szene steht nicht im Maßstab 1")

    def bed(self):
        return self.b.execute_script("return sigmora.bedienung()")

    def hash(self):
        return int(self.b.execute_script("return sigmora.leinwand_hash()"), 16)

    def klick(self, name):
        self.b.find_element(By.ID, name).click()

    def taste(self, k):
        ActionChains(self.b).send_keys(k).perform()

    def meldungen(self):
        return self.b.find_element(By.ID, "meldungen").text

    def konsole_ohne_fehler(self):
        fehler = [e for e in self.b.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(fehler, [], "Fehler in der Konsole: %s" % [e["message"] for e in fehler])

    def darstellung(self, kont, schwarz, ea):
        if self.bed()["kont"] != kont:
            self.klick("B_kontdisk")
        if self.bed()["schwarz"] != schwarz:
            self.klick("B_invert")
        if self.bed()["ea"] != ea:
            self.klick("b_bez")

    def paar(self, e, g):
        while self.bed()["wahl_e"] != e:
            self.klick("B_uein")
        while self.bed()["wahl_g"] != g:
            self.klick("B_eia")

    def paar_hash(self, schritt):
        """The 56 steps from time 0, each by `schritt`, mixed as the guard mixes them."""
        h = Hash()
        for z in range(56):
            if self.bed()["zeit"] != z:
                schritt()
            self.assertEqual(self.bed()["zeit"], z)
            h.mischen(self.hash())
        return h.h

    # ---- tests
    def test_paare_wie_am_desktop(self):
        # (presentation, scheme, naming, e, g, how the time steps): by key and by button.
        faelle = [
            (True, True, True, 1, 1, lambda: self.taste(Keys.PAGE_DOWN)),
            (False, False, False, 3, 5, lambda: self.klick("B_einzel")),
            (True, False, True, 6, 2, lambda: self.taste(Keys.ARROW_RIGHT)),
            (False, True, False, 4, 4, lambda: self.klick("B_einzel")),
        ]
        self.oeffnen()
        for kont, schwarz, ea, e, g, schritt in faelle:
            name = "%s %s %s e%d g%d" % ("kont" if kont else "disk", "schwarz" if schwarz else "weiss",
                                         "ea" if ea else "xy", e, g)
            with self.subTest(name):
                self.darstellung(kont, schwarz, ea)
                self.paar(e, g)
                self.assertEqual(self.bed()["zeit"], 0)
                self.assertEqual("%016x" % self.paar_hash(schritt), "%016x" % self.de[name])
        self.konsole_ohne_fehler()

    def test_infoanzeigen(self):
        self.oeffnen()
        # Where the guard's walk shows them: after the last pair, the response wrapped to 1.
        self.paar(6, 6)
        self.klick("B_eia")
        for seite, knopf in ((1, "B_info_links"), (2, "B_info_rechts")):
            with self.subTest(knopf):
                self.klick(knopf)
                b = self.bed()
                self.assertEqual(b["info"], seite)
                h = Hash()
                h.mischen(self.hash())
                for m in ("M_links", "M_rechts_o", "M_rechts_m", "M_rechts_u"):
                    el = self.b.find_element(By.ID, m)
                    t = "-" if not el.is_displayed() else el.get_property("value") + b["memofarbe"] + b["textfarbe"]
                    h.bytes(t.encode("utf-8"))
                self.assertEqual("%016x" % h.h, "%016x" % self.de["kont schwarz ea " + knopf])
                # Time keys do nothing while the memos cover the pictures; the back button ends it.
                self.assertFalse(self.b.find_element(By.ID, "B_kontdisk").is_enabled())
                self.taste(Keys.PAGE_DOWN)
                self.assertEqual(self.bed()["zeit"], 0)
                self.klick("B_zurueck")
                self.assertEqual(self.bed()["info"], 0)
        self.konsole_ohne_fehler()

    def test_englisch_aus_der_adresse_und_gemerkt(self):
        self.oeffnen("?sprache=en")
        self.assertEqual(self.bed()["sprache"], "en")
        self.assertEqual("%016x" % self.paar_hash(lambda: self.taste(Keys.PAGE_DOWN)),
                         "%016x" % self.en["kont schwarz ea e1 g1"])
        # Remembered in the browser: the next visit without the parameter stays English.
        self.oeffnen()
        self.assertEqual(self.bed()["sprache"], "en")
        self.assertIn("Start", self.b.find_element(By.ID, "B_start").text)
        from selenium.webdriver.support.ui import Select
        Select(self.b.find_element(By.ID, "sprache")).select_by_value("de")
        self.assertEqual(self.bed()["sprache"], "de")
        self.oeffnen()
        self.assertEqual(self.bed()["sprache"], "de")
        self.konsole_ohne_fehler()

    def test_zeiger_setzt_die_zeit(self):
        self.oeffnen()
        szene = self.b.find_element(By.ID, "szene")
        r = self.b.execute_script("return arguments[0].getBoundingClientRect().toJSON()", szene)

        def punkt(k, x0=35):  # step k of a view stands at x0 + 1 + 5k
            return x0 + 1 + 5 * k - r["width"] / 2, 400 - r["height"] / 2
        ActionChains(self.b).move_to_element_with_offset(szene, *punkt(17)).click().perform()
        self.assertEqual(self.bed()["zeit"], 17)
        # Dragging over the right view, released at step 30.
        a = ActionChains(self.b).move_to_element_with_offset(szene, *punkt(5, 630)).click_and_hold()
        a.move_to_element_with_offset(szene, *punkt(20, 630))
        a.move_to_element_with_offset(szene, *punkt(30, 630)).release().perform()
        self.assertEqual(self.bed()["zeit"], 30)
        gezeigt = self.hash()
        # The same time reached step by step gives the same picture.
        self.taste(Keys.HOME)
        self.assertEqual(self.bed()["zeit"], 0)
        for _ in range(30):
            self.taste(Keys.PAGE_DOWN)
        self.assertEqual(self.hash(), gezeigt)
        self.taste(Keys.END)
        self.assertEqual(self.bed()["zeit"], 55)
        # A finger: touched on step 8 of the left view, drawn to step 12.
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        finger = ActionBuilder(self.b, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        x0, y0 = r["left"], r["top"]
        finger.pointer_action.move_to_location(x0 + 36 + 5 * 8, y0 + 400).pointer_down()
        finger.pointer_action.move_to_location(x0 + 36 + 5 * 12, y0 + 400).pointer_up()
        finger.perform()
        self.assertEqual(self.bed()["zeit"], 12)
        self.konsole_ohne_fehler()

    def test_intervall_treibt_die_animation(self):
        from selenium.webdriver.support.ui import Select
        self.oeffnen()
        auswahl = Select(self.b.find_element(By.ID, "CB_intervall"))
        schritte = {}
        for wert, ms in (("0", 100), ("4", 1000)):
            self.taste(Keys.HOME)
            auswahl.select_by_value(wert)
            self.assertEqual(self.bed()["intervall_ms"], ms)
            self.klick("B_start")
            self.assertTrue(self.bed()["animation"])
            time.sleep(1.55)
            self.klick("B_start")
            self.assertFalse(self.bed()["animation"])
            schritte[ms] = self.bed()["zeit"]
        self.assertGreaterEqual(schritte[100], 8, schritte)
        self.assertLessEqual(schritte[1000], 2, schritte)
        # F5 starts and stops it as well.
        self.taste(Keys.F5)
        self.assertTrue(self.bed()["animation"])
        self.taste(Keys.F5)
        self.assertFalse(self.bed()["animation"])
        self.konsole_ohne_fehler()

    def warte_auf_datei(self, name):
        pfad = os.path.join(self.ablage.name, name)
        for _ in range(100):
            if os.path.exists(pfad) and not os.path.exists(pfad + ".crdownload"):
                with open(pfad, "rb") as f:
                    daten = f.read()
                if daten:
                    return daten
            time.sleep(0.1)
        self.fail("Keine Datei %s; da sind: %s" % (name, os.listdir(self.ablage.name)))

    def test_herunterladen(self):
        self.oeffnen()
        self.paar(3, 2)
        for _ in range(12):
            self.taste(Keys.PAGE_DOWN)
        gezeigt = self.hash()
        with self.subTest("PNG der Szene"):
            self.klick("png_szene")
            b, h, pixel = png_pixel(self.warte_auf_datei("sigmora_e3_g2_t12.png"))
            self.assertEqual((b, h), (1018, 715))
            p = Hash()
            for y in range(h):
                p.bytes(pixel[y * b * 4:(y + 1) * b * 4])
            self.assertEqual(p.h, gezeigt)
        with self.subTest("PNG des Fensters"):
            self.klick("png_fenster")
            b, h, _ = png_pixel(self.warte_auf_datei("sigmora_e3_g2_t12_fenster.png"))
            self.assertEqual((b, h), (1018, 715))
        with self.subTest("CSV"):
            self.klick("csv")
            csv = self.warte_auf_datei("sigmora_e3_g2_t12.csv")
            self.assertTrue(csv.startswith(b"\xef\xbb\xbf"), csv[:20])
            self.assertIn(b";", csv.splitlines()[0])
            if PROGRAMM:
                with tempfile.TemporaryDirectory() as d:
                    ziel = os.path.join(d, "x.csv")
                    subprocess.run([PROGRAMM, "--export", ziel, "--e", "3", "--g", "2", "--zeit", "12"],
                                   check=True, capture_output=True,
                                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
                    with open(ziel, "rb") as f:
                        self.assertEqual(csv, f.read())
        with self.subTest("CSV auf Englisch"):
            from selenium.webdriver.support.ui import Select
            Select(self.b.find_element(By.ID, "sprache")).select_by_value("en")
            self.taste(Keys.PAGE_DOWN)
            self.klick("csv")
            csv = self.warte_auf_datei(self.b.execute_script("return sigmora.exportname(4)"))
            if PROGRAMM:
                with tempfile.TemporaryDirectory() as d:
                    ziel = os.path.join(d, "x.csv")
                    subprocess.run([PROGRAMM, "--export", ziel, "--e", "3", "--g", "2", "--zeit", "13",
                                    "--sprache", "en"], check=True, capture_output=True,
                                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
                    with open(ziel, "rb") as f:
                        self.assertEqual(csv, f.read())
            Select(self.b.find_element(By.ID, "sprache")).select_by_value("de")
        with self.subTest("Bitmap"):
            self.klick("B_bmp")
            bmp = self.warte_auf_datei("SIGMORA_01.BMP")
            self.assertEqual(bmp[:2], b"BM")
            self.assertEqual(struct.unpack_from("<ii", bmp, 18), (1018, 715))
        self.konsole_ohne_fehler()

    def test_fenster_png_bricht_beschriftungen_wie_das_fenster(self):
        # The window's lines of each caption (tests/app/form1_test.cpp): in "Fenster als PNG"
        # each button shows as many lines of ink, each as wide as its text.
        faelle = {
            "B_uein": ["Wahl  e ( t )"], "B_kontdisk": ["Zeitdiskrete", "Signale", "zeichnen"],
            "B_einzel": ["Neue Zeit:", "t : = t + 1"], "B_start": ["Start", "Animation"],
            "B_invert": ["Hintergrund", "weiß"], "b_bez": ["e(t) <--> x(t)", "a(t) <--> y(t)"],
            "B_bmp": ["Bild als", "Bitmap", "speichern"], "B_beenden": ["Programm", "beenden"],
            "B_info_links": ["Info links"],
        }
        self.oeffnen()
        self.assertEqual({k: v for k, v in self.b.execute_script("return sigmora.knopfzeilen()").items()
                          if k in faelle}, faelle)
        self.klick("png_fenster")
        b, h, pixel = png_pixel(self.warte_auf_datei("sigmora_e1_g1_t0_fenster.png"))
        for knopf, zeilen in faelle.items():
            with self.subTest(knopf):
                x, y, w, hk, breiten = self.b.execute_script("""
                    const el = document.getElementById(arguments[0]), st = getComputedStyle(el);
                    const g = document.createElement('canvas').getContext('2d');
                    g.font = st.fontSize + ' ' + st.fontFamily;
                    return [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight,
                            arguments[1].map((z) => { const m = g.measureText(z);
                              return m.actualBoundingBoxLeft + m.actualBoundingBoxRight; })];""",
                    knopf, zeilen)
                # Ink: the dark pixels inside the border; lines: runs of rows with ink.
                tinte = []
                for yy in range(y + 2, y + hk - 2):
                    xs = [xx for xx in range(x + 2, x + w - 2)
                          if sum(pixel[(yy * b + xx) * 4:(yy * b + xx) * 4 + 3]) < 3 * 140]
                    tinte.append((min(xs), max(xs)) if xs else None)
                laeufe, lauf = [], None
                for t in tinte + [None]:
                    if t:
                        lauf = [min(lauf[0], t[0]), max(lauf[1], t[1])] if lauf else list(t)
                    elif lauf:
                        laeufe.append(lauf[1] - lauf[0] + 1)
                        lauf = None
                self.assertEqual(len(laeufe), len(zeilen), laeufe)
                for gemessen, soll, z in zip(laeufe, breiten, zeilen):
                    self.assertAlmostEqual(gemessen, soll, delta=2.5, msg=z)

    def test_eigene_formeln_in_der_adresse(self):
        self.oeffnen("?e=rechteck(t%2C%201%2C%203)&g=exp(-t%2F3)*cos(2*t)")
        b = self.bed()
        self.assertEqual((b["eigen_e"], b["eigen_g"]), ("rechteck(t, 1, 3)", "exp(-t/3)*cos(2*t)"))
        self.assertEqual((b["wahl_e"], b["wahl_g"]), (7, 7))
        self.assertEqual(self.meldungen(), "")
        # A formula typed in the page goes into the address, ready to be sent as a link.
        feld = self.b.find_element(By.ID, "formel_g")
        feld.clear()
        feld.send_keys("sin(t)")
        self.klick("formeln")
        self.assertEqual(self.bed()["eigen_g"], "sin(t)")
        self.assertIn("g=sin%28t%29", self.b.current_url)
        self.konsole_ohne_fehler()

    def test_falsche_adresse(self):
        self.oeffnen()
        anfang = self.hash()
        faelle = [
            ("?foo=1", ["Unbekannter Parameter »foo«"]),
            ("?sprache=fr", ["Unbekannte Sprache »fr«"]),
            ("?e=sin(t", ["Eingang:"]),
            ("?g=0", ["Impulsantwort:"]),
            ("?e=%E0%A4%A", ["nicht richtig kodiert"]),
            ("?sprache=de&x=&e=unbekannt(t)", ["»x«", "Eingang:"]),
        ]
        for anhang, erwartet in faelle:
            with self.subTest(anhang):
                self.oeffnen(anhang)
                text = self.meldungen()
                for e in erwartet:
                    self.assertIn(e, text)
                # The rest works: the scene of the start, the buttons.
                self.assertEqual(self.hash(), anfang)
                self.taste(Keys.PAGE_DOWN)
                self.assertEqual(self.bed()["zeit"], 1)
        self.konsole_ohne_fehler()

    def test_tastatur_erreicht_jeden_knopf(self):
        self.oeffnen()
        for k in ("B_uein", "B_eia", "B_einzel", "B_start", "B_kontdisk", "b_bez", "B_invert",
                  "B_info_links", "B_info_rechts", "B_bmp", "B_beenden", "CB_intervall",
                  "vollbild", "png_szene", "csv", "sprache", "formel_e"):
            with self.subTest(k):
                el = self.b.find_element(By.ID, k)
                self.b.execute_script("arguments[0].focus()", el)
                self.assertEqual(self.b.switch_to.active_element, el)
                name = el.accessible_name
                self.assertTrue(name.strip(), k + " ohne zugänglichen Namen")
                if el.tag_name == "button":
                    self.assertEqual(name, " ".join(el.text.split()))
        # Tab walks from the first button on.
        self.b.execute_script("document.getElementById('B_uein').focus()")
        self.taste(Keys.TAB)
        self.assertEqual(self.b.switch_to.active_element.get_attribute("id"), "B_eia")
        # A screen reader hears the time of each step and the pair, also when nothing else
        # on the page changed.
        zeit = self.bed()["zeit"]
        for _ in range(2):
            self.taste(Keys.PAGE_DOWN)
            zeit += 1
            ansage = self.b.find_element(By.ID, "ansage").get_attribute("textContent")
            self.assertRegex(ansage, r"^Zeit %d, .+ 1, .+ 1$" % zeit)

    def test_terme_verknuepft_und_vorgelesen(self):
        self.oeffnen()
        aus = self.hash()
        ansage = lambda: self.b.find_element(By.ID, "ansage").get_attribute("textContent")
        # The first term by key; the written sum is what a screen reader hears, step by step.
        self.taste(Keys.ARROW_DOWN)
        self.assertTrue(ansage().startswith("a(0) = e(0)·g(0) = 1,00·0,98 = 0,98"), ansage())
        for zeit in (1, 2):
            self.taste(Keys.PAGE_DOWN)
            self.assertTrue(ansage().startswith("a(%d) = e(0)·g(%d) + " % (zeit, zeit)), ansage())
        # A tap on pulse 2 of the left input highlights its term and leaves the time.
        szene = self.b.find_element(By.ID, "szene")
        r = self.b.execute_script("return arguments[0].getBoundingClientRect().toJSON()", szene)
        ActionChains(self.b).move_to_element_with_offset(
            szene, 35 + 11 - r["width"] / 2, 170 - r["height"] / 2).click().perform()
        self.assertEqual(self.bed()["zeit"], 2)
        self.assertIn("e(2)·g(0)", ansage())
        # The side bar's buttons, in their folded panel: finer, unfolded, swapped; the scene
        # changes with each.
        self.klick("terme_text")
        gesehen = {self.hash()}
        for knopf in ("feiner", "ohne_umklappen", "tauschen"):
            self.klick(knopf)
            gesehen.add(self.hash())
        self.assertEqual(len(gesehen), 4)
        self.assertTrue(ansage().startswith("a(2) = 0,5·[g(0)·e(2)"), ansage())
        # Everything off again: the scene as without, the plain announcement back.
        for k in ("f", "f", "f", "u", "t"):
            self.taste(k)
        while "summe" in self.bed():
            self.taste(Keys.ARROW_DOWN)
        self.taste(Keys.HOME)
        self.assertEqual(self.hash(), aus)
        self.assertRegex(ansage(), r"^Zeit 0, ")
        self.konsole_ohne_fehler()

    def test_passt_in_1280_mal_720(self):
        self.oeffnen()
        rand = self.b.execute_script("return outerHeight - innerHeight")
        self.b.set_window_size(1280, 720 + rand)
        try:
            time.sleep(0.3)
            innen, scroll = self.b.execute_script(
                "return [[innerWidth, innerHeight], [document.documentElement.scrollWidth,"
                " document.documentElement.scrollHeight]]")
            self.assertEqual(innen, [1280, 720])
            self.assertLessEqual(scroll[0], 1280)
            self.assertLessEqual(scroll[1], 720)
            self.assertEqual(self.b.execute_script("return sigmora.geraet()"), 1)
            # Every control of the side bar is inside the window too.
            for k in ("ueber", "formeln", "bmp"):
                unten = self.b.execute_script(
                    "return document.getElementById(arguments[0]).getBoundingClientRect().bottom", k)
                self.assertLessEqual(unten, 720, k)
        finally:
            self.b.set_window_size(1280, 900)

    def test_lupe(self):
        self.oeffnen()
        for teil in (1, 2, 3, 0):
            with self.subTest(teil=teil):
                self.taste("l")
                self.assertEqual(self.bed()["lupe"], teil)
                self.assertEqual(self.b.find_element(By.ID, "lupe").is_displayed(), teil != 0)
                self.assertEqual(self.b.find_element(By.ID, "B_uein").is_displayed(), teil == 0)
                if teil == 1:
                    # The left view enlarged: a click on step 20 of its pictures sets the time.
                    lupe = self.b.find_element(By.ID, "lupe")
                    r = self.b.execute_script("return arguments[0].getBoundingClientRect().toJSON()", lupe)
                    s = r["width"] / 331
                    ActionChains(self.b).move_to_element_with_offset(
                        lupe, (36 + 5 * 20) * s - r["width"] / 2, (400 - 109) * s - r["height"] / 2).click().perform()
                    self.assertEqual(self.bed()["zeit"], 20)
                    self.taste(Keys.PAGE_DOWN)
                    self.assertEqual(self.bed()["zeit"], 21)
                if teil == 2:
                    # The middle boxes' rows that point at the Info buttons, hidden here, are
                    # blank: one colour past the boxes' "<" and before their ">".
                    for x1, y1, x2, y2 in ((352, 276, 580, 306), (352, 537, 570, 567)):
                        farben = self.b.execute_script("""
                            const [x1, y1, x2, y2] = arguments, c = document.getElementById('lupe');
                            const s = c.width / (928 - 331), f = (v, o) => Math.round((v - o) * s);
                            const d = c.getContext('2d').getImageData(f(x1, 331), f(y1, 109),
                                f(x2, x1), f(y2, y1)).data;
                            const farben = new Set();
                            for (let i = 0; i < d.length; i += 4) farben.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
                            return farben.size;""", x1, y1, x2, y2)
                        self.assertEqual(farben, 1, (x1, y1))
        self.konsole_ohne_fehler()

    def test_programm_beenden(self):
        self.oeffnen()
        self.klick("B_beenden")
        self.assertTrue(self.b.find_element(By.ID, "beendet").is_displayed())
        self.klick("neustart")
        self.oeffnen()
        self.assertFalse(self.b.find_element(By.ID, "beendet").is_displayed())


class Sonderfaelle(unittest.TestCase):
    def test_ohne_webassembly(self):
        with Server() as url:
            b = browser(ohne_wasm=True)
            try:
                b.get(url)
                hinweis = b.find_element(By.ID, "ohne_wasm")
                ende = time.time() + 10
                while not hinweis.is_displayed() and time.time() < ende:
                    time.sleep(0.05)
                self.assertTrue(hinweis.is_displayed())
                self.assertIn("WebAssembly", hinweis.text)
                self.assertFalse(b.find_element(By.ID, "szene").is_displayed())
            finally:
                b.quit()

    def test_zu_alter_browser(self):
        # A WebAssembly without the exceptions the core is built with: which browsers it needs,
        # in the address's language, and no scene.
        with Server() as url:
            b = browser()
            try:
                b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                  {"source": "WebAssembly.validate = () => false;"})
                for anfrage, worte in (("", "zu alt für SIGMORA"), ("?sprache=en", "too old for SIGMORA")):
                    b.get(url + anfrage)
                    hinweis = b.find_element(By.ID, "ohne_wasm")
                    ende = time.time() + 10
                    while not hinweis.is_displayed() and time.time() < ende:
                        time.sleep(0.05)
                    self.assertTrue(hinweis.is_displayed(), anfrage)
                    self.assertIn(worte, hinweis.text)
                    self.assertIn("Firefox", hinweis.text)
                    self.assertNotIn("does not run WebAssembly", hinweis.text)
                    self.assertNotIn("kein WebAssembly", hinweis.text)
                    self.assertFalse(b.find_element(By.ID, "szene").is_displayed())
            finally:
                b.quit()

    def test_bitmap_auch_ohne_speicher(self):
        # A browser that blocks storage: the bitmaps still come, numbered for this visit.
        with Server() as url, tempfile.TemporaryDirectory() as ablage:
            b = browser(download=ablage, ohne_speicher=True)
            try:
                b.get(url)
                for _ in range(200):
                    if b.execute_script("return !!window.sigmora"):
                        break
                    time.sleep(0.05)
                self.assertTrue(b.execute_script(
                    "try { localStorage.length; return false; } catch (e) { return true; }"),
                    "der Browser blockiert den Speicher nicht")
                for knopf, name in (("B_bmp", "SIGMORA_01.BMP"), ("bmp", "SIGMORA_02.BMP")):
                    with self.subTest(knopf):
                        b.find_element(By.ID, knopf).click()
                        pfad = os.path.join(ablage, name)
                        for _ in range(100):
                            if os.path.exists(pfad) and os.path.getsize(pfad) > 0:
                                break
                            time.sleep(0.1)
                        self.assertTrue(os.path.exists(pfad), os.listdir(ablage))
                        with open(pfad, "rb") as f:
                            self.assertEqual(f.read(2), b"BM")
                fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
                self.assertEqual(fehler, [])
            finally:
                b.quit()

    def test_offline_und_installierbar(self):
        server = Server()
        url = server.__enter__()
        b = browser()
        try:
            b.get(url)
            # The service worker keeps every file; then the server goes away.
            bereit = False
            for _ in range(200):
                bereit = b.execute_script(
                    "return !!navigator.serviceWorker.controller || "
                    "!!(window.__sw = window.__sw || navigator.serviceWorker.ready.then(r => window.__aktiv = !!r.active)) && !!window.__aktiv")
                if bereit:
                    break
                time.sleep(0.05)
            self.assertTrue(bereit, "kein aktiver Service Worker")
            fehler = b.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(fehler.get("installabilityErrors"), [], "nicht installierbar")
            anfang = b.execute_script("return sigmora.leinwand_hash()")
        finally:
            server.__exit__()
        try:
            b.execute_cdp_cmd("Network.enable", {})
            b.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            b.get(url + "?sprache=de")
            for _ in range(200):
                if b.execute_script("return !!window.sigmora"):
                    break
                time.sleep(0.05)
            self.assertEqual(b.execute_script("return sigmora.leinwand_hash()"), anfang)
            self.assertEqual(b.find_element(By.ID, "meldungen").text, "")
        finally:
            b.quit()

    def test_doppelter_massstab_scharf_und_behaltener_hintergrund(self):
        with Server() as url:
            b = browser(skala=2)
            try:
                b.get(url)
                for _ in range(200):
                    if b.execute_script("return !!window.sigmora && sigmora.geraet() === 2"):
                        break
                    time.sleep(0.05)
                self.assertEqual(b.execute_script("return sigmora.geraet()"), 2)
                # The canvas has a device pixel for each pixel it shows: nothing stretched.
                breite, gezeigt = b.execute_script(
                    "const c = document.getElementById('szene');"
                    "return [c.width, c.getBoundingClientRect().width * devicePixelRatio];")
                self.assertEqual(breite, 2036)
                self.assertAlmostEqual(gezeigt, 2036, delta=0.5)
                # Steps drawn on the kept background equal the whole scene drawn anew.
                for n in (1, 10, 23):
                    while b.execute_script("return sigmora.bedienung().zeit") < n:
                        ActionChains(b).send_keys(Keys.PAGE_DOWN).perform()
                    with self.subTest(zeit=n):
                        # Canvas 2D smooths a clipped line by a level of 1/255 differently at
                        # most; anything more would be a part drawn wrongly or left over.
                        unterschied = b.execute_script("""
                            const c = document.getElementById('szene'), g = c.getContext('2d');
                            const a = g.getImageData(0, 0, c.width, c.height).data;
                            sigmora.ganz_neu();
                            const d = g.getImageData(0, 0, c.width, c.height).data;
                            let m = 0;
                            for (let i = 0; i < a.length; ++i) m = Math.max(m, Math.abs(a[i] - d[i]));
                            return m;""")
                        self.assertLessEqual(unterschied, 2)
                fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
                self.assertEqual(fehler, [])
            finally:
                b.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
