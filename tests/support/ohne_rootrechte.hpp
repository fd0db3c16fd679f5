// Permission bits do not bind root: for one test step the process acts as the user "nobody",
// as an ordinary user would meet them. ok is false where there is no such user.
#pragma once
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

struct OhneRootrechte {
    bool ok = false;
    bool gewechselt = false;
    std::vector<gid_t> gruppen;

    OhneRootrechte()
    {
        if (::geteuid() != 0) {
            ok = true; // an ordinary user already
            return;
        }
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody) return;
        gruppen.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        if (::getgroups(static_cast<int>(gruppen.size()), gruppen.data()) < 0) gruppen.clear();
        ok = ::setgroups(0, nullptr) == 0 && ::setegid(nobody->pw_gid) == 0 &&
             ::seteuid(nobody->pw_uid) == 0;
        gewechselt = true;
    }
    ~OhneRootrechte()
    {
        if (!gewechselt) return;
        (void)!::seteuid(0);
        (void)!::setegid(0);
        (void)!::setgroups(gruppen.size(), gruppen.data());
    }
    OhneRootrechte(const OhneRootrechte&) = delete;
    OhneRootrechte& operator=(const OhneRootrechte&) = delete;
};
