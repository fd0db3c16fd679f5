// Runs the window tests headless: offscreen platform, no high-DPI scaling, the real
// application object with its central error handler.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/anwendung.hpp"
#include "testumgebung.hpp"

sigmora::Testdialoge& fehlerprotokoll()
{
    static sigmora::Testdialoge protokoll;
    return protokoll;
}

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    sigmora::umgebung_vorbereiten();
    ::testing::InitGoogleTest(&argc, argv);
    sigmora::Anwendung app(argc, argv, fehlerprotokoll());
    return RUN_ALL_TESTS();
}
