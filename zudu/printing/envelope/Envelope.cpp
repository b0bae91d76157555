#include "zudu/printing/envelope/Envelope.h"

#include "ZuduComponents/records/CContact.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/printing/Spooling.h"
#include "zudu/printing/engine/Page.h"
#include "zudu/printing/engine/Typeface.h"

#include <algorithm>

namespace {

/// In inches from the top of the printable area, for each feeder alignment.
constexpr struct {
    double sender;
    double recipient;
} blockTops[] = {{0.1, 2.1}, {2.1, 4.1}, {4.3, 6.6}};

constexpr double senderIndent = 1.45;
constexpr double recipientIndent = 5;

QString cityLine(const QString& city, const QString& state, const QString& postalCode)
{
    const auto withComma = [](const QString& part) { return part.isEmpty() ? part : part + ", "; };
    return withComma(city) + withComma(state) + postalCode;
}

/// Takes inches, and gives where the next line would start.
double paintLines(QPainter& painter, const std::vector<EnvelopeLine>& lines, double left, double top)
{
    QPointF corner = QPointF(left, top) * twipsPerInch;
    for (const auto& [text, style] : lines) {
        const Typeface& typeface = Typeface::of(style);
        paintRun(painter, {text, &typeface, style.color}, corner + QPointF(0, typeface.ascent()));
        corner.ry() += typeface.height();
    }
    return corner.y() / twipsPerInch;
}

void paintEnvelope(QPainter& painter, const Envelope& envelope)
{
    const auto* tops = envelope.alignment ? &blockTops[int(*envelope.alignment)] : nullptr;
    const double belowSender =
        paintLines(painter, envelope.sender, envelope.indentsSender ? senderIndent : 0, tops ? tops->sender : 0);
    paintLines(painter, envelope.recipient, recipientIndent, tops ? tops->recipient : belowSender);
}

} // namespace

QStringList addressLines(const CContact& contact)
{
    QStringList lines{contact.FirstName() + " " + contact.LastName(), contact.Company()};
    if (contact.WorkAddress().isEmpty())
        return lines << contact.Address() << cityLine(contact.City(), contact.State(), contact.PostalCode());
    return lines << contact.WorkAddress()
                 << cityLine(contact.WorkCity(), contact.WorkState(), contact.WorkPostalCode());
}

void printEnvelope(const Envelope& envelope)
{
    PrintJob job{.title = "Envelope", .paintSheet = [&](QPainter& painter, int) { paintEnvelope(painter, envelope); }};
    job.layout.setOrientation(QPageLayout::Landscape);
    spool(job);
}

std::optional<QString> postalBarCode(QString zipCode)
{
    if (zipCode.size() == 10 && zipCode[5] == u'-')
        zipCode.remove(5, 1);
    else if (zipCode.size() != 5)
        return std::nullopt;

    int sum = 0;
    for (const QChar character : zipCode)
        sum += std::max(character.digitValue(), 0);
    return "s" + zipCode + QString::number((10 - sum % 10) % 10) + "s";
}
