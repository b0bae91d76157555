#pragma once

/// What happens to an item when the other side has one of the same name.
enum IMPORTEXPORT_OUTLOOK_MODE : int {
    IEOM_ADDALL = 0,          ///< it is added all the same
    IEOM_OUTLOOKOVERVORN = 1, ///< Outlook's item wins
    IEOM_VORNOVEROUTLOOK = 2, ///< the program's item wins
};
