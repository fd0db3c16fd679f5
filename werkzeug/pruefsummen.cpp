// Regression guard for the drawing code: drives the real window through the states of every
// presentation, scheme, naming and signal pair, each reached one way (the pair chosen, then
// step by step forward from time 0), and prints a hash of the scene image of each. One line
// per presentation, scheme, naming and signal pair (the hash of its 56 steps), one per info
// display. The walk and the hash are those of steuerung/pruefsummen.hpp, here over the window.
//   sigmora_pruefsummen            the summary lines
//   sigmora_pruefsummen --schritte one line per time step as well
//   sigmora_pruefsummen --sprache en   the same states in English
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/anwendung.hpp"
#include "app/form1.hpp"
#include "steuerung/pruefsummen.hpp"

using namespace sigmora;

namespace {

struct Stille : Dialoge {
    Antwort zeigen(Meldungsart, const QString&, Knoepfe) override { return Antwort::ok; }
    void fehler(const QString& text) override
    {
        std::fprintf(stderr, "Fehler: %s\n", text.toUtf8().constData());
        std::exit(1);
    }
};

// The window as the walk sees it: its buttons found by their names and clicked, its memos
// read back from the text boxes.
class Fenstergesicht : public Pruefgesicht {
public:
    explicit Fenstergesicht(TForm1& f) : f(f) {}
    const Anzeigezustand& zustand() const override { return f.anzeigezustand(); }
    void klick(Knopf k) override
    {
        static const char* const namen[] = {
            "B_uein",   "B_eia",        "B_einzel",      "B_start",   "B_kontdisk", "b_bez",
            "B_invert", "B_info_links", "B_info_rechts", "B_zurueck", "B_bmp",      "B_beenden"};
        const auto i = static_cast<std::size_t>(k);
        auto* knopf = i < std::size(namen)
                          ? f.findChild<QPushButton*>(QString::fromLatin1(namen[i]))
                          : nullptr;
        if (!knopf) {
            std::fprintf(stderr, "Kein Knopf Nr. %zu\n", i);
            std::exit(1);
        }
        knopf->click();
    }
    const RasterLeinwand& leinwand() override { return f.leinwand(); }
    std::string memo(int i) const override
    {
        static const char* const namen[] = {"M_links", "M_rechts_o", "M_rechts_m", "M_rechts_u"};
        auto* m = f.findChild<QPlainTextEdit*>(QString::fromLatin1(namen[i]));
        if (!m || !m->isVisible()) return "-";
        return (m->toPlainText() + m->palette().color(QPalette::Base).name() +
                m->palette().color(QPalette::Text).name())
            .toStdString();
    }

private:
    TForm1& f;
};

} // namespace

int main(int argc, char** argv)
{
    const Pruefoptionen o = pruefoptionen_lesen(argc, argv);
    if (!o.fehler.empty()) {
        std::fprintf(stderr, "sigmora_pruefsummen: %s\n", o.fehler.c_str());
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    umgebung_vorbereiten();
    Stille dialoge;
    Anwendung app(argc, argv, dialoge);
    TForm1 f(dialoge, {1024, 768, 96});
    if (o.sprache != Sprache::deutsch) f.sprache_waehlen(o.sprache, false);
    f.show();
    Fenstergesicht w(f);
    const std::string text = pruefsummen_text(w, o.schritte);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
