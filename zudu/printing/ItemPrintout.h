#pragma once

// Items printed in full, one line for each field.

#include "ZuduComponents/records/Record.h"
#include "zudu/printing/Printout.h"

/// Prints or previews one item, whose fields come from GetFieldsArray(FN_SERIALIZE), under a title such as "Notes".
/// A print command calls ShowPrinterDialog (frmPrinterSetup.h) first. A failure is an Error.
void PrintItemDetails(QWidget* parent, const QString& title, const FieldRows& fields, PrintOutput output);

/// Makes a new document an item printout: the margins, and the title and footer where the preferences ask for them.
void startItemPrintout(clsPrintDocument& document, const QString& title);
/// Leaves out the fields that have neither a label nor a value.
void AppendItemFields(clsPrintDocument& document, const FieldRows& fields);
/// The gap after each of several items.
void appendItemSeparator(clsPrintDocument& document);
