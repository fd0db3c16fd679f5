// A memo that only keeps its lines: the stand-in for the window's memos in tests and
// benchmarks.
#pragma once
#include <string>
#include <vector>

#include "texts/infotexte.hpp"

namespace sigmora {

struct Zeilenmemo : Memo {
    std::vector<std::string> zeilen;
    void zeilen_loeschen() override { zeilen.clear(); }
    void zeile_anfuegen(const std::string& utf8) override { zeilen.push_back(utf8); }
};

} // namespace sigmora
