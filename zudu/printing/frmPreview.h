#pragma once

#include <QDialog>

class PageView;
class QComboBox;
class QLabel;
class QLayout;
class QPushButton;
class clsPrintDocument;

/// Shows a document page by page, and prints it on request. The document must not change meanwhile.
class frmPreview : public QDialog {
public:
    explicit frmPreview(clsPrintDocument& document, QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    QLayout* createToolBar();
    QComboBox* createZoomBox();
    void Preview_Display(int page);
    void Preview_Status();
    void takeTypedZoom();
    void print();

    clsPrintDocument& mDocument;
    int mPage = 1;
    PageView* mView;
    QComboBox* mZoom;
    QPushButton* mPrevious;
    QLabel* mStatus;
    QPushButton* mNext;
};
