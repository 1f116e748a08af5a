/*
 * Reads numbers from typed text. parse() checks the whole text and splits it into sign, digits,
 * fraction count and exponent, and the whole-number readers work on these decimal digits, so no
 * binary rounding creeps in. leadingNumber() goes its own way: it takes a prefix, ignores the rest
 * and does use a double.
 */
#include "Numbers.h"

namespace rb {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The parts of a number text, as written.
struct NumberText
{
    bool negative = false;
    QString digits;   // integer digits followed by fraction digits
    int fraction = 0; // how many of `digits` follow the decimal point
    qint64 exponent = 0;
};

// " -12.50e1 " gives negative, digits "1250", fraction 2 and exponent 1. The digits keep their
// leading and trailing zeros; the callers strip them.
std::optional<NumberText> parse(const QString& text)
{
    qsizetype i = 0;
    const qsizetype end = text.size();
    // Past the end this gives a null character, which matches no sign, letter or digit, so the
    // tests below need no bounds check of their own.
    auto at = [&](qsizetype k) { return k < end ? text[k] : QChar(); };

    while (i < end && isBlank(text[i]))
        ++i;
    NumberText number;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
        number.negative = text[i++] == QLatin1Char('-');
    bool point = false;
    for (; i < end; ++i) {
        if (isDigit(text[i])) {
            number.digits += text[i];
            if (point)
                ++number.fraction;
        } else if (text[i] == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    // "5." and ".5" pass, while a lone sign or point is refused here.
    if (number.digits.isEmpty())
        return std::nullopt;
    if (at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E')) {
        ++i;
        bool negativeExponent = false;
        if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-'))
            negativeExponent = text[i++] == QLatin1Char('-');
        if (!isDigit(at(i)))
            return std::nullopt;
        // The limit keeps the exponent at 999999 or less, so it cannot overflow, while further
        // digits are still consumed as part of the number.
        for (; i < end && isDigit(text[i]); ++i) {
            // Beyond a few digits every exponent means "far too large or small".
            if (number.exponent < 100000)
                number.exponent = number.exponent * 10 + text[i].digitValue();
        }
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    while (i < end && isBlank(text[i]))
        ++i;
    if (i != end)
        return std::nullopt;
    return number;
}

} // namespace

bool readsAsNumber(const QString& text)
{
    return parse(text).has_value();
}

std::optional<qint64> wholeNumberIn(const QString& text, qint64 min, qint64 max)
{
    const std::optional<NumberText> number = parse(text);
    if (!number)
        return std::nullopt;

    // Exact decimal arithmetic: value = digits x 10^(exponent - fraction).
    QString digits = number->digits;
    qint64 scale = number->exponent - number->fraction;
    // Zeros at the end pay off the fraction: "12.0" is digits "120" with scale -1 and becomes "12"
    // with scale 0, but "12.5" keeps scale -1 and is refused below.
    while (scale < 0 && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        ++scale;
    }
    qsizetype firstNonZero = 0;
    while (firstNonZero < digits.size() && digits[firstNonZero] == QLatin1Char('0'))
        ++firstNonZero;
    digits = digits.mid(firstNonZero);
    // With nothing but zeros the value is 0 whatever the exponent or sign, and only the range
    // decides.
    if (digits.isEmpty())
        return (min <= 0 && 0 <= max) ? std::optional<qint64>(0) : std::nullopt;
    if (scale < 0)
        return std::nullopt; // a fraction remains
    // Eighteen digits fit a qint64, so this check must come before the two multiplying loops.
    if (digits.size() + scale > 18)
        return std::nullopt; // beyond any range asked for here
    qint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + c.digitValue();
    for (qint64 k = 0; k < scale; ++k)
        value *= 10;
    if (number->negative)
        value = -value;
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<qint64> roundedWholeNumber(const QString& text)
{
    const std::optional<NumberText> number = parse(text);
    if (!number)
        return std::nullopt;

    // Exact decimal arithmetic, as above: the digits before the decimal point
    // of digits x 10^scale make the whole part, the others decide the rounding.
    QString digits = number->digits;
    qsizetype firstNonZero = 0;
    while (firstNonZero < digits.size() && digits[firstNonZero] == QLatin1Char('0'))
        ++firstNonZero;
    digits = digits.mid(firstNonZero);
    if (digits.isEmpty())
        return 0;
    const qint64 scale = number->exponent - number->fraction;
    // "2.5" is digits "25" with scale -1, one whole digit; "2e3" is "2" with scale 3, four whole
    // digits, the missing ones read as zeros below; "0.05" gives -1.
    const qint64 wholeDigits = digits.size() + scale;
    if (wholeDigits < 0)
        return 0; // below 0.1
    if (wholeDigits > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qint64 k = 0; k < wholeDigits; ++k)
        value = value * 10 + (k < digits.size() ? digits[k].digitValue() : 0);
    QString rest = wholeDigits < digits.size() ? digits.mid(wholeDigits) : QString();
    // Without the zeros at its end, "2.50" is seen as an exact half and goes to 2, while "2.51"
    // leaves "51" and goes to 3.
    while (rest.endsWith(QLatin1Char('0')))
        rest.chop(1);
    if (!rest.isEmpty()) {
        const int first = rest[0].digitValue();
        const bool moreThanHalf = first > 5 || (first == 5 && rest.size() > 1);
        const bool exactlyHalf = first == 5 && rest.size() == 1;
        if (moreThanHalf || (exactlyHalf && value % 2 == 1))
            ++value;
    }
    // The rounding was done on the magnitude, so "-2.5" gives -2 and "-3.5" gives -4.
    return number->negative ? -value : value;
}

// Neither a sign nor an exponent is taken: "-5" reads as 0 and "2e3" as 2. An empty prefix or a
// lone point fails the conversion and also gives 0.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    QString number;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.') && !point)
            point = true;
        else if (!isDigit(text[i]))
            break;
        number += text[i];
    }
    // QString::toDouble reads the C locale's decimal point, whatever the workstation's.
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace rb
