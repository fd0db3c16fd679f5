// A fresh temporary directory as the current one, for one test.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

struct ArbeitsVerzeichnis {
    std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::path pfad;
    ArbeitsVerzeichnis()
    {
        char muster[] = "/tmp/sigmora-test-XXXXXX";
        if (!::mkdtemp(muster)) throw std::runtime_error("mkdtemp");
        pfad = muster;
        std::filesystem::current_path(pfad);
    }
    ~ArbeitsVerzeichnis()
    {
        std::filesystem::current_path(vorher);
        std::filesystem::remove_all(pfad);
    }
    std::set<std::string> eintraege() const
    {
        std::set<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(pfad))
            namen.insert(e.path().filename().string());
        return namen;
    }
};
