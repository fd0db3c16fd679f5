// The application object and its one error handler.
#pragma once
#include <QApplication>
#include <exception>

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

// Process settings the fixed layout needs, before the application object exists.
void umgebung_vorbereiten();

} // namespace sigmora
