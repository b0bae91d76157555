#pragma once

#include <QAbstractScrollArea>

class clsPrintDocument;

/// One sheet of a document, at a zoom, with scroll bars where it does not fit.
class PageView : public QAbstractScrollArea {
public:
    /// Zooms that are no percentage.
    static constexpr double fullPage = 0;
    static constexpr double fullWidth = -1;

    explicit PageView(clsPrintDocument& document, QWidget* parent = nullptr);

    void showPage(int number);
    double zoom() const { return mZoom; }
    void setZoom(double zoom);
    /// Where the sheet lies in the viewport.
    QRect sheetRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double pixelsPerTwip() const;
    void LayoutPreview();

    clsPrintDocument& mDocument;
    int mPage = 1;
    double mZoom = 100;
    QSize mSheetSize;
};
