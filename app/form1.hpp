// The one window: the face of the controller. It builds the controls, forwards their events,
// shows what the controller says and paints the scene by the render pass.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/dialoge.hpp"
#include "app/einstellungen.hpp"
#include "app/infomemo.hpp"
#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "app/umbruchknopf.hpp"
#include "export/kommandozeile.hpp"
#include "steuerung/gesicht.hpp"

namespace sigmora {

struct Bildschirmdaten {
    int breite;
    int hoehe;
    int dpi_x;          // logical pixels per inch along x
    double skala = 1.0; // how much the desktop asks programs to enlarge (1 = not at all)
};

// The window's own scale on a screen: the desktop's factor (at least 1) where the enlarged
// window fits the screen, otherwise the largest scale that fits, which is below 1 on screens
// smaller than the specified 1024x768.
double fensterskala(const Bildschirmdaten& schirm);

// The primary screen as the platform reports it now.
Bildschirmdaten bildschirm_abfragen();

inline constexpr int fenster_aussen_breite = 1024;
inline constexpr int fenster_aussen_hoehe = 740;

// Top-left corner for a screen: centred, 28 pixels off the height, truncating toward zero.
QPoint fenster_position(int bildschirm_breite, int bildschirm_hoehe);

QString programmkennung(Sprache sprache = Sprache::deutsch);

// The key of the table for a key pressed with its modifiers; Taste::keine for any other.
Taste taste_von(int taste, Qt::KeyboardModifiers mod);

// The face glue shared with the page, the walks and the exports; the window adds its
// controls, the scaled picture, the Lupe and the dialogs.
class TForm1 : public QWidget, public Gesicht {
    Q_OBJECT
public:
    // vollbild_gewuenscht: the user asked for full screen at the start.
    TForm1(Dialoge& dialoge, const Bildschirmdaten& schirm, bool vollbild_gewuenscht = false);

    // Where the window scales itself to the desktop, its dpi asks nothing of the user.
    bool ist_96_dpi() const { return schirm.dpi_x == 96 || fensterskala(schirm) > 1.0; }
    const RasterLeinwand& leinwand() const { return raster; }
    // How many render passes have started; a redraw is one more.
    long durchgaenge() const { return durchgang_zaehler; }

    // One render pass into the image the window shows; a failure leaves the partial picture.
    void bild_zeichnen(Paar wahl, std::uint8_t zeitindex);

    // The timer's tick; tests deliver ticks directly.
    void Zeitschritt();

    // Full screen: scene and controls scaled by the largest factor that fits, centred.
    void vollbild_umschalten();
    bool im_vollbild() const { return vollbild; }
    // Device pixels per layout pixel of the scene and the controls.
    double massstab() const { return skala; }
    // The part shown enlarged, as the window shows it now.
    Lupe lupe() const { return gezeigte_lupe; }
    // The context menu's "Lupe" entry.
    void lupe_weiter() { ausfuehren(steuerung.lupe_weiter()); }
    // "Eigene Signale …": the dialog, and what it accepted through the controller.
    void eigene_signale_bearbeiten();
    // The own signals a start finds kept: in the choice cycle, not chosen.
    void eigene_signale_laden(const EigeneSignale& s);

    // The controller takes a job's state at one time step, and the window shows it as its
    // controls would after the same actions, with one render pass.
    void zustand_herstellen(const Exportauftrag& auftrag, int zeit);
    // Paints what the window shows by its own widgets, at scale s from the painter's origin:
    // the scene by the render pass (the exact raster at s = 1 on an image unless vektor), the
    // info memos, and for the whole window the controls. The export, which draws the same
    // without a window, must equal it.
    void abbild_zeichnen(QPainter& maler, double s, bool vektor, Bildbereich bereich);

    // Every text in the language; remembered for the next start when the user chose it.
    void sprache_waehlen(Sprache s, bool merken);
    // An exercise series from a seed as typed (--aufgabe, the menu); a bad one says why.
    // With mit_eigenen, the seed may choose the own signals too.
    void aufgaben_starten(const std::string& saat, bool mit_eigenen = false);
    // Says once in a run that the settings are not kept, and why: `beim_start` when the start
    // found them unreadable (the defaults hold), else when they could not be written.
    void einstellungen_melden(const std::optional<Einstellungsfehler>& f, bool beim_start = false);

    // The state the scene shows; only the controller changes it.
    const Anzeigezustand& anzeigezustand() const { return steuerung.zustand(); }

    // Keys for lectures, whichever control has the focus; unused keys pass on.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Tests that must put the window into a state no control reaches.
    friend struct Fensterzugang;

    // The controls, named as the program calls them.
    Umbruchknopf* B_eia;
    Umbruchknopf* B_uein;
    Umbruchknopf* B_beenden;
    Umbruchknopf* B_bmp;
    Umbruchknopf* b_bez;
    Umbruchknopf* B_info_links;
    Umbruchknopf* B_info_rechts;
    Umbruchknopf* B_zurueck;
    Infomemo* M_links;
    Infomemo* M_rechts_o;
    Infomemo* M_rechts_u;
    Infomemo* M_rechts_m;
    Umbruchknopf* B_kontdisk;
    QFrame* P_intervall;
    QLabel* L_intervall;
    QLabel* Label1;
    QComboBox* CB_intervall;
    Umbruchknopf* B_start;
    Umbruchknopf* B_einzel;
    Umbruchknopf* B_invert;
    QTimer* Timer1;

    Dialoge& dialoge;
    Bildschirmdaten schirm;
    bool vollbild_gewuenscht;
    // The scene at any other scale, and that of exported images at other scales.
    SkaliertesBild szene_skaliert, abbild_skaliert;
    double skala = 1.0;
    QPoint versatz; // of the layout in the window, in full screen
    bool vollbild = false;
    // Where each control stands and its font's pixel size, at scale 1.
    std::vector<std::pair<QWidget*, QRect>> lagen;
    std::vector<std::pair<QWidget*, int>> schriftpixel;
    bool aktiviert = false;
    bool einstellungen_gemeldet = false;
    long durchgang_zaehler = 0;
    // What the controls show now, to change only what the controller changed.
    Infoseite gezeigte_info = Infoseite::keine;
    bool farben_schwarz = true;
    Sprache gezeigte_sprache = Sprache::deutsch;
    std::array<std::string, knopf_anzahl> knopftexte; // as last given to the buttons
    // The enlarged part, its picture and where it stands; the controls it hid.
    Lupe gezeigte_lupe = Lupe::aus;
    QImage lupenbild;
    QPoint lupenversatz;
    std::vector<QWidget*> versteckt_fuer_lupe;

    void formcreate();
    void formactivate();
    void steuerelemente_anlegen();
    void tabfolge_setzen();
    void bildschirm_pruefen();
    void neu_zeichnen()
    {
        bild_zeichnen(steuerung.zustand().paar(), steuerung.zustand().zeitindex);
    }
    Umbruchknopf* knopf(Knopf k) const;
    // The face glue's parts: the controls and the Lupe, the pass, what follows.
    Memos memos() override { return {*M_links, *M_rechts_o, *M_rechts_m, *M_rechts_u}; }
    void bedienung_zeigen() override;
    void zeichnen() override { neu_zeichnen(); }
    void folgen(Folge f) override;
    void anwenden();
    void infoanzeige_anwenden(Infoseite info);
    void lupe_anwenden(Lupe lupe);
    void lupe_zeichnen(Paar wahl, std::uint8_t zeitindex);
    void lupe_malen(QPainter& p, const QPaintEvent& e);
    // The backing store's image while a paint event paints into it at the window's origin,
    // where that is a plain 32-bit image; else none.
    QImage* backing_store_bild() const;
    QPoint lupe_ins_layout(QPoint p) const;

    void zeigen_auf(QPoint p);
    // The pointer over a term while the linked terms are on; true where it highlighted one.
    bool term_zeigen(QPoint p);
    // The learning functions (app/lernen.cpp): the pointer draws the sketch or drags the
    // step's height where one is asked for; true where it did.
    bool lernen_zeigen(QPoint p, bool beginn);
    void lernmenue(QMenu& menue);
    QPoint ins_layout(QPoint p) const;
    void massstab_setzen(double s, QPoint v);
    void anordnen();
    void normalfenster_setzen();
    Exportauftrag aktueller_auftrag() const;
    void bild_exportieren();
    void ueber_zeigen();
    // Runs the work of an event; whatever escapes goes to the one central handler.
    template <class F> void sicher(F f)
    {
        try {
            f();
        } catch (...) {
            ausnahme_melden(std::current_exception());
        }
    }
    void ausnahme_melden(std::exception_ptr e);
};

} // namespace sigmora
