// Runs the window tests headless: offscreen platform, no high-DPI scaling.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/anwendung.hpp"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    sigmora::umgebung_vorbereiten();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
