#pragma once

#include "platform/base/Date.h"

#include <QDialog>

#include <memory>
#include <optional>

class CSession;
class QLabel;
class QTimer;
class YearView;

/// A year of an events folder, with the days that have entries in bold. It opens on today.
class frmYearAtGlance : public QDialog {
    Q_OBJECT

public:
    /// Shows the window, and gives the day that was double-clicked.
    static std::optional<Date> chooseDay(QWidget* parent, std::shared_ptr<CSession> session, int folderID);

    frmYearAtGlance(std::shared_ptr<CSession> session, int folderID, QWidget* parent = nullptr);

private:
    QWidget* createYearButton(const QString& name, const QString& caption, const QString& icon, int step);
    void showYear();
    void MarkEventDays();

    std::shared_ptr<CSession> mSession;
    int mFolderID;
    QLabel* mYearLabel;
    YearView* mYear;
    /// Marks the days once the window is on screen, and once paging through the years comes to rest.
    QTimer* mMarkTimer;
};
