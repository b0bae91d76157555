#include "zudu/frame/frmSplash.h"

#include "platform/base/Paths.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    ApplyInterfaceFont();
    setObjectName("frmSplash");
    setWindowTitle(productName);
    setFixedSize(480, 280);
    move(screen()->availableGeometry().center() - rect().center());

    QLabel* version = plainLabel("lblVersion", "Version " + QApplication::applicationVersion());
    QPalette onPicture = version->palette();
    onPicture.setColor(QPalette::WindowText, Qt::white);
    version->setPalette(onPicture);
    (new QVBoxLayout(this))->addWidget(version, 0, Qt::AlignRight | Qt::AlignBottom);
}

void frmSplash::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    QTimer::singleShot(2s, this, [this] {
        hide();
        emit finished();
    });
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer(shippedFile("splash.svg")).render(&painter, rect());
}
