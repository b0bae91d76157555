#pragma once

#include "ZuduComponents/records/RecurrenceRule.h"

#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>

class CRecurrence;
class DayBox;
class NumberBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QStackedWidget;

/// The page on which the rule of an event, alarm or task is edited. A rule that the user leaves alone stays as stored.
class RecurrencePanel : public QWidget {
public:
    /// The two captions whose access keys differ between the editors.
    struct Captions {
        QString yearlyEvery = "E&very";
        QString endOnDate = "&End On Date";
    };

    /// `start` gives what the editor's start picker holds.
    RecurrencePanel(const Captions& captions, std::function<Date()> start);

    /// Throws an Error for a rule that has no option here.
    void load(const CRecurrence& recurrence);
    /// Throws when a number is none, or makes no rule.
    void store(CRecurrence& recurrence) const;
    /// The rule as saved becomes the one that the next store starts from.
    void saved(const CRecurrence& recurrence);

private:
    QWidget* typeGroup();
    QWidget* dailyGroup();
    QWidget* weeklyGroup();
    QWidget* monthlyGroup();
    QWidget* yearlyGroup(const QString& everyCaption);
    QGroupBox* endGroup(const QString& onDateCaption);

    void showType(int type);
    /// The day of the yearly rule goes no further than the chosen month, 29 February included.
    int yearlyDays() const;
    void fitYearlyDay();
    void showPattern(const RecurrenceRule& rule);
    void showEnd(const RecurrenceRule& rule);
    void readPattern(RecurrenceRule& rule) const;
    void readEnd(RecurrenceRule& rule) const;

    std::function<Date()> mStart;
    RecurrenceRule mLoaded;
    QVariantList mLoadedValues;

    QButtonGroup* mType;
    QStackedWidget* mPatterns;
    struct {
        QButtonGroup* variant;
        NumberBox* interval;
    } mDaily;
    struct {
        NumberBox* interval;
        std::array<QCheckBox*, 7> days;
    } mWeekly;
    struct {
        QButtonGroup* variant;
        NumberBox* day;
        NumberBox* dayInterval;
        QComboBox* order;
        QComboBox* weekday;
        NumberBox* weekdayInterval;
    } mMonthly;
    struct {
        QButtonGroup* variant;
        QComboBox* month;
        NumberBox* day;
        QComboBox* order;
        QComboBox* weekday;
        QComboBox* weekdayMonth;
    } mYearly;
    struct {
        QGroupBox* group;
        QButtonGroup* variant;
        NumberBox* count;
        DayBox* date;
    } mEnd;
};
