/*
 * Turns the exercise series of a seed into a PDF held in memory: pages of three exercises each,
 * then the solutions from a fresh page on. aufgabenblatt_pdf generates the series and the notation
 * once and hands each exercise, with the y where its block starts, to aufgabe_zeichnen and later
 * to loesung_zeichnen. Both build a plot from the same pieces: plot_bei fixes the rectangle and
 * the zero line, achsen draws the axes and kurve the values. Axes and curve must get the same
 * Plot, or the ticks no longer fit the curve.
 */
#include "app/aufgabenblatt.hpp"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "app/sprachwahl.hpp"
#include "steuerung/steuerung.hpp"
#include "texts/lernsaetze.hpp"

namespace sigmora {

namespace {

// A4 at 96 dots per inch; a block of three plots per exercise, three exercises a page.
constexpr int seite_b = 794, seite_h = 1123, rand = 56, block_h = 318;
// Three plots and two gaps take 3·210 + 2·24 = 678 of the 682 pixels between the margins, so a
// wider plot would run into the right one.
constexpr int plot_b = 210, plot_h = 150, plot_abstand = 24;
// The plots show time 0 to 40 of the scene's 56.
constexpr double zeit_bis = 40.0;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Axes with their letters, arrows and the unit ticks every 5 time units.
void achsen(QPainter& p, const QRectF& r, double null_y, const QString& name, const QString& t)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(r.left(), null_y), QPointF(r.right(), null_y));
    p.drawLine(QPointF(r.right(), null_y), QPointF(r.right() - 5, null_y - 4));
    p.drawLine(QPointF(r.right(), null_y), QPointF(r.right() - 5, null_y + 4));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left(), r.top()));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() - 4, r.top() + 5));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left() + 4, r.top() + 5));
    // The end of the axis, 40, gets no tick, since the arrow and the letter stand there.
    for (int k = 5; k < zeit_bis; k += 5) {
        // The last 8 pixels are kept free for the arrow. kurve uses the same formula, so the two
        // must change together: k = 20 lies 20/40 · 202 = 101 pixels from the left edge.
        const double x = r.left() + k / zeit_bis * (r.width() - 8);
        p.drawLine(QPointF(x, null_y - 2), QPointF(x, null_y + 2));
        p.drawText(QRectF(x - 10, null_y + 3, 20, 12), Qt::AlignCenter, QString::number(k));
    }
    p.drawText(QPointF(r.left() + 4, r.top() + 10), name);
    p.drawText(QPointF(r.right() - 8, null_y - 6), t);
}

// A curve of values at times 0, schritt, 2·schritt, …, scaled so that `hoch` fills the plot.
void kurve(QPainter& p, const QRectF& r, double null_y, double hoch,
           const std::vector<double>& werte, double schritt, const QPen& stift, bool stufen)
{
    // The 14 pixels taken off the height keep the curve clear of the name at the top. hoch divides
    // every value and must not be 0, which groesster_betrag ensures.
    p.setPen(stift);
    QPolygonF linie;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const double t = static_cast<double>(i) * schritt;
        // The samples of a signal run to 281 · 0.2 = 56.2, past the end of the axis, and are cut
        // here.
        if (t > zeit_bis) break;
        const QPointF punkt(r.left() + t / zeit_bis * (r.width() - 8),
                            null_y - werte[i] / hoch * (null_y - r.top() - 14));
        if (stufen) {
            // A discrete signal: one stem per step.
            p.drawLine(QPointF(punkt.x(), null_y), punkt);
            continue;
        }
        linie << punkt;
    }
    if (!stufen) p.drawPolyline(linie);
}

double groesster_betrag(const std::vector<double>& v)
{
    // An empty or all-zero signal gives 1, so that kurve can divide by the result and draws a flat
    // line.
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m > 0 ? m : 1;
}

// The place of a plot and the height of its zero line in page coordinates, kept together for
// achsen and kurve.
struct Plot {
    QRectF r;
    double null_y;
};

// Room below the zero line for a signal with negative values.
Plot plot_bei(double x, double y, bool negativ)
{
    const QRectF r(x, y, plot_b, plot_h);
    // With negative values the zero line lies 0.62 · 150 = 93 pixels below the top, leaving 57
    // under it. Otherwise 16 pixels remain, enough for the tick numbers, which end 15 below the
    // line.
    return {r, negativ ? r.top() + r.height() * 0.62 : r.bottom() - 16};
}

std::vector<double> proben(const Abtastwerte& a, int bis)
{
    std::vector<double> v;
    // bis is included: 281 gives 282 values.
    for (int i = 0; i <= bis; ++i) v.push_back(static_cast<double>(a[i]));
    return v;
}

std::vector<double> als_vektor(const Verlauf& v) { return std::vector<double>(v.begin(), v.end()); }

// The pen of letter b, apart in black and white: solid, dashed, dotted, dash-dot.
QPen buchstabenstift(int b)
{
    const Qt::PenStyle stile[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    // The clamp keeps the index inside the table; a fifth letter would share the dash-dot pen.
    return QPen(Qt::black, b == 0 ? 2.0 : 1.6, stile[std::clamp(b, 0, 3)]);
}

void aufgabe_zeichnen(QPainter& p, const Aufgabe& a, int nummer, double y, const Schreibweise& w,
                      const std::string& saat)
{
    // A default state holds no own signals, so the curves depend on the exercise's choice alone.
    const Paarwerte pw = paarwerte_im_zustand(Anzeigezustand{}, a.wahl_g, a.wahl_e);
    const QString t = a.kont_modus ? "t" : "k";
    const QString klammer_auf = a.kont_modus ? "(" : "[", klammer_zu = a.kont_modus ? ")" : "]";
    const auto name = [&](char16_t c) { return q(als_text(c)) + klammer_auf + t + klammer_zu; };
    QFont fett = p.font();
    fett.setBold(true);
    const QFont normal = p.font();
    p.setFont(fett);
    p.setPen(Qt::black);
    p.drawText(QPointF(rand, y + 14),
               q(uebersetzt("Aufgabe %1", w.sprache, {std::to_string(nummer), saat})));
    p.setFont(normal);
    p.drawText(QPointF(rand + 90, y + 14), q(aufgabe_paar(a, w)));
    p.drawText(QRectF(rand, y + 22, seite_b - 2 * rand, 36), Qt::TextWordWrap,
               q(aufgabe_frage(a, w)));
    const double py = y + 62;
    const std::vector<double> e = proben(pw.e, 281), g = proben(pw.g, 281);
    // The tolerance keeps a rounding remainder such as −1e-12 from moving the zero line up.
    const bool e_neg = *std::min_element(e.begin(), e.end()) < -1e-9;
    const bool g_neg = *std::min_element(g.begin(), g.end()) < -1e-9;
    const Plot pe = plot_bei(rand, py, e_neg),
               pg = plot_bei(rand + plot_b + plot_abstand, py, g_neg);
    achsen(p, pe.r, pe.null_y, name(w.e), t);
    achsen(p, pg.r, pg.null_y, name(w.g), t);
    // Samples at every fifth sample are the time steps; continuous: every sample.
    const auto zeichnen_von = [&](const Plot& pl, const std::vector<double>& v) {
        if (a.kont_modus) {
            kurve(p, pl.r, pl.null_y, groesster_betrag(v), v, 0.2, QPen(Qt::black, 1.6), false);
            return;
        }
        std::vector<double> schritte;
        // Sample 5 is step 1, sample 10 step 2, hence the spacing of 1.0 below where the
        // continuous curve has 0.2.
        for (std::size_t i = 0; i < v.size(); i += 5) schritte.push_back(v[i]);
        // The scale still comes from all samples, including those between the steps and past the
        // axis, so the tallest stem may stay below full height.
        kurve(p, pl.r, pl.null_y, groesster_betrag(v), schritte, 1.0, QPen(Qt::black, 1.6), true);
    };
    zeichnen_von(pe, e);
    zeichnen_von(pg, g);
    const double x3 = rand + 2 * (plot_b + plot_abstand);
    if (a.art != Aufgabenart::auswahl) {
        // Empty axes for the answer, with room below the zero line.
        const Plot pa = plot_bei(x3, py, true);
        achsen(p, pa.r, pa.null_y, name(w.a), t);
        return;
    }
    // The candidates, one axis for all, apart by their pens; the letters under it.
    const Plot pa = plot_bei(x3, py, true);
    achsen(p, pa.r, pa.null_y, name(w.a) + " ?", t);
    // One scale serves all candidates. Scaled singly, two that differ by a constant factor would
    // lie on top of each other.
    double hoch = 0;
    for (int i : a.buchstaben)
        hoch = std::max(hoch, groesster_betrag(als_vektor(a.kandidaten[i].werte)));
    for (std::size_t b = 0; b < a.buchstaben.size(); ++b) {
        // buchstaben holds indices into kandidaten in the order of the letters. The curves are
        // lines even for a discrete exercise, as stems would stand on the same steps and hide one
        // another.
        const QPen stift = buchstabenstift(static_cast<int>(b));
        kurve(p, pa.r, pa.null_y, hoch, als_vektor(a.kandidaten[a.buchstaben[b]].werte), 1.0, stift,
              false);
        // Four letters end 62 + 150 + 8 + 3 · 14 = 262 pixels into the block, within its 318.
        const double ly = py + plot_h + 8 + 14 * static_cast<double>(b);
        p.setPen(stift);
        p.drawLine(QPointF(x3 + 20, ly), QPointF(x3 + 70, ly));
        p.setPen(Qt::black);
        p.drawText(QPointF(x3 + 4, ly + 4), QString(QChar('A' + static_cast<int>(b))));
    }
}

void loesung_zeichnen(QPainter& p, const Aufgabe& a, int nummer, double y, const Schreibweise& w)
{
    // w is shared by the whole series, while continuous or discrete belongs to the single
    // exercise, so it is set on a copy.
    Schreibweise wa = w;
    wa.kont = a.kont_modus;
    p.setPen(Qt::black);
    QString text = q(uebersetzt("Aufgabe %1", w.sprache, {std::to_string(nummer)})) + ": " +
                   q(loesung_text(a, wa));
    // The same walk through buchstaben as on the question page, so that A here names the curve
    // drawn as A there.
    if (a.art == Aufgabenart::auswahl) {
        for (std::size_t b = 0; b < a.buchstaben.size(); ++b)
            text += "\n" + QString(QChar('A' + static_cast<int>(b))) + ": " +
                    q(fehlername(a.kandidaten[a.buchstaben[b]].fehler, wa));
    }
    p.drawText(QRectF(rand, y, seite_b - 2 * rand - plot_b - 20, 120), Qt::TextWordWrap, text);
    // The true output beside it.
    const Plot pa = plot_bei(seite_b - rand - plot_b, y, true);
    const QString t = a.kont_modus ? "t" : "k";
    achsen(p, pa.r, pa.null_y,
           q(als_text(w.a)) + (a.kont_modus ? "(" : "[") + t + (a.kont_modus ? ")" : "]"), t);
    const std::vector<double> v = als_vektor(a.wahr());
    kurve(p, pa.r, pa.null_y, groesster_betrag(v), v, 1.0, QPen(Qt::black, 1.6), !a.kont_modus);
}

} // namespace

// a.aufgabe must hold a seed, as it is read unconditionally.
std::vector<std::uint8_t> aufgabenblatt_pdf(const Exportauftrag& a)
{
    Serienwahl wahl;
    wahl.anzahl = a.anzahl;
    // Like the default state in aufgabe_zeichnen, this one has no own signals, so the answers are
    // computed from the same values that are drawn.
    const Anzeigezustand leer;
    const std::vector<Aufgabe> serie = serie_erzeugen(
        *a.aufgabe, wahl, [&](int g, int e) { return paarwerte_im_zustand(leer, g, e); });
    Anzeigezustand z;
    // The language has to be set before bezeichnung_setzen, which picks the letters by it.
    z.sprache = a.sprache;
    bezeichnung_setzen(z, a.bez_ea);
    const Schreibweise w = schreibweise(z);
    const std::string saat = saat_text(*a.aufgabe);

    // Each of these objects writes into the one before: painter, writer, buffer, bytes. Declared
    // in this order they are destroyed in reverse, so none outlives its target.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // At 96 dots per inch one painter unit is one pixel of the layout constants, and A4 is 794
    // wide. The margins are 0 because rand already leaves them. All this must be in force before
    // the painter begins the first page.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(q(uebersetzt("Aufgabenblatt, Saat %1", a.sprache, {saat})));
    pdf.setCreator(QStringLiteral("SIGMORA"));
    QPainter p(&pdf);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(12);
    p.setFont(schrift);
    const auto kopf = [&](const std::string& titel) {
        QFont f = schrift;
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(rand, rand - 14), q(titel));
        p.setFont(schrift);
    };
    const int je_seite = 3;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        if (i % je_seite == 0) {
            // The painter starts on a page of its own, so the first exercise must not ask for one.
            // The fourth, i = 3, opens page two.
            if (i > 0) pdf.newPage();
            kopf(uebersetzt("SIGMORA – Aufgabenblatt, Saat %1", a.sprache, {saat}));
        }
        aufgabe_zeichnen(p, serie[i], static_cast<int>(i + 1),
                         rand + static_cast<double>(i % je_seite) * block_h, w, saat);
    }
    pdf.newPage();
    kopf(uebersetzt("Lösungen, Saat %1", a.sprache, {saat}));
    double y = rand;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        // Solutions start at 56 and advance by 166. The sixth, at 886, ends at 1036, inside the
        // limit of 1067; the seventh would start at 1052 and moves to a new page.
        if (y + plot_h > seite_h - rand) {
            pdf.newPage();
            kopf(uebersetzt("Lösungen, Saat %1", a.sprache, {saat}));
            y = rand;
        }
        loesung_zeichnen(p, serie[i], static_cast<int>(i + 1), y, w);
        y += plot_h + 16;
    }
    // Ending the painter finishes the document; copied any earlier, daten would lack the end of
    // the PDF.
    p.end();
    return {reinterpret_cast<const std::uint8_t*>(daten.constData()),
            reinterpret_cast<const std::uint8_t*>(daten.constData()) + daten.size()};
}

} // namespace sigmora
