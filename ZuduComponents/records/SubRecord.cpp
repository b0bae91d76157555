#include "ZuduComponents/records/SubRecord.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"

#include <QTextStream>

bool SubRecord::Save2File(QTextStream& file) const
{
    return session().attempt(procedure("Save2File"), [&] {
        file << displayText();
        if (file.status() != QTextStream::Ok)
            throw Error(errorNumber::inputOutput, "The file cannot be written");
    });
}

int SubRecord::drawID()
{
    try {
        return Record::drawID();
    } catch (const ProcedureError& error) {
        throw Error(error.number(), error.description());
    }
}

void SubRecord::rowVanished()
{
    // Another user emptied it meanwhile. The last writer wins, as with any other change.
    insertRow(Clock::now());
}
