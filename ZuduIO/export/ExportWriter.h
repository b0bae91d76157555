#pragma once

#include "ZuduIO/FileFormats.h"
#include "ZuduIO/export/ExportColumns.h"

#include <QStringList>

#include <memory>

class QIODevice;

/// Writes one export file to a device: the column headers, the rows, and what closes the file. Failures to write are
/// the device's to report.
class ExportWriter {
public:
    virtual ~ExportWriter() = default;

    virtual void begin(const ExportKind& kind, const QStringList& headers) = 0;
    virtual void row(const std::vector<ExportValue>& values) = 0;
    virtual void end() = 0;
};

/// Null for a format that is not written as a file of rows.
std::unique_ptr<ExportWriter> makeExportWriter(EXPORT_FILE_FORMAT format, QIODevice& device);

/// The ExportStyle of a format that makeExportWriter takes.
ExportStyle exportStyle(EXPORT_FILE_FORMAT format);

/// A text field: between double quotes, with its own doubled, when it holds a TAB, CR or LF or begins with a quote.
QString textField(const QString& value);
/// A CSV string field: always between double quotes, with its own doubled.
QString csvField(const QString& value);
