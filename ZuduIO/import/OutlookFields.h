#pragma once

// Which property of an Outlook item goes into which of a record, and by which names the two match.

#include "platform/base/Date.h"

#include <QStringList>

class CContact;
class CEvent;
class CNote;
class CTask;
class ItemRecord;
class OutlookItem;

/// The date itself from 1 January 1800 to 1 January 3000, else the zero date.
Date IsValidDate(Date date);

void fillFromOutlook(CContact& contact, const OutlookItem& item);
void fillFromOutlook(CEvent& event, const OutlookItem& item);
void fillFromOutlook(CNote& note, const OutlookItem& item);
void fillFromOutlook(CTask& task, const OutlookItem& item);

/// A contact's three names, or its company when it has none; the name, title or text of any other record.
QStringList matchName(const CContact& contact);
QStringList matchName(const ItemRecord& record);

/// Every matchName that a record may have to match the item: its texts whole, or cut as an import cuts them.
QList<QStringList> namesMatchingContact(const OutlookItem& item);
QList<QStringList> namesMatchingSubject(const OutlookItem& item);
QList<QStringList> namesMatchingNote(const OutlookItem& item);
