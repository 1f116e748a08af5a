#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace rb {

// The languages the program speaks. English is the source of every text;
// Sinhala and Tamil come from translations/ (compiled into the program).
enum class Language { English, Sinhala, Tamil };

// "en", "si", "ta".
QString languageCode(Language language);
// The language of a code or a locale name ("si", "ta_LK.UTF-8", "en_GB");
// none for any other language.
std::optional<Language> languageOfLocaleName(QStringView name);
// The name of the language in itself: "English", "සිංහල", "தமிழ்".
QString languageNativeName(Language language);

// The workstation's language settings as gettext reads them: LANGUAGE (a list
// of preferences, unless the locale is C or POSIX), then LC_ALL, LC_MESSAGES
// and LANG. Sinhala or Tamil when they ask for it, English otherwise.
Language languageFromEnvironment();

// The language this workstation account chose on the login screen, which wins
// over the environment; else the environment's.
Language chosenLanguage();
void rememberLanguage(Language language);

// Installs the translation of `language` (removing the one before), so that
// every later tr() speaks it and every open widget is told of the change.
// Also chooses the names of months and days (namesLocale).
void applyLanguage(Language language);
// The language applied last; English before any.
Language currentLanguage();

// The locale whose month and day names the program shows: the workstation's
// own in English (as the date forms are), Sinhala or Tamil otherwise.
QLocale namesLocale();
// `date` in the workstation's `format` form (short or long), with the month
// and day names of the language shown.
QString localDateText(const QDate& date, QLocale::FormatType format);
// `date` in an explicit format ("dd MMM yyyy"), names in the language shown.
QString localDateText(const QDate& date, const QString& format);

} // namespace rb
