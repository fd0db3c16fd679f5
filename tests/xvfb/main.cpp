// Runs the screen tests on a real X server (xvfb-run), without high-DPI scaling.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string pfad = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(pfad.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", pfad.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
