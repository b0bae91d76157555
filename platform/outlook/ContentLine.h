#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// How text values are spelt: vCard 2.1 uses quoted-printable, later vCards and iCalendar use backslashes.
enum class LineSyntax { Standard, VCard21 };

/// One property of a vCard or iCalendar file: `group.NAME;PARAMETER=value:text`.
///
/// It remembers the bytes that it was read from, so a line that nobody changes is written back as it came.
class ContentLine {
public:
    /// A new line. `head` is the name with any parameters, and `value` is written as it stands.
    ContentLine(const QByteArray& head, const QByteArray& value);
    /// A new line of one text, or of several that are separated by semicolons.
    static ContentLine withText(QByteArray head, const QStringList& parts, LineSyntax syntax);
    /// `unfolded` is `source` as one line. Gives nothing when that is no property.
    static std::optional<ContentLine> parse(QByteArray unfolded, QByteArray source);

    /// Names, parameter names and types match in any letter case.
    bool is(QByteArrayView name) const;
    /// Without its quotes; empty when there is none.
    QByteArray parameter(QByteArrayView name) const;
    /// Whether TYPE lists it, or it stands among the parameters by itself, as in vCard 2.1.
    bool hasType(QByteArrayView type) const;
    bool isQuotedPrintable() const;
    /// The group, name and parameters, less those that say how the present value is spelt.
    QByteArray plainHead() const;

    /// As it stands in the file, without blanks around it.
    QByteArray value() const { return mLine.sliced(mColon + 1).trimmed(); }
    /// The decoded value, with CR LF for line ends.
    QString text(LineSyntax syntax) const { return decode(syntax, false).front(); }
    QStringList parts(LineSyntax syntax) const { return decode(syntax, true); }

    /// Folded, and without the final line end.
    const QByteArray& source() const { return mSource; }
    /// Keeps what follows this line in the file and is no property of its own.
    void appendSource(const QByteArray& bytes) { mSource += "\r\n" + bytes; }

private:
    ContentLine() = default;
    bool locateName();
    QByteArrayList parameters() const;
    QStringList decode(LineSyntax syntax, bool split) const;

    QByteArray mLine;
    QByteArray mSource;
    qsizetype mNameStart = 0;
    qsizetype mNameEnd = 0;
    qsizetype mColon = 0;
};
