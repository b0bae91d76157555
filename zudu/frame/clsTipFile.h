#pragma once

#include <QString>

/// One tip of the day.
struct clsTip {
    QString Title;
    /// Every line ends with CR LF.
    QString Text;

    bool operator==(const clsTip&) const = default;
};

/// The tips file: "<TIPSNO>n</TIPSNO>" on the first line, and then for each tip
///
///     <TIPTITLE>
///     title
///     </TIPTITLE>
///     <TIPTEXT>
///     lines of text
///     </TIPTEXT>
class clsTipFile {
public:
    /// Reads the number of tips. Throws when the file or that number cannot be read.
    void SetFileName(const QString& fileName);

    /// Reads the file again for a tip drawn at random; it is empty when the file has fewer tips than it says.
    /// Throws when the file cannot be read or that tip is not closed.
    clsTip GetTip() const;

private:
    QString mFileName;
    int mTipCount = 0;
};
