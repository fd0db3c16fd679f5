// What the page's other entry points share with web/kern.cpp: the one face, the text handed
// out last, and the code an action returns.
#pragma once
#include <exception>
#include <string>

#include "signals/formel.hpp"
#include "texts/formelmeldung.hpp"
#include "web/gesicht.hpp"

namespace sigmora::web {

Gesicht& gesicht();
std::string& ausgabe(); // what sg_text() hands out
// The page's code of an action: pass, what follows, whether the key was taken.
int wirkung_code(const Wirkung& w);

// A failure becomes a message for the page in its language instead of an abort.
template <class F> int geschuetzt(F f)
{
    try {
        return f();
    } catch (const Formelfehler& e) {
        ausgabe() = formelmeldung(e, gesicht().steuerung.zustand().sprache);
    } catch (const std::exception& e) {
        ausgabe() = e.what();
    } catch (...) {
        ausgabe() = uebersetzt(zu_uebersetzen("Unbekannter Fehler im Programmkern."),
                               gesicht().steuerung.zustand().sprache);
    }
    return -1;
}

} // namespace sigmora::web
