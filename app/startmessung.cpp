/*
 * Collects named wall-clock times in nanoseconds in one list, which startmessung_ausgeben closes
 * with a last mark and prints.
 */
#include "app/startmessung.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace sigmora {

namespace {

bool aktiv() { return std::getenv("SIGMORA_STARTMESSUNG") != nullptr; }

std::vector<std::pair<const char*, long long>>& marken()
{
    static std::vector<std::pair<const char*, long long>> m;
    return m;
}

} // namespace

void startmarke(const char* name)
{
    if (!aktiv()) return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    // Only the pointer is kept, so the name must live until the marks are printed, as a string
    // literal does.
    marken().emplace_back(name, t.tv_sec * 1000000000LL + t.tv_nsec);
}

void startmessung_ausgeben()
{
    static bool ausgegeben = false;
    if (!aktiv() || ausgegeben) return;
    ausgegeben = true;
    startmarke("erstes Bild gezeigt");
    for (const auto& [name, ns] : marken()) std::fprintf(stderr, "%lld %s\n", ns, name);
}

} // namespace sigmora
