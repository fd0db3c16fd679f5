// SIGMORA im Browser: own signals as in the window's dialog. Under each formula field a
// preview of the signal, drawn anew as the formula is typed and drawn into with the mouse or
// a finger, its message (a refused formula's with the position), and "Entfernen". The core
// keeps the rows (web/eigene.cpp); "Übernehmen" puts both into the scene.
'use strict';

window.SigmoraEigene = function (seite) {
  const { K, $, mit_text, text_aus } = seite;
  const LINKS = 18, RECHTS = 6, RAND = 4;
  const reihen = [];
  let sprache = '';

  function reihe_bauen(welches) {
    const feld = $(welches === 0 ? 'formel_e' : 'formel_g');
    const vorschau = document.createElement('canvas');
    vorschau.id = welches === 0 ? 'vorschau_e' : 'vorschau_g';
    vorschau.className = 'vorschau';
    vorschau.setAttribute('role', 'img');
    const meldung = document.createElement('p');
    meldung.id = welches === 0 ? 'meldung_e' : 'meldung_g';
    meldung.className = 'hinweis formelmeldung';
    meldung.setAttribute('aria-live', 'polite');
    const entfernen = document.createElement('button');
    entfernen.type = 'button';
    entfernen.id = welches === 0 ? 'entfernen_e' : 'entfernen_g';
    entfernen.className = 'entfernen';
    // The field and its remove button on one line, the preview and the message below.
    const zeile = document.createElement('div');
    zeile.className = 'formelzeile';
    feld.before(zeile);
    zeile.append(feld, entfernen);
    zeile.after(vorschau, meldung);
    feld.setAttribute('aria-describedby', meldung.id);
    const r = { welches, feld, vorschau, meldung, entfernen, daten: null,
      letzte: welches === 0 ? 46 : 281 };
    feld.addEventListener('input', () => {
      mit_text(feld.value, (p) => K._sg_zeile_formel(welches, p));
      zeigen(r);
    });
    entfernen.addEventListener('click', () => {
      K._sg_zeile_entfernen(welches);
      feld.value = '';
      zeigen(r);
    });
    vorschau.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      vorschau.setPointerCapture(e.pointerId);
      strich(r, 0, e);
      e.preventDefault();
    });
    vorschau.addEventListener('pointermove', (e) => {
      if (vorschau.hasPointerCapture(e.pointerId)) strich(r, 1, e);
    });
    const ende = (e) => { if (vorschau.hasPointerCapture(e.pointerId)) strich(r, 2, e); };
    vorschau.addEventListener('pointerup', ende);
    vorschau.addEventListener('pointercancel', ende);
    return r;
  }

  // The preview's geometry in CSS pixels: sample i at ort_x(i), value v at ort_y(v).
  function mass(r) {
    const b = r.vorschau.clientWidth || 230, h = r.vorschau.clientHeight || 48;
    return { b, h, x0: LINKS, dx: (b - LINKS - RECHTS) / r.letzte, y0: h / 2,
      einheit: (h / 2 - RAND) / 1.2 };
  }
  function strich(r, art, e) {
    const m = mass(r), q = r.vorschau.getBoundingClientRect();
    const x = (e.clientX - q.left - m.x0) / m.dx;
    const wert = (m.y0 - (e.clientY - q.top)) / m.einheit;
    K._sg_zeile_strich(r.welches, art, x, wert);
    if (art !== 2) zeigen(r);
  }

  function zeigen(r) {
    const z = JSON.parse(text_aus(K._sg_zeile(r.welches)));
    r.daten = z;
    if (document.activeElement !== r.feld && r.feld.value !== z.formel) r.feld.value = z.formel;
    else if (z.formel === '' && z.werte && r.feld.value !== '') r.feld.value = '';
    r.meldung.textContent = z.meldung;
    r.meldung.classList.toggle('fehler', z.fehler);
    r.feld.setAttribute('aria-invalid', z.fehler ? 'true' : 'false');
    r.entfernen.disabled = !z.werte && !r.feld.value;
    malen(r);
  }

  function malen(r) {
    const bed = seite.bed();
    const m = mass(r), dpr = window.devicePixelRatio || 1;
    const c = r.vorschau, g = c.getContext('2d');
    const bb = Math.round(m.b * dpr), hh = Math.round(m.h * dpr);
    if (c.width !== bb || c.height !== hh) { c.width = bb; c.height = hh; }
    g.setTransform(dpr, 0, 0, dpr, 0, 0);
    g.fillStyle = bed ? bed.hintergrund : '#000';
    g.fillRect(0, 0, m.b, m.h);
    const x = (i) => m.x0 + i * m.dx, y = (v) => m.y0 - v * m.einheit;
    const vorne = bed ? bed.textfarbe : '#fff';
    g.strokeStyle = vorne;
    g.globalAlpha = 0.45;
    g.setLineDash([2, 3]);
    g.lineWidth = 1;
    g.beginPath();
    for (const v of [1, -1]) { g.moveTo(x(0), y(v) + 0.5); g.lineTo(x(r.letzte), y(v) + 0.5); }
    const takt = r.welches === 0 ? 5 : 50;
    for (let i = takt; i <= r.letzte; i += takt) { g.moveTo(x(i) + 0.5, y(1)); g.lineTo(x(i) + 0.5, y(-1)); }
    // The input ends at t = 6.6: a stroke beyond it changes nothing.
    if (r.welches === 0) { g.moveTo(x(33) + 0.5, y(1.2)); g.lineTo(x(33) + 0.5, y(-1.2)); }
    g.stroke();
    g.setLineDash([]);
    g.globalAlpha = 1;
    g.beginPath();
    g.moveTo(x(0) + 0.5, y(1.2)); g.lineTo(x(0) + 0.5, y(-1.2));
    g.moveTo(x(0), y(0) + 0.5); g.lineTo(x(r.letzte), y(0) + 0.5);
    g.stroke();
    g.fillStyle = vorne;
    g.font = '10px "Liberation Sans", Arial, sans-serif';
    g.fillText('1', 4, y(1) + 4);
    g.fillText('t', m.b - 10, y(0) - 3);
    const w = r.daten && r.daten.werte;
    if (w) {
      g.strokeStyle = r.welches === 0 ? '#e8c800' : '#00b8d8';
      g.lineWidth = 2;
      g.beginPath();
      for (let i = 0; i <= r.letzte; ++i) {
        if (i === 0) g.moveTo(x(i), y(w[i])); else g.lineTo(x(i), y(w[i]));
      }
      g.stroke();
    }
  }

  // The words in the page's language, from the core's catalogue.
  function beschriften() {
    const bed = seite.bed();
    const neue_sprache = bed && bed.sprache !== sprache;
    sprache = bed ? bed.sprache : sprache;
    for (const r of reihen) {
      if (neue_sprache && r.daten) {
        // The row's message anew in the new language, from what it holds.
        if (r.daten.formel) mit_text(r.daten.formel, (p) => K._sg_zeile_formel(r.welches, p));
        else if (!r.daten.werte) K._sg_zeile_entfernen(r.welches);
      }
      r.entfernen.textContent = seite.text('Entfernen');
      r.vorschau.setAttribute('aria-label', seite.text('Formel in t, oder in das Bild zeichnen'));
      r.vorschau.title = r.vorschau.getAttribute('aria-label');
      zeigen(r);
    }
  }

  reihen.push(reihe_bauen(0), reihe_bauen(1));

  return {
    // The rows as the scene holds its own signals now.
    anfangen() { K._sg_zeilen_anfangen(); sprache = ''; beschriften(); },
    beschriften,
    uebernehmen() {
      const code = K._sg_zeilen_uebernehmen();
      if (code < 0) { seite.melden(text_aus(K._sg_text())); return false; }
      seite.wirkung(code);
      for (const r of reihen) zeigen(r);
      return true;
    },
    // The key E: the own signals' first field, in the panel where the layout has one.
    oeffnen() {
      if (seite.oeffnen) seite.oeffnen();
      reihen[0].feld.focus();
      reihen[0].feld.scrollIntoView({ block: 'nearest' });
    },
    neu_malen() { for (const r of reihen) malen(r); },
  };
};
