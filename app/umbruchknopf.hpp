// A push button whose caption wraps at blanks to the button's width.
#pragma once
#include <QPushButton>
#include <QStringList>
#include <functional>

namespace sigmora {

// Greedy break at blanks: the blank runs belong to the caption and decide the breaks;
// a break (and the caption's end) drops the blanks at it; a too-long word stands alone.
QStringList zeilen_umbrechen(const QString& text, int breite,
                             const std::function<int(const QString&)>& textbreite);

class Umbruchknopf : public QPushButton {
    Q_OBJECT
public:
    Umbruchknopf(const QString& text, QWidget* eltern);

    // A single-line button shows its caption unbroken.
    void einzeilig_setzen(bool ja) { einzeilig = ja; }

    // The caption as it shows, one entry per line.
    QStringList zeilen() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool einzeilig = false;
};

} // namespace sigmora
