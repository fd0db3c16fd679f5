#!/usr/bin/python3
"""Speed of the web edition in headless chromium, served from a local static server:
  - load event → first full picture: median of 10 loads (Performance API);
  - a time step in the browser (handler, pass, changed rectangles onto the canvas), through
    all steps in turn and over the end, and in the first round of freshly opened pairs, against
    the desktop window's tick (sigmora_bench fenster_tick), both measured in this run;
  - the animation at 100 ms: the mean and spread of the intervals between ticks;
  - the transfer size of the page, file by file.
  /usr/bin/python3 werkzeug/webzeit.py [build-web/web] [build/bench/sigmora_bench]"""
import functools
import gzip
import http.server
import json
import os
import statistics
import subprocess
import sys
import threading
import time

from selenium import webdriver

seite = sys.argv[1] if len(sys.argv) > 1 else "build-web/web"
bench = sys.argv[2] if len(sys.argv) > 2 else "build/bench/sigmora_bench"
if not os.path.isfile(os.path.join(seite, "index.html")):
    sys.exit("webzeit.py: keine Seite in »%s«; erst bash werkzeug/bauen.sh --web" % seite)


class Leise(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                         functools.partial(Leise, directory=seite))
threading.Thread(target=server.serve_forever, daemon=True).start()
url = "http://127.0.0.1:%d/" % server.server_address[1]

o = webdriver.ChromeOptions()
o.binary_location = "/usr/bin/chromium"
for a in ("--headless=new", "--no-sandbox", "--window-size=1280,900", "--disable-dev-shm-usage"):
    o.add_argument(a)
b = webdriver.Chrome(options=o)


def bereit():
    for _ in range(400):
        if b.execute_script("return !!window.sigmora && performance.getEntriesByName('sigmora-erstes-bild').length > 0"):
            return
        time.sleep(0.02)
    sys.exit("webzeit.py: die Seite zeigt kein Bild")


try:
    ladezeiten, ab_start = [], []
    for i in range(11):
        # A fresh load each time, as a new visitor without the service worker's copies.
        b.execute_cdp_cmd("Network.clearBrowserCache", {})
        b.get(url)
        bereit()
        time.sleep(0.05)
        t = b.execute_script("""
            const n = performance.getEntriesByType('navigation')[0];
            const m = performance.getEntriesByName('sigmora-erstes-bild')[0];
            return [m.startTime - n.loadEventEnd, m.startTime];""")
        if i:  # the first load warms the disk cache of the server
            ladezeiten.append(t[0])
            ab_start.append(t[1])
    print("Ladeereignis → erstes volles Bild: Median %.1f ms (10 Ladevorgänge: %s)"
          % (statistics.median(ladezeiten), ", ".join("%.0f" % x for x in ladezeiten)))
    print("Seitenaufruf → erstes volles Bild: Median %.1f ms" % statistics.median(ab_start))

    # Rounds of 400 steps of the animation's timer, through all steps and over the end; the
    # median of the rounds' means, as the desktop's benchmark gives the median of its
    # repetitions.
    runden = [b.execute_script("return sigmora.schritte_messen(400)") for _ in range(9)]
    mittel = statistics.median(r[2] for r in runden)
    mittel_kern = statistics.median(r[3] for r in runden)
    web_schritt = mittel
    mittel_bild = statistics.median(statistics.mean(r[4]) for r in runden)
    print("Zeitschritt im Browser: Median %.3f ms von 9 Runden zu 400 Schritten (Mittel je Runde "
          "%s ms), davon Programmkern (Steuerung und Zeichendurchgang in WebAssembly) %.3f ms, "
          "die Rechtecke auf die Leinwand (putImageData) %.3f ms, die übrige Seite den Rest"
          % (mittel, ", ".join("%.3f" % r[2] for r in runden), mittel_kern, mittel_bild))
    # The first round: each pair freshly opened from a link, its 55 steps done once, as a
    # student meets them (nothing of that pair drawn before); the mean of the 55 steps.
    erste = []
    for e, g in ((1, 1), (2, 3), (3, 5), (4, 2), (5, 6), (6, 4), (1, 6), (2, 2), (3, 3)):
        b.get(url + "?paar=%d/%d" % (e, g))
        bereit()
        erste.append(b.execute_script("""
            const k = document.getElementById('B_einzel'), t0 = performance.now();
            for (let i = 0; i < 55; ++i) k.click();
            return (performance.now() - t0) / 55;"""))
    erste_runde = statistics.median(erste)
    print("Zeitschritt im Browser in der ersten Runde (je Paar frisch geöffnet, 55 Schritte): "
          "Median %.3f ms von 9 Paaren (%s ms)" % (erste_runde, ", ".join("%.3f" % x for x in erste)))
    # The same first rounds split into the core, the canvas and the rest of the page (the
    # steps timed one by one, so a little more than above).
    teile = []
    for e, g in ((1, 1), (2, 3), (3, 5), (4, 2), (5, 6), (6, 4), (1, 6), (2, 2), (3, 3)):
        b.get(url + "?paar=%d/%d" % (e, g))
        bereit()
        r = b.execute_script("return sigmora.schritte_messen(55)")
        teile.append((statistics.mean(r[0]), statistics.mean(r[1]), statistics.mean(r[4])))
    ganz, kern, bild = (statistics.median(t[i] for t in teile) for i in range(3))
    print("  davon (Mediane, Schritte einzeln gemessen): Programmkern %.3f ms, putImageData %.3f ms, "
          "übrige Seite %.3f ms, zusammen %.3f ms" % (kern, bild, ganz - kern - bild, ganz))
    # A pair chosen on the running page, as a student goes on from the first: its 55 steps,
    # drawn for the first time.
    b.get(url)
    bereit()
    neu = [b.execute_script("""
        document.getElementById('B_eia').click();
        const k = document.getElementById('B_einzel'), t0 = performance.now();
        for (let i = 0; i < 55; ++i) k.click();
        return (performance.now() - t0) / 55;""") for _ in range(9)]
    print("Zeitschritt im Browser in der ersten Runde eines auf der laufenden Seite gewählten "
          "Paares: Median %.3f ms von 9 Paaren" % statistics.median(neu))
    if os.access(bench, os.X_OK):
        r = subprocess.run([bench, "--benchmark_filter=^fenster_tick$", "--benchmark_repetitions=5",
                            "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                           capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        daten = json.loads(r.stdout)
        median = [x for x in daten["benchmarks"] if x.get("aggregate_name") == "median"][0]
        faktor = {"us": 1e-3, "ms": 1.0, "ns": 1e-6}[median["time_unit"]]
        desktop = median["real_time"] * faktor
        print("Zeitschritt am Desktop (fenster_tick): Median %.3f ms → Browser/Desktop = %.2f, "
              "erste Runde %.2f, erste Runde auf der laufenden Seite %.2f"
              % (desktop, web_schritt / desktop, erste_runde / desktop,
                 statistics.median(neu) / desktop))
        # The desktop's first round as the page's above: the program freshly started for
        # each pair, its first 55 ticks.
        erster = os.path.join(os.path.dirname(bench), "sigmora_erster_takt")
        if os.access(erster, os.X_OK):
            umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                            XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
            start = [float(subprocess.run([erster, str(e), str(g)], capture_output=True, text=True,
                                          env=umgebung, check=True).stdout)
                     for e, g in ((1, 1), (2, 3), (3, 5), (4, 2), (5, 6), (6, 4), (1, 6), (2, 2), (3, 3))]
            print("Zeitschritt am Desktop in der ersten Runde nach dem Start (je Paar frisch "
                  "gestartet): Median %.3f ms → erste Runde im Browser / am Desktop = %.2f"
                  % (statistics.median(start), erste_runde / statistics.median(start)))
    else:
        print("(kein %s: der Vergleich mit dem Desktop fehlt)" % bench)

    b.execute_script("document.getElementById('CB_intervall').value = '0';"
                     "document.getElementById('CB_intervall').dispatchEvent(new Event('change'));"
                     "sigmora.takte_messen(); document.getElementById('B_start').click();")
    time.sleep(5)
    takte = b.execute_script("document.getElementById('B_start').click(); return sigmora.takte()")
    abstaende = [y - x for x, y in zip(takte, takte[1:])]
    print("Animation bei 100 ms: %d Takte in 5 s, Abstand Mittel %.1f ms, Median %.1f ms, "
          "größter %.1f ms" % (len(takte), statistics.mean(abstaende), statistics.median(abstaende),
                               max(abstaende)))
finally:
    b.quit()
    server.shutdown()

gesamt = gesamt_gz = 0
zeilen = []
for name in sorted(os.listdir(seite)):
    pfad = os.path.join(seite, name)
    if not os.path.isfile(pfad):
        continue
    with open(pfad, "rb") as f:
        roh = f.read()
    gz = len(gzip.compress(roh, 9))
    gesamt += len(roh)
    gesamt_gz += gz
    zeilen.append((len(roh), gz, name))
print("Übertragung der ganzen Seite: %d Bytes (%.2f MB), gzip %d Bytes" % (gesamt, gesamt / 1e6, gesamt_gz))
for roh, gz, name in sorted(zeilen, reverse=True):
    print("  %8d  %8d gzip  %s" % (roh, gz, name))
