#pragma once

// The light palette of the style and a dark one of the kind that dark desktops have, with a dark selection colour
// and a dim hint colour, for tests of what reads on what.

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <utility>

inline QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

inline QPalette darkPalette()
{
    QPalette dark(QColor(239, 240, 241), QColor(49, 54, 59), QColor(70, 76, 82), QColor(20, 22, 24), QColor(40, 44, 48),
                  QColor(239, 240, 241), Qt::white, QColor(35, 38, 41), QColor(49, 54, 59));
    dark.setColor(QPalette::AlternateBase, QColor(42, 46, 50));
    dark.setColor(QPalette::Highlight, QColor(31, 78, 121));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(41, 98, 185));
    dark.setColor(QPalette::PlaceholderText, QColor(100, 104, 108));
    return dark;
}

/// Gives the application and its widgets a palette for as long as it lives.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : mBefore(QApplication::palette()) { use(palette); }
    ~ApplicationPalette() { use(mBefore); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    /// Widgets hear of the change through posted events.
    static void use(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QApplication::sendPostedEvents();
    }

    QPalette mBefore;
};

/// Both palettes, by name, for tables of cases.
inline const std::pair<const char*, QPalette (*)()> bothPalettes[] = {{"light", lightPalette}, {"dark", darkPalette}};
