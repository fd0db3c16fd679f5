/*
 * Keeps the chosen language as a short code in the settings and puts Qt's German catalogue in or
 * out of the application.
 */
#include "app/sprachwahl.hpp"

#include "app/einstellungen.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace sigmora {

Sprache gespeicherte_sprache()
{
    const std::unique_ptr<QSettings> s = einstellungen_oeffnen();
    const QString k = s ? s->value(QStringLiteral("sprache")).toString() : QString();
    // A code that sprache_aus_kuerzel() gives no language for ends as German.
    return sprache_aus_kuerzel(k.toStdString()).value_or(Sprache::deutsch);
}

void qt_sprache_setzen(Sprache s)
{
    // Static because Qt keeps only a pointer to an installed translator.
    static QTranslator qt_deutsch;
    static bool geladen = false, eingesetzt = false;
    if (s == Sprache::deutsch && !eingesetzt) {
        // Loaded successfully at most once; after a failure the next call for German tries again,
        // and Qt's texts stay English meanwhile.
        if (!geladen)
            geladen = qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"),
                                      QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        eingesetzt = geladen && QCoreApplication::installTranslator(&qt_deutsch);
    } else if (s == Sprache::englisch && eingesetzt) {
        QCoreApplication::removeTranslator(&qt_deutsch);
        eingesetzt = false;
    }
}

std::optional<Einstellungsfehler> sprache_speichern(Sprache s)
{
    return einstellungen_schreiben([s](QSettings& e) {
        e.setValue(QStringLiteral("sprache"), QString::fromLatin1(kuerzel(s)));
    });
}

} // namespace sigmora
