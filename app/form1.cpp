#include "app/form1.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/anwendung.hpp"
#include "app/bildexport.hpp"
#include "app/bitmap_speichern.hpp"
#include "app/malerleinwand.hpp"
#include "app/startmessung.hpp"
#include "export/bitmapexport.hpp"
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
    if (schirm.skala < 2.0) return 1.0;
    // Never so large that the controls leave the screen.
    const double passt = std::min(schirm.breite / static_cast<double>(fenster_aussen_breite),
                                  (schirm.hoehe - 28) / static_cast<double>(fenster_aussen_hoehe));
    return passt >= 2.0 ? std::min(schirm.skala, passt) : 1.0;
}

QPoint fenster_position(int bildschirm_breite, int bildschirm_hoehe)
{
    // C++ division truncates toward zero, as the layout expects for small screens.
    return {(bildschirm_breite - fenster_aussen_breite) / 2,
            (bildschirm_hoehe - 28 - fenster_aussen_hoehe) / 2};
}

QString programmkennung()
{
    return QStringLiteral("SIGMORA  -  Faltung von Signalen Schritt für Schritt  -  Version ") +
           QStringLiteral(SIGMORA_VERSION);
}

namespace {

QFont knopfschrift(int pixel)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixel);
    return f;
}

constexpr int intervalle_ms[] = {100, 250, 500, 750, 1000};

// A narrower drop-down arrow, so that " 500 ms" fits the 72-pixel combo box whole.
class Auswahlstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc != CC_ComboBox) return r;
        constexpr int pfeil = 13;
        if (sc == SC_ComboBoxArrow) return {opt->rect.right() - pfeil, r.top(), pfeil, r.height()};
        if (sc == SC_ComboBoxEditField) {
            r.setLeft(opt->rect.left() + 2);
            r.setRight(opt->rect.right() - pfeil - 1);
        }
        return r;
    }
};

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
    default: return Taste::keine;
    }
}

} // namespace

Taste taste_von(int t, Qt::KeyboardModifiers mod)
{
    if (t == Qt::Key_S && mod == Qt::ControlModifier) return Taste::strg_s;
    if (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Taste::keine;
    return taste_ohne_zusatz(t);
}

TForm1::TForm1(Dialoge& dialoge, const Bildschirmdaten& schirm) : dialoge(dialoge), schirm(schirm)
{
    // The paint handler covers every pixel itself: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    steuerelemente_anlegen();
    formcreate();
}

template <class F> void TForm1::sicher(F f)
{
    try {
        f();
    } catch (...) {
        fehler_melden(dialoge, std::current_exception());
    }
}

void TForm1::steuerelemente_anlegen()
{
    // Creation order decides which of two overlapping controls lies on top.
    auto knopf = [this](int pixel) {
        auto* k = new Umbruchknopf(QString(), this);
        k->setFont(knopfschrift(pixel));
        k->setFocusPolicy(Qt::StrongFocus);
        return k;
    };
    B_eia = knopf(13);
    B_uein = knopf(13);
    B_beenden = knopf(13);
    B_bmp = knopf(13);
    b_bez = knopf(13);
    B_info_links = knopf(13);
    B_info_rechts = knopf(13);
    B_zurueck = knopf(13);
    M_links = new Infomemo(this);
    M_links->auswahl_behalten(true);
    M_rechts_o = new Infomemo(this);
    M_rechts_u = new Infomemo(this);
    M_rechts_m = new Infomemo(this);
    B_kontdisk = knopf(15);

    P_intervall = new QFrame(this);
    P_intervall->setFrameStyle(QFrame::Panel | QFrame::Raised);
    P_intervall->setLineWidth(1);
    P_intervall->setFont(knopfschrift(13));
    P_intervall->setAutoFillBackground(true);
    QPalette pp = P_intervall->palette();
    pp.setColor(QPalette::Window, QColor::fromRgb(als_qrgb(0xC0DCC0)));
    P_intervall->setPalette(pp);
    L_intervall = new QLabel(QStringLiteral("Intervall"), P_intervall);
    Label1 = new QLabel(QStringLiteral("Timer-"), P_intervall);
    CB_intervall = new QComboBox(P_intervall);
    CB_intervall->setEditable(false);
    auto* stil = new Auswahlstil(QStyleFactory::create(QStringLiteral("Fusion")));
    stil->setParent(CB_intervall);
    CB_intervall->setStyle(stil);
    CB_intervall->addItems({QStringLiteral(" 100 ms"), QStringLiteral(" 250 ms"),
                            QStringLiteral(" 500 ms"), QStringLiteral(" 750 ms"),
                            QStringLiteral("1000 ms")});
    CB_intervall->setCurrentIndex(2);

    B_start = knopf(15);
    B_einzel = knopf(13);
    B_invert = knopf(13);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);

    for (Umbruchknopf* k : {B_uein, B_eia, B_info_links, B_info_rechts}) k->einzeilig_setzen(true);
    // Where each control stands in the 1018×715 client area (children: in their panel).
    const std::pair<QWidget*, QRect> lagen_1[] = {
        {B_zurueck, {934, 120, 80, 49}},     {B_kontdisk, {934, 180, 80, 60}},
        {B_einzel, {934, 258, 80, 45}},      {P_intervall, {934, 320, 80, 135}},
        {L_intervall, {15, 77, 46, 16}},     {Label1, {20, 62, 39, 16}},
        {CB_intervall, {6, 98, 72, 24}},     {B_start, {939, 330, 70, 45}},
        {B_invert, {934, 470, 80, 45}},      {b_bez, {934, 530, 80, 45}},
        {B_bmp, {934, 590, 80, 60}},         {B_beenden, {934, 665, 80, 45}},
        {B_info_links, {385, 312, 160, 25}}, {B_info_rechts, {385, 573, 160, 25}},
        {B_uein, {934, 10, 80, 25}},         {B_eia, {934, 65, 80, 25}},
    };
    lagen.assign(std::begin(lagen_1), std::end(lagen_1));
    for (const auto& [element, r] : lagen) element->setGeometry(r);

    for (int i = 0; i < knopf_anzahl; ++i) {
        const auto k = static_cast<Knopf>(i);
        connect(TForm1::knopf(k), &QPushButton::clicked, this,
                [this, k] { sicher([&] { ausfuehren(steuerung.knopf(k)); }); });
    }
    connect(Timer1, &QTimer::timeout, this, [this] { sicher([this] { Zeitschritt(); }); });
    connect(CB_intervall, &QComboBox::currentIndexChanged, this,
            [this](int i) { sicher([this, i] { ausfuehren(steuerung.intervall_waehlen(i)); }); });
    // Tests and tools find the controls by the names the program gives them.
    const std::pair<QObject*, const char*> namen[] = {
        {B_eia, "B_eia"},
        {B_uein, "B_uein"},
        {B_beenden, "B_beenden"},
        {B_bmp, "B_bmp"},
        {b_bez, "b_bez"},
        {B_info_links, "B_info_links"},
        {B_info_rechts, "B_info_rechts"},
        {B_zurueck, "B_zurueck"},
        {M_links, "M_links"},
        {M_rechts_o, "M_rechts_o"},
        {M_rechts_u, "M_rechts_u"},
        {M_rechts_m, "M_rechts_m"},
        {B_kontdisk, "B_kontdisk"},
        {P_intervall, "P_intervall"},
        {L_intervall, "L_intervall"},
        {Label1, "Label1"},
        {CB_intervall, "CB_intervall"},
        {B_start, "B_start"},
        {B_einzel, "B_einzel"},
        {B_invert, "B_invert"},
        {Timer1, "Timer1"},
    };
    for (const auto& [objekt, name] : namen) objekt->setObjectName(QString::fromLatin1(name));
    tabfolge_setzen();
    qApp->installEventFilter(this);
}

void TForm1::tabfolge_setzen()
{
    QWidget* folge[] = {B_uein,       B_eia,         B_beenden,  B_bmp,        b_bez,
                        B_info_links, B_info_rechts, B_zurueck,  M_links,      M_rechts_o,
                        M_rechts_u,   M_rechts_m,    B_kontdisk, CB_intervall, B_start,
                        B_einzel,     B_invert};
    for (std::size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void TForm1::formcreate()
{
    // Numbers use "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    setFixedSize(bild_breite, bild_hoehe);
    move(fenster_position(schirm.breite, schirm.hoehe));

    const Anzeigezustand& zustand = steuerung.zustand();
    raster.loeschen(zustand.farben.hintergrund);
    raster.stift.farbe = zustand.farben.text;
    raster.schrift.farbe = zustand.farben.text;
    setWindowTitle(programmkennung());
    anwenden();
    b_bez->show();
    B_zurueck->hide();

    const struct {
        Infomemo* memo;
        QRect r;
    } memos[] = {
        {M_rechts_o, {0, 110, 593, 255}},
        {M_rechts_m, {0, 365, 333, 80}},
        {M_rechts_u, {0, 435, 593, 285}},
        {M_links, {331, 110, 595, 605}},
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
        showFullScreen();
        // Without a window manager nobody else makes the window cover the screen.
        if (QScreen* s = screen()) setGeometry(s->geometry());
    } else {
        showNormal();
        massstab_setzen(fensterskala(schirm), {});
        normalfenster_setzen();
    }
}

void TForm1::resizeEvent(QResizeEvent*)
{
    if (!vollbild) return;
    // The largest scale that shows the whole window, centred on the screen.
    const double s = std::min(width() / static_cast<double>(bild_breite),
                              height() / static_cast<double>(bild_hoehe));
    const QPoint v((width() - skaliert(bild_breite, s)) / 2,
                   (height() - skaliert(bild_hoehe, s)) / 2);
    sicher([&] { massstab_setzen(s, v); });
}

void TForm1::bildschirm_pruefen()
{
    const QString kopf =
        QStringLiteral("Für den optimalen Betrieb des Programms  SIGMORA\r"
                       "ist die folgende Einstellung für die Anzeige erforderlich:\r\r");
    if (schirm.breite < 1024 || schirm.hoehe < 768)
        dialoge.zeigen(Meldungsart::information,
                       kopf + QStringLiteral("  +  Minimalauflösung   1024 pixel * 768 pixel \r\r"),
                       Knoepfe::ok);
    if (!ist_96_dpi())
        dialoge.zeigen(Meldungsart::information,
                       kopf + QStringLiteral("  +  Systemschrift   k l e i n   ( 96 dpi )\r\r"),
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

void TForm1::paintEvent(QPaintEvent* e)
{
    struct Gezeigt {
        ~Gezeigt() { startmessung_ausgeben(); }
    } gezeigt;
    QPainter p(this);
    if (skala == 1.0 && versatz.isNull()) {
        for (const QRect& r : e->region()) p.drawImage(r, raster.bild(), r);
        return;
    }
    // Around the scaled scene, the background colour of the scheme in force.
    const QRect szene(versatz, skaliertes_bild.size());
    for (const QRect& r : QRegion(e->rect()).subtracted(szene))
        p.fillRect(r, QColor::fromRgb(als_qrgb(steuerung.zustand().farben.hintergrund)));
    p.drawImage(versatz, skaliertes_bild);
}

void TForm1::bild_zeichnen(Paar wahl, std::uint8_t zeitindex)
{
    struct Anzeigen {
        TForm1& f;
        ~Anzeigen()
        {
            for (Infomemo* m : {f.M_links, f.M_rechts_o, f.M_rechts_m, f.M_rechts_u})
                m->uebernehmen();
            // A step on the kept background repaints only what it changed.
            if (f.skala == 1.0 && f.raster.hintergrund_benutzt())
                f.update(f.raster.veraendert());
            else
                f.update();
        }
    } anzeigen{*this};
    ++durchgang_zaehler;
    Memos memos{*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u};
    if (skala == 1.0) {
        sigmora::bild_zeichnen(steuerung.zustand_fuer_durchgang(), raster, memos, wahl, zeitindex);
        return;
    }
    // The same pass, drawn sharp at the window's scale; the raster canvas keeps the pen,
    // font and brush the handlers set.
    const QSize groesse(skaliert(bild_breite, skala), skaliert(bild_hoehe, skala));
    if (skaliertes_bild.size() != groesse) skaliertes_bild = QImage(groesse, QImage::Format_RGB32);
    QPainter maler(&skaliertes_bild);
    MalerLeinwand lw(maler, skala);
    lw.stift = raster.stift;
    lw.schrift = raster.schrift;
    lw.pinsel = raster.pinsel;
    struct Zurueck {
        Leinwand &von, &nach;
        ~Zurueck()
        {
            nach.stift = von.stift;
            nach.schrift = von.schrift;
            nach.pinsel = von.pinsel;
        }
    } zurueck{lw, raster};
    sigmora::bild_zeichnen(steuerung.zustand_fuer_durchgang(), lw, memos, wahl, zeitindex);
}

void TForm1::zeigen_auf(QPoint p)
{
    if (!steuerung.zeitwahl_moeglich()) return;
    const QPoint im_layout = (QPointF(p - versatz) / skala).toPoint();
    ausfuehren(steuerung.zeigen_auf(im_layout.x(), im_layout.y()));
}

void TForm1::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) sicher([&] { zeigen_auf(e->position().toPoint()); });
}

void TForm1::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) sicher([&] { zeigen_auf(e->position().toPoint()); });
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

bool TForm1::ausfuehren(const Wirkung& w)
{
    anwenden();
    if (w.durchlauf != Durchlauf::keiner) neu_zeichnen();
    switch (w.folge) {
    case Folge::keine: break;
    case Folge::bitmap_speichern: bitmap_speichern(*this, dialoge); break;
    case Folge::exportieren: bild_exportieren(); break;
    case Folge::ueber_zeigen: ueber_zeigen(); break;
    case Folge::vollbild_umschalten: vollbild_umschalten(); break;
    case Folge::schliessen: close(); break;
    }
    return w.genommen;
}

void TForm1::anwenden()
{
    const Bedienung b = steuerung.bedienung();
    const Anzeigezustand& z = steuerung.zustand();
    for (int i = 0; i < knopf_anzahl; ++i) {
        const QString text = QString::fromUtf8(b.knoepfe[static_cast<std::size_t>(i)].text);
        if (knopf(static_cast<Knopf>(i))->text() != text)
            knopf(static_cast<Knopf>(i))->setText(text);
    }
    if (z.hg_schwarz != farben_schwarz) {
        farben_schwarz = z.hg_schwarz;
        for (Infomemo* m : {M_links, M_rechts_o, M_rechts_m, M_rechts_u})
            m->farben_setzen(z.farben.hintergrund, z.farben.text);
        raster.stift.farbe = z.farben.text;
        raster.schrift.farbe = z.farben.text;
    }
    if (b.info != gezeigte_info) infoanzeige_anwenden(b.info);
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

void TForm1::zustand_herstellen(const Exportauftrag& a, int zeit)
{
    steuerung.herstellen(a, zeit);
    ausfuehren({true, Durchlauf::ganz, Folge::keine});
}

void TForm1::abbild_zeichnen(QPainter& maler, double s, bool vektor, Bildbereich bereich)
{
    const int breite = bereich == Bildbereich::szene ? szene_breite : fenster_breite;
    maler.save();
    maler.setClipRect(QRectF(0, 0, breite * s, bild_hoehe * s));
    if (s == 1.0 && !vektor) {
        maler.drawImage(0, 0, raster.bild());
    } else {
        Memos memos{*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u};
        MalerLeinwand lw(maler, s);
        lw.stift = raster.stift;
        lw.schrift = raster.schrift;
        lw.pinsel = raster.pinsel;
        Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
        sigmora::bild_zeichnen(z, lw, memos, z.paar(), z.zeitindex);
    }
    // The memos belong to the scene; the buttons only to the whole window.
    maler.scale(s, s);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool memo = dynamic_cast<Infomemo*>(w) != nullptr;
        if (!w->isVisibleTo(this) || (!memo && bereich == Bildbereich::szene)) continue;
        w->render(&maler, w->pos(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    maler.restore();
}

Exportauftrag TForm1::aktueller_auftrag() const
{
    const Anzeigezustand& zustand = steuerung.zustand();
    Exportauftrag a;
    a.wahl_e = zustand.wahl_e;
    a.wahl_g = zustand.wahl_g;
    a.zeit = zustand.zeitindex;
    a.kont_modus = zustand.kont_modus;
    a.hg_schwarz = zustand.hg_schwarz;
    a.bez_ea = zustand.bez_ea;
    a.info = steuerung.bedienung().info;
    a.bildzeit_ms = Timer1->interval();
    const std::string name = "sigmora_e" + std::to_string(a.wahl_e) + "_g" +
                             std::to_string(a.wahl_g) + "_t" + std::to_string(a.zeit) + ".png";
    a.datei = std::filesystem::current_path() / name;
    return a;
}

void TForm1::bild_exportieren()
{
    // The animation pauses while the dialog and the export run, and goes on after.
    struct Pause {
        QTimer* t;
        bool lief;
        ~Pause()
        {
            if (lief) t->start();
        }
    } pause{Timer1, Timer1->isActive()};
    Timer1->stop();

    std::optional<Exportauftrag> a = dialoge.export_erfragen(aktueller_auftrag());
    if (!a) return;
    const std::filesystem::path ziel = std::filesystem::absolute(a->datei);
    const QString name = QString::fromStdString(ziel.string());
    if (std::filesystem::exists(std::filesystem::symlink_status(ziel))) {
        if (dialoge.zeigen(Meldungsart::bestaetigung,
                           QStringLiteral("Die Datei  »%1«  gibt es schon.\r\rSoll sie ersetzt "
                                          "werden?")
                               .arg(name),
                           Knoepfe::ja_nein) != Antwort::ja)
            return;
        a->ersetzen = true;
    }

    // Many steps take a moment: a progress box that can cancel, leaving no file.
    std::unique_ptr<QProgressDialog> anzeige;
    const int schritte = static_cast<int>(a->zeitschritte().size());
    if (schritte > 1) {
        anzeige =
            std::make_unique<QProgressDialog>(QStringLiteral("Die Schritte werden gezeichnet …"),
                                              QStringLiteral("Abbrechen"), 0, schritte, this);
        anzeige->setWindowTitle(QStringLiteral("Bild exportieren"));
        anzeige->setWindowModality(Qt::WindowModal);
        anzeige->setMinimumDuration(0);
    }
    try {
        const bool fertig = exportieren(*a, [&](int i, int n) {
            if (!anzeige) return true;
            anzeige->setMaximum(n);
            anzeige->setValue(i);
            QCoreApplication::processEvents();
            return !anzeige->wasCanceled();
        });
        anzeige.reset();
        if (!fertig) return;
    } catch (const Exportfehler& e) {
        anzeige.reset();
        dialoge.fehler(QString::fromUtf8(e.what()));
        return;
    }
    dialoge.zeigen(Meldungsart::information,
                   QStringLiteral("Das Bild wurde gespeichert:\r\r%1").arg(name), Knoepfe::ok);
}

void TForm1::ueber_zeigen()
{
    QString text = QStringLiteral(
        "SIGMORA  -  Faltung von Signalen Schritt für Schritt\n"
        "Version " SIGMORA_VERSION "\n\n"
        "SIGMORA zeigt, wie das Ausgangssignal eines linearen, zeitinvarianten Systems als "
        "Faltung des Eingangssignals mit der Impulsantwort entsteht: links als Überlagerung "
        "der Antworten auf einzelne Impulse, rechts durch Falten, Verschieben und "
        "Multiplizieren.\n\nTasten und Maus:\n");
    for (const Tastenzeile& zeile : tastentabelle)
        text +=
            QStringLiteral("   ") + QString::fromStdString(tastenzeile(zeile)) + QLatin1Char('\n');
    text +=
        QStringLiteral("\nKommandozeile:\n"
                       "   sigmora --vollbild   im Vollbild starten\n"
                       "   sigmora --export DATEI …   Bild, Animation oder Rechenweg speichern\n"
                       "   sigmora --help, --version\n"
                       "Alle Optionen zeigt  »sigmora --help«.\n\n"
                       "Lizenz: GNU General Public License, Version 3 oder später "
                       "(GPL-3.0-or-later).");
    dialoge.ueber(text);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menue(this);
    QAction* exportieren = menue.addAction(QStringLiteral("Bild exportieren …\tStrg+S"));
    QAction* vollbild_aktion = menue.addAction(vollbild ? QStringLiteral("Vollbild verlassen\tF11")
                                                        : QStringLiteral("Vollbild\tF11"));
    QAction* ueber = menue.addAction(QStringLiteral("Über SIGMORA\tF1"));
    QAction* gewaehlt = menue.exec(e->globalPos());
    sicher([&] {
        if (gewaehlt == exportieren) bild_exportieren();
        if (gewaehlt == vollbild_aktion) vollbild_umschalten();
        if (gewaehlt == ueber) ueber_zeigen();
    });
}

} // namespace sigmora
