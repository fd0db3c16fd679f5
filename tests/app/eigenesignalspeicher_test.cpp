// Own signals kept between starts: a formula and a drawn signal come back exactly; a damaged
// value counts as none.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/eigenesignalspeicher.hpp"
#include "tests/support/einstellungsordner.hpp"

using namespace sigmora;

TEST(EigeneSignaleGespeichert, ZurueckGenauUndBeschaedigtesIgnoriert)
{
    const Einstellungsordner ordner;
    EXPECT_FALSE(gespeicherte_eigene_signale().e || gespeicherte_eigene_signale().g);

    Abtastwerte gezeichnet;
    for (long i = 0; i <= 33; ++i) gezeichnet[i] = static_cast<long double>(i) / 3.0L - 5.0L;
    const EigeneSignale s{gezeichneter_eingang(gezeichnet), eigene_antwort("exp(-t/3)*cos(2*t)")};
    eigene_signale_speichern(s);
    EXPECT_EQ(gespeicherte_eigene_signale().e, s.e);
    EXPECT_EQ(gespeicherte_eigene_signale().g, s.g);

    const auto setzen = [](const char* schluessel, const QString& wert) {
        Einstellungsordner::direkt().setValue(QString::fromLatin1(schluessel), wert);
    };
    const QString gut = abtastwerte_als_text(s.e->werte);
    const struct {
        const char* schluessel;
        QString wert;
    } beschaedigt[] = {
        {"eigen/e_gezeichnet", gut.left(gut.size() - 3)},           // cut off
        {"eigen/e_gezeichnet", gut + QStringLiteral(" 1")},         // one too many
        {"eigen/e_gezeichnet", QString(gut).replace(0, 1, "x")},    // not a number
        {"eigen/e_gezeichnet", gut.section(' ', 1) + " inf"},       // not finite
        {"eigen/e_gezeichnet", QString::fromUtf8("\xC3\xA4 \xFF")}, // odd bytes
        {"eigen/g_formel", QStringLiteral("exp(-t")},               // no longer a formula
        {"eigen/g_formel", QStringLiteral("0")},                    // zero everywhere
    };
    for (const auto& b : beschaedigt) {
        eigene_signale_speichern(s);
        setzen(b.schluessel, b.wert);
        const EigeneSignale gelesen = gespeicherte_eigene_signale();
        const bool e_beschaedigt = QString::fromLatin1(b.schluessel).startsWith("eigen/e");
        EXPECT_EQ(gelesen.e, e_beschaedigt ? std::nullopt : s.e) << b.wert.left(40).toStdString();
        EXPECT_EQ(gelesen.g, e_beschaedigt ? s.g : std::nullopt) << b.wert.left(40).toStdString();
    }
    // Nothing kept once both are removed.
    eigene_signale_speichern({});
    EXPECT_FALSE(gespeicherte_eigene_signale().e || gespeicherte_eigene_signale().g);
}
