#pragma once

// The pages of the preferences dialog that are plain forms over settings.

#include "zudu/frame/preferences/PreferencePage.h"

class ContactsPage : public PreferencePage {
public:
    ContactsPage();
};

class TasksPage : public PreferencePage {
public:
    TasksPage();
};

class ModemPage : public PreferencePage {
public:
    ModemPage();

private:
    QWidget* portList();
    QLayout* phoneTypeButtons();
};

class PlannerPage : public PreferencePage {
public:
    PlannerPage();

private:
    QWidget* timePicker(const QString& name, const Setting<Date>& setting);
    QWidget* intervalList();
};

class PrintingPage : public PreferencePage {
public:
    PrintingPage();

    void validate() const override;

private:
    QLineEdit* inchesBox(const QString& name, const Setting<double>& setting);

    QLineEdit* mTop;
    QLineEdit* mBottom;
    QLineEdit* mLeft;
    QLineEdit* mRight;
    QLineEdit* mIndent;
};

class MiscellaneousPage : public PreferencePage {
public:
    MiscellaneousPage();

    void validate() const override;

private:
    QLayout* databaseChooser();
    void keepFocusUntilNumeric(QWidget* left, const QWidget* entered);

    QLineEdit* mRefreshInterval;
    QLineEdit* mListRefreshInterval;
};
