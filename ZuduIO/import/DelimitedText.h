#pragma once

// Reading a delimited text file whose first line names the fields, as spreadsheets and our own export write it.
//
// A field enclosed in double quotes loses them, a doubled quote in it is one quote, and delimiters and line breaks in
// it belong to the value; other fields are taken as they stand. Values of any length are read whole. The file may be
// UTF-8 with or without a byte-order mark, UTF-16 with one, or Windows-1252, with any line ends. Failures are thrown:
// a file that is missing, empty, binary or too large, or that ends inside a quoted value, and a comma-separated file
// whose header is one field that holds semicolons.

#include "platform/jet/JetTable.h"

#include <QByteArrayView>

#include <functional>

/// Named columns and rows of values, as an Access table has them; a text source's values are texts or null.
using SourceTable = JetTable;

/// The names of the fields as the header gives them: "_Empty" and a counter for a field without a name, and a name
/// that an earlier field has followed by its column number, counted from 0.
QStringList delimitedFieldNames(const QString& path, QChar delimiter);

/// Every line after the header is a row; a field that a row does not reach is null, and one beyond the header's
/// fields is dropped. `eachRow` is called once for every row read.
SourceTable readDelimitedText(const QString& path, QChar delimiter, const std::function<void()>& eachRow = {});
SourceTable parseDelimitedText(QByteArrayView bytes, QChar delimiter, const std::function<void()>& eachRow = {});
