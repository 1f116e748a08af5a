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

// The value of a text that reads as a number, rounded to a whole number with
// halves going to the even neighbour ("2.5" is 2, "3.5" is 4, "2e3" is 2000);
// nothing when the text is not a number or its value lies beyond 18 digits.
std::optional<qint64> roundedWholeNumber(const QString& text);

// The number a text begins with, read the way a decimal number is read from
// the start of a text: after optional blanks, the digits with at most one
// decimal point; whatever follows is ignored ("20 years" is 20, "2.5.1" is
// 2.5). A text that does not begin with a number reads as 0.
double leadingNumber(const QString& text);

} // namespace rb
