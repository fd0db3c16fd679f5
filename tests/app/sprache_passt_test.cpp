// Every English caption fits its button, with the same wrap rule, font and margins as the
// German one, in every state the buttons reach; so do the labels over the interval list.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "app/form1.hpp"
#include "app/sprachwahl.hpp"
#include "app/umbruchknopf.hpp"
#include "tests/support/einstellungsordner.hpp"
#include "tests/support/fenster.hpp"

using namespace sigmora;

namespace {

void alles_messen(const TForm1& f, const std::string& zustand)
{
    for (const Umbruchknopf* k : f.findChildren<Umbruchknopf*>()) {
        if (!k->isVisibleTo(&f)) continue;
        const QFontMetrics fm(k->font());
        const QRect feld = k->rect().adjusted(3, 2, -3, -2); // the button's text field
        const QStringList zeilen = k->zeilen();
        const std::string wo =
            zustand + ", " + k->objectName().toStdString() + ": " + k->text().toStdString();
        EXPECT_LE(fm.height() * zeilen.size(), feld.height()) << wo;
        for (const QString& z : zeilen)
            EXPECT_LE(fm.horizontalAdvance(z.trimmed()), feld.width()) << wo;
    }
    for (const QLabel* l : f.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&f)) continue;
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
            << zustand << ", " << l->text().toStdString();
    }
}

} // namespace

TEST(SprachePasst, JedeEnglischeAufschriftInJedemZustand)
{
    Testfenster w;
    w.f.sprache_waehlen(Sprache::englisch, false);
    ASSERT_TRUE(w.zeigen());
    // Through every caption variant: the step and the animation, the presentations before
    // and after renaming, both backgrounds, and the info display of each side.
    const char* klicks[] = {
        "B_einzel",   "B_start", "B_start",    "B_kontdisk",    "B_kontdisk", "b_bez",
        "B_kontdisk", "b_bez",   "B_kontdisk", "B_invert",      "B_invert",   "B_info_links",
        "B_zurueck",  "B_uein",  "B_eia",      "B_info_rechts", "B_zurueck"};
    alles_messen(w.f, "am Anfang");
    std::string weg;
    for (const char* k : klicks) {
        w.klick(k);
        weg += std::string(" ") + k;
        alles_messen(w.f, "nach" + weg);
    }
    EXPECT_TRUE(w.dialoge.fehler_texte.empty());
}

// The choice survives a restart: German until the user chose English once, whatever the
// system's locale says; anything unreadable in the settings counts as no choice.
TEST(Sprachwahl, GespeichertUndNichtVomSystem)
{
    const Einstellungsordner ordner;
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(gespeicherte_sprache(), Sprache::deutsch);
    sprache_speichern(Sprache::englisch);
    EXPECT_EQ(gespeicherte_sprache(), Sprache::englisch);
    sprache_speichern(Sprache::deutsch);
    EXPECT_EQ(gespeicherte_sprache(), Sprache::deutsch);
    Einstellungsordner::direkt().setValue(QStringLiteral("sprache"), QStringLiteral("english"));
    EXPECT_EQ(gespeicherte_sprache(), Sprache::deutsch);
    QLocale::setDefault(vorher);
}
