#pragma once

#include "ZuduComponents/session/CSession.h"

#include <memory>

/// A session on the benchmark's database, as its administrator. Throws when the file does not open.
inline std::shared_ptr<CSession> benchSession(const QString& path)
{
    auto session = std::make_shared<CSession>();
    session->Connect2Database(path, {}, {});
    session->SetAdministratorRights();
    return session;
}
