#include "zudu/common/Contrast.h"

#include <gtest/gtest.h>

TEST(Contrast, RatioRunsFromOneForTheSameColourToTwentyOneForBlackOnWhite)
{
    const struct {
        QColor one;
        QColor other;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21},
        {Qt::white, Qt::black, 21},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {Qt::red, Qt::white, 4.0},
        {QColor(0x33, 0x66, 0x99), QColor(0x33, 0x66, 0x99), 1},
    };
    for (const auto& test : cases)
        EXPECT_NEAR(contrastRatio(test.one, test.other), test.ratio, 0.01) << test.one.name().toStdString();
}

TEST(Contrast, ColoursThatDoNotReadAreToned)
{
    const struct {
        const char* what;
        QColor color;
        QColor background;
    } cases[] = {
        {"red on white", Qt::red, Qt::white},
        {"red on dark grey", Qt::red, QColor(35, 38, 41)},
        {"dark blue on dark grey", QColor(31, 78, 121), QColor(35, 38, 41)},
        {"white on red", Qt::white, Qt::red},
        {"grey on mid grey", QColor(0x80, 0x80, 0x80), QColor(0x77, 0x77, 0x77)},
        {"half-transparent black on white, a hint", QColor(0, 0, 0, 128), Qt::white},
    };
    for (const auto& test : cases) {
        const QColor toned = readableOn(test.color, test.background);
        EXPECT_GE(contrastRatio(toned, test.background), readableContrast) << test.what;
        EXPECT_EQ(toned.alpha(), 255) << test.what;
        if (test.color.hsvSaturation() > 0) {
            EXPECT_NEAR(toned.hsvHue(), test.color.hsvHue(), 3) << test.what;
        }
    }
    EXPECT_EQ(readableOn(Qt::darkRed, Qt::white), QColor(Qt::darkRed)) << "what reads stays";
}

TEST(Contrast, ChosenColoursGiveWayOnlyWhereTheyCannotBeReadAtAll)
{
    const struct {
        const char* what;
        QColor color;
        QColor background;
        bool kept;
    } cases[] = {
        {"red on white", Qt::red, Qt::white, true},
        {"red on dark grey", Qt::red, QColor(35, 38, 41), true},
        {"dark red on white", Qt::darkRed, Qt::white, true},
        {"white on white", Qt::white, Qt::white, false},
        {"dark green on dark grey", QColor(0, 100, 0), QColor(35, 38, 41), false},
        {"light yellow on white", QColor(255, 255, 153), Qt::white, false},
        {"half-transparent white on black", QColor(255, 255, 255, 40), Qt::black, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(legibleOr(test.color, test.background, Qt::green), test.kept ? test.color : QColor(Qt::green))
            << test.what;
    }
}
