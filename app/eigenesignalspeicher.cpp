/*
 * Converts the own signals to and from entries under "eigen/" in the settings, with "e" naming the
 * input and "g" the response. Loading opens the settings, takes a formula first and drawn samples
 * second, and builds the signal anew through the same functions that can refuse it. Saving clears
 * a signal's old entries before writing the form it has now. The two text functions carry a
 * drawing through the settings and must agree on separator, count and precision.
 */
#include "app/eigenesignalspeicher.hpp"

#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sigmora {

namespace {

// One signal under "eigen/e" or "eigen/g": "formel" or "gezeichnet".
std::optional<EigenesSignal> lesen(QSettings& s, const QString& name, bool antwort)
{
    const QString formel = s.value(QStringLiteral("eigen/%1_formel").arg(name)).toString();
    const QString werte = s.value(QStringLiteral("eigen/%1_gezeichnet").arg(name)).toString();
    try {
        // A formula wins when both entries exist. If it is refused, the exception skips the
        // samples too, and the result is none.
        if (!formel.isEmpty()) {
            const std::string f = formel.toStdString();
            return antwort ? eigene_antwort(f) : eigener_eingang(f);
        }
        if (const auto a = abtastwerte_aus_text(werte)) {
            if (antwort) return gezeichnete_antwort(*a);
            // The samples kept are those after scaling; whether it happened is kept beside them.
            EigenesSignal e = gezeichneter_eingang(*a);
            e.skaliert = s.value(QStringLiteral("eigen/e_skaliert")).toBool();
            return e;
        }
    } catch (const Formelfehler&) {
        // Kept once, refused now: as if nothing was kept.
    }
    return std::nullopt;
}

void schreiben(QSettings& s, const QString& name, const std::optional<EigenesSignal>& signal)
{
    const QString formel = QStringLiteral("eigen/%1_formel").arg(name);
    const QString werte = QStringLiteral("eigen/%1_gezeichnet").arg(name);
    const QString skaliert = QStringLiteral("eigen/%1_skaliert").arg(name);
    // The old entries must go first: a formula left behind would be preferred by lesen and hide a
    // newly drawn signal.
    s.remove(formel);
    s.remove(werte);
    s.remove(skaliert);
    if (!signal) return;
    if (!signal->formel.empty()) {
        s.setValue(formel, QString::fromStdString(signal->formel));
        return;
    }
    s.setValue(werte, abtastwerte_als_text(signal->werte));
    // Written only when true, since a missing entry reads back as false.
    if (signal->skaliert) s.setValue(skaliert, true);
}

} // namespace

QString abtastwerte_als_text(const Abtastwerte& a)
{
    QStringList teile;
    for (long i = 0; i < anzahl_abtastwerte; ++i) {
        // 21 digits give the extended value back exactly.
        char puffer[48];
        // The longest text has a sign, 21 digits, a point and an exponent such as e-4951: 29
        // characters and the terminator, well within 48.
        std::snprintf(puffer, sizeof puffer, "%.21Lg", a[i]);
        teile << QString::fromLatin1(puffer);
    }
    return teile.join(QLatin1Char(' '));
}

std::optional<Abtastwerte> abtastwerte_aus_text(const QString& text)
{
    const QStringList teile = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The count is checked before the loop, so that the index below stays within the list.
    if (teile.size() != anzahl_abtastwerte) return std::nullopt;
    Abtastwerte a;
    for (long i = 0; i < anzahl_abtastwerte; ++i) {
        const QByteArray zahl = teile[static_cast<int>(i)].toLatin1();
        char* ende = nullptr;
        // strtold sets errno on a range error but does not clear it, so an older error would
        // otherwise reject a good number.
        errno = 0;
        const long double v = std::strtold(zahl.constData(), &ende);
        // The end pointer refuses leftovers as in "1.5x", errno refuses numbers out of range, and
        // isfinite refuses "inf" and "nan", which strtold accepts.
        if (ende != zahl.constData() + zahl.size() || errno != 0 || !std::isfinite(v))
            return std::nullopt;
        a[i] = v;
    }
    return a;
}

EigeneSignale gespeicherte_eigene_signale()
{
    const std::unique_ptr<QSettings> s = einstellungen_oeffnen();
    if (!s) return {};
    return {lesen(*s, QStringLiteral("e"), false), lesen(*s, QStringLiteral("g"), true)};
}

std::optional<Einstellungsfehler> eigene_signale_speichern(const EigeneSignale& signale)
{
    return einstellungen_schreiben([&](QSettings& s) {
        schreiben(s, QStringLiteral("e"), signale.e);
        schreiben(s, QStringLiteral("g"), signale.g);
    });
}

} // namespace sigmora
