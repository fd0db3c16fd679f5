// Finding the window's controls by their object names, as Qt tests do, and the one way
// in for tests that must set a state no control reaches.
#pragma once
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/form1.hpp"

namespace sigmora {

struct Fensterzugang {
    static Anzeigezustand& zustand(TForm1& f) { return f.zustand; }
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
