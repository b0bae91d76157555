#pragma once

// What the program's printouts have in common.

#include "zudu/printing/engine/TextStyle.h"

class QWidget;
class clsPrintDocument;

enum class PrintOutput { Printer, Preview };

/// The family and size of the font for titles and field names, plain.
TextStyle namesStyle();
/// Likewise for field values, list lines and the footer.
TextStyle valuesStyle();

/// Makes a document count in inches, with the margins of the preferences.
void applyPrintMargins(clsPrintDocument& document);
/// Puts who printed it when, and "Page 1 of 3", under every page.
void setPrintoutFooter(clsPrintDocument& document);
/// Prints all pages on the current printer, or shows the preview.
void deliver(clsPrintDocument& document, PrintOutput output, QWidget* parent);

/// Mark-up that sets `markup` at a column stop, which is in the document's unit.
QString atColumn(double indent, const QString& markup);
