#!/usr/bin/python3
"""Full screen in a browser with a window on a real X server (run under xvfb-run): F11, Esc and
the page's button as a user presses them, the keys sent by xdotool through the X server, not by
the browser's driver. A headless browser has no screen to fill.

Environment: SIGMORA_SEITE (the built page, build-web/web)."""
import functools
import http.server
import os
import subprocess
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.common.by import By

SEITE = os.environ["SIGMORA_SEITE"]


def xdotool(*a):
    subprocess.run(["xdotool", *a], check=True)


class Vollbild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        class Leise(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *a):
                pass

        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Leise, directory=SEITE))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        o = webdriver.ChromeOptions()
        o.binary_location = "/usr/bin/chromium"
        for a in ("--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--test-type",
                  "--window-position=0,0", "--window-size=1280,720", "--no-first-run"):
            o.add_argument(a)
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.b = webdriver.Chrome(options=o)
        cls.b.get("http://127.0.0.1:%d/" % cls.server.server_address[1])
        for _ in range(500):
            if cls.b.execute_script("return !!window.sigmora"):
                break
            time.sleep(0.02)

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.server.shutdown()
        cls.server.server_close()

    def warte(self, bedingung, was):
        for _ in range(250):
            if self.b.execute_script("return " + bedingung):
                return
            time.sleep(0.02)
        self.fail(was)

    def voll(self):
        return self.b.execute_script("return !!document.fullscreenElement")

    def test_f11_esc_und_knopf(self):
        b = self.b
        # A real click into the page, on the empty room below the side bar: the window gets
        # the X server's focus, and nothing in the scene changes.
        x, y = b.execute_script("return [Math.round(window.screenX + window.innerWidth - 20), "
                                "Math.round(window.screenY + window.outerHeight - 20)]")
        xdotool("mousemove", str(x), str(y), "click", "1")
        zeit = b.execute_script("return sigmora.bedienung().zeit")
        vorher = b.execute_script("return document.querySelector('canvas').width")

        xdotool("key", "F11")
        self.warte("!!document.fullscreenElement", "F11 bringt kein Vollbild")
        self.warte("document.body.classList.contains('vollbild')", "die Seite merkt das Vollbild nicht")
        # The scene fills the screen's height, drawn at the new size, not stretched.
        self.warte("document.querySelector('canvas').getBoundingClientRect().height >= "
                   "window.innerHeight - 2", "die Szene füllt das Vollbild nicht")
        breite = b.execute_script("const c = document.querySelector('canvas'); "
                                  "return [c.width, c.getBoundingClientRect().width * devicePixelRatio]")
        self.assertAlmostEqual(breite[0], breite[1], delta=1)

        # The lecture keys step the time in full screen.
        xdotool("key", "Next", "Next")
        self.warte("sigmora.bedienung().zeit === %d" % (zeit + 2), "Bild ↓ schaltet im Vollbild nicht")

        xdotool("key", "Escape")
        self.warte("!document.fullscreenElement", "Esc verlässt das Vollbild nicht")
        self.warte("!document.body.classList.contains('vollbild')", "die Seite bleibt im Vollbild")
        self.warte("document.querySelector('canvas').width === %d" % vorher,
                   "die Szene kehrt nicht zu ihrer Größe im Fenster zurück")

        # The page's button, and F11 again to leave.
        b.find_element(By.ID, "vollbild").click()
        self.warte("!!document.fullscreenElement", "der Knopf bringt kein Vollbild")
        xdotool("key", "F11")
        self.warte("!document.fullscreenElement", "F11 verlässt das Vollbild nicht")

        fehler = [e for e in b.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(fehler, [], "Fehler in der Konsole: %s" % [e["message"] for e in fehler])


if __name__ == "__main__":
    unittest.main(verbosity=2)
