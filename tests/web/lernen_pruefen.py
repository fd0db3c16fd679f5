#!/usr/bin/python3
"""The learning functions on the page, in headless chromium: the seed's series from the address
as the desktop gives it, a damaged seed's message, the keys V, A and B, a sketch drawn with the
pointer and compared at the end of the round, a number typed as an answer.

Environment: SIGMORA_SEITE (the built page), SIGMORA_BILDER (optional: a folder for screenshots)."""
import os
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(__file__))
from seite_pruefen import Server, browser  # noqa: E402

BILDER = os.environ.get("SIGMORA_BILDER", "")


class Lernen(unittest.TestCase):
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
        for _ in range(200):
            if self.b.execute_script("return !!window.sigmora"):
                break
            time.sleep(0.05)
        else:
            self.fail("Die Seite ist nicht gestartet")

    def bed(self):
        return self.b.execute_script("return sigmora.bedienung()")

    def satz(self):
        return self.b.find_element(By.ID, "lernsatz").get_attribute("textContent")

    def bild(self, name):
        if BILDER:
            self.b.save_screenshot(os.path.join(BILDER, name))

    def test_saat_aus_der_adresse(self):
        self.oeffnen("?aufgabe=4711")
        # The first exercise of seed 4711, as the desktop's controller test has it.
        self.assertEqual(self.satz(), "Aufgabe 1 von 6 (Saat 4711-8): Skizzieren Sie a(t).")
        self.assertEqual((self.bed()["wahl_e"], self.bed()["wahl_g"]), (3, 1))
        # The address names the seed with its check digit: a link to hand on.
        self.assertTrue(self.b.current_url.endswith("&aufgabe=4711-8"), self.b.current_url)
        self.bild("seite_aufgabe.png")
        self.b.find_element(By.ID, "lern_weiter").click()
        self.assertEqual(self.satz(), "Aufgabe 2 von 6 (Saat 4711-8): Wert von a(t) bei t = 10 "
                                      "(auf ±0,16 genau)?")
        feld = self.b.find_element(By.ID, "lern_antwort")
        feld.send_keys("1,5")
        self.b.find_element(By.ID, "lern_antworten").click()
        self.assertTrue(self.satz().startswith("Nicht ganz: a(10) = -0,55; Sie sagen 1,50"),
                        self.satz())

    def test_beschaedigte_saat(self):
        self.oeffnen("?aufgabe=4711-3")
        self.assertIn("Die Aufgabensaat »4711-3« ist beschädigt",
                      self.b.find_element(By.ID, "meldungen").text)
        self.assertEqual(self.bed()["lernen"], 0)

    def test_abstimmung_und_vorhersage(self):
        self.oeffnen()
        ActionChains(self.b).send_keys("a").perform()
        self.assertEqual(self.bed()["lernen"], 2)
        self.assertTrue(self.satz().startswith("Welche Kurve ist a(t)?"), self.satz())
        self.bild("seite_abstimmung.png")
        ActionChains(self.b).send_keys(".").perform()
        self.assertTrue(self.bed()["animation"])
        self.assertRegex(self.satz(), r"^[A-D] ist a\(t\)\.$")
        time.sleep(2)
        self.bild("seite_abstimmung_aufgedeckt.png")

        # The sketch: the correlation of pair 1/1 drawn over the left output picture.
        ActionChains(self.b).send_keys("v").perform()
        self.assertEqual(self.bed()["lernen"], 1)
        szene = self.b.find_element(By.ID, "szene")
        r = self.b.execute_script("return arguments[0].getBoundingClientRect().toJSON()", szene)
        import math
        werte = [sum(math.exp(-(5 * (i - k) + 1) / 40) for i in range(k, 7)) for k in range(56)]

        def punkt(k):
            return 36 + 5 * k - r["width"] / 2, 688 - round(34 * werte[k]) - r["height"] / 2
        a = ActionChains(self.b).move_to_element_with_offset(szene, *punkt(0)).click_and_hold()
        for k in range(1, 56):
            a.move_to_element_with_offset(szene, *punkt(k))
        a.release().perform()
        ActionChains(self.b).send_keys(Keys.END).perform()
        self.assertTrue(self.satz().startswith(
            "Ihr Verlauf gleicht der Korrelation: die Impulsantwort wurde nicht umgeklappt."),
            self.satz())
        self.bild("seite_vorhersage.png")


if __name__ == "__main__":
    unittest.main()
