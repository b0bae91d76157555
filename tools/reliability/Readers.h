#pragma once

// The readers of outside files that mutated inputs are fed to, and the sound inputs that the mutations start from.

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

/// A reader of one kind of outside file, with the sound inputs that its mutations start from.
struct Reader {
    const char* name;
    const char* label;
    std::vector<QByteArray> (*seeds)(const QString& work);
    /// Reads an input, which is also in the file `input`; throws an Error when it refuses it.
    void (*read)(const QByteArray& bytes, const QString& input, const QString& work);
};

/// Text, CSV, Jet, vCard, iCalendar, the previous version's contacts file and print mark-up.
std::span<const Reader> outsideReaders();
/// A reader that crashes, reads past its input or hangs on purpose, once in 20 inputs each after the first 5.
const Reader& selfCheckReader();
/// One of the two above by its name; null for none.
const Reader* readerNamed(const QString& name);
/// The ending of the file that holds a reader's input.
QString extensionOf(const Reader& reader);
/// Tells the self-check reader which input it reads.
void setInputNumber(int number);
