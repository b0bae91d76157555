#pragma once

// Encodings, line ends and escaping.

#include <QByteArrayView>
#include <QStringList>

/// UTF-8, with or without a byte-order mark; bytes that are not valid UTF-8 are taken as Windows-1252.
QString decodeText(QByteArrayView bytes);
QString decodeWindows1252(QByteArrayView bytes);

/// Splits at CR LF, LF or CR. A final line end starts no further line.
QStringList splitLines(QStringView text);
/// Turns every CR LF, LF or CR into `lineEnd`.
QString withLineEnds(QString text, const QString& lineEnd);

inline bool equalsIgnoringCase(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

/// Escapes mark-up, and writes everything beyond ASCII as character references so that a page needs no charset line.
QString escapeHtml(QStringView text);
