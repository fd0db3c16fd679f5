// Where the start-up time goes: with SIGMORA_STARTMESSUNG set, the program notes the wall
// clock at a few points and prints them with the first complete picture (for
// werkzeug/startzeit.sh).
#pragma once

namespace sigmora {

// Notes the wall clock under a name; does nothing unless SIGMORA_STARTMESSUNG is set.
void startmarke(const char* name);
// After the first picture is on the screen: prints all marks to stderr, once.
void startmessung_ausgeben();

} // namespace sigmora
