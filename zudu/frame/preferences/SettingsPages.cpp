#include "zudu/frame/preferences/SettingsPages.h"

#include "platform/base/Numbers.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int portCount = 16;
constexpr int halfHourInterval = 3;
const QString numberRequired = "Numeric value required";

QComboBox* dropDown(const QString& name, const QStringList& entries, int index, int fallback)
{
    auto* list = named<QComboBox>(name);
    list->addItems(entries);
    list->setCurrentIndex(index >= 0 && index < entries.size() ? index : fallback);
    return list;
}

} // namespace

ContactsPage::ContactsPage() : PreferencePage("fraContacts")
{
    QFormLayout* names = addForm("Custom Field Names For Contacts");
    names->addRow("Custom Field 1", textBox("txtCustomField1", setting::CustomField1));
    names->addRow("Custom Field 2", textBox("txtCustomField2", setting::CustomField2));

    auto* home = new QFormLayout;
    home->addRow("City", textBox("txtDefaultCity", setting::DefaultCity));
    home->addRow("State", textBox("txtDefaultState", setting::DefaultState));
    home->addRow("Zip", textBox("txtDefaultZip", setting::DefaultZip));
    home->addRow("Area Code", textBox("txtDefaultAreaCode", setting::DefaultAreCode));
    home->addRow("Salutation", textBox("txtDefaultSalutation", setting::DefaultSalutation));
    auto* work = new QFormLayout;
    work->addRow("Work City", textBox("txtDefaultWorkCity", setting::DefaultWorkCity));
    work->addRow("Work State", textBox("txtDefaultWorkState", setting::DefaultWorkState));
    work->addRow("Work Zip", textBox("txtDefaultWorkZip", setting::DefaultWorkZip));
    work->addRow("Work Area Code", textBox("txtDefaultWorkAreaCode", setting::DefaultWorkAreCode));
    content()->addWidget(framed("Default Values For Contacts", sideBySide(home, work, 18)));
}

TasksPage::TasksPage() : PreferencePage("fraTasks")
{
    QFormLayout* names = addForm("Custom Field Names For Tasks");
    names->addRow("Custom Field 1", textBox("txtTasksCustomField1", setting::TasksCustomField1));
    names->addRow("Custom Field 2", textBox("txtTasksCustomField2", setting::TasksCustomField2));
    content()->addWidget(flagBox("chkMoveCompletedTasks",
                                 "Automatically Move Completed Tasks to Completed Tasks Folder",
                                 setting::AutoMoveComplTasks));
}

ModemPage::ModemPage() : PreferencePage("fraModem")
{
    QFormLayout* form = addForm("Modem Settings");
    form->addRow("Com Port", portList());
    form->addRow("Phone Type", phoneTypeButtons());
    form->addRow("Dialing Prefix", textBox("txtDialingPrefix", setting::ModemDialPrefix));
    form->addRow("Long Distance Prefix", textBox("txtLongDistanceDialingPrefix", setting::ModemLongDistancePrefix));
    form->addRow("Local Area/Country Code", textBox("txtLocalAreaCode", setting::ModemLocalAreaCode));
    form->addRow("Initialization String", textBox("txtInitializationString", setting::ModemInitialization,
                                                  setting::ModemInitialization.valueOr("ATH")));
    form->addRow(flagBox("chkCallerID", "Record Incoming Phone Calls", setting::CallerID));
}

QWidget* ModemPage::portList()
{
    QStringList ports;
    for (int port = 1; port <= portCount; ++port)
        ports << "Com " + QString::number(port);
    QComboBox* list = dropDown("cmbComPort", ports, qMax(setting::ModemComPort(), 1) - 1, 0);
    onSave([list] { setting::ModemComPort.set(list->currentIndex() + 1); });
    return list;
}

QLayout* ModemPage::phoneTypeButtons()
{
    auto* pulse = named<QRadioButton>("rbPhoneType0", "Pulse");
    auto* tone = named<QRadioButton>("rbPhoneType1", "Tone");
    (setting::ModemPhoneType() == u"0" ? pulse : tone)->setChecked(true);
    onSave([pulse] { setting::ModemPhoneType.set(pulse->isChecked() ? "0" : "1"); });
    return row({pulse, tone, nullptr});
}

PlannerPage::PlannerPage() : PreferencePage("fraPlanner")
{
    QFormLayout* form = addForm("Settings For Planner");
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(new QLabel("Interval To Be Displayed"));
    form->addRow("Start Time:", timePicker("dtpStart", setting::PlannerStart));
    form->addRow("End Time:", timePicker("dtpEnd", setting::PlannerEnd));
    form->addRow("Select Time Interval", intervalList());
    form->addRow(flagBox("chk12hour", "&Use 12 Hour (AM/PM) Format", setting::Planner12Hour));
}

QWidget* PlannerPage::timePicker(const QString& name, const Setting<Date>& setting)
{
    auto* picker = named<TimeBox>(name);
    picker->setTime(setting().toQTime());
    onSave([picker, setting] { setting.set(Date(QDate(), picker->time())); });
    return picker;
}

QWidget* PlannerPage::intervalList()
{
    QComboBox* list = dropDown("cmbSubInterval",
                               {"5 minutes", "10 minutes", "15 minutes", "30 minutes", "1 hour", "2 hours", "5 hours"},
                               setting::PlannerSubinterval(), halfHourInterval);
    onSave([list] { setting::PlannerSubinterval.set(list->currentIndex()); });
    return list;
}

PrintingPage::PrintingPage()
    : PreferencePage("fraPrinting"), mTop(inchesBox("txtMarginTop", setting::PrintTop)),
      mBottom(inchesBox("txtMarginBottom", setting::PrintBottom)),
      mLeft(inchesBox("txtMarginLeft", setting::PrintLeft)), mRight(inchesBox("txtMarginRight", setting::PrintRight)),
      mIndent(inchesBox("txtFieldValueIndent", setting::PrintIndentForFieldValue))
{
    QFormLayout* headers = addForm("Header and Footer");
    headers->addRow(flagBox("chkPrintHeader", "Print &header", setting::PrintHeader));
    headers->addRow(flagBox("chkPrintFooter", "Print &footer", setting::PrintFooter));

    auto* vertical = new QFormLayout;
    vertical->addRow("Top:", mTop);
    vertical->addRow("Bottom:", mBottom);
    auto* horizontal = new QFormLayout;
    horizontal->addRow("Left:", mLeft);
    horizontal->addRow("Right:", mRight);
    content()->addWidget(framed("Page margins (inches)", sideBySide(vertical, horizontal, 18)));

    QFormLayout* form = addForm();
    mIndent->setAccessibleName("Indent");
    form->addRow(flagBox("chkUseIndentForFields", "&Indent For Printing Field Value (inches)",
                         setting::PrintUseIndentForFieldValue),
                 mIndent);
    form->addRow("Font for regular text (field values)",
                 fontChooser("lblRegular", "Regular Text", "cmdRegularFont", setting::PrintValueFont));
    form->addRow("Font for special text (titles)",
                 fontChooser("lblSpecial", "Special Text", "cmdSpecialFont", setting::PrintNameFont));
}

void PrintingPage::validate() const
{
    const std::pair<const QLineEdit*, const char*> measures[] = {
        {mLeft, "left margin"}, {mBottom, "bottom margin"},      {mRight, "right margin"},
        {mTop, "top margin"},   {mIndent, "field value indent"},
    };
    for (const auto& [box, what] : measures) {
        if (!parseDecimal(box->text()))
            throw Failure(QString("Invalid value for %1 on Printing tab").arg(what));
    }
}

QLineEdit* PrintingPage::inchesBox(const QString& name, const Setting<double>& setting)
{
    return numberBox(name, setting, setting.stored() ? *setting.text() : QString::number(setting()));
}

MiscellaneousPage::MiscellaneousPage()
    : PreferencePage("fraOthers"), mRefreshInterval(numberBox("txtRefreshInterval", setting::RefreshInterval,
                                                              QString::number(setting::RefreshInterval()))),
      mListRefreshInterval(numberBox("txtListRefreshInterval", setting::ListRefreshInterval,
                                     QString::number(setting::ListRefreshInterval())))
{
    addForm()->addRow("Default Database", databaseChooser());

    QCheckBox* taskBar = flagBox("chkShowInTaskBar", "Show in Task Bar", setting::ShowInTaskBar);
    QFormLayout* form = addForm();
    form->addRow(flagBox("chkDeleteConfirmation", "Ask Me Before Deleting An Item", setting::DeleteConfirmation));
    form->addRow(taskBar);
    form->addRow(flagBox("chkStartMinimized", "Start Minimized", setting::StartMinimized));
    form->addRow(flagBox("chkShowTodayAtStartup", "Show Today at Startup", setting::ShowTodayAtStart));
    form->addRow("Item Refresh Interval In Seconds (0=No Refresh)", mRefreshInterval);
    form->addRow("List Refresh Interval In Minutes (0=No Refresh)", mListRefreshInterval);
    form->addRow(flagBox("chkConfirmReload", "Ask Me Before Reloading Newer Data", setting::Ask4DataReload));

    QFormLayout* fonts = addForm();
    fonts->addRow("Interface Font",
                  fontChooser("lblInterfaceFont", "Interface Text", "cmdInterfaceFont", setting::InterfaceFont));
    fonts->addRow("Note Font", fontChooser("lblNoteFont", "Note Text", "cmdNoteFont", setting::NoteFont));

    connect(taskBar, &QCheckBox::clicked, this,
            [this] { prompt::inform(this, "This will require you to restart Kestrova."); });
    connect(qApp, &QApplication::focusChanged, this, &MiscellaneousPage::keepFocusUntilNumeric);
}

void MiscellaneousPage::validate() const
{
    if (!parseInteger(mRefreshInterval->text()) || !parseInteger(mListRefreshInterval->text()))
        throw Failure(numberRequired);
}

QLayout* MiscellaneousPage::databaseChooser()
{
    QLineEdit* path = textBox("txtDefaultDatabase", setting::DefaultDatabase);
    path->setAccessibleName("Default Database");
    auto* browse = named<QToolButton>("cmdBrowse");
    browse->setText("...");
    browse->setAccessibleName("Choose the default database");
    connect(browse, &QToolButton::clicked, this, [this, path] {
        if (const auto file =
                prompt::openFile(this, {"Select file", "Zudu Files (*.mdb);;All Files (*)", path->text()}))
            path->setText(*file);
    });
    return row({path, browse});
}

void MiscellaneousPage::keepFocusUntilNumeric(QWidget* left, const QWidget* entered)
{
    if (left != mRefreshInterval && left != mListRefreshInterval)
        return;
    auto* box = static_cast<QLineEdit*>(left);
    // The dialog's buttons stay within reach: OK checks for itself, and Cancel needs no number.
    if (!isAncestorOf(entered) || parseInteger(box->text()))
        return;
    QTimer::singleShot(0, box, [box] {
        ShowErrorMessage(box, numberRequired);
        box->setFocus();
        box->selectAll();
    });
}
