#include "zudu/common/Widgets.h"

#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cstdlib>

QLabel* plainLabel(const QString& name, const QString& text)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* labelFor(QWidget* buddy, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QString plainToolTip(const QString& text)
{
    return text.isEmpty() ? text : "<p style='white-space:pre-wrap'>" + text.toHtmlEscaped() + "</p>";
}

QString plainCaption(QString text)
{
    return text.replace('&', "&&");
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            layout->addWidget(widget);
        else
            layout->addStretch();
    }
    return layout;
}

QHBoxLayout* sideBySide(QLayout* left, QLayout* right, int gap)
{
    auto* layout = new QHBoxLayout;
    layout->addLayout(left, 1);
    layout->addSpacing(gap);
    layout->addLayout(right, 1);
    return layout;
}

QPushButton* addButton(QDialogButtonBox* box, const QString& name, const QString& caption,
                       QDialogButtonBox::ButtonRole role)
{
    auto* button = named<QPushButton>(name, caption);
    // The box picks the default button when it is shown. Set before the box is in its dialog, it would not count.
    box->addButton(button, role);
    return button;
}

QDialogButtonBox* okCancelButtons(QDialog* dialog, const QString& ok, const QString& cancel)
{
    auto* box = new QDialogButtonBox;
    addButton(box, "cmdOK", ok, QDialogButtonBox::AcceptRole);
    addButton(box, "cmdCancel", cancel, QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QPalette withReadableHints(QPalette palette)
{
    constexpr int least = 64; // of lightness between a hint and the base
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor base = palette.color(group, QPalette::Base);
        const QColor text = palette.color(group, QPalette::Text);
        if (std::abs(palette.color(group, QPalette::PlaceholderText).lightness() - base.lightness()) >= least)
            continue;
        palette.setColor(
            group, QPalette::PlaceholderText,
            QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2));
    }
    return palette;
}

PageScroller::PageScroller(QWidget* pages)
{
    setObjectName("scrPages");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(pages);
}

QSize PageScroller::sizeHint() const
{
    QSize hint = widget()->sizeHint();
    // A tab widget asks for little room for its tabs, since it can scroll them.
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget())) {
        const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
        hint.setWidth(std::max(hint.width(), tabs->tabBar()->sizeHint().width() + 4 * frame + 8));
    }
    return hint;
}

QSize PageScroller::minimumSizeHint() const
{
    const int bar = verticalScrollBar()->sizeHint().width();
    const QSize pages = widget()->minimumSizeHint();
    return {pages.width() + bar, std::min(pages.height(), 8 * bar)};
}
