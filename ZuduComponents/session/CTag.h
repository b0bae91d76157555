#pragma once

#include <QString>

/// An ID with its display text: an entry of a lookup list.
struct CTag {
    int ID = 0;
    QString Text;
};
