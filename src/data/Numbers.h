#pragma once

#include <QString>
#include <optional>

namespace rb {

// Whether a typed text reads as a number: optional blanks, an optional sign,
// digits with at most one decimal point, an optional exponent (e or E, an
// optional sign, digits), optional blanks. The empty text does not. Used by
// the typing filters of number boxes and by the settings screen's stay times.
bool readsAsNumber(const QString& text);

// The value of a text that reads as a number, when that value is a whole
// number from `min` to `max` ("12", " 12.0 ", "1.2e1"); nothing otherwise,
// so that no box is ever stored as something other than what it shows.
std::optional<qint64> wholeNumberIn(const QString& text, qint64 min, qint64 max);

} // namespace rb
