// Decimal numbers as text and back, with '.' whatever the locale: std::to_chars and
// std::from_chars where the standard library has them for floating point; elsewhere (the
// WebAssembly build's library, whose only locale is "C") printf and strtod on the same text.
#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sigmora {

// The text way, which the WebAssembly build takes; everywhere else only tests call it.
namespace per_printf {

template <class T> std::to_chars_result schreiben(char* s, char* ende, T v, int stellen)
{
    const int n = std::snprintf(s, static_cast<std::size_t>(ende - s), "%.*Lf", stellen,
                                static_cast<long double>(v));
    if (n < 0 || n >= ende - s) return {ende, std::errc::value_too_large};
    return {s + n, std::errc()};
}

inline std::from_chars_result lesen(const char* s, const char* ende, double& v,
                                    std::chars_format format)
{
    const auto ziffern = [&](const char* p) {
        while (p < ende && *p >= '0' && *p <= '9') ++p;
        return p;
    };
    const char* p = s < ende && *s == '-' ? s + 1 : s;
    const char* q = ziffern(p);
    bool zahl = q > p;
    if (q < ende && *q == '.') {
        const char* r = ziffern(q + 1);
        zahl = zahl || r > q + 1;
        q = r;
    }
    if (!zahl) return {s, std::errc::invalid_argument};
    if (format != std::chars_format::fixed && q < ende && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1 < ende && (q[1] == '+' || q[1] == '-') ? q + 2 : q + 1;
        if (const char* r = ziffern(e); r > e) q = r;
    }
    const std::string text(s, q);
    char* gelesen = nullptr;
    v = std::strtod(text.c_str(), &gelesen);
    return {q, gelesen == text.c_str() + text.size() ? std::errc() : std::errc::invalid_argument};
}

} // namespace per_printf

// v with `stellen` decimals, as std::to_chars(..., std::chars_format::fixed, stellen).
template <class T> std::to_chars_result dezimal_schreiben(char* s, char* ende, T v, int stellen)
{
#if defined(__cpp_lib_to_chars)
    return std::to_chars(s, ende, v, std::chars_format::fixed, stellen);
#else
    return per_printf::schreiben(s, ende, v, stellen);
#endif
}

// The number at the start of s..ende, as std::from_chars for a double: an optional '-',
// digits with an optional point, and unless `format` is fixed an exponent.
inline std::from_chars_result dezimal_lesen(const char* s, const char* ende, double& v,
                                            std::chars_format format = std::chars_format::general)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(s, ende, v, format);
#else
    return per_printf::lesen(s, ende, v, format);
#endif
}

} // namespace sigmora
