// A window with a known random picture, for comparing saved bitmaps against; it remembers the
// cursor in force when it was last painted.
#pragma once
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <random>

struct Musterfenster : QWidget {
    QImage muster;
    std::optional<Qt::CursorShape> cursor_beim_malen;

    explicit Musterfenster(QSize groesse = {173, 91}) : muster(groesse, QImage::Format_RGB32)
    {
        std::mt19937 zufall(7);
        for (int y = 0; y < muster.height(); ++y)
            for (int x = 0; x < muster.width(); ++x)
                muster.setPixel(x, y, 0xFF000000u | (zufall() & 0xFFFFFFu));
        setFixedSize(groesse);
    }
    void paintEvent(QPaintEvent*) override
    {
        const QCursor* c = QApplication::overrideCursor();
        cursor_beim_malen = c ? std::optional(c->shape()) : std::nullopt;
        QPainter(this).drawImage(0, 0, muster);
    }
};
