#include "platform/base/Clock.h"
#include "tests/support/Home.h"

#include <QApplication>
#include <QLocale>

#include <gmock/gmock.h>

namespace {

/// Starts every test from the same state: an empty home, the United States locale and a running clock.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        enterNewHome();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Clock::reset();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);

    enterNewHome();
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
