#include "CaseFolding.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {

QByteArrayView textArgument(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QByteArrayView(text, sqlite3_value_bytes(value));
}

void fold(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // One buffer per connection, kept between rows (a search folds every row
    // of a register).
    auto& folded = *static_cast<std::string*>(sqlite3_user_data(context));
    folded.clear();
    appendFolded(textArgument(args[0]), folded);
    sqlite3_result_text64(context, folded.data(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

void shortDate(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray shown = shortDateText(textArgument(args[0]));
    sqlite3_result_text64(context, shown.constData(), sqlite3_uint64(shown.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

} // namespace

void appendFolded(QByteArrayView utf8, std::string& out)
{
    // Plain ASCII text, by far the most common, folds byte by byte without
    // going through QString.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; })) {
        const std::size_t start = out.size();
        out.append(utf8.data(), std::size_t(utf8.size()));
        for (auto it = out.begin() + std::ptrdiff_t(start); it != out.end(); ++it)
            if (*it >= 'A' && *it <= 'Z')
                *it = char(*it + ('a' - 'A'));
        return;
    }
    QString unicode = QString::fromUtf8(utf8).toCaseFolded();
    // Digits of every script count as the same digits.
    for (QChar& c : unicode) {
        if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7f)
            c = QChar(u'0' + c.digitValue());
    }
    const QByteArray folded = unicode.toUtf8();
    out.append(folded.constData(), std::size_t(folded.size()));
}

QByteArray shortDateText(QByteArrayView stored)
{
    // Read once: the workstation's date form does not change while the program runs.
    static const QLocale locale = QLocale::system();
    static const QString format = systemShortDateFormat();
    const QString text = QString::fromUtf8(stored);
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return (date.isValid() ? locale.toString(date, format) : text).toUtf8();
}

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
    sqlite3_create_function_v2(db, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new std::string, &fold,
                               nullptr, nullptr,
                               [](void* buffer) { delete static_cast<std::string*>(buffer); });
}

} // namespace rb
