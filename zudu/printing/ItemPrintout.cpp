#include "zudu/printing/ItemPrintout.h"

#include "zudu/common/Settings.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Markup.h"

namespace {

QString inFont(const FontSetting& font, const QString& text)
{
    QString markup = escapeMarkup(text);
    const std::pair<QString, bool> styles[] = {{"I", font.Italic}, {"U", font.Underline}, {"B", font.Bold}};
    for (const auto& [tag, isOn] : styles) {
        if (isOn)
            markup = "<" + tag + ">" + markup + "</" + tag + ">";
    }
    return "<Font=" + font.Name + "><Size=" + QString::number(font.Size) + ">" + markup;
}

void addTitleLine(clsPrintDocument& document, const QString& title)
{
    TextStyle style = namesStyle();
    style.bold = true;
    document.AddText(escapeMarkup(title) + "\r\n\r\n", style);
}

} // namespace

void PrintItemDetails(QWidget* parent, const QString& title, const FieldRows& fields, PrintOutput output)
{
    clsPrintDocument document;
    startItemPrintout(document, title);
    AppendItemFields(document, fields);
    deliver(document, output, parent);
}

void startItemPrintout(clsPrintDocument& document, const QString& title)
{
    document.setTitle(title);
    applyPrintMargins(document);
    if (setting::PrintHeader())
        addTitleLine(document, title);
    if (setting::PrintFooter())
        setPrintoutFooter(document);
}

void AppendItemFields(clsPrintDocument& document, const FieldRows& fields)
{
    const FontSetting namesFont = setting::PrintNameFont();
    const FontSetting valuesFont = setting::PrintValueFont();
    const bool indents = setting::PrintUseIndentForFieldValue();
    const double indent = setting::PrintIndentForFieldValue();
    const TextStyle style = namesStyle();

    for (const auto& [label, text] : fields) {
        if (label.trimmed().isEmpty() && text.trimmed().isEmpty())
            continue;
        const QString value = inFont(valuesFont, text);
        document.AddText(inFont(namesFont, label) + (indents ? atColumn(indent, value) + "\r\n" : value), style);
    }
}

void appendItemSeparator(clsPrintDocument& document)
{
    addTitleLine(document, {});
}
