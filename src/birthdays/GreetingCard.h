#pragma once

#include "reportengine/Report.h"

#include <QStringList>

namespace rb {

class RecordSet;

// The five fixed greetings the card offers, in the order of their options and
// in the user's language; each ends with a line break (CR LF). The fourth and
// fifth are the same.
QStringList fixedGreetings();

// The card layout (DRbd): one card, its detail band, per row.
report::Layout greetingCardLayout();

// The cards of every teacher in `birthdays`, in its order, each with the
// greeting, the school's name and the school's logo (none when the path is
// empty, "N/A" or not a readable picture).
report::Report makeGreetingCards(const RecordSet& birthdays, const QString& greeting,
                                 const QString& schoolName, const QString& logoPath);

} // namespace rb
