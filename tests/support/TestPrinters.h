#pragma once

#include "platform/desktop/Printers.h"

#include <QPointF>
#include <QStringList>

/// A PDF file, read back by another program.
class PrintedFile {
public:
    explicit PrintedFile(QString path) : mPath(std::move(path)) {}

    const QString& path() const { return mPath; }
    bool exists() const;
    /// For each page its lines, from the top, with single blanks between the words.
    QList<QStringList> pages() const;
    /// The lines of all pages.
    QStringList lines() const;
    /// The top left corner of the first such word, in inches from the corner of the printable area.
    QPointF placeOf(const QString& word) const;
    /// Of the first page, in points.
    QSize sheetSize() const;

private:
    QString mPath;
};

/// While this lives, three printers are installed that write into the test's home: "Office" with Letter paper, which
/// is the default, "Small" with A5 paper, and "Broken", which fails.
class TestPrinters {
public:
    enum Number { Office, Small, Broken, PdfFile };

    TestPrinters();
    ~TestPrinters() { Printers::replace({}); }

    /// The last job of that printer.
    PrintedFile office() const { return PrintedFile(mPrinters[Office].file); }
    PrintedFile small() const { return PrintedFile(mPrinters[Small].file); }
    void makeCurrent(Number number) const { Printers::makeCurrent(Printers::destinations()[number]); }

private:
    QList<Printer> mPrinters;
};
