// The floor under the window's tick: a bare Qt widget that does at 100 ms the least an
// animation step can do. Measured with werkzeug/tickzeit.sh, like the program itself.
//   sigmora_nackter_takt          a 16-pixel column of a 1018×715 picture changed and repainted
//   sigmora_nackter_takt spalte   the column changed, nothing repainted
//   sigmora_nackter_takt leer     the timer alone
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class Flaeche : public QWidget {
public:
    QImage bild{1018, 715, QImage::Format_RGB32};
    Flaeche()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        bild.fill(Qt::black);
        resize(bild.size());
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, bild, r);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    const bool malen = !(argc > 1 && std::strcmp(argv[1], "spalte") == 0) && !leer;
    Flaeche f;
    f.show();
    int x = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (leer) return;
        x = (x + 5) % 1000;
        for (int y = 0; y < f.bild.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(f.bild.scanLine(y));
            for (int i = 0; i < 16; ++i) zeile[x + i] ^= 0x00FF00;
        }
        if (malen) f.update(QRect(x, 0, 16, f.bild.height()));
    });
    takt.start(100);
    return app.exec();
}
