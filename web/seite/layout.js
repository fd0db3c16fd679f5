// SIGMORA im Browser: the page on every screen. The window's shape chooses the layout:
//   neben  the scene with the side bar beside it (a laptop, a large screen),
//   unter  the side bar below it (a window about as tall as wide),
//   quer   a touch screen held sideways: the whole scene and a bar of large buttons,
//   hoch   a phone or tablet held upright: one part of the scene at a time, chosen by tabs or
//          a swipe, the bar of large buttons at the bottom where the thumb reaches,
//   voll   full screen: the scene alone.
// The scene takes the largest scale that fits, centred on whole device pixels; the page
// itself never scrolls, what does not fit scrolls inside its own panel.
'use strict';

window.SigmoraLayout = function (seite) {
  const { K, B, H, $ } = seite;
  let leiste_b = 100;       // the bar beside the scene in "quer": two columns of buttons
  const UNTER = 200;         // the least room for the side bar below the scene
  // The parts of "hoch", each with the core's ways to show it (areas in layout pixels one
  // below the other), the whole part first.
  const ANSICHTEN = seite.T.telefonansichten;
  let modus = '';
  let teil = 'links';
  let teil_lagen = [];       // where each area of the part lies on its canvas (CSS pixels)
  let teil_mass = 1;
  const body = document.body;

  // ---- Elements of their own: the tabs and the part's canvas, the bar, the panel's close.
  const reiter = document.createElement('div');
  reiter.id = 'reiter';
  reiter.setAttribute('role', 'tablist');
  const teil_canvas = document.createElement('canvas');
  teil_canvas.id = 'teil';
  teil_canvas.setAttribute('role', 'img');
  const teil_ctx = teil_canvas.getContext('2d', { alpha: false });
  const leiste = document.createElement('nav');
  leiste.id = 'leiste';
  const buehne = $('buehne');
  buehne.insertBefore(reiter, buehne.firstChild);
  $('fenster').after(teil_canvas); // after the scene's canvas, still the page's first
  buehne.appendChild(leiste);

  const REITER = [['links', 'Linkes Bild'], ['rechts', 'Rechtes Bild'], ['streifen', 'Streifen']];
  for (const [name] of REITER) {
    const r = document.createElement('button');
    r.type = 'button';
    r.id = 'reiter_' + name;
    r.setAttribute('role', 'tab');
    r.addEventListener('click', () => teil_waehlen(name));
    reiter.appendChild(r);
  }
  function teil_waehlen(name) {
    teil = name;
    anwenden();
    zeigen();
  }

  // The bar: the controller's buttons (by their index, with the core's captions) and the
  // page's own. Hidden buttons of the window stay hidden here too.
  // The bar's buttons: the window's buttons by their names, keys by the browser's names, both
  // looked up in the core's tables.
  const LEISTENKNOEPFE = [
    ['l_zurueck', 'taste', 'PageUp', '◀'], ['l_einzel', 'knopf', 'B_einzel'],
    ['l_start', 'knopf', 'B_start'], ['l_uein', 'knopf', 'B_uein'], ['l_eia', 'knopf', 'B_eia'],
    ['l_kontdisk', 'knopf', 'B_kontdisk'], ['l_bez', 'knopf', 'b_bez'],
    ['l_invert', 'knopf', 'B_invert'], ['l_info_links', 'knopf', 'B_info_links'],
    ['l_info_rechts', 'knopf', 'B_info_rechts'], ['l_info_zurueck', 'knopf', 'B_zurueck'],
    ['l_lupe', 'taste', 'l'], ['l_mehr', 'mehr', ''],
  ];
  for (const [id, art, n, zeichen] of LEISTENKNOEPFE) {
    const k = document.createElement('button');
    k.type = 'button';
    k.id = id;
    if (zeichen) k.textContent = zeichen;
    k.addEventListener('click', () => {
      if (art === 'knopf') seite.wirkung(K._sg_knopf(seite.T.knoepfe.indexOf(n)));
      else if (art === 'taste') seite.wirkung(K._sg_taste(seite.T.tasten[n], 0));
      else mehr(!body.classList.contains('mehr'));
    });
    leiste.appendChild(k);
  }
  const schliessen = document.createElement('button');
  schliessen.type = 'button';
  schliessen.id = 'mehr_zu';
  schliessen.addEventListener('click', () => mehr(false));
  $('seitenleiste').insertBefore(schliessen, $('seitenleiste').firstChild);
  // The interval list of the window's column, for the layouts without that column.
  const intervall = $('CB_intervall').cloneNode(true);
  intervall.id = 'intervall_leiste';
  intervall.removeAttribute('style');
  const intervall_zeile = document.createElement('p');
  intervall_zeile.className = 'zeile nur_beruehrung';
  const intervall_text = document.createElement('label');
  intervall_text.htmlFor = 'intervall_leiste';
  intervall_zeile.append(intervall_text, intervall);
  $('seitenleiste').insertBefore(intervall_zeile, $('vollbild'));
  intervall.addEventListener('change', () => seite.wirkung(K._sg_intervall(parseInt(intervall.value, 10))));
  // The magnifier as a control of its own beside the scene too.
  const lupe_knopf = document.createElement('button');
  lupe_knopf.type = 'button';
  lupe_knopf.id = 'lupe_knopf';
  lupe_knopf.addEventListener('click', () => seite.wirkung(K._sg_taste(seite.T.tasten.l, 0)));
  $('seitenleiste').insertBefore(lupe_knopf, $('vollbild'));

  function mehr(offen) {
    body.classList.toggle('mehr', offen);
    if (offen) schliessen.focus();
    else $('l_mehr').focus();
  }

  function beruehrung() {
    return (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0;
  }

  // The layout and the scene's scale (CSS pixels per layout pixel) for the window now.
  function waehlen() {
    const W = document.documentElement.clientWidth || window.innerWidth;
    const Hf = document.documentElement.clientHeight || window.innerHeight;
    const voll = !!document.fullscreenElement;
    const s_neben = Math.min((W - 256) / B, Hf / H);
    const s_unter = Math.min(W / B, (Hf - UNTER) / H);
    let neu;
    if (voll) neu = 'voll';
    else if (W < Hf && s_unter < 0.8) neu = 'hoch';
    else if (beruehrung()) neu = 'quer';
    else neu = s_neben >= s_unter ? 'neben' : 'unter';
    if (neu !== modus) {
      for (const m of ['neben', 'unter', 'quer', 'hoch', 'voll']) body.classList.toggle(m, m === neu);
      body.classList.toggle('beruehrung', neu === 'quer' || neu === 'hoch');
      if (neu !== 'quer' && neu !== 'hoch') body.classList.remove('mehr');
      modus = neu;
    }
    // The whole scene waits hidden, as the raster at scale 1: the cheapest to keep current.
    if (modus === 'hoch') return 1 / (window.devicePixelRatio || 1);
    // Held sideways the scene's height decides its scale: the bar takes the width left over,
    // room for captions in two columns.
    leiste_b = Math.max(100, Math.min(240, Math.floor(W - B * (Hf / H) - 8)));
    document.documentElement.style.setProperty('--leiste-b', leiste_b + 'px');
    const frei = frei_flaeche(W, Hf);
    let s = Math.min(frei.b / B, frei.h / H);
    // Just above 1 the exact picture of the window is worth more than a few pixels more.
    if (!voll && s >= 1 && s < 1.1) s = 1;
    return Math.max(0.2, s);
  }
  function frei_flaeche(W, Hf) {
    if (modus === 'neben') return { b: W - 256, h: Hf };
    if (modus === 'unter') return { b: W, h: Hf - UNTER };
    if (modus === 'quer') return { b: W - leiste_b, h: Hf };
    return { b: W, h: Hf };
  }
  // The scene centred in its room, on whole device pixels (a canvas between two device
  // pixels would be resampled: not crisp, and at scale 1 no longer the window's pixels).
  function setzen(skala) {
    const W = document.documentElement.clientWidth || window.innerWidth;
    const Hf = document.documentElement.clientHeight || window.innerHeight;
    const dpr = window.devicePixelRatio || 1;
    const frei = frei_flaeche(W, Hf);
    const ganz = (v) => Math.max(0, Math.floor(v * dpr) / dpr);
    const x = ganz((frei.b - B * skala) / 2);
    const y = modus === 'unter' ? 0 : ganz((frei.h - H * skala) / 2);
    const st = document.documentElement.style;
    st.setProperty('--x', x + 'px');
    st.setProperty('--y', y + 'px');
    st.setProperty('--szene-h', Math.ceil(H * skala) + 'px');
    if (modus === 'hoch') {
      st.setProperty('--leiste-h', leiste.getBoundingClientRect().height + 'px');
      zeigen();
    }
  }

  // ---- "hoch": one part of the scene, as large as fits between the tabs and the bar.
  function zeigen() {
    if (modus !== 'hoch' || !seite.bed()) return;
    if (!seite.schrift_bereit()) {
      seite.schrift_laden().then(zeigen);
      return;
    }
    const r = teil_canvas.parentNode.getBoundingClientRect();
    const oben = reiter.getBoundingClientRect().bottom;
    const unten = leiste.getBoundingClientRect().top;
    const frei_b = r.width - 8, frei_h = Math.max(50, unten - oben - 8);
    const mass = (flaechen) => Math.min(frei_b / Math.max(...flaechen.map((a) => a[2])),
      frei_h / flaechen.reduce((n, a) => n + a[3], 0));
    // The first way shown nearly as large as the largest, or as the window's own size: the
    // whole part wherever it is about as readable as a narrower one.
    const massstaebe = ANSICHTEN[teil].map(mass);
    const ziel = 0.9 * Math.min(1, Math.max(...massstaebe));
    const bereiche = ANSICHTEN[teil][massstaebe.findIndex((m) => m >= ziel)];
    const breite = Math.max(...bereiche.map((a) => a[2]));
    const hoehe = bereiche.reduce((n, a) => n + a[3], 0);
    const dpr = window.devicePixelRatio || 1;
    const s = mass(bereiche);
    const d = Math.floor(s * dpr * breite) / breite; // device pixels per layout pixel
    teil_mass = d / dpr;
    const cb = Math.round(breite * d), ch = Math.round(hoehe * d);
    if (teil_canvas.width !== cb || teil_canvas.height !== ch) {
      teil_canvas.width = cb;
      teil_canvas.height = ch;
    }
    teil_canvas.style.width = (cb / dpr) + 'px';
    teil_canvas.style.height = (ch / dpr) + 'px';
    teil_canvas.style.left = Math.floor((r.width - cb / dpr) / 2 * dpr) / dpr + 'px';
    teil_canvas.style.top = Math.floor((oben + (unten - oben - ch / dpr) / 2) * dpr) / dpr + 'px';
    teil_ctx.fillStyle = seite.bed().hintergrund;
    teil_ctx.fillRect(0, 0, cb, ch);
    teil_lagen = [];
    let y = 0;
    for (const [bx, by, bw, bh] of bereiche) {
      const n = K._sg_lupe(d, bx, by);
      if (n < 0) return;
      const j = K._sg_lupenjournal() >> 3;
      const dy = Math.round(y * d);
      teil_ctx.save();
      teil_ctx.translate(0, dy);
      teil_ctx.beginPath();
      teil_ctx.rect(0, 0, Math.round(bw * d), Math.round(bh * d));
      teil_ctx.clip();
      teil_ctx.textBaseline = 'alphabetic';
      seite.abspielen(teil_ctx, K.HEAPF64.subarray(j, j + n), false);
      teil_ctx.restore();
      teil_lagen.push({ bx, by, bw, bh, y: dy / dpr });
      y += bh;
    }
  }

  // The point of the scene under a finger or the mouse on the part, in layout pixels.
  function szenenpunkt(x, y) {
    const r = teil_canvas.getBoundingClientRect();
    const py = y - r.top;
    let lage = teil_lagen[0];
    for (const l of teil_lagen) if (py >= l.y) lage = l;
    if (!lage) return null;
    return [lage.bx + Math.floor((x - r.left) / teil_mass),
      lage.by + Math.floor((py - lage.y) / teil_mass)];
  }
  // On the part as on the scene: a sketch, a height, a term or the time. False where no
  // drag follows the press.
  function zeigen_auf(x, y, beginn) {
    const p = szenenpunkt(x, y);
    return p ? seite.punkt_zeigen(p[0], p[1], beginn) : false;
  }

  // A swipe to the next or the previous part: a finger only, in "hoch", while nothing on the
  // scene takes the finger (a learning function, the linked terms). A touch first waits for
  // what it is: held still, released or moving otherwise it acts on the scene as a press
  // there, from the point it began; only a quick, clearly horizontal, long enough movement
  // is a swipe, and a swipe sets nothing on the scene.
  const WISCH = {
    weg: 12,        // CSS pixels before a touch counts as moving
    anfang: 250,    // ms: a swipe has moved that far within this time, else the touch presses
    laenge: 60,     // CSS pixels sideways at the least
    dauer: 600,     // ms at the most; a slower one goes on as a drag on the scene
    schraeg: 0.5,   // the vertical share of the movement at the most
  };
  let finger = null; // the touch under way: id, start, art 'offen' | 'wischen' | 'zeigen' | 'aus'
  function wischen_moeglich() {
    const bed = seite.bed();
    return modus === 'hoch' && !!bed && bed.lernen === 0 && bed.summe === undefined;
  }
  function druecken(f) {
    clearTimeout(f.uhr);
    f.art = zeigen_auf(f.x0, f.y0, true) ? 'zeigen' : 'aus';
  }
  teil_canvas.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    if (finger) return; // a second finger changes nothing
    teil_canvas.setPointerCapture(e.pointerId);
    finger = { id: e.pointerId, x0: e.clientX, y0: e.clientY, t0: e.timeStamp, art: 'offen' };
    if (e.pointerType !== 'touch' || !wischen_moeglich()) {
      druecken(finger);
      return;
    }
    const f = finger;
    f.uhr = setTimeout(() => { if (f.art === 'offen') druecken(f); }, WISCH.anfang);
  });
  teil_canvas.addEventListener('pointermove', (e) => {
    const f = finger;
    if (!f || f.id !== e.pointerId) {
      // The mouse over a term's place highlights it while the linked terms are on.
      const bed = seite.bed();
      if (f || e.pointerType !== 'mouse' || !bed || bed.summe === undefined) return;
      const p = szenenpunkt(e.clientX, e.clientY);
      if (p) seite.wirkung(K._sg_term_zeigen(p[0], p[1]));
      return;
    }
    const dx = e.clientX - f.x0, dy = e.clientY - f.y0, t = e.timeStamp - f.t0;
    if (f.art === 'offen' && Math.hypot(dx, dy) >= WISCH.weg) {
      if (t <= WISCH.anfang && Math.abs(dy) <= WISCH.schraeg * Math.abs(dx)) {
        clearTimeout(f.uhr);
        f.art = 'wischen';
      } else {
        druecken(f);
      }
    }
    if (f.art === 'wischen' && t > WISCH.dauer) druecken(f);
    if (f.art === 'zeigen') zeigen_auf(e.clientX, e.clientY, false);
  });
  function loslassen(e, abgebrochen) {
    const f = finger;
    if (!f || f.id !== e.pointerId) return;
    finger = null;
    clearTimeout(f.uhr);
    if (abgebrochen) return;
    // A touch that never moved is a tap: a press at its point.
    if (f.art === 'offen') druecken(f);
    if (f.art !== 'wischen') return;
    const dx = e.clientX - f.x0, dy = e.clientY - f.y0;
    if (Math.abs(dx) < WISCH.laenge || Math.abs(dy) > WISCH.schraeg * Math.abs(dx) ||
        e.timeStamp - f.t0 > WISCH.dauer) return;
    // The finger to the left brings the next part, as a page turned; none after the last.
    const i = REITER.findIndex((r) => r[0] === teil) + (dx < 0 ? 1 : -1);
    if (i >= 0 && i < REITER.length) teil_waehlen(REITER[i][0]);
  }
  teil_canvas.addEventListener('pointerup', (e) => loslassen(e, false));
  teil_canvas.addEventListener('pointercancel', (e) => loslassen(e, true));
  teil_canvas.addEventListener('lostpointercapture', (e) => loslassen(e, true));

  // After every answer of the core: the bar's captions and states, the tabs' words.
  function anwenden() {
    const bed = seite.bed();
    if (!bed) return;
    for (const [id, art, n] of LEISTENKNOEPFE) {
      const k = $(id);
      if (art === 'knopf') {
        const kb = bed.knoepfe[seite.T.knoepfe.indexOf(n)];
        const t = kb.text.replace(/\s+/g, ' ').trim();
        if (k.textContent !== t) { k.textContent = t; }
        if (k.hidden !== !kb.sichtbar) k.hidden = !kb.sichtbar;
        if (k.disabled !== !kb.aktiv) k.disabled = !kb.aktiv;
      }
    }
    const info = bed.info !== 0;
    const texte = {
      l_zurueck: seite.text('ein Zeitschritt zurück'), l_lupe: seite.text('Lupe'),
      l_mehr: seite.text('Mehr …'), mehr_zu: seite.text('Schließen'),
      lupe_knopf: seite.text('Lupe (L)'),
    };
    $('l_zurueck').setAttribute('aria-label', texte.l_zurueck);
    $('l_zurueck').title = texte.l_zurueck;
    $('l_zurueck').disabled = info;
    for (const id of ['l_lupe', 'l_mehr', 'mehr_zu', 'lupe_knopf'])
      if ($(id).textContent !== texte[id]) $(id).textContent = texte[id];
    $('l_lupe').disabled = info;
    lupe_knopf.disabled = info;
    lupe_knopf.setAttribute('aria-pressed', bed.lupe !== 0 ? 'true' : 'false');
    for (const [name, wort] of REITER) {
      const r = $('reiter_' + name);
      const t = seite.text(wort);
      if (r.textContent !== t) r.textContent = t;
      r.setAttribute('aria-selected', name === teil ? 'true' : 'false');
    }
    teil_canvas.setAttribute('aria-label', seite.text(REITER.find((r) => r[0] === teil)[1]));
    if (intervall.value !== String(bed.intervall_index)) intervall.value = String(bed.intervall_index);
    if (intervall_text.textContent !== seite.text('Timer-Intervall'))
      intervall_text.textContent = seite.text('Timer-Intervall');
    body.classList.toggle('info', info);
    body.classList.toggle('beendet', !$('beendet').hidden);
  }

  return {
    waehlen, setzen, zeigen, anwenden, modus: () => modus, teil: () => teil,
    teil_mass: () => teil_mass,
    // The side bar's panel on touch screens, where it is one.
    mehr_zeigen: () => { if (modus === 'quer' || modus === 'hoch') mehr(true); },
    teil_waehlen,
  };
};
