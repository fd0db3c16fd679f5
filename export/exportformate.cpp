#include "export/exportformate.hpp"

#include <stdexcept>
#include <vector>

namespace sigmora {

namespace {

// "a, b und c"; every word but the last gets the suffix: "PDF-, GIF- und CSV".
std::string aufzaehlung(const std::vector<std::string>& woerter, const std::string& zusatz)
{
    std::string s;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i > 0) s += zusatz + (i + 1 == woerter.size() ? " und " : ", ");
        s += woerter[i];
    }
    return s;
}

} // namespace

const Formatzeile& formatzeile(Exportformat format)
{
    for (const Formatzeile& z : exportformate)
        if (z.format == format) return z;
    throw std::out_of_range("Das Exportformat " + std::to_string(static_cast<int>(format)) +
                            " steht nicht in der Formattabelle.");
}

const Formatzeile* format_zur_endung(std::string_view endung)
{
    for (const Formatzeile& z : exportformate) {
        if (z.endung.size() != endung.size()) continue;
        bool gleich = true;
        for (std::size_t i = 0; i < endung.size() && gleich; ++i) {
            char c = endung[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            gleich = c == z.endung[i];
        }
        if (gleich) return &z;
    }
    return nullptr;
}

std::string dateiarten(bool (*passt)(const Formatzeile&))
{
    std::vector<std::string> namen;
    for (const Formatzeile& z : exportformate)
        if (passt(z)) namen.emplace_back(z.kurzname);
    return aufzaehlung(namen, "-") + "-Dateien";
}

std::string endungen(bool (*passt)(const Formatzeile&))
{
    std::vector<std::string> namen;
    for (const Formatzeile& z : exportformate)
        if (passt(z)) namen.push_back("." + std::string(z.endung));
    return aufzaehlung(namen, "");
}

} // namespace sigmora
