// The floor under the window's tick and key step: a bare Qt widget that does the least a
// visible step can do. Measured with werkzeug/tickzeit.sh, like the program itself.
//   sigmora_nackter_takt [art] [breite höhe spalte]
// art: (none) at 100 ms a column of the picture changed and repainted; spalte: the column
// changed, nothing repainted; leer: the timer alone; taste: on each key, a column changed and
// repainted; rechtecke: on each key, exactly the rectangles SIGMORA repaints on that press of
// Page Down changed and repainted, so the floor under the program's own overhead (the 56 steps
// from step 0 with pair 1/1 and the scale and centring the window takes at that size, worked
// out by the core's pass before the widget shows). The picture is 1018×715 with a 16-pixel
// column, as in the window; full screen at 1920×1080 is "1920 1080 24".
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <vector>

#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "steuerung/gesicht.hpp"

namespace {

class Flaeche : public QWidget {
public:
    QImage bild;
    std::function<void()> taste;
    bool ins_backing_store = false;
    Flaeche(int breite, int hoehe) : bild(breite, hoehe, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        bild.fill(Qt::black);
        resize(bild.size());
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // As the window does: the rectangles straight into the backing store where that is a
        // plain image at the widget's origin; a painter clipped to many rectangles would not
        // take the plain copy and cost more than the window's repaint.
        if (ins_backing_store && direkt_kopieren(e->region())) return;
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, bild, r);
    }
    bool direkt_kopieren(const QRegion& gebiet)
    {
        QBackingStore* speicher = backingStore();
        QPaintDevice* geraet = speicher ? speicher->paintDevice() : nullptr;
        QPoint versetzt;
        if (!geraet || redirected(&versetzt) != geraet || !versetzt.isNull() ||
            geraet->devType() != QInternal::Image)
            return false;
        auto* ziel = static_cast<QImage*>(geraet);
        if ((ziel->format() != QImage::Format_RGB32 &&
             ziel->format() != QImage::Format_ARGB32_Premultiplied) ||
            ziel->devicePixelRatio() != 1.0 || !ziel->rect().contains(gebiet.boundingRect()))
            return false;
        for (const QRect& r : gebiet)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(ziel->scanLine(y) + r.left() * 4, bild.constScanLine(y) + r.left() * 4,
                            static_cast<std::size_t>(r.width()) * 4);
        return true;
    }
    void keyPressEvent(QKeyEvent*) override
    {
        if (taste) taste();
    }
};

// The face glue of the window without its window: at scale 1 the raster canvas's pass, else the
// scaled picture's, each telling what the window would repaint.
class Schrittgebiete : public sigmora::Gesicht {
public:
    Schrittgebiete(double s, QPoint v, QSize flaeche)
        : skala(s), versatz(v), ganz(QRect(QPoint(), flaeche))
    {
    }
    QRegion gebiet;         // of the last pass, in the widget's pixels
    bool texte_neu = false; // whether the last pass changed a memo's text

protected:
    void zeichnen() override
    {
        const auto vorher = texte;
        sigmora::Memos m = memos();
        sigmora::Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
        if (skala == 1.0) {
            raster_durchgang.zeichnen(z, raster, raster, m, z.paar(), z.zeitindex);
            // At times reaching below the scene: clipped to the widget, as update() does.
            gebiet = raster_durchgang.nur_bereich()
                         ? sigmora::als_region(raster_durchgang.veraendert()) & ganz
                         : ganz;
        } else {
            szene.zeichnen(skala, z, m, raster, &raster, z.paar(), z.zeitindex);
            gebiet = szene.nur_bereich() ? szene.veraendert().translated(versatz) & ganz : ganz;
        }
        texte_neu = false;
        for (std::size_t i = 0; i < texte.size(); ++i) texte_neu |= texte[i].text != vorher[i].text;
    }

private:
    double skala;
    QPoint versatz;
    QRegion ganz;
    sigmora::SkaliertesBild szene;
};

// What the window repaints on each of the 56 presses of Page Down from its first scene, at the
// scale and place full screen gives the scene in a widget of that size (1 at 1018×715).
std::vector<QRegion> schrittgebiete(int breite, int hoehe)
{
    using sigmora::bild_breite, sigmora::bild_hoehe;
    const double s = breite == bild_breite && hoehe == bild_hoehe
                         ? 1.0
                         : std::min(breite / static_cast<double>(bild_breite),
                                    hoehe / static_cast<double>(bild_hoehe));
    const auto skaliert = [s](int w) { return static_cast<int>(std::lround(w * s)); };
    const QPoint v((breite - skaliert(bild_breite)) / 2, (hoehe - skaliert(bild_hoehe)) / 2);
    Schrittgebiete g(s, v, QSize(breite, hoehe));
    g.ausfuehren(g.steuerung.aktivieren());
    std::vector<QRegion> gebiete;
    long long flaeche = 0;
    std::vector<int> ganz; // the presses that repaint everything
    int texte = 0;
    for (int i = 0; i < 56; ++i) {
        g.ausfuehren(g.steuerung.taste(sigmora::Taste::bild_ab, s != 1.0));
        gebiete.push_back(g.gebiet);
        for (const QRect& r : g.gebiet) flaeche += qint64{r.width()} * r.height();
        if (g.gebiet == QRegion(0, 0, breite, hoehe)) ganz.push_back(i + 1);
        texte += g.texte_neu;
    }
    std::cerr << "Maßstab " << s << ": 56 Schritte, im Mittel " << flaeche / 56 << " Pixel in "
              << "Rechtecken neu gezeigt, ganz bei Taste";
    for (int i : ganz) std::cerr << ' ' << i;
    std::cerr << ", " << texte << " mit neuem Memotext\n";
    return gebiete;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* art = argc > 1 ? argv[1] : "";
    const bool leer = std::strcmp(art, "leer") == 0;
    const bool malen = std::strcmp(art, "spalte") != 0 && !leer;
    const bool rechtecke = std::strcmp(art, "rechtecke") == 0;
    const bool mit_tasten = rechtecke || std::strcmp(art, "taste") == 0;
    const int breite = argc > 4 ? std::atoi(argv[2]) : 1018;
    const int hoehe = argc > 4 ? std::atoi(argv[3]) : 715;
    const int spalte = argc > 4 ? std::atoi(argv[4]) : 16;
    const std::vector<QRegion> gebiete =
        rechtecke ? schrittgebiete(breite, hoehe) : std::vector<QRegion>{};
    Flaeche f(breite, hoehe);
    f.ins_backing_store = rechtecke;
    f.show();
    int x = 0;
    const auto schritt = [&] {
        x = (x + 5) % (breite - spalte);
        for (int y = 0; y < f.bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(f.bild.scanLine(y));
            for (int i = 0; i < spalte; ++i) zeile[x + i] ^= 0x00FF00;
        }
        if (malen) f.update(QRect(x, 0, spalte, f.bild.height()));
    };
    std::size_t n = 0;
    // The pixels of the step's rectangles changed, then exactly those repainted.
    const auto rechteckschritt = [&] {
        const QRegion& gebiet = gebiete[n];
        n = (n + 1) % gebiete.size();
        for (const QRect& r : gebiet)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto* zeile = reinterpret_cast<QRgb*>(f.bild.scanLine(y));
                for (int i = r.left(); i <= r.right(); ++i) zeile[i] ^= 0x00FF00;
            }
        f.update(gebiet);
    };
    QTimer takt;
    if (rechtecke) {
        f.taste = rechteckschritt;
    } else if (mit_tasten) {
        f.taste = schritt;
    } else {
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!leer) schritt();
        });
        takt.start(100);
    }
    return app.exec();
}
