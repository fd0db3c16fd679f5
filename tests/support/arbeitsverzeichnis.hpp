// Fresh temporary directories for one test: one to name by path, one to work in.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

struct TempVerzeichnis {
    std::filesystem::path pfad;
    TempVerzeichnis()
    {
        std::string muster =
            (std::filesystem::temp_directory_path() / "sigmora-test-XXXXXX").string();
        if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp " + muster);
        pfad = muster;
    }
    ~TempVerzeichnis()
    {
        // A test may have taken rights away; the directory goes all the same.
        std::error_code fehler;
        std::filesystem::permissions(pfad, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, fehler);
        std::filesystem::remove_all(pfad, fehler);
    }
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    std::set<std::string> eintraege() const
    {
        std::set<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(pfad))
            namen.insert(e.path().filename().string());
        return namen;
    }
};

// The program writes into the current directory, so these tests make the temporary one current.
struct ArbeitsVerzeichnis : TempVerzeichnis {
    std::filesystem::path vorher = std::filesystem::current_path();
    ArbeitsVerzeichnis() { std::filesystem::current_path(pfad); }
    ~ArbeitsVerzeichnis() { std::filesystem::current_path(vorher); }
};
