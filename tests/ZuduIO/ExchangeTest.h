#pragma once

// What the tests of exports and imports share: a folder of each kind, items with awkward values, and other
// people's readers for the files.

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduIO/CZuduIO.h"
#include "tests/support/TestDatabase.h"

#include <QJsonArray>

#include <functional>

class ExchangeTest : public DatabaseTest {
protected:
    /// Values that break naive files: delimiters, quotes, line breaks, mark-up and scripts beyond Latin.
    static const QStringList awkwardTexts;

    std::shared_ptr<CFolder> folder(const QString& name) const { return session->GetFolder(folderID(name)); }

    /// A saved contact in "Contacts" whose text fields all hold `text`, with the field's name in front.
    std::shared_ptr<CContact> addContact(const QString& text) const;

    /// Checks that a folder holds addContact's contacts of awkwardTexts and nothing else, each found by its last name
    /// with its company, notes and birth date intact; `more` checks further fields of each.
    void expectAwkwardContactsIn(int folderID,
                                 const std::function<void(const CContact&, const QString& text)>& more) const;

    bool exportFolder(const QString& name, const QString& path, EXPORT_FILE_FORMAT format) const;
    /// Imports with the pairs given, and fails the test when the import fails.
    CZuduIO importInto(const QString& folderName, const QString& path, IMPORT_FILE_FORMAT format,
                       const std::vector<std::pair<QString, QString>>& pairs) const;

    /// The records of a delimited file, as Python's csv module reads them.
    static QJsonArray pythonCsv(const QString& path, const QString& delimiter);
    /// The cells of each table row of a page, as Python's html.parser finds them.
    static QJsonArray pythonHtml(const QString& path);
};

/// The rows of a JSON array of arrays of strings.
std::vector<QStringList> recordsOf(const QJsonArray& records);
