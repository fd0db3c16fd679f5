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

// Every caption the buttons show, in every mode. Runs of blanks decide where a caption
// wraps inside its 80-pixel button; the odd spacing, and the different captions of the
// same state (three "Start Animation", "kont -> disk" after renaming), are intended.
namespace aufschrift {
constexpr const char* kontdisk_anfang = "Zeitdiskrete    Signale        zeichnen";
constexpr const char* kontdisk_diskret = "Zeitdiskrete     Signale        zeichnen";
constexpr const char* kontdisk_kontinuierlich = "Zeitkontin.      Signale        zeichnen";
constexpr const char* kontdisk_umbenannt_kont = "kont -> disk";
constexpr const char* kontdisk_umbenannt_disk = "disk -> kont";
constexpr const char* einzel = "Neue Zeit:       t : = t + 1";
constexpr const char* start_anfang = "      Start       Animation";
constexpr const char* start_nach_einzel = "    Start         Animation";
constexpr const char* start = "    Start       Animation";
constexpr const char* stop = "    Stop       Animation";
constexpr const char* hintergrund_weiss = "Hintergrund        weiß";
constexpr const char* hintergrund_schwarz = "Hintergrund      schwarz";
constexpr const char* bitmap = "    Bild als          Bitmap        speichern   ";
constexpr const char* bezeichnung = "e(t) <--> x(t)  a(t) <--> y(t)";
constexpr const char* beenden = "Programm      beenden";
constexpr const char* info_rechts = "Info rechts";
constexpr const char* info_links = "Info links";
constexpr const char* info_beenden = "Infoanzeige     beenden";
constexpr const char* wahl = " Wahl  ";
constexpr const char* zusatz_t = " ( t )";
constexpr const char* zusatz_i = " [ i ]";
constexpr const char* zusatz_k = " [ k ]";
} // namespace aufschrift

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString wahltext(char16_t zeichen, const char* zusatz)
{
    return text(aufschrift::wahl) + QChar(zeichen) + text(zusatz);
}

} // namespace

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

void TForm1::verbinden(QPushButton* knopf, void (TForm1::*handler)())
{
    connect(knopf, &QPushButton::clicked, this,
            [this, handler] { sicher([&] { (this->*handler)(); }); });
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

    verbinden(B_uein, &TForm1::B_ueinClick);
    verbinden(B_eia, &TForm1::B_eiaClick);
    verbinden(B_einzel, &TForm1::B_einzelClick);
    verbinden(B_start, &TForm1::B_startClick);
    verbinden(B_kontdisk, &TForm1::B_kontdiskClick);
    verbinden(b_bez, &TForm1::b_bezClick);
    verbinden(B_invert, &TForm1::B_invertClick);
    verbinden(B_info_links, &TForm1::B_info_linksClick);
    verbinden(B_info_rechts, &TForm1::B_info_rechtsClick);
    verbinden(B_zurueck, &TForm1::B_zurueckClick);
    verbinden(B_bmp, &TForm1::B_bmpClick);
    verbinden(B_beenden, &TForm1::B_beendenClick);
    connect(Timer1, &QTimer::timeout, this, [this] { sicher([this] { Zeitschritt(); }); });
    connect(CB_intervall, &QComboBox::currentIndexChanged, this,
            [this](int i) { sicher([this, i] { CB_intervallChange(i); }); });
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

    raster.loeschen(zustand.farbe_hintergrund);
    raster.stift.farbe = zustand.farbe_text;
    raster.schrift.farbe = zustand.farbe_text;
    setWindowTitle(programmkennung());
    zustand.farbe_memo = farbe_memo_dunkel;

    B_uein->setText(wahltext(zustand.zeichen_e, aufschrift::zusatz_t));
    B_eia->setText(wahltext(zustand.zeichen_g, aufschrift::zusatz_t));
    B_kontdisk->setText(text(aufschrift::kontdisk_anfang));
    B_einzel->setText(text(aufschrift::einzel));
    B_start->setText(text(aufschrift::start_anfang));
    B_invert->setText(text(aufschrift::hintergrund_weiss));
    B_bmp->setText(text(aufschrift::bitmap));
    b_bez->setText(text(aufschrift::bezeichnung));
    B_beenden->setText(text(aufschrift::beenden));
    B_info_rechts->setText(text(aufschrift::info_rechts));
    B_info_links->setText(text(aufschrift::info_links));
    b_bez->show();
    B_zurueck->setText(text(aufschrift::info_beenden));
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
        memo->farben_setzen(zustand.farbe_memo, zustand.farbe_text);
        memo->setGeometry(r);
        lagen.emplace_back(memo, r);
    }
    zustand.farbe_raster = 0x505050;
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

void TForm1::formactivate()
{
    ausgang_loeschen(zustand);
    zustand.wahl_g = 1;
    zustand.wahl_e = 1;
    zustand.zeitindex = 0;
    neu_zeichnen();
}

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
    const QRect szene(versatz, szene_skaliert.bild().size());
    for (const QRect& r : e->region().subtracted(szene))
        p.fillRect(r, QColor::fromRgb(als_qrgb(zustand.farbe_hintergrund)));
    for (const QRect& r : e->region().intersected(szene))
        p.drawImage(r, szene_skaliert.bild(), r.translated(-versatz));
}

void TForm1::bild_zeichnen(std::uint8_t wahl_g, std::uint8_t wahl_e, std::uint8_t zeitindex)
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
            else if (f.skala != 1.0 && f.szene_skaliert.hintergrund_benutzt())
                f.update(f.szene_skaliert.veraendert().translated(f.versatz));
            else
                f.update();
        }
    } anzeigen{*this};
    ++durchgang_zaehler;
    Memos memos{*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u};
    if (skala == 1.0) {
        sigmora::bild_zeichnen(zustand, raster, memos, wahl_g, wahl_e, zeitindex);
        return;
    }
    // The same pass, drawn sharp at the window's scale; the raster canvas keeps the pen,
    // font and brush the handlers set.
    szene_skaliert.zeichnen(skala, zustand, memos, raster, &raster, wahl_g, wahl_e, zeitindex);
}

void TForm1::zeit_zuruecksetzen()
{
    ausgang_loeschen(zustand);
    zustand.zeitindex = 0;
}

void TForm1::B_ueinClick()
{
    zustand.wahl_e = zustand.wahl_e + 1 > 6 ? 1 : zustand.wahl_e + 1;
    zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::B_eiaClick()
{
    zustand.wahl_g = zustand.wahl_g + 1 > 6 ? 1 : zustand.wahl_g + 1;
    zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::manueller_schritt()
{
    zustand.anim_laeuft = false;
    B_start->setText(text(aufschrift::start_nach_einzel));
    Timer1->stop();
}

void TForm1::B_einzelClick()
{
    manueller_schritt();
    zustand.zeitindex = zustand.zeitindex + 1 > 55 ? 55 : zustand.zeitindex + 1;
    neu_zeichnen();
}

bool TForm1::zeitwahl_moeglich() const { return B_einzel->isEnabled() && B_zurueck->isHidden(); }

void TForm1::schritt_zurueck()
{
    if (zustand.zeitindex == 0) return;
    manueller_schritt();
    // As if stepping had stopped one step earlier: a[z] was not yet computed then.
    zustand.ausgang_werte[zustand.zeitindex] = 0.0L;
    zustand.zeitindex = zustand.zeitindex - 1;
    neu_zeichnen();
}

void TForm1::zeit_setzen(int zeit)
{
    manueller_schritt();
    verlauf_berechnen(zustand, zeit - 1);
    zustand.zeitindex = static_cast<std::uint8_t>(zeit);
    neu_zeichnen();
}

// The step under a point of either view's pictures, below the system strip.
static std::optional<int> schritt_unter(QPoint p)
{
    if (p.y() <= 108 || p.y() >= bild_hoehe) return std::nullopt;
    for (int x0 : {Anzeigezustand::x0_links, Anzeigezustand::x0_rechts}) {
        if (p.x() < x0 - 20 || p.x() > x0 + 291) continue;
        // Step k stands at x0 + 1 + 5k; the nearest one wins.
        return std::clamp((p.x() - (x0 + 1) + 2) / 5, 0, 55);
    }
    return std::nullopt;
}

void TForm1::zeigen_auf(QPoint p)
{
    if (!zeitwahl_moeglich()) return;
    const QPointF im_layout = QPointF(p - versatz) / skala;
    const auto k = schritt_unter(im_layout.toPoint());
    if (k && *k != zustand.zeitindex) zeit_setzen(*k);
}

void TForm1::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) sicher([&] { zeigen_auf(e->position().toPoint()); });
}

void TForm1::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) sicher([&] { zeigen_auf(e->position().toPoint()); });
}

bool TForm1::taste(int t, Qt::KeyboardModifiers mod)
{
    if (t == Qt::Key_S && mod == Qt::ControlModifier) {
        bild_exportieren();
        return true;
    }
    if (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (t) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        if (zeitwahl_moeglich()) B_einzelClick();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        if (zeitwahl_moeglich()) schritt_zurueck();
        return true;
    case Qt::Key_Home:
        if (zeitwahl_moeglich()) zeit_setzen(0);
        return true;
    case Qt::Key_End:
        if (zeitwahl_moeglich()) zeit_setzen(55);
        return true;
    case Qt::Key_F5:
        if (B_start->isEnabled()) B_startClick();
        return true;
    case Qt::Key_F1: ueber_zeigen(); return true;
    case Qt::Key_F11: vollbild_umschalten(); return true;
    case Qt::Key_Escape:
        if (!vollbild) return false;
        vollbild_umschalten();
        return true;
    default: return false;
    }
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
    sicher([&] { genommen = taste(k->key(), k->modifiers() & ~Qt::KeypadModifier); });
    return genommen;
}

void TForm1::Zeitschritt()
{
    zustand.zeitindex = zustand.zeitindex + 1;
    if (zustand.zeitindex > 55) zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::B_startClick()
{
    zustand.anim_laeuft = !zustand.anim_laeuft;
    if (zustand.anim_laeuft)
        Timer1->start();
    else
        Timer1->stop();
    B_start->setText(text(zustand.anim_laeuft ? aufschrift::stop : aufschrift::start));
}

void TForm1::CB_intervallChange(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(intervalle_ms))) return;
    // A running timer restarts, so its next tick comes one new interval from now.
    Timer1->setInterval(intervalle_ms[index]);
}

void TForm1::wahlknoepfe_beschriften(const char* zusatz)
{
    B_eia->setText(wahltext(zustand.zeichen_g, zusatz));
    B_uein->setText(wahltext(zustand.zeichen_e, zusatz));
}

void TForm1::B_kontdiskClick()
{
    zustand.kont_modus = !zustand.kont_modus;
    if (zustand.kont_modus) {
        B_kontdisk->setText(text(aufschrift::kontdisk_diskret));
        wahlknoepfe_beschriften(aufschrift::zusatz_t);
    } else {
        B_kontdisk->setText(text(aufschrift::kontdisk_kontinuierlich));
        wahlknoepfe_beschriften(aufschrift::zusatz_i);
    }
    zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::b_bezClick()
{
    bezeichnung_setzen(zustand, !zustand.bez_ea);
    zeit_zuruecksetzen();
    if (zustand.kont_modus) {
        B_kontdisk->setText(text(aufschrift::kontdisk_umbenannt_kont));
        wahlknoepfe_beschriften(aufschrift::zusatz_t);
    } else {
        B_kontdisk->setText(text(aufschrift::kontdisk_umbenannt_disk));
        wahlknoepfe_beschriften(aufschrift::zusatz_k);
    }
    neu_zeichnen();
}

void TForm1::B_invertClick()
{
    farbsatz_setzen(zustand, !zustand.hg_schwarz);
    B_invert->setText(
        text(zustand.hg_schwarz ? aufschrift::hintergrund_weiss : aufschrift::hintergrund_schwarz));
    for (Infomemo* m : {M_links, M_rechts_o, M_rechts_m, M_rechts_u})
        m->farben_setzen(zustand.farbe_hintergrund, zustand.farbe_text);
    raster.stift.farbe = zustand.farbe_text;
    raster.schrift.farbe = zustand.farbe_text;
    zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::infoanzeige_zeigen(bool links)
{
    B_info_links->hide();
    B_info_rechts->hide();
    B_kontdisk->setEnabled(false);
    if (links) {
        M_rechts_o->hide();
        M_links->show();
        M_links->farben_setzen(zustand.farbe_memo, zustand.farbe_text);
    } else {
        M_links->hide();
        for (Infomemo* m : {M_rechts_o, M_rechts_m, M_rechts_u}) {
            m->show();
            m->farben_setzen(zustand.farbe_memo, zustand.farbe_text);
        }
    }
    B_zurueck->show();
    b_bez->setEnabled(false);
    B_invert->setEnabled(false);
}

void TForm1::B_info_linksClick() { infoanzeige_zeigen(true); }

void TForm1::B_info_rechtsClick() { infoanzeige_zeigen(false); }

void TForm1::B_zurueckClick()
{
    for (Infomemo* m : {M_rechts_o, M_rechts_m, M_rechts_u, M_links}) m->hide();
    B_info_links->show();
    B_info_rechts->show();
    b_bez->setEnabled(true);
    B_invert->setEnabled(true);
    B_kontdisk->setEnabled(true);
    B_zurueck->hide();
    zeit_zuruecksetzen();
    neu_zeichnen();
}

void TForm1::B_bmpClick() { bitmap_speichern(*this, dialoge); }

void TForm1::B_beendenClick() { close(); }

} // namespace sigmora

namespace sigmora {

void TForm1::zustand_herstellen(const Exportauftrag& a, int zeit)
{
    if (!B_zurueck->isHidden()) B_zurueckClick();
    if (zustand.kont_modus != a.kont_modus) B_kontdiskClick();
    if (zustand.bez_ea != a.bez_ea) b_bezClick();
    if (zustand.hg_schwarz != a.hg_schwarz) B_invertClick();
    for (int i = 0; i < 6 && zustand.wahl_e != a.wahl_e; ++i) B_ueinClick();
    for (int i = 0; i < 6 && zustand.wahl_g != a.wahl_g; ++i) B_eiaClick();
    if (a.info == Infoseite::links) B_info_linksClick();
    if (a.info == Infoseite::rechts) B_info_rechtsClick();
    zeit_setzen(zeit);
}

void TForm1::abbild_zeichnen(QPainter& maler, double s, bool vektor, Bildbereich bereich)
{
    const int breite = bereich == Bildbereich::szene ? szene_breite : fenster_breite;
    maler.save();
    maler.setClipRect(QRectF(0, 0, breite * s, bild_hoehe * s));
    if (s == 1.0 && !vektor) {
        maler.drawImage(0, 0, raster.bild());
    } else if (!vektor) {
        // The steps of an export one after the other: each on the background the last kept.
        Memos memos{*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u};
        abbild_skaliert.zeichnen(s, zustand, memos, raster, nullptr, zustand.wahl_g, zustand.wahl_e,
                                 zustand.zeitindex);
        maler.drawImage(0, 0, abbild_skaliert.bild());
    } else {
        Memos memos{*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u};
        MalerLeinwand lw(maler, s);
        lw.stift = raster.stift;
        lw.schrift = raster.schrift;
        lw.pinsel = raster.pinsel;
        sigmora::bild_zeichnen(zustand, lw, memos, zustand.wahl_g, zustand.wahl_e,
                               zustand.zeitindex);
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

} // namespace sigmora

namespace sigmora {

Exportauftrag TForm1::aktueller_auftrag() const
{
    Exportauftrag a;
    a.wahl_e = zustand.wahl_e;
    a.wahl_g = zustand.wahl_g;
    a.zeit = zustand.zeitindex;
    a.kont_modus = zustand.kont_modus;
    a.hg_schwarz = zustand.hg_schwarz;
    a.bez_ea = zustand.bez_ea;
    a.info = M_links->isVisibleTo(this)      ? Infoseite::links
             : M_rechts_o->isVisibleTo(this) ? Infoseite::rechts
                                             : Infoseite::keine;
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
    for (std::string_view zeile : tastenbelegung)
        text += QStringLiteral("   ") +
                QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size())) +
                QLatin1Char('\n');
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
