// The application object and its one error handler.
#pragma once
#include <QApplication>
#include <exception>
#include <optional>
#include <string>

#include "app/dialoge.hpp"

namespace sigmora {

// Shows the message of what escaped an event handler; the program goes on.
void fehler_melden(Dialoge& dialoge, std::exception_ptr fehler);

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv, Dialoge& dialoge);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

private:
    Dialoge& dialoge;
};

// The scaling the desktop asked Qt for, as the raw values of its variables (unset: empty).
// Qt 6 no longer reads the last two; desktops made for Qt 5 still set them.
struct Skalenwunsch {
    std::optional<std::string> scale_factor;             // QT_SCALE_FACTOR
    std::optional<std::string> screen_scale_factors;     // QT_SCREEN_SCALE_FACTORS
    std::optional<std::string> enable_highdpi_scaling;   // QT_ENABLE_HIGHDPI_SCALING
    std::optional<std::string> auto_screen_scale_factor; // QT_AUTO_SCREEN_SCALE_FACTOR
    std::optional<std::string> device_pixel_ratio;       // QT_DEVICE_PIXEL_RATIO
    bool operator==(const Skalenwunsch&) const = default;
};

Skalenwunsch skalenwunsch_lesen();

// How much the desktop asks programs to enlarge: the largest of QT_SCALE_FACTOR, the first of
// QT_SCREEN_SCALE_FACTORS, QT_DEVICE_PIXEL_RATIO and, above 96 dpi, the screen's dpi / 96.
double desktop_skala(const Skalenwunsch& wunsch, int dpi);

// Process settings the fixed layout needs, before the application object exists; returns
// the scaling wish it found, before switching Qt's scaling off.
Skalenwunsch umgebung_vorbereiten();

} // namespace sigmora
