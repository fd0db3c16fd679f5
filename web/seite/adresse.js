// SIGMORA im Browser: the page's address. The core reads a link's state and writes the
// state shown as one (web/adresse.cpp); this file keeps the address bar on that state and
// gives the link to the clipboard.
'use strict';

window.SigmoraAdresse = function (seite) {
  const { K, mit_text, text_aus, melden } = seite;
  let zeitgeber = null;

  function link() {
    const anfrage = text_aus(K._sg_adresse());
    return location.href.replace(/[?#].*$/, '') + '?' + anfrage;
  }

  // After every change, once the page has been quiet for a moment: the browser limits how
  // often a page may replace its address.
  function schreiben() {
    clearTimeout(zeitgeber);
    zeitgeber = setTimeout(() => {
      zeitgeber = null;
      const anfrage = '?' + text_aus(K._sg_adresse());
      if (location.search === anfrage) return;
      try {
        history.replaceState(history.state, '', location.pathname + anfrage);
      } catch (e) { /* a page from the file system in some browsers keeps its address */ }
    }, 250);
  }
  function sofort() {
    schreiben();
    clearTimeout(zeitgeber);
    zeitgeber = null;
    try {
      history.replaceState(history.state, '', location.pathname + '?' + text_aus(K._sg_adresse()));
    } catch (e) { /* as above */ }
  }

  // The address the page was opened with: its state, and a message for every bad part.
  function lesen() {
    const anfrage = location.search.replace(/^\?/, '');
    const code = mit_text(anfrage, (p) => K._sg_adresse_lesen(p));
    const meldungen = text_aus(K._sg_text());
    if (meldungen) for (const z of meldungen.split('\n')) melden(z);
    return code;
  }

  async function kopieren() {
    const l = link();
    const feld = document.getElementById('link_feld');
    feld.value = l;
    feld.hidden = false;
    let geschafft = false;
    try {
      await navigator.clipboard.writeText(l);
      geschafft = true;
    } catch (e) {
      // Without the clipboard's permission (a frame, a page from the file system): the
      // selected field, as a copy command takes it.
      feld.focus();
      feld.select();
      try { geschafft = document.execCommand('copy'); } catch (e2) { geschafft = false; }
    }
    const hinweis = document.getElementById('link_hinweis');
    hinweis.textContent = seite.text(geschafft ? 'Der Link steht in der Zwischenablage.'
      : 'Der Browser gibt die Zwischenablage nicht frei: der Link steht markiert im Feld darüber, zum Kopieren mit Strg+C.');
    hinweis.hidden = false;
    return l;
  }

  return { link, lesen, schreiben, sofort, kopieren };
};
