#pragma once

#include "zudu/printing/engine/clsTextItemCol.h"

#include <QString>

class QWidget;

enum class FormAlign { Left, Centre, Right, Scaled };

struct FormOptions {
    /// Prints only the controls that lie directly in this one.
    const QWidget* container = nullptr;
    /// A form wider than the page is always scaled.
    FormAlign align = FormAlign::Left;
    /// Draws a border around text boxes, combo boxes and list boxes.
    bool inputBorder = false;
    /// In the document's unit.
    double topOffset = 0;
    /// Prints long texts whole, and moves down what lies below them.
    bool autoHeight = false;
    /// Controls and containers to leave out, each name after a "*".
    QString excludeList;
};

/// Turns the controls of a window into absolute text items, so that the window prints as it looks.
///
/// An item's key is its control's name. The option buttons of a container share one item, keyed by the container's
/// name and "Opt:", which shows the chosen one.
class FormPrinter {
public:
    /// `textWidth` is the distance between the margins in twips.
    FormPrinter(const QWidget& window, FormOptions options, ScaleUnit unit, double textWidth);

    const FormOptions& options() const { return mOptions; }
    bool isFor(const QWidget& window) const;

    void build(const QWidget& window, clsTextItemCol& items);
    /// Changes texts only.
    void update(const QWidget& window, clsTextItemCol& items) const;

private:
    bool isExcluded(const QWidget& widget) const;
    bool isPrinted(const QWidget& control, const QWidget& window) const;
    clsTextItem::Lengths placeOf(const QWidget& control, const QWidget& region) const;
    clsTextItem& addItem(const QWidget& control, const QWidget& region, const QString& key,
                         clsTextItemCol& items) const;
    void addOption(const QWidget& option, const QWidget& region, clsTextItemCol& items) const;
    void AdjustFormItems(clsTextItemCol& items) const;

    QString mWindowName;
    FormOptions mOptions;
    ScaleUnit mUnit;
    double mTextWidth;
    double mScale = 1;
    double mOffset = 0;
};
