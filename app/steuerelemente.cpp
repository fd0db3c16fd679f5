// The window's controls: where each stands, its font, its name, and what it forwards.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <iterator>

#include "app/bedienbild.hpp"
#include "app/form1.hpp"

namespace sigmora {

// Works in a fixed order: create the controls, place them, connect their signals, then name them
// and set the tab order. The later steps use the member pointers, so a new control has to be
// created before the tables that list it. Signals are connected last, so filling the combo box and
// choosing its entry here runs no handler.
void TForm1::steuerelemente_anlegen()
{
    // Creation order decides which of two overlapping controls lies on top.
    auto knopf = [this](int pixel) {
        // The window is the parent and deletes the button; the caption stays empty here.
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
    // Without this the panel would not be filled with the Window colour set below.
    P_intervall->setAutoFillBackground(true);
    QPalette pp = P_intervall->palette();
    pp.setColor(QPalette::Window, QColor::fromRgb(als_qrgb(intervallfarbe)));
    P_intervall->setPalette(pp);
    L_intervall = new QLabel(QStringLiteral("Intervall"), P_intervall);
    Label1 = new QLabel(QStringLiteral("Timer-"), P_intervall);
    CB_intervall = new QComboBox(P_intervall);
    CB_intervall->setEditable(false);
    auto* stil = new Auswahlstil(QStyleFactory::create(QStringLiteral("Fusion")));
    // setStyle() does not take ownership; as a child of the combo box the style is deleted with
    // it.
    stil->setParent(CB_intervall);
    CB_intervall->setStyle(stil);
    for (const char* t : intervalltexte) CB_intervall->addItem(QString::fromLatin1(t));
    // Counted from 0, so this is the third entry of intervalltexte.
    CB_intervall->setCurrentIndex(2);

    B_start = knopf(15);
    B_einzel = knopf(13);
    B_invert = knopf(13);
    Timer1 = new QTimer(this);
    // Only the period in milliseconds is set; the timer is not started here.
    Timer1->setInterval(500);

    // The qualified name is needed because the lambda `knopf` above hides the member function.
    for (int i = 0; i < knopf_anzahl; ++i)
        TForm1::knopf(static_cast<Knopf>(i))
            ->einzeilig_setzen(knopf_einzeilig(static_cast<Knopf>(i)));
    // Where each control stands in the 1018×715 client area (children: in their panel).
    const std::pair<QWidget*, QRect> lagen_1[] = {
        {B_zurueck, steuerlage("B_zurueck")},
        {B_kontdisk, steuerlage("B_kontdisk")},
        {B_einzel, steuerlage("B_einzel")},
        {P_intervall, steuerlage("P_intervall")},
        {L_intervall, steuerlage("L_intervall")},
        {Label1, steuerlage("Label1")},
        {CB_intervall, steuerlage("CB_intervall")},
        {B_start, steuerlage("B_start")},
        {B_invert, steuerlage("B_invert")},
        {b_bez, steuerlage("b_bez")},
        {B_bmp, steuerlage("B_bmp")},
        {B_beenden, steuerlage("B_beenden")},
        {B_info_links, steuerlage("B_info_links")},
        {B_info_rechts, steuerlage("B_info_rechts")},
        {B_uein, steuerlage("B_uein")},
        {B_eia, steuerlage("B_eia")},
    };
    // The list stays in a member after this method. The four memos are not in it, so they get no
    // geometry here.
    lagen.assign(std::begin(lagen_1), std::end(lagen_1));
    for (const auto& [element, r] : lagen) element->setGeometry(r);

    for (int i = 0; i < knopf_anzahl; ++i) {
        const auto k = static_cast<Knopf>(i);
        // k is captured by value, since the loop is long over when a click arrives. The controller
        // decides what a button means and ausfuehren() carries out its answer, so a new Knopf
        // value needs no handler of its own, only a button that knopf() returns.
        connect(TForm1::knopf(k), &QPushButton::clicked, this,
                [this, k] { sicher([&] { ausfuehren(steuerung.knopf(k)); }); });
    }
    connect(Timer1, &QTimer::timeout, this, [this] { sicher([this] { Zeitschritt(); }); });
    // This signal also comes when code changes the index, not just when the user does, and carries
    // -1 when no entry is selected. Setting the index that is already current sends nothing.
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
    // Installed on the application, so eventFilter() sees events for other objects too, not just
    // the window's own. By now every control above exists.
    qApp->installEventFilter(this);
}

// Sets the keyboard order explicitly, because Qt would otherwise follow the order of creation:
// B_uein comes before B_eia here although it is created after it. The panel, its labels and the
// timer are left out.
void TForm1::tabfolge_setzen()
{
    QWidget* folge[] = {B_uein,       B_eia,         B_beenden,  B_bmp,        b_bez,
                        B_info_links, B_info_rechts, B_zurueck,  M_links,      M_rechts_o,
                        M_rechts_u,   M_rechts_m,    B_kontdisk, CB_intervall, B_start,
                        B_einzel,     B_invert};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back: 17 widgets take 16 calls.
    for (std::size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
}

} // namespace sigmora
