#pragma once

#include "platform/outlook/ContentLine.h"

#include <vector>

/// What stands between a BEGIN and its END in a vCard or iCalendar file: properties and further blocks.
///
/// Nothing that was read is dropped, understood or not. A whole file is a block without a name.
struct ContentBlock {
    /// In capitals.
    QByteArray name;
    std::vector<ContentLine> lines;
    std::vector<ContentBlock> children;

    /// Gives nothing unless the file consists of complete blocks.
    static std::optional<ContentBlock> parse(QByteArray file);
    QByteArray toBytes() const;

    LineSyntax syntax() const;

    /// The first line of that name, or null.
    const ContentLine* find(QByteArrayView lineName) const;
    /// The value of the first line of that name; empty when there is none.
    QByteArray value(QByteArrayView lineName) const;
    /// Replaces the first line of that name, or adds one. `parameters` begin with a semicolon.
    void set(const QByteArray& lineName, const QByteArray& value, const QByteArray& parameters = {});
    void remove(QByteArrayView lineName);
};
