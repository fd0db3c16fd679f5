// The hash guard's walk over the web edition's core, for Node: the walk of the desktop's
// guard over the page's own face, so that its output must equal tests/daten/pruefsummen.txt
// (and _en with --sprache en).
#include <cstdio>
#include <string>

#include "steuerung/pruefsummen.hpp"
#include "web/gesicht.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    const Pruefoptionen o = pruefoptionen_lesen(argc, argv);
    if (!o.fehler.empty()) {
        std::fprintf(stderr, "sigmora_pruefsummen_knoten: %s\n", o.fehler.c_str());
        return 2;
    }
    Seitengesicht g;
    const std::string text = pruefsummen_text(g, o.sprache, o.schritte);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
