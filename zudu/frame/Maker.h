#pragma once

// Where the program's maker is reached. Both addresses are build options.

#include <QString>

namespace maker {

QString webAddress();
QString mailAddress();

} // namespace maker
