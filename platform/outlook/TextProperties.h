#pragma once

// Where each text property of an Outlook item stands in its vCard or iCalendar block.

#include "platform/outlook/ContentBlock.h"
#include "platform/outlook/OutlookProperties.h"

QString readText(const ContentBlock& item, OutlookText property);

/// Touches only the line that holds the property, and gives whether that had to change.
bool writeText(ContentBlock& item, OutlookText property, const QString& text);

/// Adds the lines that every vCard must have, where they are missing.
void completeCard(ContentBlock& card);
