#!/usr/bin/python3
"""The page on every screen and as a link: the state in the address, hand-written links, the
page in one file and inside a frame, the layouts of phones, tablets and large screens.
Headless chromium as in seite_pruefen.py (same environment variables)."""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seite_pruefen import SEITE, Server, browser  # noqa: E402

from selenium.webdriver.common.by import By  # noqa: E402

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
            ("?sprache=en&zeit=99", ["address parameter “zeit”", "0 to 55"]),
            ("?sprache=en&e=sin(t", ["Input:", "position", "“e”"]),
            ("?sprache=en&g=t*(", ["Impulse response:"]),
            ("?sprache=en&foo=1", ["Unknown parameter “foo”"]),
            ("?sprache=en&e=%E0%A4%A", ["not encoded properly"]),
        ]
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
