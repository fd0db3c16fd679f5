/*
 * Keeps the chosen language in the user's settings and swaps Qt's German catalogue in or out to
 * match.
 */
#include "app/sprachwahl.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace sigmora {

namespace {
QSettings einstellungen()
{
    // Built anew for each access; the temporary in sprache_speichern writes its change out when it
    // is destroyed at the end of the statement.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("sigmora"),
                     QStringLiteral("sigmora"));
}
} // namespace

Sprache gespeicherte_sprache()
{
    const QString k = einstellungen().value(QStringLiteral("sprache")).toString();
    // A missing or unknown entry gives German.
    return sprache_aus_kuerzel(k.toStdString()).value_or(Sprache::deutsch);
}

void qt_sprache_setzen(Sprache s)
{
    // Static because Qt keeps only a pointer to an installed translator. The flags prevent a
    // second load or installation; a failed load is tried again at the next German call.
    static QTranslator qt_deutsch;
    static bool geladen = false, eingesetzt = false;
    if (s == Sprache::deutsch && !eingesetzt) {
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

void sprache_speichern(Sprache s)
{
    einstellungen().setValue(QStringLiteral("sprache"), QString::fromLatin1(kuerzel(s)));
}

} // namespace sigmora
