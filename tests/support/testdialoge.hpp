// The one stand-in for the program's message boxes: it records every box and every error
// text and answers as the test scripts it, so no test ever waits for a real box.
#pragma once
#include <QApplication>
#include <QString>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include "app/dialoge.hpp"

namespace sigmora {

struct Box {
    Meldungsart art;
    QString text;
    Knoepfe knoepfe;
    bool sanduhr = false; // an override cursor was in force while the box was shown

    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os)
{
    *os << int(b.art) << " '" << b.text.toStdString() << "' " << int(b.knoepfe)
        << (b.sanduhr ? " Sanduhr" : "");
}

struct Testdialoge : Dialoge {
    std::vector<Box> boxen;
    std::vector<QString> fehler_texte;
    // Answers for the next boxes, in order; each box takes one.
    std::deque<Antwort> antworten;
    // For boxes beyond the script; unset: the default button, as Return would press it.
    std::optional<Antwort> standardantwort;

    Antwort zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe) override
    {
        aufzeichnen(art, text, knoepfe);
        if (!antworten.empty()) {
            const Antwort a = antworten.front();
            antworten.pop_front();
            return a;
        }
        if (standardantwort) return *standardantwort;
        return knoepfe == Knoepfe::ja_nein ? Antwort::ja : Antwort::ok;
    }
    void fehler(const QString& text) override { fehler_texte.push_back(text); }

    // The export dialog: what it was offered, and the job to answer with (none: cancelled).
    std::vector<Exportauftrag> exportvorschlaege;
    std::optional<Exportauftrag> exportantwort;
    std::optional<Exportauftrag> export_erfragen(const Exportauftrag& vorschlag) override
    {
        exportvorschlaege.push_back(vorschlag);
        return exportantwort;
    }
    std::vector<QString> ueber_texte;
    bool ueber(const QString& text, Sprache) override
    {
        ueber_texte.push_back(text);
        return false;
    }

protected:
    void aufzeichnen(Meldungsart art, const QString& text, Knoepfe knoepfe)
    {
        boxen.push_back({art, text, knoepfe, QApplication::overrideCursor() != nullptr});
    }
};

} // namespace sigmora
