/*
 * Paints the window's buttons, info memos and interval panel with a QPainter, without creating the
 * widgets. bedienung_malen takes the state and colours from the Gesicht, finds each control's
 * place through steuerlage and calls the painter for its kind, in stacking order. Each of these
 * opens a Widgetmaler, which moves the origin to the control's corner until the end of its scope,
 * then fills a style option or lays out the text itself. Style, palettes and base font come from
 * QApplication, so the application object must exist first.
 */
#include "app/bedienbild.hpp"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPaintEngine>
#include <QPlainTextDocumentLayout>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstring>

#include "app/infomemo.hpp"
#include "app/rasterleinwand.hpp"
#include "app/schrift.hpp"
#include "app/sprachwahl.hpp"
#include "app/umbruchknopf.hpp"

namespace sigmora {

namespace {

// Rectangles as x, y, width, height, found by name. L_intervall, Label1 and CB_intervall are
// relative to P_intervall, the others to the window: CB_intervall at (6, 98) ends up at (940,
// 418).
const struct {
    const char* name;
    QRect r;
} lagen[] = {
    {"B_zurueck", {934, 120, 80, 49}},     {"B_kontdisk", {934, 180, 80, 60}},
    {"B_einzel", {934, 258, 80, 45}},      {"P_intervall", {934, 320, 80, 135}},
    {"L_intervall", {15, 77, 46, 16}},     {"Label1", {20, 62, 39, 16}},
    {"CB_intervall", {6, 98, 72, 24}},     {"B_start", {939, 330, 70, 45}},
    {"B_invert", {934, 470, 80, 45}},      {"b_bez", {934, 530, 80, 45}},
    {"B_bmp", {934, 590, 80, 60}},         {"B_beenden", {934, 665, 80, 45}},
    {"B_info_links", {385, 312, 160, 25}}, {"B_info_rechts", {385, 573, 160, 25}},
    {"B_uein", {934, 10, 80, 25}},         {"B_eia", {934, 65, 80, 25}},
    {"M_rechts_o", {0, 110, 593, 255}},    {"M_rechts_m", {0, 365, 333, 80}},
    {"M_rechts_u", {0, 435, 593, 285}},    {"M_links", {331, 110, 595, 605}},
};

// What a widget's painter starts with: its font, its palette's foreground, its rectangle,
// and the smooth scaling of the pictures a style keeps of its controls.
struct Widgetmaler {
    QPainter& p;
    // rand_ganz: a button's frame, whose outer half-pixel lines a vector file keeps whole,
    // as a widget's repaint onto it does; clipped only where pixels are painted.
    Widgetmaler(QPainter& p, const QRect& r, const QFont& f, const QColor& vorne,
                bool rand_ganz = false)
        : p(p)
    {
        // Paired with restore in the destructor, so origin, clip, font and pen return to the
        // surrounding control's when the scope ends. Nested objects rely on that order.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(r.topLeft());
        // The clip is given in local coordinates and so has to follow translate. Intersecting
        // keeps a clip already in force, such as the panel's around its labels.
        if (!rand_ganz || p.paintEngine()->type() == QPaintEngine::Raster)
            p.setClipRect(QRect(QPoint(), r.size()), Qt::IntersectClip);
        p.setFont(f);
        p.setPen(vorne);
        p.setBrush(Qt::NoBrush);
    }
    ~Widgetmaler() { p.restore(); }
};

// A child's font as a widget resolves it: what it sets itself, the rest from its parent's,
// everything then marked as set, so that a painter keeps it whole.
QFont geerbt(const QFont& eigen, const QFont& eltern)
{
    QFont f = eigen.resolve(eltern);
    f.setResolveMask(eigen.resolveMask() | eltern.resolveMask());
    return f;
}

// The window's font, which every control takes what it does not set itself from.
QFont fensterschrift() { return geerbt(courier_schrift(), QApplication::font()); }

// A push button as Umbruchknopf paints itself, neither pressed nor focused nor hovered.
void knopf_malen(QPainter& maler, Knopf k, const Knopfbild& bild, const QRect& lage)
{
    const QFont schrift = geerbt(knopfschrift(knopfpixel(k)), fensterschrift());
    const QPalette farben = QApplication::palette("QPushButton");
    const QRect r(QPoint(), lage.size());
    const QPalette::ColorGroup gruppe = bild.aktiv ? QPalette::Inactive : QPalette::Disabled;
    Widgetmaler m(maler, lage, schrift, farben.color(gruppe, QPalette::WindowText), true);
    QStyleOptionButton option;
    option.state = QStyle::State_Raised;
    if (bild.aktiv) option.state |= QStyle::State_Enabled;
    option.direction = QApplication::layoutDirection();
    option.rect = r;
    option.palette = farben;
    // A window never shown is not the active one.
    option.palette.setCurrentColorGroup(gruppe);
    option.fontMetrics = QFontMetrics(schrift);
    // option.text stays empty, so the style draws just the button's body; the caption is wrapped
    // and drawn line by line below.
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &maler, nullptr);

    const QString text = QString::fromUtf8(bild.text);
    const QFontMetrics fm(schrift);
    // A button 80 pixels wide leaves 74 for a line, 3 being kept free on each side.
    const QStringList zeilen =
        knopf_einzeilig(k)
            ? QStringList{text}
            : zeilen_umbrechen(text, r.adjusted(3, 2, -3, -2).width(),
                               [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    // Centres the block of lines: two lines of 15 pixels in a height of 45 start at y = 7. Too
    // many lines make y negative and run over at top and bottom alike.
    int y = (r.height() - fm.height() * static_cast<int>(zeilen.size())) / 2;
    maler.setPen(
        farben.color(bild.aktiv ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QString& zeile : zeilen) {
        maler.drawText(QRect(0, y, r.width(), fm.height()),
                       Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, zeile.trimmed());
        y += fm.height();
    }
}

// An info memo as the read-only plain text box paints itself: its background, then each
// line's layout one below the other, in the memo's text colour.
void memo_malen(QPainter& maler, const QString& text, const QRect& lage, const Farbsatz& f)
{
    const QFont schrift = geerbt(courier_schrift(), fensterschrift());
    Widgetmaler m(maler, lage, schrift, QColor::fromRgb(als_qrgb(f.text)));
    const QRect r(QPoint(), lage.size());
    // The text box's own background, then its page in the memo colour over all of it.
    maler.fillRect(r, QApplication::palette("QPlainTextEdit").brush(QPalette::Window));
    maler.fillRect(r, QColor::fromRgb(als_qrgb(f.memo)));
    QTextDocument dokument;
    // The document takes ownership of the layout in the next call, so satz is not deleted here and
    // is valid as long as dokument.
    auto* satz = new QPlainTextDocumentLayout(&dokument);
    dokument.setDocumentLayout(satz);
    dokument.setDefaultFont(schrift);
    QTextOption option = dokument.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    dokument.setDefaultTextOption(option);
    // Without a margin the first line starts in the corner of the box, where versatz begins.
    dokument.setDocumentMargin(0);
    dokument.setPlainText(text);
    QPointF versatz(0, 0);
    // Stops at the first block that starts below the box; one that is partly visible is still
    // drawn and cut by the clip.
    for (QTextBlock b = dokument.firstBlock(); b.isValid() && versatz.y() <= r.height();
         b = b.next()) {
        // This call has to come before draw: it lays out the lines of a block that has none yet,
        // and draw paints nothing but laid-out lines.
        const QRectF rand = satz->blockBoundingRect(b);
        b.layout()->draw(&maler, versatz, {}, r);
        versatz.ry() += rand.height();
    }
}

// The interval panel: its raised frame on its colour, the two labels, the combo box.
void intervall_malen(QPainter& maler, const Bedienung& b)
{
    // The combo box is drawn in Fusion whatever style the application has. The proxy owns the
    // style created here and must live until the last draw call below.
    Auswahlstil auswahlstil(QStyleFactory::create(QStringLiteral("Fusion")));
    const QRect lage = steuerlage("P_intervall");
    const QFont schrift = geerbt(knopfschrift(13), fensterschrift());
    QPalette farben = QApplication::palette("QFrame");
    farben.setColor(QPalette::Window, QColor::fromRgb(als_qrgb(intervallfarbe)));
    // Stays in force to the end of the function, which is why the labels and the combo box can use
    // places relative to the panel.
    Widgetmaler m(maler, lage, schrift, farben.color(QPalette::Inactive, QPalette::WindowText));
    QStyleOptionFrame rahmen;
    rahmen.state = QStyle::State_Enabled | QStyle::State_Raised;
    rahmen.direction = QApplication::layoutDirection();
    rahmen.rect = QRect(QPoint(), lage.size());
    rahmen.palette = farben;
    rahmen.palette.setCurrentColorGroup(QPalette::Inactive);
    rahmen.fontMetrics = QFontMetrics(schrift);
    rahmen.lineWidth = 1;
    rahmen.midLineWidth = 0;
    rahmen.frameShape = QFrame::Panel;
    // The colour goes first, since it fills the whole rectangle and would cover the frame.
    maler.fillRect(rahmen.rect, farben.brush(QPalette::Window));
    QApplication::style()->drawControl(QStyle::CE_ShapedFrame, &rahmen, &maler, nullptr);

    const struct {
        const char* name;
        const char* text;
    } beschriftungen[] = {{"L_intervall", "Intervall"}, {"Label1", "Timer-"}};
    for (const auto& [name, text] : beschriftungen) {
        QPalette lf = QApplication::palette("QLabel");
        lf.setColor(QPalette::Window, QColor::fromRgb(als_qrgb(intervallfarbe)));
        const QRect l = steuerlage(name);
        // Lives for one pass of the loop, so the next label starts from the panel's origin again.
        Widgetmaler ml(maler, l, schrift, lf.color(QPalette::Inactive, QPalette::WindowText));
        QApplication::style()->drawItemText(&maler, QRect(QPoint(), l.size()),
                                            Qt::AlignLeft | Qt::AlignVCenter, lf, true,
                                            ui_text(text, b.sprache), QPalette::WindowText);
    }

    QPalette cf = QApplication::palette("QComboBox");
    cf.setColor(QPalette::Window, QColor::fromRgb(als_qrgb(intervallfarbe)));
    const QRect c = steuerlage("CB_intervall");
    Widgetmaler mc(maler, c, schrift, cf.color(QPalette::Inactive, QPalette::WindowText));
    // Has to follow mc, whose constructor sets the pen to WindowText; the label of the box is
    // written in the Text colour.
    maler.setPen(cf.color(QPalette::Inactive, QPalette::Text));
    QStyleOptionComboBox auswahl;
    auswahl.state = QStyle::State_Enabled;
    auswahl.direction = QApplication::layoutDirection();
    auswahl.rect = QRect(QPoint(), c.size());
    auswahl.palette = cf;
    auswahl.fontMetrics = QFontMetrics(schrift);
    auswahl.editable = false;
    auswahl.frame = true;
    auswahl.subControls = QStyle::SC_All;
    auswahl.activeSubControls = QStyle::SC_None;
    // intervall_index must be a valid index into intervalltexte.
    auswahl.currentText = QString::fromLatin1(intervalltexte[b.intervall_index]);
    // Set after the palette was assigned above, because the assignment brings its own current
    // group along.
    auswahl.palette.setCurrentColorGroup(QPalette::Inactive);
    const int symbol = auswahlstil.pixelMetric(QStyle::PM_SmallIconSize, nullptr, nullptr);
    auswahl.iconSize = QSize(symbol, symbol);
    // The box comes first, as its background would paint over the label.
    auswahlstil.drawComplexControl(QStyle::CC_ComboBox, &auswahl, &maler, nullptr);
    auswahlstil.drawControl(QStyle::CE_ComboBoxLabel, &auswahl, &maler, nullptr);
}

} // namespace

QRect steuerlage(const char* name)
{
    // Names must match the table to the letter; an unknown one gives a null rectangle.
    for (const auto& l : lagen)
        if (std::strcmp(l.name, name) == 0) return l.r;
    return {};
}

QFont knopfschrift(int pixel)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels does not depend on the screen's dpi, so captions keep fitting the fixed
    // rectangles.
    f.setPixelSize(pixel);
    return f;
}

bool knopf_einzeilig(Knopf k)
{
    return k == Knopf::uein || k == Knopf::eia || k == Knopf::info_links || k == Knopf::info_rechts;
}

int knopfpixel(Knopf k) { return k == Knopf::kontdisk || k == Knopf::start ? 15 : 13; }

QRect Auswahlstil::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                  const QWidget* w) const
{
    // The base style's answer stays as it is for other controls and supplies top and height for
    // the combo box.
    QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
    if (cc != CC_ComboBox) return r;
    constexpr int pfeil = 13;
    // In a box 72 wide at the origin, right() is 71: the arrow takes x 58 to 70 and the text field
    // 2 to 57, so they meet without overlapping. Both must use the same pfeil.
    if (sc == SC_ComboBoxArrow) return {opt->rect.right() - pfeil, r.top(), pfeil, r.height()};
    if (sc == SC_ComboBoxEditField) {
        r.setLeft(opt->rect.left() + 2);
        r.setRight(opt->rect.right() - pfeil - 1);
    }
    return r;
}

void bedienung_malen(QPainter& maler, const Gesicht& g, Bildbereich bereich)
{
    const Bedienung b = g.steuerung.bedienung();
    const Farbsatz& farben = g.steuerung.zustand().farben;
    const QRect szene(0, 0, szene_breite, bild_hoehe);
    const auto knopf = [&](Knopf k) {
        const QRect lage = steuerlage(knopfnamen[static_cast<std::size_t>(k)]);
        // Outside Bildbereich::fenster a button has to lie wholly within the scene; one that
        // sticks out is omitted, not cut.
        if (b[k].sichtbar && (bereich == Bildbereich::fenster || szene.contains(lage)))
            knopf_malen(maler, k, b[k], lage);
    };
    const auto memo = [&](int i, Infoseite seite) {
        // The index i serves both this list and g.texte, so the two must keep the same order.
        static const char* const namen[] = {"M_links", "M_rechts_o", "M_rechts_m", "M_rechts_u"};
        if (b.info != seite) return;
        QString text = QString::fromStdString(g.texte[static_cast<std::size_t>(i)].text);
        text.truncate(Infomemo::hoechstlaenge);
        memo_malen(maler, text, steuerlage(namen[i]), farben);
    };
    // In the order the window creates its controls: the later lies on top.
    for (Knopf k : {Knopf::eia, Knopf::uein, Knopf::beenden, Knopf::bmp, Knopf::bez,
                    Knopf::info_links, Knopf::info_rechts, Knopf::zurueck})
        knopf(k);
    // The memos are opaque and M_links covers the places of both info buttons, so anything drawn
    // there before disappears under it.
    memo(0, Infoseite::links);
    memo(1, Infoseite::rechts);
    // The lower memo begins at y 435 and the middle one ends at 444, so drawing 3 before 2 keeps
    // the middle one's last ten rows visible.
    memo(3, Infoseite::rechts);
    memo(2, Infoseite::rechts);
    knopf(Knopf::kontdisk);
    // The panel fills its whole rectangle, and B_start lies inside it, so that button must be
    // drawn afterwards.
    if (bereich == Bildbereich::fenster) intervall_malen(maler, b);
    for (Knopf k : {Knopf::start, Knopf::einzel, Knopf::invert}) knopf(k);
}

} // namespace sigmora
