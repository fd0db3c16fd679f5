// SIGMORA im Browser: the page is a face over the core's controller, as the desktop window
// is. The core (sigmora.wasm) keeps the state, draws the scene and says what every control
// shows; this file puts that into page elements and turns the user's actions into calls.
'use strict';

(function () {
  const B = 1018, H = 715;
  const MEMOS = ['M_links', 'M_rechts_o', 'M_rechts_m', 'M_rechts_u'];
  const $ = (id) => document.getElementById(id);

  let K = null;             // the core's module
  let T = null;             // the core's tables: buttons, keys, answers, Lupe parts
  let bed = null;           // the last Bedienung
  let skala = 1;            // layout pixel → CSS pixel
  let geraet = 1;           // layout pixel → device pixel of the canvas
  let zeitgeber = null, zeitgeber_ms = 0;
  let bild = null;          // ImageData of the raster at scale 1, a view of the core's memory
  let bild_zeiger = 0;
  let behalten = null; // the kept picture of the scaled drawing
  let entwurf = null;  // where the scaled drawing restricted to rectangles draws
  let schrift_geladen = false;
  let lupe_bereich = 0;
  let takte = null;         // while measured: when each animation tick was done
  const szene = $('szene');
  const ctx = szene.getContext('2d', { alpha: false });

  function melden(text) {
    const p = document.createElement('p');
    p.textContent = text;
    $('meldungen').appendChild(p);
  }
  function meldungen_leeren() { $('meldungen').textContent = ''; }
  // A German text of the page in the page's language, from the core's catalogue.
  function text(deutsch, ...werte) {
    if (!K) return deutsch;
    return text_aus(mit_text([deutsch, ...werte].join('\x1f'), (p) => K._sg_uebersetzt(p)));
  }
  let adresse = null;       // web/seite/adresse.js
  let layout = null;        // web/seite/layout.js
  let eigene = null;        // web/seite/eigene.js

  // ---- The core -------------------------------------------------------------------------
  function text_aus(zeiger) { return zeiger ? K.UTF8ToString(zeiger) : ''; }
  function mit_text(s, f) {
    const n = K.lengthBytesUTF8(s) + 1;
    const p = K._malloc(n);
    K.stringToUTF8(s, p, n);
    try { return f(p); } finally { K._free(p); }
  }
  // Every action: the core's answer, the controls, the picture, what follows.
  function wirkung(code) {
    if (code < 0) {
      melden(text_aus(K._sg_text()));
      return false;
    }
    const a = T.antwort;
    anwenden();
    if ((code & a.durchlauf) !== 0) zeichnen();
    if (adresse) adresse.schreiben();
    folgen((code >> a.folge_schieben) & a.folge);
    return (code & a.genommen) !== 0;
  }

  // ---- Controls -------------------------------------------------------------------------
  let farben_gesetzt = '';  // the colours last written into the page's styles
  // A text written only when it changed: the same text written again is a new text node and
  // a new layout for the browser.
  function text_setzen(el, t) { if (el.textContent !== t) el.textContent = t; }
  function anwenden(alles) {
    const neu = K._sg_bedienung(alles ? 1 : 0);
    if (neu) bedienung_anwenden(JSON.parse(text_aus(neu)));
    bed.zeit = K._sg_zeit();
    // For a screen reader: the time and the pair, not while the animation runs on.
    if (!bed.animation) {
      const eigen = bed.texte['eigen'];
      const ansage = bed.texte['Zeit '] + bed.zeit + ', ' +
        $('B_uein').getAttribute('aria-label') + ' ' + (bed.wahl_e === 7 ? eigen : bed.wahl_e) + ', ' +
        $('B_eia').getAttribute('aria-label') + ' ' + (bed.wahl_g === 7 ? eigen : bed.wahl_g);
      // With the linked terms on, the written sum of the step is what is read out.
      const text = bed.summe || ansage;
      if ($('ansage').textContent !== text) $('ansage').textContent = text;
    }
  }
  function bedienung_anwenden(neu) {
    const vorher = bed;
    bed = neu;
    if (!bed.memos) bed.memos = vorher ? vorher.memos : ['', '', '', ''];
    if (!bed.worte) { bed.worte = vorher.worte; bed.texte = vorher.texte; }
    // The learning function's sentence, for a screen reader too; the scene shows it as well.
    text_setzen($('lernsatz'), bed.lernsatz || '');
    T.knoepfe.forEach((id, i) => {
      const k = bed.knoepfe[i], el = $(id);
      // The blanks around a caption only steer the desktop's line breaks.
      if (el.textContent !== k.text.trim()) {
        el.textContent = k.text.trim();
        el.setAttribute('aria-label', k.text.replace(/\s+/g, ' ').trim());
      }
      if (el.hidden !== !k.sichtbar) el.hidden = !k.sichtbar;
      if (el.disabled !== !k.aktiv) el.disabled = !k.aktiv;
    });
    const sichtbar = bed.info === 1 ? ['M_links'] : bed.info === 2 ? ['M_rechts_o', 'M_rechts_m', 'M_rechts_u'] : [];
    // Colours only when they change: every write of a style costs the browser a new style
    // pass, at every time step.
    const farben_neu = bed.hintergrund + bed.memofarbe + bed.textfarbe;
    MEMOS.forEach((id, i) => {
      const m = $(id);
      if (m.value !== bed.memos[i]) m.value = bed.memos[i];
      if (farben_neu !== farben_gesetzt) {
        m.style.background = bed.memofarbe;
        m.style.color = bed.textfarbe;
      }
      if (m.hidden !== !sichtbar.includes(id)) m.hidden = !sichtbar.includes(id);
    });
    text_setzen($('L_intervall'), bed.texte['Intervall']);
    text_setzen($('Label1'), bed.texte['Timer-']);
    if ($('CB_intervall').value !== String(bed.intervall_index)) $('CB_intervall').value = String(bed.intervall_index);
    if (farben_neu !== farben_gesetzt) document.body.style.background = bed.hintergrund;
    const mit_lupe = bed.lupe !== 0;
    if (mit_lupe !== $('fenster').classList.contains('lupe')) {
      $('fenster').classList.toggle('lupe', mit_lupe);
      lupe.hidden = !mit_lupe;
      if (mit_lupe) lupe_zeigen();
      // Keys still reach the page with every control hidden.
      if (!mit_lupe) $('B_uein').focus();
    } else if (mit_lupe && lupe_bereich !== bed.lupe) {
      lupe_zeigen();
    }
    lupe_bereich = bed.lupe;
    if (farben_neu !== farben_gesetzt) $('fenster').style.background = bed.hintergrund;
    farben_gesetzt = farben_neu;
    if (layout) layout.anwenden();
    if (eigene && vorher && vorher.sprache !== bed.sprache) eigene.beschriften();
    else if (eigene && vorher && vorher.schwarz !== bed.schwarz) eigene.neu_malen();
    if (document.documentElement.lang !== bed.sprache) document.documentElement.lang = bed.sprache;
    for (const id in bed.worte) text_setzen($(id), bed.worte[id]);
    const beispiel = bed.texte['z. B. '] + 'exp(-t/3)*cos(2*t)';
    if ($('formel_e').placeholder !== beispiel) $('formel_e').placeholder = beispiel;
    if ($('sprache').value !== bed.sprache) $('sprache').value = bed.sprache;
    // A running timer restarts, so its next tick comes one new interval from now.
    if (bed.animation && (!zeitgeber || zeitgeber_ms !== bed.intervall_ms)) {
      clearInterval(zeitgeber);
      zeitgeber_ms = bed.intervall_ms;
      zeitgeber = setInterval(() => {
        wirkung(K._sg_zeitschritt());
        if (takte) takte.push(performance.now());
      }, zeitgeber_ms);
    } else if (!bed.animation && zeitgeber) {
      clearInterval(zeitgeber);
      zeitgeber = null;
    }
  }

  function folgen(f) {
    switch (f) {
      case T.folgen.bitmap_speichern: bitmap_herunterladen(); break;
      case T.folgen.exportieren: $('png_szene').focus(); break;
      case T.folgen.ueber_zeigen: ueber_zeigen(); break;
      case T.folgen.vollbild_umschalten: vollbild_umschalten(); break;
      case T.folgen.schliessen: beenden(); break;
      case T.folgen.eigene_signale: if (eigene) eigene.oeffnen(); break;
    }
  }

  // ---- Drawing --------------------------------------------------------------------------
  // Scale 1: the raster canvas's pixels, after a time step only the changed rectangles.
  function raster_zeigen(ganz) {
    const p = K._sg_pixel(); // draws the raster if the scale kept it out of date
    // The ImageData is a view of the core's raster, already in its byte order, with rows as
    // far apart as in the core's memory (the columns past the scene fall outside the canvas);
    // made anew when the memory grew.
    if (!bild || bild.data.buffer !== K.HEAPU8.buffer || bild_zeiger !== p) {
      const spanne = K._sg_spanne();
      bild = new ImageData(new Uint8ClampedArray(K.HEAPU8.buffer, p, spanne * H * 4), spanne, H);
      bild_zeiger = p;
      ganz = true;
    }
    const r = K.HEAP32.subarray(K._sg_veraendert() >> 2);
    if (ganz || r[0] < 0) {
      ctx.putImageData(bild, 0, 0, 0, 0, B, H);
      return;
    }
    for (let i = 0; i < r[0]; ++i) {
      const x1 = r[1 + 4 * i], y1 = r[2 + 4 * i], x2 = r[3 + 4 * i], y2 = r[4 + 4 * i];
      ctx.putImageData(bild, 0, 0, x1, y1, x2 - x1, y2 - y1);
    }
  }

  const farben = new Map();
  function css(f) {
    let c = farben.get(f);
    if (!c) {
      c = 'rgb(' + (f & 0xFF) + ',' + ((f >> 8) & 0xFF) + ',' + ((f >> 16) & 0xFF) + ')';
      farben.set(f, c);
    }
    return c;
  }
  // A canvas as large as c, opaque as the scene: `alt` where it is.
  function leinwand_wie(c, alt) {
    if (alt && alt.width === c.width && alt.height === c.height) return alt;
    const neu = document.createElement('canvas');
    neu.width = c.width;
    neu.height = c.height;
    neu.getContext('2d', { alpha: false }).textBaseline = 'alphabetic';
    return neu;
  }
  // The rectangles of the journal entry at i (n, then n × x1 y1 x2 y2) from canvas von onto g.
  function rechtecke_kopieren(j, i, von, g) {
    for (let k = 0; k < j[i + 1]; ++k) {
      const x1 = j[i + 2 + 4 * k], y1 = j[i + 3 + 4 * k], x2 = j[i + 4 + 4 * k], y2 = j[i + 5 + 4 * k];
      g.drawImage(von, x1, y1, x2 - x1, y2 - y1, x1, y1, x2 - x1, y2 - y1);
    }
  }

  // Any other scale: the core's journal of device operations, replayed by Canvas 2D on the
  // canvas's own pixels; the kept background is a copy of the canvas.
  function journal_zeigen() {
    const n = K._sg_journal_laenge();
    abspielen(ctx, K.HEAPF64.subarray(K._sg_journal() >> 3, (K._sg_journal() >> 3) + n), true);
  }
  // mit_behaltenem: false for the Lupe's journal, which keeps no picture of its own.
  function abspielen(ziel, j, mit_behaltenem) {
    const n = j.length;
    let schrift = 0, g = ziel, teil = -1;
    g.lineCap = 'round';
    for (let i = 0; i < n;) {
      switch (j[i]) {
        case 1: // flaeche
          g.fillStyle = css(j[i + 5]);
          g.fillRect(j[i + 1], j[i + 2], j[i + 3] - j[i + 1], j[i + 4] - j[i + 2]);
          i += 6; break;
        case 2: // schraeg
          g.strokeStyle = css(j[i + 6]);
          g.lineWidth = j[i + 5];
          g.beginPath(); g.moveTo(j[i + 1], j[i + 2]); g.lineTo(j[i + 3], j[i + 4]); g.stroke();
          i += 7; break;
        case 3: // glyphe: zeichen, x1, grundlinie, pixelgroesse, farbe
          if (schrift !== j[i + 4]) {
            schrift = j[i + 4];
            g.font = schrift + 'px SigmoraMono';
          }
          g.fillStyle = css(j[i + 5]);
          g.fillText(String.fromCodePoint(j[i + 1]), j[i + 2], j[i + 3]);
          i += 6; break;
        case 4: // merken
          if (mit_behaltenem) {
            behalten = leinwand_wie(szene, behalten);
            behalten.getContext('2d').drawImage(szene, 0, 0);
          }
          i += 1; break;
        case 5: // holen: the kept picture back inside the rectangles
          if (mit_behaltenem && behalten) rechtecke_kopieren(j, i, behalten, g);
          i += 2 + 4 * j[i + 1]; break;
        case 6: // klippen: drawing only inside the rectangles. Canvas 2D smooths a line
          // under a clip differently near its edges: drawn unclipped on a draft that holds the
          // canvas's pixels there, and only the rectangles taken back.
          entwurf = leinwand_wie(ziel.canvas, entwurf);
          g = entwurf.getContext('2d');
          rechtecke_kopieren(j, i, ziel.canvas, g);
          g.lineCap = 'round';
          schrift = 0;
          teil = i;
          i += 2 + 4 * j[i + 1]; break;
        case 7: // frei
          if (teil >= 0) rechtecke_kopieren(j, teil, entwurf, ziel);
          g = ziel;
          schrift = 0;
          teil = -1;
          i += 1; break;
        default: throw new Error('Unbekannter Eintrag im Zeichenprotokoll: ' + j[i]);
      }
    }
  }

  // The Lupe: one part of the layout, as large as fits the window, drawn sharp.
  const lupe = $('lupe'), lupe_ctx = lupe.getContext('2d', { alpha: false });
  let lupe_massstab = 1;
  function lupe_zeigen() {
    if (!schrift_geladen) {
      schrift_laden().then(() => { if (bed.lupe) lupe_zeigen(); });
      return;
    }
    const [bx, by, bw, bh] = T.lupenbereiche[bed.lupe];
    lupe_massstab = Math.min(B / bw, H / bh);
    const s = lupe_massstab * geraet; // device pixels per layout pixel
    const n = K._sg_lupe(s, bx, by);
    if (n < 0) { melden(text_aus(K._sg_text())); return; }
    const breite = Math.round(bw * s), hoehe = Math.round(bh * s);
    if (lupe.width !== breite || lupe.height !== hoehe) { lupe.width = breite; lupe.height = hoehe; }
    lupe.style.width = (breite / geraet) + 'px';
    lupe.style.height = (hoehe / geraet) + 'px';
    lupe.style.left = ((B - breite / geraet) / 2) + 'px';
    lupe.style.top = ((H - hoehe / geraet) / 2) + 'px';
    lupe_ctx.textBaseline = 'alphabetic';
    abspielen(lupe_ctx, K.HEAPF64.subarray(K._sg_lupenjournal() >> 3, (K._sg_lupenjournal() >> 3) + n), false);
  }

  let erstes_bild = false;  // marked for the measurement of the page's start
  function zeichnen(ganz) {
    if (geraet === 1) raster_zeigen(ganz);
    else journal_zeigen();
    if (bed && bed.lupe) lupe_zeigen();
    if (layout) layout.zeigen();
    if (!erstes_bild) {
      performance.mark('sigmora-erstes-bild');
      erstes_bild = true;
    }
  }

  // The scale: as large as the browser window allows, at most 1 beside the side bar, any
  // size in full screen; the canvas gets the device pixels of that size.
  function massstab_waehlen() {
    if (!layout) return;
    const voll = !!document.fullscreenElement;
    document.body.classList.toggle('vollbild', voll);
    // The layout for the window's shape and the largest scale that fits (web/seite/layout.js).
    const s = layout.waehlen();
    const dpr = window.devicePixelRatio || 1;
    // Whole device pixels for the canvas; the CSS scale follows from them.
    const g = Math.max(0.2, Math.floor(s * dpr * B) / B);
    skala = g / dpr;
    document.documentElement.style.setProperty('--s', String(skala));
    layout.setzen(skala);
    if (g === geraet && szene.width === Math.round(B * g)) return;
    const neu = Math.abs(g - 1) < 1e-9 ? 1 : g;
    const bereit = neu === 1 || schrift_geladen ? Promise.resolve() : schrift_laden();
    bereit.then(() => {
      geraet = neu;
      const code = K._sg_massstab(neu);
      if (code < 0) melden(text_aus(K._sg_text()));
      // The canvas's own pixels; the layout's CSS size and the transform show them 1:1,
      // never a stretched bitmap.
      szene.width = K._sg_geraet_breite();
      szene.height = K._sg_geraet_hoehe();
      // Shown at exactly those pixels: the device size is the layout's rounded, and a
      // fraction of a pixel more or less would have the browser resample the picture. A
      // transform, unlike a size, is not rounded to the layout's units.
      const sx = szene.width / (B * neu), sy = szene.height / (H * neu);
      szene.style.transform = sx === 1 && sy === 1 ? '' : 'scale(' + sx + ',' + sy + ')';
      szene.style.transformOrigin = '0 0';
      ctx.textBaseline = 'alphabetic';
      zeichnen(true);
    });
  }
  function schrift_laden() {
    // In the page as one file the font stands in it (werkzeug/einzeldatei.py).
    const f = new FontFace('SigmoraMono', 'url(' + (window.SIGMORA_SCHRIFT || 'LiberationMono-Regular.ttf') + ')');
    return f.load().then((geladen) => {
      document.fonts.add(geladen);
      schrift_geladen = true;
    }, () => {
      melden(text('Die Schrift LiberationMono-Regular.ttf ließ sich nicht laden; die vergrößerte Szene zeigt eine Ersatzschrift.'));
      schrift_geladen = true;
    });
  }

  // ---- Pointer and keys -----------------------------------------------------------------
  function szenenpunkt(e) {
    const r = szene.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * B / r.width), Math.floor((e.clientY - r.top) * H / r.height)];
  }
  // False where a press highlighted a term instead: then no drag follows it.
  function zeigen(e, beginn) {
    const [x, y] = szenenpunkt(e);
    return punkt_zeigen(x, y, beginn);
  }
  // The pointer at a layout point, on the scene or on a part of it (web/seite/layout.js).
  function punkt_zeigen(x, y, beginn) {
    // A learning function takes the pointer where it asks for a sketch or a height.
    const lern = K._sg_lern_zeiger(x, y, beginn ? 1 : 0);
    if (lern < 0 || (lern & T.antwort.genommen) !== 0) { wirkung(lern); return true; }
    // On a term's place a press highlights the term while the linked terms are on.
    if (beginn && bed && bed.summe !== undefined && wirkung(K._sg_term_zeigen(x, y))) return false;
    wirkung(K._sg_zeigen_auf(x, y));
    return true;
  }
  // A term's place under the pointer highlights the term while the linked terms are on.
  function term_zeigen(e) {
    const [x, y] = szenenpunkt(e);
    return wirkung(K._sg_term_zeigen(x, y));
  }
  szene.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || !K) return;
    e.preventDefault();
    if (zeigen(e, true)) szene.setPointerCapture(e.pointerId);
  });
  szene.addEventListener('pointermove', (e) => {
    if (K && szene.hasPointerCapture(e.pointerId)) zeigen(e, false);
    else if (K && bed && bed.summe !== undefined && e.pointerType === 'mouse') term_zeigen(e);
  });

  function zeigen_lupe(e) {
    const [bx, by] = T.lupenbereiche[bed.lupe];
    const r = lupe.getBoundingClientRect();
    const x = bx + Math.round((e.clientX - r.left) * lupe.width / r.width / (lupe_massstab * geraet));
    const y = by + Math.round((e.clientY - r.top) * lupe.height / r.height / (lupe_massstab * geraet));
    wirkung(K._sg_zeigen_auf(x, y));
  }
  lupe.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || !K || !bed.lupe) return;
    lupe.setPointerCapture(e.pointerId);
    zeigen_lupe(e);
    e.preventDefault();
  });
  lupe.addEventListener('pointermove', (e) => {
    if (K && bed.lupe && lupe.hasPointerCapture(e.pointerId)) zeigen_lupe(e);
  });

  document.addEventListener('keydown', (e) => {
    if (!K || $('ueber_dialog').open) return;
    const ziel = e.target;
    // Typing a formula keeps its keys.
    if (ziel && (ziel.tagName === 'INPUT' || ziel.tagName === 'TEXTAREA') && !ziel.readOnly) return;
    let t = T.tasten[e.key] || 0;
    if ((e.ctrlKey || e.metaKey) && !e.altKey && T.strg_tasten[e.key]) t = T.strg_tasten[e.key];
    else if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (!t) return;
    if (wirkung(K._sg_taste(t, document.fullscreenElement ? 1 : 0))) e.preventDefault();
  });

  // ---- What follows an action -----------------------------------------------------------
  function vollbild_umschalten() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() =>
        melden(text('Der Browser hat das Vollbild abgelehnt. Vollbild gibt es nur nach einem Klick oder einer Taste auf der Seite.')));
    } else {
      melden(text('Dieser Browser kennt kein Vollbild für Seiten.'));
    }
  }
  document.addEventListener('fullscreenchange', massstab_waehlen);
  window.addEventListener('resize', massstab_waehlen);

  function ueber_zeigen() {
    anwenden(true);
    $('ueber_titel').textContent = bed.ueber[0];
    $('ueber_satz').textContent = bed.ueber[1];
    const liste = $('tastenliste');
    liste.textContent = '';
    for (const z of JSON.parse(text_aus(K._sg_tastenzeilen()))) {
      const li = document.createElement('li');
      li.textContent = z;
      liste.appendChild(li);
    }
    const d = $('ueber_dialog');
    if (!d.open) d.showModal();
  }

  function beenden() {
    clearInterval(zeitgeber);
    zeitgeber = null;
    $('beendet').hidden = false;
    $('neustart').focus();
  }
  $('neustart').addEventListener('click', () => location.reload());

  // ---- Downloads ------------------------------------------------------------------------
  function herunterladen(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  // The scene at scale 1, exactly the raster canvas's pixels.
  function szene_leinwand() {
    const c = document.createElement('canvas');
    c.width = B; c.height = H;
    const zeiger = K._sg_pixel() >> 2, spanne = K._sg_spanne();
    const d = new ImageData(B, H), ziel = new Uint32Array(d.data.buffer);
    for (let y = 0; y < H; ++y)
      ziel.set(K.HEAPU32.subarray(zeiger + y * spanne, zeiger + y * spanne + B), y * B);
    c.getContext('2d').putImageData(d, 0, 0);
    return c;
  }
  // The window as the page shows it: the scene and, drawn over it at their places, the
  // controls and memos that are visible, in the order they lie on each other.
  function fenster_leinwand() {
    const c = szene_leinwand(), g = c.getContext('2d');
    for (const el of $('fenster').querySelectorAll('.knopf, .memo, #P_intervall')) {
      if (el.hidden) continue;
      const x = el.offsetLeft, y = el.offsetTop, w = el.offsetWidth, h = el.offsetHeight;
      const st = getComputedStyle(el);
      g.fillStyle = st.backgroundColor;
      g.fillRect(x, y, w, h);
      g.strokeStyle = '#808080';
      g.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
      g.fillStyle = st.color;
      g.font = st.fontSize + ' ' + st.fontFamily;
      g.textBaseline = 'top';
      if (el.id === 'P_intervall') {
        for (const k of el.children) {
          if (k.tagName === 'SELECT') {
            g.fillStyle = '#fff'; g.fillRect(x + k.offsetLeft, y + k.offsetTop, k.offsetWidth, k.offsetHeight);
            g.fillStyle = '#000'; g.fillText(k.options[k.selectedIndex].text, x + k.offsetLeft + 3, y + k.offsetTop + 5);
          } else {
            g.fillText(k.textContent, x + k.offsetLeft, y + k.offsetTop);
          }
        }
        continue;
      }
      const zeilen = el.tagName === 'TEXTAREA' ? el.value.split('\n') : knopfzeilen(g, el);
      const zh = parseFloat(st.lineHeight) || 15;
      let ty = el.tagName === 'TEXTAREA' ? y + 3 : y + (h - zeilen.length * zh) / 2;
      g.save();
      g.beginPath(); g.rect(x, y, w, h); g.clip();
      for (const z of zeilen) {
        const tx = el.tagName === 'TEXTAREA' ? x + 5 : x + (w - g.measureText(z).width) / 2;
        g.fillText(z, tx, ty);
        ty += zh;
      }
      g.restore();
    }
    return c;
  }
  // A button's caption as the window breaks it (app/umbruchknopf.cpp): greedy at blanks,
  // the blank runs of the core's caption counted, so they decide the breaks; inside the
  // button's border and padding of 3 pixels; each line then centred on its letters.
  function knopfzeilen(g, el) {
    const st = getComputedStyle(el), i = T.knoepfe.indexOf(el.id);
    g.font = st.fontSize + ' ' + st.fontFamily;
    const text = i >= 0 && bed ? bed.knoepfe[i].text : el.textContent, breite = el.offsetWidth - 6;
    const zeilen = [];
    let zeile = null;
    for (const [, luecke, wort] of text.matchAll(/( *)([^ ]+)/g)) {
      if (zeile === null) zeile = luecke + wort;
      else if (g.measureText(zeile + luecke + wort).width <= breite) zeile += luecke + wort;
      else { zeilen.push(zeile); zeile = wort; }
    }
    if (zeile !== null) zeilen.push(zeile);
    return zeilen.map((z) => z.trim());
  }
  function png_herunterladen(c, name) {
    c.toBlob((b) => herunterladen(name, b), 'image/png');
  }
  // The linked terms' buttons press their keys, by the browser's names in the core's table.
  for (const [id, taste] of [['term_vor', 'ArrowDown'], ['feiner', 'f'], ['ohne_umklappen', 'u'], ['tauschen', 't']])
    $(id).addEventListener('click', () => wirkung(K._sg_taste(T.tasten[taste], document.fullscreenElement ? 1 : 0)));
  $('png_szene').addEventListener('click', () => png_herunterladen(szene_leinwand(), text_aus(K._sg_exportname(0))));
  $('png_fenster').addEventListener('click', () =>
    png_herunterladen(fenster_leinwand(), text_aus(K._sg_exportname(0)).replace(/\.png$/, '_fenster.png')));
  $('csv').addEventListener('click', () => {
    const p = K._sg_csv();
    if (!p) { melden(text_aus(K._sg_text())); return; }
    // The bytes as they are, byte order mark included.
    const csv = K.HEAPU8.slice(p, p + K._sg_text_laenge());
    herunterladen(text_aus(K._sg_exportname(4)), new Blob([csv], { type: 'text/csv;charset=utf-8' }));
  });
  // The desktop's numbered bitmap: the browser cannot look into the download folder, so the
  // page counts the numbers it gave out itself; where it blocks storage, for this visit.
  let bitmapnummer = 0;
  function bitmap_herunterladen() {
    let n = bitmapnummer;
    try { n = parseInt(localStorage.getItem('sigmora.bitmapnummer') || '0', 10); } catch (e) { /* blocked */ }
    n += 1;
    if (!(n >= 1 && n <= 99)) n = 1;
    bitmapnummer = n;
    try { localStorage.setItem('sigmora.bitmapnummer', String(n)); } catch (e) { /* blocked */ }
    const c = fenster_leinwand();
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    const quelle = new Uint32Array(d.data.buffer);
    const p = K._sg_puffer(quelle.length) >> 2;
    for (let i = 0; i < quelle.length; ++i) {
      const v = quelle[i]; // bytes R, G, B, A → 0xAARRGGBB
      K.HEAPU32[p + i] = (0xFF000000 | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF)) >>> 0;
    }
    const z = K._sg_bmp(c.width, c.height);
    const bytes = K.HEAPU8.slice(z, z + K._sg_bytes_laenge());
    herunterladen(text_aus(K._sg_bitmap_name(n)), new Blob([bytes], { type: 'image/bmp' }));
  }
  $('bmp').addEventListener('click', () => wirkung(K._sg_knopf(T.knoepfe.indexOf('B_bmp'))));

  // ---- Own signals and the page address -------------------------------------------------
  $('formeln').addEventListener('click', () => {
    meldungen_leeren();
    eigene.uebernehmen();
    adresse.sofort();
  });

  function sprache_setzen(kuerzel) {
    wirkung(K._sg_sprache(kuerzel === 'en' ? 1 : 0));
    try { localStorage.setItem('sigmora.sprache', kuerzel); } catch (e) { /* private mode */ }
  }
  $('sprache').addEventListener('change', (e) => { sprache_setzen(e.target.value); adresse.sofort(); });
  $('link_kopieren').addEventListener('click', () => adresse.kopieren());
  $('vollbild').addEventListener('click', vollbild_umschalten);
  $('ueber').addEventListener('click', ueber_zeigen);
  $('CB_intervall').addEventListener('change', (e) => wirkung(K._sg_intervall(parseInt(e.target.value, 10))));

  // ---- Learning functions ---------------------------------------------------------------
  function aufgabe_starten(saat) {
    const code = mit_text(saat, (p) => K._sg_aufgabe(p));
    if (code < 0) { melden(text_aus(K._sg_text())); return; }
    wirkung(code);
    $('lernen').open = true;
    adresse.sofort();
  }
  [['lern_beenden', 0], ['lern_vorhersage', 1], ['lern_abstimmung', 2], ['lern_einzel', 3],
    ['lern_aufdecken', 4], ['lern_weiter', 5]].forEach(([id, was]) =>
    $(id).addEventListener('click', () => wirkung(K._sg_lernen(was))));
  $('lern_starten').addEventListener('click', () => { meldungen_leeren(); aufgabe_starten($('lern_saat').value); });
  $('lern_antworten').addEventListener('click', () => {
    wirkung(mit_text($('lern_antwort').value, (p) => K._sg_antwort(p)));
  });

  // ---- Start ----------------------------------------------------------------------------
  function start(modul) {
    K = modul;
    // ?aufgabe=SAAT: the seed's exercise series, the same as `sigmora --aufgabe SAAT`; read
    // before the address is written anew from the state.
    const saat = new URLSearchParams(location.search).get('aufgabe');
    T = JSON.parse(text_aus(K._sg_tabellen()));
    T.knoepfe.forEach((id, i) => $(id).addEventListener('click', () => wirkung(K._sg_knopf(i))));
    adresse = window.SigmoraAdresse({ K, mit_text, text_aus, melden, text });
    layout = window.SigmoraLayout({ K, T, B, H, $, wirkung, text, abspielen, schrift_laden,
      punkt_zeigen, bed: () => bed, schrift_bereit: () => schrift_geladen });
    let sprache = null;
    try { sprache = localStorage.getItem('sigmora.sprache'); } catch (e) { /* private mode */ }
    if (K._sg_start(sprache === 'en' ? 1 : 0) < 0) melden(text_aus(K._sg_text()));
    // The link's state; a language it names is remembered as one chosen in the page.
    adresse.lesen();
    bed = null;
    anwenden(true);
    if (/(^|[?&])sprache=(de|en)(&|$)/.test(location.search)) {
      try { localStorage.setItem('sigmora.sprache', bed.sprache); } catch (e) { /* private mode */ }
    }
    eigene = window.SigmoraEigene({ K, $, mit_text, text_aus, melden, text, wirkung,
      bed: () => bed, oeffnen: () => layout.mehr_zeigen() });
    eigene.anfangen();
    adresse.sofort();
    if (saat !== null) aufgabe_starten(saat);
    anwenden(true);
    zeichnen(true);
    massstab_waehlen();
    $('B_uein').focus();
    window.sigmora = testzugang();
  }

  // For the browser tests: the picture on the canvas, hashed as the desktop's guard does.
  function testzugang() {
    return {
      bedienung: () => bed,
      leinwand_hash: () => {
        const d = ctx.getImageData(0, 0, szene.width, szene.height);
        const q = new Uint32Array(d.data.buffer);
        const p = K._sg_puffer(q.length) >> 2;
        for (let i = 0; i < q.length; ++i) {
          const v = q[i];
          K.HEAPU32[p + i] = (0xFF000000 | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF)) >>> 0;
        }
        return text_aus(K._sg_puffer_hash(szene.width, szene.height));
      },
      geraet: () => geraet,
      // The part a phone held upright shows and its CSS pixels per layout pixel.
      teil: () => ({ name: layout.teil(), mass: layout.teil_mass() }),
      exportname: (format) => text_aus(K._sg_exportname(format)),
      // The lines "Fenster als PNG" writes into each button.
      knopfzeilen: () => Object.fromEntries(T.knoepfe.map((id) =>
        [id, knopfzeilen(document.createElement('canvas').getContext('2d'), $(id))])),
      // For werkzeug/webzeit.py: n time steps as the animation's timer makes them (handler,
      // pass and the changed rectangles onto the canvas), the milliseconds of each, through all
      // steps in turn and over the end from 55 to 0, as the desktop's benchmark steps. (The
      // button stops at 55: pressed there again it repeats the last state.)
      schritte_messen: (n) => {
        const zeiten = [], kern = [], bild = [];
        const a = T.antwort;
        for (let i = 0; i < n; ++i) {
          const t0 = performance.now();
          const code = K._sg_zeitschritt();
          const t1 = performance.now();
          // What wirkung() does, with the picture timed apart: the pass itself ran in
          // _sg_zeitschritt, zeichnen() puts its rectangles onto the canvas.
          anwenden();
          const t2 = performance.now();
          if ((code & a.durchlauf) !== 0) zeichnen();
          const t3 = performance.now();
          if (adresse) adresse.schreiben();
          folgen((code >> a.folge_schieben) & a.folge);
          zeiten.push(performance.now() - t0);
          kern.push(t1 - t0);
          bild.push(t3 - t2);
        }
        // performance.now() is coarse (0.1 ms) in a page without isolation: also the mean
        // of a run of n steps, timed as a whole, and of the core's part alone.
        const t0 = performance.now();
        for (let i = 0; i < n; ++i) wirkung(K._sg_zeitschritt());
        const ganz = performance.now() - t0;
        const t1 = performance.now();
        for (let i = 0; i < n; ++i) K._sg_zeitschritt();
        const nur_kern = performance.now() - t1;
        // The controls and the whole picture as the core has them now.
        wirkung(K._sg_zeitschritt());
        zeichnen(true);
        return [zeiten, kern, ganz / n, nur_kern / n, bild];
      },
      takte_messen: () => { takte = []; },
      takte: () => takte,
      // The whole scene drawn anew, without any kept background.
      ganz_neu: () => { K._sg_neu(); zeichnen(true); },
    };
  }

  // Without WebAssembly, or with one older than the core needs: what is missing, in the
  // language the page would take (the address's, else the one remembered, else German).
  function ohne_wasm(zu_alt) {
    let l = (/[?&]sprache=(de|en)(&|$)/.exec(location.search) || [])[1];
    if (!l) try { l = localStorage.getItem('sigmora.sprache'); } catch (e) { /* blocked */ }
    $('buehne').hidden = true;
    $('ohne_wasm').hidden = false;
    if (l === 'en') {
      document.documentElement.lang = 'en';
      $('ohne_wasm_de').hidden = true;
      $('ohne_wasm_en').hidden = false;
    }
    for (const p of document.querySelectorAll('.ohne_wasm_fehlt')) p.hidden = zu_alt;
    for (const p of document.querySelectorAll('.ohne_wasm_alt')) p.hidden = !zu_alt;
  }
  // The smallest modules with what the core is built with (CMakeLists.txt): an exception
  // handler, memory.copy; the conversions and sign extension are older than both.
  const merkmale = [
    [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64, 25, 11, 11],
    [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 5, 3, 1, 0, 1, 10, 14, 1, 12, 0,
      65, 0, 65, 0, 65, 0, 252, 10, 0, 0, 11],
  ];
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    ohne_wasm(false);
    return;
  }
  if (!merkmale.every((m) => WebAssembly.validate(new Uint8Array(m)))) {
    ohne_wasm(true);
    return;
  }
  const kern_starten = () => SigmoraKern().then(start, (e) => {
    melden('Der Programmkern (sigmora.wasm) ließ sich nicht starten: ' + e);
  });
  // The page as one file brings the core along.
  if (typeof SigmoraKern === 'function') {
    kern_starten();
    return;
  }
  const skript = document.createElement('script');
  skript.src = 'sigmora.js';
  skript.onload = kern_starten;
  skript.onerror = () => melden('Die Datei sigmora.js ließ sich nicht laden. Bitte die Seite neu laden.');
  document.head.appendChild(skript);

  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    });
  }
})();
