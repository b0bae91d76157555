#include "zudu/printing/envelope/LineFontDialog.h"

#include "zudu/common/Colors.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>

#include <algorithm>

LineFontDialog::LineFontDialog(const TextStyle& initial, QWidget* parent)
    : QDialog(parent), mColor(std::max(initial.color, 0)), mFamily(named<QFontComboBox>("cboFont")),
      mSize(named<QDoubleSpinBox>("txtSize")), mColorButton(named<QPushButton>("cmdColor", "Choose...")),
      mSample(plainLabel("lblSample", "AaBbYyZz"))
{
    setObjectName("CMDialog1");
    setWindowTitle("Font");
    mFamily->setEditable(false);
    mFamily->setCurrentFont(QFont(paperFamily(initial.fontName)));
    mSize->setRange(4, 14);
    mSize->setValue(initial.fontSize);
    mSample->setAlignment(Qt::AlignCenter);
    mSample->setFrameShape(QFrame::StyledPanel);
    mSample->setAutoFillBackground(true);
    mSample->setMinimumHeight(56);

    auto* buttons = new QDialogButtonBox;
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("&Font:", mFamily);
    form->addRow("&Size:", mSize);
    form->addRow("Co&lor:", mColorButton);
    form->addRow(mSample);
    form->addRow(buttons);
    addButton(buttons, "cmdOK", "OK", QDialogButtonBox::AcceptRole);
    addButton(buttons, "cmdCancel", "Cancel", QDialogButtonBox::RejectRole);

    connect(mFamily, &QFontComboBox::currentFontChanged, this, &LineFontDialog::showSample);
    connect(mSize, &QDoubleSpinBox::valueChanged, this, &LineFontDialog::showSample);
    connect(mColorButton, &QPushButton::clicked, this, &LineFontDialog::chooseColor);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showSample();
}

TextStyle LineFontDialog::chosen() const
{
    return {.fontName = mFamily->currentText(), .fontSize = mSize->value(), .color = mColor};
}

void LineFontDialog::chooseColor()
{
    if (const auto color = prompt::color(this, fromStoredColor(mColor)))
        mColor = toStoredColor(*color);
    showSample();
}

void LineFontDialog::showSample()
{
    QFont font(mFamily->currentText());
    font.setPointSizeF(mSize->value());
    mSample->setFont(font);

    QPalette paper;
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, fromStoredColor(mColor));
    mSample->setPalette(paper);
}
