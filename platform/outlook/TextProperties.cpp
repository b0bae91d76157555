#include "platform/outlook/TextProperties.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace {

using enum OutlookText;

/// Picks one line of a block.
struct Selector {
    const char* name;
    /// The type that the line must have, if any.
    const char* type = nullptr;
    std::array<const char*, 6> unwantedTypes{};
    /// How many such lines come before it.
    int skip = 0;
    /// The number of parts of a value that has several.
    int partCount = 1;
};

constexpr Selector fullName{.name = "N", .partCount = 5};
constexpr Selector organization{.name = "ORG", .partCount = 2};
constexpr Selector homeAddress{.name = "ADR", .type = "HOME", .partCount = 7};
constexpr Selector otherAddress{.name = "ADR", .unwantedTypes = {"WORK"}, .partCount = 7};
constexpr Selector workAddress{.name = "ADR", .type = "WORK", .partCount = 7};

struct Place {
    OutlookText property;
    Selector selector;
    int part = 0;
};

/// A property with several rows is in the first line that exists. A new line is made as its first row says.
constexpr Place places[] = {
    {Subject, {"SUMMARY"}},
    {Location, {"LOCATION"}},
    {Body, {"DESCRIPTION"}},
    {Body, {"NOTE"}},
    {LastName, fullName, 0},
    {FirstName, fullName, 1},
    {MiddleName, fullName, 2},
    {Title, fullName, 3},
    {Suffix, fullName, 4},
    {CompanyName, organization, 0},
    {Department, organization, 1},
    {JobTitle, {"TITLE"}},
    {Profession, {"ROLE"}},
    {AssistantName, {"X-ASSISTANT"}},
    {AssistantName, {"X-MS-ASSISTANT"}},
    {AssistantName, {"X-EVOLUTION-ASSISTANT"}},
    {ReferredBy, {"X-REFERRED-BY"}},
    {HomeAddressStreet, homeAddress, 2},
    {HomeAddressStreet, otherAddress, 2},
    {HomeAddressCity, homeAddress, 3},
    {HomeAddressCity, otherAddress, 3},
    {HomeAddressState, homeAddress, 4},
    {HomeAddressState, otherAddress, 4},
    {HomeAddressPostalCode, homeAddress, 5},
    {HomeAddressPostalCode, otherAddress, 5},
    {HomeAddressCountry, homeAddress, 6},
    {HomeAddressCountry, otherAddress, 6},
    {OfficeLocation, workAddress, 1},
    {BusinessAddressStreet, workAddress, 2},
    {BusinessAddressCity, workAddress, 3},
    {BusinessAddressState, workAddress, 4},
    {BusinessAddressPostalCode, workAddress, 5},
    {BusinessAddressCountry, workAddress, 6},
    {PrimaryTelephoneNumber, {"TEL", "PREF", {"HOME", "WORK", "CELL", "FAX", "PAGER"}}},
    {HomeTelephoneNumber, {"TEL", "HOME", {"CELL", "FAX", "PAGER"}}},
    {HomeTelephoneNumber, {"TEL", nullptr, {"PREF", "WORK", "CELL", "FAX", "PAGER"}}},
    {MobileTelephoneNumber, {"TEL", "CELL"}},
    {BusinessTelephoneNumber, {"TEL", "WORK", {"CELL", "FAX", "PAGER"}}},
    {BusinessFaxNumber, {"TEL", "FAX", {"HOME"}}},
    {Email1Address, {"EMAIL", nullptr, {"WORK"}}},
    {Email1Address, {"EMAIL", "WORK", {}, 1}},
    {Email2Address, {"EMAIL", "WORK"}},
    {Email2Address, {"EMAIL", nullptr, {}, 1}},
    {PersonalHomePage, {"URL", nullptr, {"WORK"}}},
    {InternetFreeBusyAddress, {"FBURL"}},
};

bool matches(const ContentLine& line, const Selector& selector)
{
    const auto has = [&](const char* type) { return type && line.hasType(type); };
    return line.is(selector.name) && (!selector.type || has(selector.type)) &&
           std::ranges::none_of(selector.unwantedTypes, has);
}

struct Found {
    const Place* place = nullptr;
    /// Null when the item lacks the line.
    const ContentLine* line = nullptr;
};

Found locate(const ContentBlock& item, OutlookText property)
{
    const char* otherBody = item.name == "VCARD" ? "DESCRIPTION" : "NOTE";
    Found found;
    for (const Place& place : places) {
        if (place.property != property || qstrcmp(place.selector.name, otherBody) == 0)
            continue;
        int skip = place.selector.skip;
        for (const ContentLine& line : item.lines) {
            if (matches(line, place.selector) && skip-- == 0)
                return {&place, &line};
        }
        found.place = found.place ? found.place : &place;
    }
    return found;
}

/// For cards that have only the name to show. Its last word is taken for the last name.
QStringList partsOfShownName(const ContentBlock& card)
{
    const ContentLine* line = card.find("FN");
    const QString shown = line ? line->text(card.syntax()).trimmed() : QString();
    if (shown == readText(card, CompanyName).trimmed())
        return {};
    return {shown.section(' ', -1), shown.section(' ', 0, -2)};
}

QStringList partsOf(const ContentBlock& item, const Found& found)
{
    const Selector& selector = found.place->selector;
    QStringList parts;
    if (found.line)
        parts =
            selector.partCount > 1 ? found.line->parts(item.syntax()) : QStringList(found.line->text(item.syntax()));
    if (qstrcmp(selector.name, "N") == 0 && parts.join(QString()).isEmpty())
        parts = partsOfShownName(item);
    if (qstrcmp(selector.name, "TEL") == 0 && parts.value(0).startsWith("tel:"))
        parts.front().remove(0, 4);
    parts.resize(std::max<qsizetype>(parts.size(), selector.partCount));
    return parts;
}

QString textAt(const ContentBlock& item, OutlookText property)
{
    const Found found = locate(item, property);
    return partsOf(item, found)[found.place->part];
}

QByteArray headOf(const Found& found)
{
    const Selector& selector = found.place->selector;
    if (found.line)
        return found.line->plainHead();
    return QByteArray(selector.name) + (selector.type ? ";TYPE=" : "") + selector.type;
}

QString firstLineOf(const QString& text)
{
    return splitLines(text).value(0);
}

} // namespace

QString readText(const ContentBlock& item, OutlookText property)
{
    QString text = textAt(item, property);
    if (text.isEmpty() && property == HomeTelephoneNumber)
        return textAt(item, PrimaryTelephoneNumber);
    if (property == Subject && item.name == "VJOURNAL" && !item.find("SUMMARY"))
        return firstLineOf(textAt(item, Body));
    return text;
}

bool writeText(ContentBlock& item, OutlookText property, const QString& text)
{
    const bool subjectChanged =
        property == Body && item.name == "VJOURNAL" && writeText(item, Subject, firstLineOf(text));

    const Found found = locate(item, property);
    QStringList parts = partsOf(item, found);
    if (parts[found.place->part] == withLineEnds(text, "\r\n"))
        return subjectChanged;
    parts[found.place->part] = text;
    if (property == CompanyName && parts.back().isEmpty())
        parts.removeLast();

    auto position = found.line ? item.lines.begin() + (found.line - item.lines.data()) : item.lines.end();
    ContentLine line = ContentLine::withText(headOf(found), parts, item.syntax());
    if (found.line)
        position = item.lines.erase(position);
    if (!parts.join(QString()).isEmpty())
        item.lines.insert(position, std::move(line));
    if (qstrcmp(found.place->selector.name, "N") == 0)
        item.remove("FN"); // completeCard() makes it anew
    return true;
}

void completeCard(ContentBlock& card)
{
    if (card.find("FN"))
        return;
    QStringList words;
    for (const OutlookText part : {Title, FirstName, MiddleName, LastName, Suffix})
        words += textAt(card, part);
    words.removeAll(QString());
    if (!card.find("N"))
        card.set("N", ";;;;");
    const QString shown = words.isEmpty() ? textAt(card, CompanyName) : words.join(' ');
    card.lines.push_back(ContentLine::withText("FN", {shown}, card.syntax()));
}
