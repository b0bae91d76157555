#pragma once

#include "zudu/frame/clsTipFile.h"

#include <QDialog>

class QCheckBox;
class QLabel;

/// The tip of the day.
class frmTip : public QDialog {
public:
    static QString tipsPath();

    /// Throws a Failure when no tip can be read.
    explicit frmTip(const QString& path = tipsPath());

    void done(int result) override;

private:
    QWidget* createTipPanel();
    clsTip drawTip() const;
    void showTip(const clsTip& tip);
    void showNextTip();

    clsTipFile mFile;
    clsTip mShown;
    QLabel* mTitle = nullptr;
    QLabel* mText = nullptr;
    QCheckBox* mStartTips = nullptr;
};
