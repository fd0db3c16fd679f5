// Program entry: one window, the message loop, nothing read or kept.
#include <QStyleFactory>

#include "app/anwendung.hpp"
#include "app/form1.hpp"

int main(int argc, char** argv)
{
    sigmora::umgebung_vorbereiten();
    sigmora::Meldungsfenster dialoge;
    sigmora::Anwendung app(argc, argv, dialoge);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sigmora::TForm1 form1(dialoge, sigmora::bildschirm_abfragen());
    form1.show();
    return app.exec();
}
