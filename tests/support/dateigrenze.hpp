// Lowers the file-size limit for this process: writes beyond it fail with EFBIG, even as root.
#pragma once
#include <csignal>
#include <sys/resource.h>

struct Dateigrenze {
    rlimit vorher{};
    void (*signal_vorher)(int);
    explicit Dateigrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &vorher);
        signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signal_vorher);
    }
};
