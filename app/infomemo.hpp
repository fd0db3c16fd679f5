// A read-only memo for the info texts: no border, no wrap, no scroll bars.
#pragma once
#include <QPlainTextEdit>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

class Infomemo : public QPlainTextEdit, public Memo {
public:
    static constexpr int hoechstlaenge = 5000;

    explicit Infomemo(QWidget* eltern);

    void zeilen_loeschen() override;
    void zeile_anfuegen(const std::string& utf8) override;
    // Shows the collected lines; the widget is only touched when the text changed.
    void uebernehmen();

    std::span<const std::string> zeilen() const { return {gesammelt.data(), anzahl}; }
    void farben_setzen(Farbe hintergrund, Farbe text);
    // Whether a selection stays highlighted when the memo loses the focus.
    void auswahl_behalten(bool ja) { auswahl_bleibt = ja; }

private:
    // Every pass collects the lines anew, mostly the same: the strings stay for the next pass.
    std::vector<std::string> gesammelt;
    std::size_t anzahl = 0;                              // of gesammelt collected in this pass
    std::optional<std::vector<std::string>> uebernommen; // the lines last shown
    QString angezeigt;
    bool auswahl_bleibt = false;
};

} // namespace sigmora
