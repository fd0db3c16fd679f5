// The characters of text_out as every canvas sees them: UTF-8 decoded, the "Symbol" font's
// letters mapped to the Greek ones it shows, and the cell grid of the 13-pixel Courier.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "render/leinwandregeln.hpp"

namespace sigmora {

// Decodes UTF-8; a broken sequence shows as '?'.
std::vector<char32_t> zeichen_von(const std::string& utf8);
// The character at byte i (< size), moving i past it.
char32_t naechstes_zeichen(const std::string& utf8, std::size_t& i);

// What the "Symbol" font shows for the letters the scene uses: 't' → τ, 'e' → ε.
char32_t symbol_zeichen(char32_t c);

// The characters a text in font `schriftname` shows.
std::vector<char32_t> anzeigezeichen(const std::string& schriftname, const std::string& utf8);

} // namespace sigmora
