// Runs the screen tests on a real X server (xvfb-run), without high-DPI scaling.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/anwendung.hpp"

int main(int argc, char** argv)
{
    sigmora::umgebung_vorbereiten();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
