// Finding the window's controls by their object names, as Qt tests do, the one way in for
// tests that must set a state no control reaches, and the window under test with its boxes.
#pragma once
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/form1.hpp"
#include "tests/support/testdialoge.hpp"

namespace sigmora {

struct Fensterzugang {
    static Anzeigezustand& zustand(TForm1& f) { return f.steuerung.zustand_fuer_durchgang(); }
    static const SkaliertesBild& skaliertes_bild(TForm1& f) { return f.szene_skaliert; }
    static const BehaltenerDurchgang& raster_durchgang(TForm1& f) { return f.raster_durchgang; }
};

} // namespace sigmora

template <class T> T* element(QObject& fenster, const char* name)
{
    T* e = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

inline sigmora::Umbruchknopf* knopf(QObject& f, const char* name)
{
    return element<sigmora::Umbruchknopf>(f, name);
}
inline sigmora::Infomemo* memo(QObject& f, const char* name)
{
    return element<sigmora::Infomemo>(f, name);
}
inline QComboBox* auswahl(QObject& f) { return element<QComboBox>(f, "CB_intervall"); }
inline QTimer* zeitgeber(QObject& f) { return element<QTimer>(f, "Timer1"); }

inline void klick(QPushButton* k) { QTest::mouseClick(k, Qt::LeftButton); }

// The program's window on a given screen, its boxes going to the test's stand-in; not yet
// shown, since the start-up checks come before that.
struct Testfenster {
    sigmora::Testdialoge dialoge;
    sigmora::TForm1 f;

    explicit Testfenster(sigmora::Bildschirmdaten schirm = {1024, 768, 96}) : f(dialoge, schirm) {}
    [[nodiscard]] bool zeigen()
    {
        f.show();
        return QTest::qWaitForWindowExposed(&f);
    }
    void klick(const char* knopfname) { ::klick(knopf(f, knopfname)); }
    bool animation() { return zeitgeber(f)->isActive(); }
};
