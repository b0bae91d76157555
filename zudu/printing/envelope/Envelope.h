#pragma once

// An addressed envelope, and how it is printed.

#include "zudu/printing/engine/TextStyle.h"

#include <QStringList>

#include <optional>
#include <vector>

class CContact;

/// Where the envelope lies in the printer's feeder.
enum class FeederAlignment { Left, Center, Right };

struct EnvelopeLine {
    QString text;
    TextStyle style;
};

struct Envelope {
    std::vector<EnvelopeLine> sender;
    std::vector<EnvelopeLine> recipient;
    /// Without one the recipient follows the sender, from the top of the sheet.
    std::optional<FeederAlignment> alignment;
    bool indentsSender = false;
};

/// Name, company, street and city line; of the work address if there is one, else of the home address.
QStringList addressLines(const CContact& contact);

/// Prints in landscape on the current printer, whose own settings stay as they are. A failure is an Error.
void printEnvelope(const Envelope& envelope);

/// The postal bar code of "12345" or "12345-6789", with its check digit; nothing for any other form.
std::optional<QString> postalBarCode(QString zipCode);
