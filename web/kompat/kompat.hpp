// Included before every file of the web build: what the C++ library of emscripten 3.1.6 lacks
// and the core uses. Its libc++ has no floating-point to_chars/from_chars and its libc no
// renameat2; the page runs in the "C" locale, where printf and strtod use '.'.
#pragma once
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {

inline to_chars_result to_chars(char* anfang, char* ende, long double v, chars_format, int stellen)
{
    const int n = std::snprintf(anfang, static_cast<size_t>(ende - anfang), "%.*Lf", stellen, v);
    if (n < 0 || n >= ende - anfang) return {ende, errc::value_too_large};
    return {anfang + n, errc()};
}

inline to_chars_result to_chars(char* anfang, char* ende, double v, chars_format f, int stellen)
{
    return to_chars(anfang, ende, static_cast<long double>(v), f, stellen);
}

inline from_chars_result from_chars(const char* anfang, const char* ende, double& wert,
                                    chars_format = chars_format::general)
{
    // strtod needs a terminated string; from_chars takes no leading blank or '+'.
    const std::string s(anfang, ende);
    if (s.empty() || s[0] == ' ' || s[0] == '+' || s[0] == '\t' || s[0] == '\n')
        return {anfang, errc::invalid_argument};
    char* rest = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &rest);
    if (rest == s.c_str()) return {anfang, errc::invalid_argument};
    if (errno == ERANGE) return {anfang + (rest - s.c_str()), errc::result_out_of_range};
    wert = v;
    return {anfang + (rest - s.c_str()), errc()};
}

} // namespace std

#define RENAME_NOREPLACE 1
// No exclusive rename in the browser; the page writes no files at all.
inline int renameat2(int, const char*, int, const char*, unsigned)
{
    errno = ENOSYS;
    return -1;
}
#endif
