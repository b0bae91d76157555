#include "platform/jet/JetTable.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

size_t JetTable::indexOf(const QString& column) const
{
    for (size_t index = 0; index < columns.size(); ++index) {
        if (equalsIgnoringCase(columns[index].name, column))
            return index;
    }
    throw Error(errorNumber::badFileFormat, QString("The table '%1' has no column '%2'.").arg(name, column));
}
