// The hash guard's walk over the web edition's core, for Node: the walk of the desktop's
// guard over the page's own face, so that its output must equal tests/daten/pruefsummen.txt
// (and _en with --sprache en).
#include <cstdio>
#include <string>

#include "web/gesicht.hpp"
#include "zustand/pruefsummen.hpp"

using namespace sigmora;

namespace {

class Seitengesicht : public Pruefgesicht {
public:
    explicit Seitengesicht(Sprache sprache)
    {
        // The language is chosen before the first picture, as the page does before it shows.
        if (sprache != Sprache::deutsch) f.steuerung.sprache_setzen(sprache);
        f.ausfuehren(f.steuerung.aktivieren());
    }
    const Anzeigezustand& zustand() const override { return f.steuerung.zustand(); }
    void klick(Knopf k) override
    {
        // A disabled control takes no click.
        if (f.steuerung.bedienung()[k].aktiv) f.ausfuehren(f.steuerung.knopf(k));
    }
    const RasterLeinwand& leinwand() override { return f.raster_aktuell(); }
    std::string memo(int i) const override
    {
        const Infoseite info = f.steuerung.bedienung().info;
        if (info != (i == 0 ? Infoseite::links : Infoseite::rechts)) return "-";
        const Zeilenmemo* memos[] = {&f.links, &f.rechts_o, &f.rechts_m, &f.rechts_u};
        const Farbsatz& farben = zustand().farben;
        return memos[i]->text + farbname(farben.memo) + farbname(farben.text);
    }

private:
    Gesicht f;
};

} // namespace

int main(int argc, char** argv)
{
    const Pruefoptionen o = pruefoptionen_lesen(argc, argv);
    if (!o.fehler.empty()) {
        std::fprintf(stderr, "sigmora_pruefsummen_knoten: %s\n", o.fehler.c_str());
        return 2;
    }
    Seitengesicht f(o.sprache);
    const std::string text = pruefsummen_text(f, o.schritte);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
