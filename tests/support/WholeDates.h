#pragma once

// Whether the date and time boxes of a window show the widest text that their format gives in the locale.

#include <QApplication>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>

#include <functional>

/// Keeps the program's font and style while it lives, for a test that tries others, and gives them back after.
class LookKept {
public:
    LookKept() : mFont(QApplication::font()), mStyle(QApplication::style()->name()) {}
    LookKept(const LookKept&) = delete;
    LookKept& operator=(const LookKept&) = delete;
    ~LookKept()
    {
        QApplication::setFont(mFont);
        QApplication::setStyle(mStyle);
    }

    const QFont& font() const { return mFont; }

private:
    QFont mFont;
    QString mStyle;
};

/// The widest of the texts of every day of a leap year and of a late one, or of every minute of a day.
inline QString widestText(const QDateTimeEdit& box)
{
    const QFontMetrics metrics(box.font());
    QString wide;
    const auto consider = [&](const QString& text) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(wide))
            wide = text;
    };
    if (box.displayedSections() & QDateTimeEdit::DateSections_Mask) {
        for (const int year : {2028, 9998}) {
            for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
                consider(box.locale().toString(day, box.displayFormat()));
        }
    } else {
        for (int minute = 0; minute < 24 * 60; ++minute)
            consider(box.locale().toString(QTime(0, 0).addSecs(minute * 60), box.displayFormat()));
    }
    return wide;
}

/// The names of the visible boxes of `window` whose text area is too narrow for their widest text, with that text.
inline QStringList boxesCutShort(const QWidget& window)
{
    QStringList cut;
    for (const QDateTimeEdit* box : window.findChildren<QDateTimeEdit*>()) {
        if (!box->isVisible())
            continue;
        const QString text = widestText(*box);
        const auto& line = *box->findChild<QLineEdit*>();
        // A line edit keeps two pixels on each side of its text, and one for the cursor.
        const int room =
            line.contentsRect().width() - line.textMargins().left() - line.textMargins().right() - 2 * 2 - 1;
        const bool inside = box->rect().contains(QRect(line.mapTo(box, QPoint()), line.size()));
        if (QFontMetrics(box->font()).horizontalAdvance(text) > room || !inside)
            cut << box->objectName() + " " + text;
    }
    return cut;
}
