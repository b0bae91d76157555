#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

/// Somewhere that pages can be sent.
struct Printer {
    enum class Kind {
        System, ///< a queue of the system's print service
        File    ///< writes each job as a PDF file
    };

    QString name;
    QString port;
    Kind kind = Kind::System;
    /// Where a File printer writes. When this is empty, each job has to name a file.
    QString file;
    /// The paper that a File printer starts with; by default the locale's.
    QPageSize paper;

    bool needsFileName() const { return kind == Kind::File && file.isEmpty(); }
    /// "name on port", without the colon that a port may end in.
    QString description() const;

    friend bool operator==(const Printer& left, const Printer& right)
    {
        return left.name == right.name && left.port == right.port;
    }
};

enum class Duplex { Off, LongEdge, ShortEdge };

/// What the user can set on a printer.
struct PrinterSettings {
    int copies = 1;
    QPageSize paper;
    Duplex duplex = Duplex::Off;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

/// What a printer can do.
struct PrinterAbilities {
    PrinterSettings defaults;
    QList<QPageSize> papers;
    bool duplex = false;
};

/// The printers of the system, and the one current printer that all of the program prints on.
class Printers {
public:
    /// Asks the system afresh. The PDF file is not among them.
    static QList<Printer> installed();
    /// The installed printers and, last, the PDF file. A printer's number is its index in this list.
    static QList<Printer> destinations();
    static PrinterAbilities abilities(const Printer& printer);

    /// At first the system's default printer, or the PDF file where no printer is installed.
    static Printer current();
    /// False while the PDF file is current only for want of a printer.
    static bool hasCurrent();
    /// Another printer than the current one starts with its default settings.
    static void makeCurrent(const Printer& printer);

    static PrinterSettings settings();
    /// A value that the current printer does not accept is skipped.
    static void setSettings(const PrinterSettings& settings);
    /// The current printer's sheet. Its margins are the edge that cannot be printed on.
    static QPageLayout pageLayout();

    /// Puts `printers` in the place of the system's, with the first one as the default. For tests.
    static void replace(const QList<Printer>& printers);
};
