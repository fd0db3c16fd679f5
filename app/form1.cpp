#include "app/form1.hpp"

#include "app/sprachwahl.hpp"

#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>

#include "app/anwendung.hpp"
#include "app/bedienbild.hpp"
#include "app/bitmap_speichern.hpp"
#include "app/fenstermanager.hpp"
#include "app/lupe.hpp"
#include "app/malerleinwand.hpp"
#include "app/startmessung.hpp"
#include "render/bild.hpp"

namespace sigmora {

Bildschirmdaten bildschirm_abfragen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {fenster_aussen_breite, 768, 96};
    return {s->geometry().width(), s->geometry().height(),
            static_cast<int>(s->logicalDotsPerInchX() + 0.5)};
}

double fensterskala(const Bildschirmdaten& schirm)
{
    // The whole window above a 28-pixel task bar; its frame keeps its size at any scale.
    const double passt = std::min((schirm.breite - (fenster_aussen_breite - bild_breite)) /
                                      static_cast<double>(bild_breite),
                                  (schirm.hoehe - 28 - (fenster_aussen_hoehe - bild_hoehe)) /
                                      static_cast<double>(bild_hoehe));
    if (!(passt > 0.0)) return 1.0;
    // The desktop's factor where the enlarged window fits, else the largest that does; below
    // 1 only where the specified window would leave controls off the screen.
    return std::min(std::max(1.0, schirm.skala), passt);
}

QPoint fenster_position(int bildschirm_breite, int bildschirm_hoehe)
{
    // C++ division truncates toward zero, as the layout expects for small screens.
    return {(bildschirm_breite - fenster_aussen_breite) / 2,
            (bildschirm_hoehe - 28 - fenster_aussen_hoehe) / 2};
}

QString programmkennung(Sprache sprache)
{
    return ui_text("SIGMORA  -  Faltung von Signalen Schritt für Schritt  -  Version ", sprache) +
           QStringLiteral(SIGMORA_VERSION);
}

namespace {

Taste taste_ohne_zusatz(int t)
{
    switch (t) {
    case Qt::Key_PageDown: return Taste::bild_ab;
    case Qt::Key_Right: return Taste::rechts;
    case Qt::Key_PageUp: return Taste::bild_auf;
    case Qt::Key_Left: return Taste::links;
    case Qt::Key_Home: return Taste::pos1;
    case Qt::Key_End: return Taste::ende;
    case Qt::Key_F1: return Taste::f1;
    case Qt::Key_F5: return Taste::f5;
    case Qt::Key_F11: return Taste::f11;
    case Qt::Key_Escape: return Taste::esc;
    case Qt::Key_L: return Taste::l;
    case Qt::Key_V: return Taste::v;
    case Qt::Key_A: return Taste::a;
    case Qt::Key_H: return Taste::h;
    case Qt::Key_B: return Taste::b;
    case Qt::Key_Period: return Taste::punkt;
    case Qt::Key_Down: return Taste::runter;
    case Qt::Key_Up: return Taste::hoch;
    case Qt::Key_F: return Taste::f;
    case Qt::Key_U: return Taste::u;
    case Qt::Key_T: return Taste::t;
    default: return Taste::keine;
    }
}

} // namespace

Taste taste_von(int t, Qt::KeyboardModifiers mod)
{
    if (t == Qt::Key_S && mod == Qt::ControlModifier) return Taste::strg_s;
    if (t == Qt::Key_E && mod == Qt::ControlModifier) return Taste::strg_e;
    if (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Taste::keine;
    return taste_ohne_zusatz(t);
}

TForm1::TForm1(Dialoge& dialoge, const Bildschirmdaten& schirm, bool vollbild_gewuenscht)
    : dialoge(dialoge), schirm(schirm), vollbild_gewuenscht(vollbild_gewuenscht)
{
    // The paint handler covers every pixel itself: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hovering over a term highlights it while the linked terms are on.
    setMouseTracking(true);
    steuerelemente_anlegen();
    formcreate();
    // The vote's letters in another order at every start, not only from round to round.
    steuerung.zufall_setzen(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

void TForm1::ausnahme_melden(std::exception_ptr e) { fehler_melden(dialoge, e); }

void TForm1::formcreate()
{
    // Numbers use "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    setFixedSize(bild_breite, bild_hoehe);
    move(fenster_position(schirm.breite, schirm.hoehe));

    const Anzeigezustand& zustand = steuerung.zustand();
    setWindowTitle(programmkennung());
    anwenden();
    b_bez->show();
    B_zurueck->hide();

    const struct {
        Infomemo* memo;
        QRect r;
    } memos[] = {
        {M_rechts_o, steuerlage("M_rechts_o")},
        {M_rechts_m, steuerlage("M_rechts_m")},
        {M_rechts_u, steuerlage("M_rechts_u")},
        {M_links, steuerlage("M_links")},
    };
    for (const auto& [memo, r] : memos) {
        memo->hide();
        memo->farben_setzen(zustand.farben.memo, zustand.farben.text);
        memo->setGeometry(r);
        lagen.emplace_back(memo, r);
    }
    bildschirm_pruefen();

    const QFont courier = courier_schrift();
    setFont(courier);
    for (Infomemo* m : {M_links, M_rechts_o, M_rechts_u, M_rechts_m}) m->setFont(courier);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        schriftpixel.emplace_back(w, w->font().pixelSize());
    B_uein->setFocus();

    // On a desktop that enlarges everything, the window enlarges itself, sharp.
    const double s = fensterskala(schirm);
    if (s != 1.0) {
        massstab_setzen(s, {});
        normalfenster_setzen();
    }
}

void TForm1::normalfenster_setzen()
{
    setFixedSize(static_cast<int>(std::lround(bild_breite * skala)),
                 static_cast<int>(std::lround(bild_hoehe * skala)));
    if (skala == 1.0) {
        move(fenster_position(schirm.breite, schirm.hoehe));
    } else if (skala < 1.0) {
        // Shrunk to fit: the title bar and every control on the screen.
        move(0, 0);
    } else {
        const int aussen_b = static_cast<int>(std::lround(fenster_aussen_breite * skala));
        const int aussen_h = static_cast<int>(std::lround(fenster_aussen_hoehe * skala));
        move(std::max(0, (schirm.breite - aussen_b) / 2),
             std::max(0, (schirm.hoehe - 28 - aussen_h) / 2));
    }
}

namespace {

int skaliert(int wert, double s) { return static_cast<int>(std::lround(wert * s)); }

QRect skaliert(const QRect& r, double s, QPoint versatz)
{
    const int x1 = skaliert(r.left(), s), y1 = skaliert(r.top(), s);
    return QRect(x1, y1, skaliert(r.left() + r.width(), s) - x1,
                 skaliert(r.top() + r.height(), s) - y1)
        .translated(versatz);
}

// Fonts of a control and its children, pixel sizes scaled from those at scale 1.
void schrift_skalieren(QWidget* w, int pixel, double s)
{
    if (pixel <= 0) return;
    QFont f = w->font();
    f.setPixelSize(std::max(1, skaliert(pixel, s)));
    w->setFont(f);
}

} // namespace

void TForm1::anordnen()
{
    for (const auto& [element, r] : lagen)
        element->setGeometry(
            skaliert(r, skala, element->parentWidget() == this ? versatz : QPoint()));
    for (const auto& [element, pixel] : schriftpixel) schrift_skalieren(element, pixel, skala);
}

void TForm1::massstab_setzen(double s, QPoint v)
{
    const bool neu = s != skala;
    skala = s;
    versatz = v;
    anordnen();
    if (neu && aktiviert) neu_zeichnen();
    update();
}

void TForm1::vollbild_umschalten()
{
    vollbild = !vollbild;
    if (vollbild) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The window manager's answers to leaving full screen first, or a quick F11 after
        // Esc leaves Qt's size of the window behind the full screen the manager grants.
        QGuiApplication::sync();
        showFullScreen();
        // Without a window manager nobody else makes the window cover the screen; with one,
        // a geometry of our own would end the full screen it is about to grant.
        if (QScreen* s = screen(); s && !fenstermanager_da()) setGeometry(s->geometry());
    } else {
        showNormal();
        massstab_setzen(fensterskala(schirm), {});
        normalfenster_setzen();
    }
}

void TForm1::resizeEvent(QResizeEvent*)
{
    if (!vollbild) {
        // The enlarged part fills whatever the window now is.
        if (gezeigte_lupe != Lupe::aus && aktiviert) sicher([&] { neu_zeichnen(); });
        return;
    }
    // The largest scale that shows the whole window, centred on the screen.
    const double s = std::min(width() / static_cast<double>(bild_breite),
                              height() / static_cast<double>(bild_hoehe));
    const QPoint v((width() - skaliert(bild_breite, s)) / 2,
                   (height() - skaliert(bild_hoehe, s)) / 2);
    sicher([&] { massstab_setzen(s, v); });
}

void TForm1::bildschirm_pruefen()
{
    // The window's language is not yet set here; the boxes speak the one the start chose.
    const Sprache sp = dialoge.sprache;
    const QString kopf = ui_text("Für den optimalen Betrieb des Programms  SIGMORA\r"
                                 "ist die folgende Einstellung für die Anzeige erforderlich:\r\r",
                                 sp);
    // Full screen fits any screen: no need to ask for a larger one.
    if (!vollbild_gewuenscht && (schirm.breite < 1024 || schirm.hoehe < 768))
        dialoge.zeigen(Meldungsart::information,
                       kopf + ui_text("  +  Minimalauflösung   1024 pixel * 768 pixel \r\r", sp),
                       Knoepfe::ok);
    if (!ist_96_dpi())
        dialoge.zeigen(Meldungsart::information,
                       kopf + ui_text("  +  Systemschrift   k l e i n   ( 96 dpi )\r\r", sp),
                       Knoepfe::ok);
}

void TForm1::showEvent(QShowEvent*)
{
    // Only the first showing counts as the activation that draws the first scene.
    if (aktiviert) return;
    aktiviert = true;
    sicher([this] { formactivate(); });
}

void TForm1::formactivate() { ausfuehren(steuerung.aktivieren()); }

namespace {

// The changed rectangles copied row by row, each row's memory asked for some rows ahead: the
// rows of a repaint lie in memory nothing touched since the last tick, and arrive together
// rather than one after the other. drawImage would copy the same bytes.
void zeilen_kopieren(QImage& ziel, const QImage& quelle, const QRegion& gebiet, QPoint versatz)
{
    constexpr int vorlauf = 8;
    uchar* z = ziel.bits();
    const uchar* q = quelle.constBits();
    const qsizetype zl = ziel.bytesPerLine(), ql = quelle.bytesPerLine();
    for (const QRect& r : gebiet) {
        const qsizetype breite = qsizetype{r.width()} * 4;
        const qsizetype zx = qsizetype{r.left()} * 4, qx = qsizetype{r.left() - versatz.x()} * 4;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (y + vorlauf <= r.bottom())
                for (qsizetype x = zx & ~qsizetype{63}; x < zx + breite; x += 64)
                    __builtin_prefetch(z + (y + vorlauf) * zl + x, 1, 3);
            std::memcpy(z + y * zl + zx, q + (y - versatz.y()) * ql + qx,
                        static_cast<std::size_t>(breite));
        }
    }
}

} // namespace

QImage* TForm1::backing_store_bild() const
{
    // Painting into the backing store, Qt redirects the window's painting to its image; to
    // anything else (grab, render) it redirects elsewhere or shares a painter.
    QBackingStore* speicher = backingStore();
    QPaintDevice* geraet = speicher ? speicher->paintDevice() : nullptr;
    QPoint versetzt;
    if (!geraet || sharedPainter() || redirected(&versetzt) != geraet || !versetzt.isNull() ||
        geraet->devType() != QInternal::Image)
        return nullptr;
    auto* ziel = static_cast<QImage*>(geraet);
    const bool passt = ziel->format() == QImage::Format_RGB32 ||
                       ziel->format() == QImage::Format_ARGB32_Premultiplied;
    return passt && ziel->devicePixelRatio() == 1.0 ? ziel : nullptr;
}

void TForm1::paintEvent(QPaintEvent* e)
{
    struct Gezeigt {
        ~Gezeigt() { startmessung_ausgeben(); }
    } gezeigt;
    const bool ganz = skala == 1.0 && versatz.isNull();
    if (gezeigte_lupe == Lupe::aus) {
        // A repaint within the scene, as every time step asks for, goes straight into the
        // backing store where that is a plain image at the window's origin.
        const QRect grenzen = e->region().boundingRect();
        const QRect szene(versatz, ganz ? QSize(raster.breite(), raster.hoehe())
                                        : szene_skaliert.bild().size());
        QImage* ziel = szene.contains(grenzen) ? backing_store_bild() : nullptr;
        if (ziel && ziel->rect().contains(grenzen)) {
            zeilen_kopieren(*ziel, ganz ? als_qimage(raster) : szene_skaliert.bild(), e->region(),
                            versatz);
            return;
        }
    }
    QPainter p(this);
    if (gezeigte_lupe != Lupe::aus) {
        lupe_malen(p, *e);
        return;
    }
    if (ganz) {
        const QImage bild = als_qimage(raster);
        for (const QRect& r : e->region()) p.drawImage(r, bild, r);
        return;
    }
    // Around the scaled scene, the background colour of the scheme in force.
    const QRect szene(versatz, szene_skaliert.bild().size());
    for (const QRect& r : e->region().subtracted(szene))
        p.fillRect(r, QColor::fromRgb(als_qrgb(steuerung.zustand().farben.hintergrund)));
    for (const QRect& r : e->region().intersected(szene))
        p.drawImage(r, szene_skaliert.bild(), r.translated(-versatz));
}

void TForm1::bild_zeichnen(Paar wahl, std::uint8_t zeitindex)
{
    if (gezeigte_lupe != Lupe::aus) {
        ++durchgang_zaehler;
        lupe_zeichnen(wahl, zeitindex);
        // The export reads the exact raster: it stays current under the enlarged part.
        Memos m = memos();
        raster_durchgang.zeichnen(steuerung.zustand_fuer_durchgang(), raster, raster, m, wahl,
                                  zeitindex);
        update();
        return;
    }
    struct Anzeigen {
        TForm1& f;
        ~Anzeigen()
        {
            for (Infomemo* m : {f.M_links, f.M_rechts_o, f.M_rechts_m, f.M_rechts_u})
                m->uebernehmen();
            // A step on the kept background repaints only what it changed.
            if (f.skala == 1.0 && f.raster_durchgang.nur_bereich())
                f.update(als_region(f.raster_durchgang.veraendert()));
            else if (f.skala != 1.0 && f.szene_skaliert.nur_bereich())
                f.update(f.szene_skaliert.veraendert().translated(f.versatz));
            else
                f.update();
        }
    } anzeigen{*this};
    ++durchgang_zaehler;
    Memos m = memos();
    if (skala == 1.0) {
        raster_durchgang.zeichnen(steuerung.zustand_fuer_durchgang(), raster, raster, m, wahl,
                                  zeitindex);
        return;
    }
    // The same pass, drawn sharp at the window's scale; the raster canvas keeps the pen,
    // font and brush the handlers set.
    szene_skaliert.zeichnen(skala, steuerung.zustand_fuer_durchgang(), m, raster, &raster, wahl,
                            zeitindex);
}

QPoint TForm1::ins_layout(QPoint p) const
{
    return gezeigte_lupe != Lupe::aus ? lupe_ins_layout(p)
                                      : (QPointF(p - versatz) / skala).toPoint();
}

void TForm1::zeigen_auf(QPoint p)
{
    if (!steuerung.zeitwahl_moeglich()) return;
    const QPoint im_layout = ins_layout(p);
    ausfuehren(steuerung.zeigen_auf(im_layout.x(), im_layout.y()));
}

void TForm1::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // A learning function's sketch first; then, on a term's place, the press highlights the
    // term; elsewhere it sets the time.
    sicher([&] {
        const QPoint p = e->position().toPoint();
        if (!lernen_zeigen(p, true) && !term_zeigen(p)) zeigen_auf(p);
    });
}

bool TForm1::term_zeigen(QPoint p)
{
    if (!steuerung.zustand().terme.an()) return false;
    const QPoint im_layout = ins_layout(p);
    const Wirkung w = steuerung.term_zeigen(im_layout.x(), im_layout.y());
    if (w.genommen) ausfuehren(w);
    return w.genommen;
}

void TForm1::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        sicher([&] {
            if (!lernen_zeigen(e->position().toPoint(), false)) zeigen_auf(e->position().toPoint());
        });
    else if (e->buttons() == Qt::NoButton)
        sicher([&] { term_zeigen(e->position().toPoint()); });
}

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    // Never while a combo list or a message box is open, nor for other windows.
    if (!w || w->window() != this || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return false;
    const auto* k = static_cast<QKeyEvent*>(ereignis);
    bool genommen = false;
    sicher([&] {
        const Taste t = taste_von(k->key(), k->modifiers() & ~Qt::KeypadModifier);
        // Up and down keep choosing the interval in its list.
        if ((t == Taste::hoch || t == Taste::runter) && qobject_cast<QComboBox*>(w)) return;
        genommen = ausfuehren(steuerung.taste(t, vollbild));
    });
    return genommen;
}

void TForm1::Zeitschritt() { ausfuehren(steuerung.zeitschritt()); }

Umbruchknopf* TForm1::knopf(Knopf k) const
{
    // In the order of the controller's buttons.
    Umbruchknopf* const knoepfe[] = {B_uein,        B_eia,     B_einzel, B_start,
                                     B_kontdisk,    b_bez,     B_invert, B_info_links,
                                     B_info_rechts, B_zurueck, B_bmp,    B_beenden};
    return knoepfe[static_cast<std::size_t>(k)];
}

void TForm1::bedienung_zeigen()
{
    anwenden();
    if (steuerung.bedienung().lupe != gezeigte_lupe) lupe_anwenden(steuerung.bedienung().lupe);
}

void TForm1::folgen(Folge f)
{
    switch (f) {
    case Folge::keine: break;
    case Folge::bitmap_speichern: bitmap_speichern(*this, dialoge); break;
    case Folge::exportieren: bild_exportieren(); break;
    case Folge::ueber_zeigen: ueber_zeigen(); break;
    case Folge::vollbild_umschalten: vollbild_umschalten(); break;
    case Folge::schliessen: close(); break;
    case Folge::eigene_signale: eigene_signale_bearbeiten(); break;
    }
}

void TForm1::anwenden()
{
    const Bedienung b = steuerung.bedienung();
    const Anzeigezustand& z = steuerung.zustand();
    for (int i = 0; i < knopf_anzahl; ++i) {
        // Every tick asks: compared as the controller's bytes, without a QString each.
        const std::string& neu = b.knoepfe[static_cast<std::size_t>(i)].text;
        std::string& gezeigt = knopftexte[static_cast<std::size_t>(i)];
        if (neu == gezeigt && !gezeigt.empty()) continue;
        gezeigt = neu;
        const QString text = QString::fromUtf8(neu);
        if (knopf(static_cast<Knopf>(i))->text() != text)
            knopf(static_cast<Knopf>(i))->setText(text);
    }
    if (z.hg_schwarz != farben_schwarz) {
        farben_schwarz = z.hg_schwarz;
        for (Infomemo* m : {M_links, M_rechts_o, M_rechts_m, M_rechts_u})
            m->farben_setzen(z.farben.hintergrund, z.farben.text);
    }
    if (b.info != gezeigte_info) infoanzeige_anwenden(b.info);
    // A learning function's sentence covers the lower middle box, "Info rechts" with it.
    if (b.info == Infoseite::keine && gezeigte_lupe == Lupe::aus &&
        B_info_rechts->isHidden() == b[Knopf::info_rechts].sichtbar)
        B_info_rechts->setVisible(b[Knopf::info_rechts].sichtbar);
    if (b.sprache != gezeigte_sprache) {
        gezeigte_sprache = b.sprache;
        L_intervall->setText(ui_text("Intervall", b.sprache));
        setWindowTitle(programmkennung(b.sprache));
        Label1->setText(ui_text("Timer-", b.sprache));
    }
    if (CB_intervall->currentIndex() != b.intervall_index)
        CB_intervall->setCurrentIndex(b.intervall_index);
    // A running timer restarts, so its next tick comes one new interval from now.
    if (Timer1->interval() != b.intervall_ms) Timer1->setInterval(b.intervall_ms);
    if (b.animation && !Timer1->isActive())
        Timer1->start();
    else if (!b.animation && Timer1->isActive())
        Timer1->stop();
}

void TForm1::infoanzeige_anwenden(Infoseite info)
{
    // In the order the controls always changed: where the focus goes on depends on it.
    const Farbsatz& f = steuerung.zustand().farben;
    if (gezeigte_info == Infoseite::keine) {
        B_info_links->hide();
        B_info_rechts->hide();
        B_kontdisk->setEnabled(false);
    } else {
        for (Infomemo* m : {M_rechts_o, M_rechts_m, M_rechts_u, M_links}) m->hide();
    }
    if (info == Infoseite::links) {
        M_rechts_o->hide();
        M_links->show();
        M_links->farben_setzen(f.memo, f.text);
    } else if (info == Infoseite::rechts) {
        M_links->hide();
        for (Infomemo* m : {M_rechts_o, M_rechts_m, M_rechts_u}) {
            m->show();
            m->farben_setzen(f.memo, f.text);
        }
    }
    const bool frei = info == Infoseite::keine;
    if (frei) {
        B_info_links->show();
        B_info_rechts->show();
    } else {
        B_zurueck->show();
    }
    b_bez->setEnabled(frei);
    B_invert->setEnabled(frei);
    B_kontdisk->setEnabled(frei);
    if (frei) B_zurueck->hide();
    gezeigte_info = info;
}

} // namespace sigmora
