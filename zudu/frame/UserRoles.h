#pragma once

#include "ZuduComponents/session/Rights.h"

/// A kind of rights, as the user editor and the exported user list call it.
struct UserRole {
    const char* caption;
    int rights;
};

inline constexpr UserRole userRoles[] = {
    {"Full/Read/Write", userRight::administrator},
    {"Read/Write", userRight::dataEditor},
    {"Read Only", userRight::dataViewer},
};
