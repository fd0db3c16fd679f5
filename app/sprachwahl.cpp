#include "app/sprachwahl.hpp"

#include <QSettings>

namespace sigmora {

namespace {
QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("sigmora"),
                     QStringLiteral("sigmora"));
}
} // namespace

Sprache gespeicherte_sprache()
{
    const QString k = einstellungen().value(QStringLiteral("sprache")).toString();
    return sprache_aus_kuerzel(k.toStdString()).value_or(Sprache::deutsch);
}

void sprache_speichern(Sprache s)
{
    einstellungen().setValue(QStringLiteral("sprache"), QString::fromLatin1(kuerzel(s)));
}

} // namespace sigmora
