#include "CaseFolding.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {

void fold(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const unsigned char* bytes = sqlite3_value_text(args[0]);
    const int size = sqlite3_value_bytes(args[0]);
    // Plain ASCII text, by far the most common, folds byte by byte without
    // going through QString (a search folds every row of a register).
    if (std::all_of(bytes, bytes + size, [](unsigned char c) { return c < 0x80; })) {
        auto* folded = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(size) + 1));
        if (!folded) {
            sqlite3_result_error_nomem(context);
            return;
        }
        for (int i = 0; i < size; ++i)
            folded[i] = char(bytes[i] >= 'A' && bytes[i] <= 'Z' ? bytes[i] + ('a' - 'A') : bytes[i]);
        folded[size] = '\0';
        sqlite3_result_text64(context, folded, sqlite3_uint64(size), sqlite3_free, SQLITE_UTF8);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(bytes);
    QString unicode = QString::fromUtf8(text, sqlite3_value_bytes(args[0])).toCaseFolded();
    // Digits of every script count as the same digits.
    for (QChar& c : unicode) {
        if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f)
            c = QChar(u'0' + c.digitValue());
    }
    const QByteArray folded = unicode.toUtf8();
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void shortDate(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Read once: the workstation's date form does not change while the program runs.
    static const QLocale locale = QLocale::system();
    static const QString format = systemShortDateFormat();
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const QString stored = QString::fromUtf8(text, sqlite3_value_bytes(args[0]));
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    const QByteArray shown = (date.isValid() ? locale.toString(date, format) : stored).toUtf8();
    sqlite3_result_text64(context, shown.constData(), sqlite3_uint64(shown.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

} // namespace

QString systemShortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot tell 1965 from 2065.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(shortYear, QStringLiteral("yyyy"));
    return format;
}

void registerCaseFolding(sqlite3* db)
{
    sqlite3_create_function_v2(db, "shortdate", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &shortDate,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &fold, nullptr,
                               nullptr, nullptr);
}

} // namespace rb
