// "Eigene Signale …": a formula for the input and one for the response, each with a live
// preview that can be drawn into with the mouse or a finger.
#pragma once
#include <QDialog>
#include <QWidget>
#include <optional>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "app/dialoge.hpp"
#include "signals/zeichnung.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sigmora {

// The preview of one signal: its samples over t, and the strokes drawn into it.
class Signalvorschau : public QWidget {
    Q_OBJECT
public:
    Signalvorschau(bool antwort, const Farbsatz& farben, QWidget* eltern = nullptr);

    // The samples shown; nothing: an empty axis.
    void zeigen(const std::optional<Abtastwerte>& werte);
    // Where a point of the widget lies on the sample grid.
    Strichpunkt punkt(QPointF p) const;
    // A sample's place in the widget.
    QPointF ort(long i, long double wert) const;

    static constexpr int links = 24, oben = 8, einheit = 50;
    int px_je_probe() const { return antwort ? 2 : 12; }
    long letzte_sichtbare() const { return antwort ? anzahl_abtastwerte - 1 : 46; }

signals:
    // A stroke began (with its first point), went on, or ended.
    void strich_begonnen(Strichpunkt p);
    void strich_weiter(Strichpunkt p);
    void strich_beendet();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool antwort;
    Farbsatz farben;
    std::optional<Abtastwerte> werte;
    bool zieht = false;
};

// One row of the dialog: the formula field, the preview, the message and the remove button.
class Signalzeile : public QWidget {
    Q_OBJECT
public:
    Signalzeile(bool antwort, const Anzeigezustand& z, const std::optional<EigenesSignal>& jetzt,
                QWidget* eltern = nullptr);

    // What the row holds now: a signal, none, or a refusal (then fehlerhaft()).
    const std::optional<EigenesSignal>& signal() const { return signal_; }
    bool fehlerhaft() const { return fehler_; }

    QLineEdit* feld() const { return feld_; }
    Signalvorschau* vorschau() const { return vorschau_; }
    QLabel* meldung() const { return meldung_; }
    QPushButton* entfernen_knopf() const { return entfernen_; }

signals:
    void geaendert();

private:
    bool antwort;
    Sprache sprache;
    QLineEdit* feld_;
    Signalvorschau* vorschau_;
    QLabel* meldung_;
    QPushButton* entfernen_;
    std::optional<EigenesSignal> signal_;
    bool fehler_ = false;
    // A drawing: the samples as drawn, before scaling, and the stroke under way.
    Abtastwerte roh;
    Abtastwerte vor_dem_strich;
    std::vector<Strichpunkt> strich;

    void formel_lesen(const QString& text);
    void zeichnung_uebernehmen();
    void anzeigen();
};

class EigeneSignaleDialog : public QDialog {
    Q_OBJECT
public:
    EigeneSignaleDialog(const Anzeigezustand& z, QWidget* eltern = nullptr);

    EigeneSignale ergebnis() const { return {zeile_e->signal(), zeile_g->signal()}; }
    Signalzeile* eingang() const { return zeile_e; }
    Signalzeile* antwort() const { return zeile_g; }
    QPushButton* uebernehmen_knopf() const { return uebernehmen; }

private:
    Signalzeile* zeile_e;
    Signalzeile* zeile_g;
    QPushButton* uebernehmen;
};

} // namespace sigmora
