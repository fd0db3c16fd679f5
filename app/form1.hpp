// The one window: controls, start-up, handlers. The scene itself is drawn by the render pass.
#pragma once
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/anzeigezustand.hpp"
#include "app/dialoge.hpp"
#include "app/infomemo.hpp"
#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "app/umbruchknopf.hpp"
#include "export/kommandozeile.hpp"

namespace sigmora {

struct Bildschirmdaten {
    int breite;
    int hoehe;
    int dpi_x;          // logical pixels per inch along x
    double skala = 1.0; // how much the desktop asks programs to enlarge (1 = not at all)
};

// The window's own scale on a screen: the desktop's factor where it is 2 or more and the
// enlarged window fits the screen, otherwise 1, the specified layout.
double fensterskala(const Bildschirmdaten& schirm);

// The primary screen as the platform reports it now.
Bildschirmdaten bildschirm_abfragen();

inline constexpr int fenster_aussen_breite = 1024;
inline constexpr int fenster_aussen_hoehe = 740;

// Top-left corner for a screen: centred, 28 pixels off the height, truncating toward zero.
QPoint fenster_position(int bildschirm_breite, int bildschirm_hoehe);

QString programmkennung();

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Dialoge& dialoge, const Bildschirmdaten& schirm);

    // Where the window scales itself to the desktop, its dpi asks nothing of the user.
    bool ist_96_dpi() const { return schirm.dpi_x == 96 || fensterskala(schirm) > 1.0; }
    const RasterLeinwand& leinwand() const { return raster; }
    // How many render passes have started; a redraw is one more.
    long durchgaenge() const { return durchgang_zaehler; }

    // One render pass into the image the window shows; a failure leaves the partial picture.
    void bild_zeichnen(std::uint8_t wahl_g, std::uint8_t wahl_e, std::uint8_t zeitindex);

    // The timer's tick; tests and the event exerciser deliver ticks directly.
    void Zeitschritt();

    // Full screen: scene and controls scaled by the largest factor that fits, centred.
    void vollbild_umschalten();
    bool im_vollbild() const { return vollbild; }
    // Device pixels per layout pixel of the scene and the controls.
    double massstab() const { return skala; }

    // For the export: brings this window into the state of a job at one time step, by the
    // same handlers the controls call.
    void zustand_herstellen(const Exportauftrag& auftrag, int zeit);
    // Paints what the window shows, at scale s from the painter's origin: the scene by the
    // render pass (the exact raster at s = 1 on an image unless vektor), the info memos, and
    // for the whole window the controls.
    void abbild_zeichnen(QPainter& maler, double s, bool vektor, Bildbereich bereich);

    // The state the scene shows; only the handlers change it.
    const Anzeigezustand& anzeigezustand() const { return zustand; }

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

    Anzeigezustand zustand;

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

    void B_ueinClick();
    void B_eiaClick();
    void B_einzelClick();
    void B_startClick();
    void CB_intervallChange(int index);
    void B_kontdiskClick();
    void b_bezClick();
    void B_invertClick();
    void B_info_linksClick();
    void B_info_rechtsClick();
    void B_zurueckClick();
    void B_bmpClick();
    void B_beendenClick();

    Dialoge& dialoge;
    Bildschirmdaten schirm;
    RasterLeinwand raster; // the scene at scale 1, exact to the pixel
    // The scene at any other scale, and that of exported images at other scales.
    SkaliertesBild szene_skaliert, abbild_skaliert;
    double skala = 1.0;
    QPoint versatz; // of the layout in the window, in full screen
    bool vollbild = false;
    // Where each control stands and its font's pixel size, at scale 1.
    std::vector<std::pair<QWidget*, QRect>> lagen;
    std::vector<std::pair<QWidget*, int>> schriftpixel;
    bool aktiviert = false;
    long durchgang_zaehler = 0;

    void formcreate();
    void formactivate();
    void steuerelemente_anlegen();
    void tabfolge_setzen();
    void bildschirm_pruefen();
    void zeit_zuruecksetzen();
    void neu_zeichnen() { bild_zeichnen(zustand.wahl_g, zustand.wahl_e, zustand.zeitindex); }
    void wahlknoepfe_beschriften(const char* zusatz);
    void infoanzeige_zeigen(bool links);
    void verbinden(QPushButton* knopf, void (TForm1::*handler)());

    // Time keys and the pointer on the pictures: off while the info display is shown.
    bool zeitwahl_moeglich() const;
    void manueller_schritt();
    void schritt_zurueck();
    void zeit_setzen(int zeit);
    void zeigen_auf(QPoint p);
    void massstab_setzen(double s, QPoint v);
    void anordnen();
    void normalfenster_setzen();
    Exportauftrag aktueller_auftrag() const;
    void bild_exportieren();
    void ueber_zeigen();
    bool taste(int taste, Qt::KeyboardModifiers mod);
    template <class F> void sicher(F f);
};

} // namespace sigmora
