// What the whole window test run shares: the error box of the central handler.
#pragma once
#include <QString>
#include <vector>

#include "app/dialoge.hpp"

struct Fehlerprotokoll : sigmora::Dialoge {
    std::vector<QString> texte;
    sigmora::Antwort zeigen(sigmora::Meldungsart, const QString&, sigmora::Knoepfe) override
    {
        return sigmora::Antwort::ok;
    }
    void fehler(const QString& text) override { texte.push_back(text); }
};

// Records what escapes an event handler into the application's error handler.
Fehlerprotokoll& fehlerprotokoll();
