// A message template's places %1, %2 … filled in one pass: a value that itself holds "%2"
// stays as it is, and a language may order the places differently.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sigmora {

inline std::string ausgefuellt(std::string_view muster, std::span<const std::string_view> werte)
{
    std::string text;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const std::size_t nr =
            i + 1 < muster.size() ? static_cast<std::size_t>(muster[i + 1] - '1') : werte.size();
        if (muster[i] == '%' && nr < werte.size()) {
            text += werte[nr];
            ++i;
        } else {
            text += muster[i];
        }
    }
    return text;
}

inline std::string ausgefuellt(std::string_view muster, const std::vector<std::string>& werte)
{
    const std::vector<std::string_view> sichten(werte.begin(), werte.end());
    return ausgefuellt(muster, sichten);
}

} // namespace sigmora
