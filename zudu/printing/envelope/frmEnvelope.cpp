#include "zudu/printing/envelope/frmEnvelope.h"

#include "platform/base/Text.h"
#include "zudu/common/Colors.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/envelope/LineFontDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

/// The numbers in the names of the text boxes. The font keys of the address lines have the same.
constexpr int returnBoxes[] = {1, 7, 8, 9};
constexpr int addressBoxes[] = {2, 3, 4, 5, 6, 10, 11};

/// In the order of FeederAlignment. The setting holds them in capitals.
const QStringList alignmentNames = {"Left", "Center", "Right"};

struct FontSettings {
    Setting<QString> name;
    Setting<double> size;
    Setting<int> color;
};

FontSettings fontSettings(bool isReturn, int number)
{
    using namespace setting;
    return isReturn ? FontSettings{RFont[number], RFontS[number], RFontC[number]}
                    : FontSettings{AFont[number], AFontS[number], AFontC[number]};
}

TextStyle defaultStyle()
{
    const FontSetting font = setting::InterfaceFont();
    return font.Name.isEmpty() ? TextStyle{"Arial", 8.25} : TextStyle{font.Name, double(font.Size)};
}

} // namespace

void frmEnvelope::Line::loadFont()
{
    const FontSettings stored = fontSettings(isReturn, keyNumber);
    style = defaultStyle();
    if (!stored.name().isEmpty())
        style.fontName = stored.name();
    if (stored.size() > 0)
        style.fontSize = stored.size();
    style.color = stored.color();
    showFont();
}

void frmEnvelope::Line::storeFont() const
{
    const FontSettings stored = fontSettings(isReturn, keyNumber);
    stored.name.set(style.fontName.trimmed());
    stored.size.set(style.fontSize);
    stored.color.set(style.color);
}

void frmEnvelope::Line::showFont() const
{
    box->setFont(screenFont({style.fontName, qRound(style.fontSize)}));
    QPalette palette;
    if (style.color > 0)
        palette.setColor(QPalette::Text, fromStoredColor(style.color));
    box->setPalette(palette);
}

frmEnvelope::frmEnvelope(const CContact& conContact, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmEnvelope");
    setWindowTitle("Create Envelope");

    // Laid out like the envelope: the sender at the top left, the recipient lower and to the right.
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(createReturnAddress(), 0, 0, 1, 2);
    layout->addLayout(createAlignment(), 0, 2, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(createAddress(addressLines(conContact)), 1, 1, 1, 2);
    layout->addWidget(createButtons(), 2, 0, 1, 3);

    const int em = fontMetrics().height();
    layout->setColumnMinimumWidth(0, 8 * em);
    layout->setColumnMinimumWidth(1, 9 * em);
    layout->setColumnMinimumWidth(2, 13 * em);
}

QGridLayout* frmEnvelope::createReturnAddress()
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const int boxNumber : returnBoxes) {
        const int keyNumber = row + 1;
        addLine(*grid, row++, true, boxNumber, keyNumber)->setText(setting::Return[keyNumber]());
    }
    auto* save = named<QPushButton>("Command3", "&Save Return Address as Default");
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &frmEnvelope::saveReturnAddress);
    grid->addWidget(save, row, 0);
    return grid;
}

QGridLayout* frmEnvelope::createAddress(const QStringList& texts)
{
    auto* grid = new QGridLayout;
    mBarCode = plainLabel("Label1");
    grid->addWidget(mBarCode, 0, 0);
    int row = 0;
    for (const int boxNumber : addressBoxes) {
        // A street may have been entered in several lines.
        const QString text = withLineEnds(texts.value(row), ", ");
        addLine(*grid, ++row, false, boxNumber, boxNumber)->setText(text);
    }
    return grid;
}

QLineEdit* frmEnvelope::addLine(QGridLayout& grid, int row, bool isReturn, int boxNumber, int keyNumber)
{
    const size_t index = mLines.size();
    const QString purpose = isReturn ? QString("Return line %1").arg(row + 1) : QString("Address line %1").arg(row);
    auto* box = named<QLineEdit>("Text" + QString::number(boxNumber));
    box->setAccessibleName(purpose);
    mLines.emplace_back(Line{isReturn, keyNumber, box}).loadFont();

    auto* button = named<QToolButton>("Toolbar" + QString::number(index + 1));
    button->setIcon(themeIcon("dialog-text-and-font"));
    button->setText("Font");
    button->setToolTip("Font");
    button->setAccessibleName(purpose + " font");
    connect(button, &QToolButton::clicked, this, [this, index] { chooseFont(mLines[index]); });

    grid.addWidget(box, row, 0);
    grid.addWidget(button, row, 1);
    return box;
}

QLayout* frmEnvelope::createAlignment()
{
    QString stored = setting::EnvelopeAlignament().trimmed();
    if (stored.isEmpty())
        stored = "CENTER";

    auto* grid = new QGridLayout;
    grid->addWidget(plainLabel("Label2", "Print Alignment:"), 0, 0);
    mAlignment = new QButtonGroup(this);
    for (int index = 0; index < alignmentNames.size(); ++index) {
        auto* option = named<QRadioButton>("rbAlignament" + QString::number(index), alignmentNames[index]);
        option->setChecked(equalsIgnoringCase(stored, alignmentNames[index]));
        mAlignment->addButton(option, index);
        grid->addWidget(option, index, 1);
    }
    return grid;
}

QWidget* frmEnvelope::createButtons()
{
    auto* buttons = new QDialogButtonBox(this);
    // Dormant: nothing prints a bar code yet. Outside the box, which would show it again.
    auto* barCode = named<QPushButton>("Command1", "&Barcode Zipcode");
    barCode->setParent(this);
    barCode->hide();
    QPushButton* print = addButton(buttons, "Command5", "&Print");
    QPushButton* cancel = addButton(buttons, "Command2", "&Cancel", QDialogButtonBox::RejectRole);
    for (QPushButton* button : {barCode, print, cancel})
        button->setAutoDefault(false);

    connect(barCode, &QPushButton::clicked, this, &frmEnvelope::askForBarCode);
    connect(print, &QPushButton::clicked, this, [this] {
        if (guarded(this, "EnvPrint", [this] { EnvPrint(); }))
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

void frmEnvelope::chooseFont(Line& line)
{
    LineFontDialog dialog(mLastChosenFont.value_or(line.style), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mLastChosenFont = line.style = dialog.chosen();
    line.showFont();
    if (!line.isReturn)
        line.storeFont();
}

void frmEnvelope::saveReturnAddress()
{
    for (const Line& line : mLines) {
        if (line.isReturn) {
            setting::Return[line.keyNumber].set(line.box->text());
            line.storeFont();
        }
    }
}

void frmEnvelope::askForBarCode()
{
    while (true) {
        const QString zipCode =
            QInputDialog::getText(this, "Barcode Formatter", "Please enter a 5 or 9 digit ZIP code:\nEx: 12345-6789");
        if (zipCode.isEmpty())
            return;
        if (const std::optional<QString> code = postalBarCode(zipCode))
            return mBarCode->setText(*code);
        if (zipCode.size() == 10)
            prompt::warn(this, "Invalid ZIP Code! Make sure that you include the dash", "I N V A L I D");
    }
}

void frmEnvelope::EnvPrint()
{
    Envelope envelope{.indentsSender = equalsIgnoringCase(setting::EnvTop().trimmed(), u"ON")};
    for (const Line& line : mLines)
        (line.isReturn ? envelope.sender : envelope.recipient).push_back({line.box->text(), line.style});
    if (const int chosen = mAlignment->checkedId(); chosen >= 0) {
        envelope.alignment = FeederAlignment(chosen);
        setting::EnvelopeAlignament.set(alignmentNames[chosen].toUpper());
    }

    prompt::inform(this, "Please insert an envelope in your manual feed tray, or select your envelope feeder.",
                   "Envelope");
    printEnvelope(envelope);
}
