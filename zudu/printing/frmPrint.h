#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

/// Asks for the printer, the pages and the copies. It is accepted only with a valid range of pages.
class frmPrint : public QDialog {
public:
    /// `options` are clsPrintDocument::PrintOption flags.
    frmPrint(int options, int pageCurrent, int pageMax, QWidget* parent = nullptr);

    int PageStart() const { return mPageStart; }
    int PageEnd() const { return mPageEnd; }
    /// As typed, so it may be below 1.
    int Copies() const;
    bool Collate() const;
    /// Nothing when no printer is chosen.
    std::optional<int> PrinterNumber() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum PageChoice { CurrentPage, AllPages, PageRange };

    QGroupBox* createPrinterFrame();
    QGroupBox* createPagesFrame();
    QGroupBox* createCopiesFrame();
    void showPageChoice();

    const int mPageCurrent;
    const int mPageMax;
    int mPageStart = 0;
    int mPageEnd = 0;
    QComboBox* mPrinter;
    QButtonGroup* mPageChoice;
    QLineEdit* mStart;
    QLineEdit* mEnd;
    QLineEdit* mCopies;
    QCheckBox* mCollate;
};
