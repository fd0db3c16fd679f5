// "Bild exportieren …": file, format, area, scale, all steps and frame time for an export.
#pragma once
#include <QDialog>

#include "export/kommandozeile.hpp"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace sigmora {

class Exportdialog : public QDialog {
    Q_OBJECT
public:
    // Starts from the job of the window's current state. A job with `aufgabe` (a series runs)
    // offers that series' exercise sheet as well; the job given back has `aufgabe` only when
    // the sheet is chosen.
    Exportdialog(const Exportauftrag& vorschlag, QWidget* eltern);
    // The job as the user set it.
    Exportauftrag auftrag() const;

private:
    Exportauftrag vorschlag;
    QLineEdit* datei;
    QComboBox* format;
    QComboBox* bereich;
    QDoubleSpinBox* skala;
    QCheckBox* alle;
    QSpinBox* bildzeit;
    QSpinBox* anzahl = nullptr; // the sheet's exercises, only while a series runs
    QString vorgeschlagen;      // the name as offered, until the user changes it

    bool blatt_gewaehlt() const;
    void format_gewaehlt();
    void datei_waehlen();
};

} // namespace sigmora
