// Sets environment variables for one test and restores their previous values afterwards.
#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Umgebungsvariablen {
public:
    Umgebungsvariablen() = default;
    Umgebungsvariablen(const Umgebungsvariablen&) = delete;
    Umgebungsvariablen& operator=(const Umgebungsvariablen&) = delete;
    ~Umgebungsvariablen()
    {
        // Backwards, so that a variable set twice gets its very first value back.
        for (auto it = vorher.rbegin(); it != vorher.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    // wert nullptr removes the variable.
    void setzen(const std::string& name, const char* wert)
    {
        const char* alt = std::getenv(name.c_str());
        vorher.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
        if (wert)
            ::setenv(name.c_str(), wert, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> vorher;
};
