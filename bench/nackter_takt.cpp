// The floor under the window's tick and key step: a bare Qt widget that does the least a
// visible step can do. Measured with werkzeug/tickzeit.sh, like the program itself.
//   sigmora_nackter_takt [art] [breite höhe spalte]
// art: (none) at 100 ms a column of the picture changed and repainted; spalte: the column
// changed, nothing repainted; leer: the timer alone; taste: on each key, a column changed and
// repainted. The picture is 1018×715 with a 16-pixel column, as in the window; full screen at
// 1920×1080 is "1920 1080 24".
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

class Flaeche : public QWidget {
public:
    QImage bild;
    std::function<void()> taste;
    Flaeche(int breite, int hoehe) : bild(breite, hoehe, QImage::Format_RGB32)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        bild.fill(Qt::black);
        resize(bild.size());
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, bild, r);
    }
    void keyPressEvent(QKeyEvent*) override
    {
        if (taste) taste();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* art = argc > 1 ? argv[1] : "";
    const bool leer = std::strcmp(art, "leer") == 0;
    const bool malen = std::strcmp(art, "spalte") != 0 && !leer;
    const bool mit_tasten = std::strcmp(art, "taste") == 0;
    const int breite = argc > 4 ? std::atoi(argv[2]) : 1018;
    const int hoehe = argc > 4 ? std::atoi(argv[3]) : 715;
    const int spalte = argc > 4 ? std::atoi(argv[4]) : 16;
    Flaeche f(breite, hoehe);
    f.show();
    int x = 0;
    const auto schritt = [&] {
        x = (x + 5) % (breite - spalte);
        for (int y = 0; y < f.bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(f.bild.scanLine(y));
            for (int i = 0; i < spalte; ++i) zeile[x + i] ^= 0x00FF00;
        }
        if (malen) f.update(QRect(x, 0, spalte, f.bild.height()));
    };
    QTimer takt;
    if (mit_tasten) {
        f.taste = schritt;
    } else {
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (!leer) schritt();
        });
        takt.start(100);
    }
    return app.exec();
}
