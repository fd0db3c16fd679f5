// Modal message boxes with the program's German titles and buttons.
#pragma once
#include <QString>
#include <optional>

#include "anzeige/anzeigezustand.hpp"
#include "export/kommandozeile.hpp"

class QWidget;

namespace sigmora {

enum class Meldungsart { information, bestaetigung, warnung };
enum class Knoepfe { ok, ja_nein };
enum class Antwort { ok, ja, nein, abbruch };

// The own input and response, each from a formula or drawn, or none.
struct EigeneSignale {
    std::optional<EigenesSignal> e, g;
};

// Every box the program shows goes through here, so tests can answer them.
class Dialoge {
public:
    virtual ~Dialoge() = default;
    // "\r" in the text becomes a line break. Titles: "Informationen", "Bestätigen", "Warnung".
    virtual Antwort zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe) = 0;
    // The error box of the central error handler.
    virtual void fehler(const QString& text) = 0;
    // "Bild exportieren …": the job the user chose, nothing when cancelled.
    virtual std::optional<Exportauftrag> export_erfragen(const Exportauftrag&)
    {
        return std::nullopt;
    }
    // "Eigene Signale …": both own signals as the user accepted them, nothing when cancelled.
    virtual std::optional<EigeneSignale> eigene_signale_erfragen(const Anzeigezustand&)
    {
        return std::nullopt;
    }
    // The About box; true when the user asks for the other language there.
    virtual bool ueber(const QString& text, Sprache)
    {
        zeigen(Meldungsart::information, text, Knoepfe::ok);
        return false;
    }

    // The language of titles and buttons; the callers translate their texts themselves.
    Sprache sprache = Sprache::deutsch;
};

// The real boxes: QMessageBox, "&Ja" default, Escape answers "&Nein".
class Meldungsfenster : public Dialoge {
public:
    explicit Meldungsfenster(QWidget* eltern = nullptr) : eltern(eltern) {}
    Antwort zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe) override;
    void fehler(const QString& text) override;
    std::optional<Exportauftrag> export_erfragen(const Exportauftrag& vorschlag) override;
    std::optional<EigeneSignale> eigene_signale_erfragen(const Anzeigezustand& z) override;
    bool ueber(const QString& text, Sprache sprache) override;
    void eltern_setzen(QWidget* fenster) { eltern = fenster; }

private:
    QWidget* eltern;
};

QString titel_von(Meldungsart art, Sprache sprache = Sprache::deutsch);

} // namespace sigmora
