#include "zudu/printing/FormPrinter.h"

#include "zudu/common/Colors.h"
#include "zudu/common/Settings.h"
#include "zudu/printing/engine/Markup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <optional>

namespace {

struct Content {
    QString markup;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isInput = false;
};

QString captionMarkup(QString caption)
{
    static const QRegularExpression mnemonic("&(.)");
    return escapeMarkup(caption.replace(mnemonic, "\\1"));
}

QString listMarkup(const QListWidget& list)
{
    QString text;
    for (int row = 0; row < list.count(); ++row)
        text += list.item(row)->text() + "\r\n";
    return escapeMarkup(text);
}

/// Nothing for a kind of widget that is not printed.
std::optional<Content> contentOf(const QWidget& widget)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return Content{escapeMarkup(box->displayText()), box->alignment(), true};
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
        return Content{.markup = escapeMarkup(box->toPlainText()), .isInput = true};
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        return Content{.markup = escapeMarkup(box->currentText()), .isInput = true};
    if (const auto* list = qobject_cast<const QListWidget*>(&widget))
        return Content{.markup = listMarkup(*list), .isInput = true};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return Content{label->buddy() ? captionMarkup(label->text()) : escapeMarkup(label->text()), label->alignment()};
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        const QChar mark(box->checkState() == Qt::Checked ? 254 : 111);
        return Content{"<FONT=wingdings>" + QString(mark) + "</FONT>  " + captionMarkup(box->text())};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&widget))
        return Content{captionMarkup(option->text())};
    return std::nullopt;
}

/// The widgets of the printed kinds, without those that they are made of.
QList<const QWidget*> controlsIn(const QWidget& parent)
{
    QList<const QWidget*> controls;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (contentOf(*child))
            controls << child;
        else if (!child->isWindow())
            controls << controlsIn(*child);
    }
    return controls;
}

const QRadioButton* asOption(const QWidget& control)
{
    return qobject_cast<const QRadioButton*>(&control);
}

QString keyOf(const QWidget& control)
{
    return asOption(control) ? control.parentWidget()->objectName() + "Opt:" : control.objectName();
}

TextStyle styleOf(const QWidget& control)
{
    const QFont& font = control.font();
    // The desktop's own text colour may be white, so only a colour set on the control counts.
    const bool hasOwnColor = control.testAttribute(Qt::WA_SetPalette);
    const int color = hasOwnColor ? toStoredColor(control.palette().color(control.foregroundRole())) : 0;
    return {font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), color};
}

TextAlignment textAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return TextAlignment::Right;
    return alignment & Qt::AlignHCenter ? TextAlignment::Centre : TextAlignment::Left;
}

} // namespace

FormPrinter::FormPrinter(const QWidget& window, FormOptions options, ScaleUnit unit, double textWidth)
    : mWindowName(window.objectName()), mOptions(std::move(options)), mUnit(unit), mTextWidth(textWidth)
{
    const double regionWidth = (mOptions.container ? *mOptions.container : window).width() * twipsPerPixel;
    if (regionWidth > textWidth)
        mOptions.align = FormAlign::Scaled;

    if (mOptions.align == FormAlign::Centre)
        mOffset = (textWidth - regionWidth) / 2;
    else if (mOptions.align == FormAlign::Right)
        mOffset = textWidth - regionWidth;
    else if (mOptions.align == FormAlign::Scaled && regionWidth > 0)
        mScale = textWidth / regionWidth;
}

bool FormPrinter::isFor(const QWidget& window) const
{
    return window.objectName() == mWindowName;
}

void FormPrinter::build(const QWidget& window, clsTextItemCol& items)
{
    const QWidget& region = mOptions.container ? *mOptions.container : window;
    for (const QWidget* control : controlsIn(window)) {
        if (isExcluded(*control))
            continue;
        if (!isPrinted(*control, window)) {
            mOptions.excludeList += '*' + control->objectName();
        } else if (asOption(*control)) {
            addOption(*control, region, items);
        } else if (!items.contains(keyOf(*control))) {
            const Content content = *contentOf(*control);
            clsTextItem& item = addItem(*control, region, keyOf(*control), items);
            item.SetText(content.markup);
            item.SetAlignment(textAlignment(content.alignment));
            item.SetShowBorder(mOptions.inputBorder && content.isInput);
            item.SetBorderLine(item.ShowBorder() ? 1 : 0);
        }
    }
    if (mOptions.autoHeight)
        AdjustFormItems(items);
}

void FormPrinter::update(const QWidget& window, clsTextItemCol& items) const
{
    for (const QWidget* control : controlsIn(window)) {
        const QRadioButton* option = asOption(*control);
        if (!isExcluded(*control) && items.contains(keyOf(*control)) && (!option || option->isChecked()))
            items.Item(keyOf(*control)).SetText(contentOf(*control)->markup);
    }
    if (mOptions.autoHeight)
        AdjustFormItems(items);
}

bool FormPrinter::isExcluded(const QWidget& widget) const
{
    return mOptions.excludeList.split('*', Qt::SkipEmptyParts).contains(widget.objectName());
}

bool FormPrinter::isPrinted(const QWidget& control, const QWidget& window) const
{
    if (mOptions.container)
        return control.parentWidget() == mOptions.container && !isExcluded(*mOptions.container);
    for (const QWidget* parent = control.parentWidget(); parent != &window; parent = parent->parentWidget()) {
        if (isExcluded(*parent))
            return false;
    }
    return true;
}

clsTextItem::Lengths FormPrinter::placeOf(const QWidget& control, const QWidget& region) const
{
    const QPointF corner = control.mapTo(&region, QPointF()) * twipsPerPixel;
    const QSizeF size = QSizeF(control.size()) * twipsPerPixel;
    const double left = mOffset + mScale * corner.x();
    return {.top = ToTwips(mUnit, mOptions.topOffset, Qt::Horizontal) + corner.y(),
            .indentLeft = left,
            .indentRight = mTextWidth - left - mScale * size.width(),
            .maxHeight = size.height(),
            .designHeight = asOption(control) ? 0 : size.height()};
}

clsTextItem& FormPrinter::addItem(const QWidget& control, const QWidget& region, const QString& key,
                                  clsTextItemCol& items) const
{
    const auto item = std::make_shared<clsTextItem>();
    item->setStyle(styleOf(control));
    item->SetScaleMode(mUnit);
    item->SetAbsolute(true);
    item->SetAbsPage(1);
    item->setTwips(placeOf(control, region));
    items.Add(item, key);
    return *item;
}

void FormPrinter::addOption(const QWidget& option, const QWidget& region, clsTextItemCol& items) const
{
    const QString key = keyOf(option);
    clsTextItem& item = items.contains(key) ? items.Item(key) : addItem(option, region, key, items);

    // The group stands where its first button does, and is as wide as its widest.
    const clsTextItem::Lengths own = placeOf(option, region);
    clsTextItem::Lengths group = item.twips();
    const double indents = std::min(own.indentLeft + own.indentRight, group.indentLeft + group.indentRight);
    if (own.top < group.top || own.indentLeft < group.indentLeft) {
        group.top = own.top;
        group.indentLeft = own.indentLeft;
    }
    group.indentRight = indents - group.indentLeft;
    item.setTwips(group);

    if (asOption(option)->isChecked())
        item.SetText(contentOf(option)->markup);
}

void FormPrinter::AdjustFormItems(clsTextItemCol& items) const
{
    struct Growth {
        double from;
        double amount;
    };
    std::vector<Growth> growths;
    for (const auto& item : items) {
        clsTextItem::Lengths twips = item->twips();
        const double amount = item->GetSize(mTextWidth)->height() - twips.designHeight;
        if (twips.designHeight == 0 || amount <= 0)
            continue;
        growths.push_back({twips.top + twips.designHeight, amount});
        twips.maxHeight = 0;
        item->setTwips(twips);
    }
    for (const auto& item : items) {
        clsTextItem::Lengths twips = item->twips();
        twips.topShift = 0;
        for (const Growth& growth : growths)
            twips.topShift += twips.top >= growth.from ? growth.amount : 0;
        item->setTwips(twips);
    }
}
