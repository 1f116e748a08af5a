/*
 * Works out which language the program speaks and switches the running program to it. Two values
 * are shared here, the language applied last and the translator installed for it, and
 * applyLanguage alone changes them. The stored choice is separate: chosenLanguage and
 * rememberLanguage touch the settings only, so a remembered language shows once applyLanguage is
 * called with it. Date texts read the applied language on each call and so follow a switch at
 * once.
 */
#include "Language.h"

#include "UserSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace rb {
namespace {

const QString LanguageKey = QStringLiteral("Settings/Language");

Language& current()
{
    static Language language = Language::English;
    return language;
}

// Owns the installed translator, since QCoreApplication keeps only a pointer to it; empty while
// the source texts are shown.
std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString languageCode(Language language)
{
    switch (language) {
    case Language::Sinhala:
        return QStringLiteral("si");
    case Language::Tamil:
        return QStringLiteral("ta");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

// Compares the whole part before the first separator: "si-LK" gives "si" and matches, while "sin"
// or an empty name matches nothing.
std::optional<Language> languageOfLocaleName(QStringView name)
{
    // "ta_LK.UTF-8@euro" -> "ta"
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    const QStringView code = end < 0 ? name : name.first(end);
    for (Language language : {Language::English, Language::Sinhala, Language::Tamil})
        if (code.compare(languageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    return std::nullopt;
}

QString languageNativeName(Language language)
{
    switch (language) {
    case Language::Sinhala:
        return QStringLiteral("සිංහල");
    case Language::Tamil:
        return QStringLiteral("தமிழ்");
    case Language::English:
        break;
    }
    return QStringLiteral("English");
}

Language languageFromEnvironment()
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to the empty text counts as unset, so the next one is asked.
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    // gettext ignores LANGUAGE when the messages' locale is C or POSIX.
    const bool plain = locale.isEmpty() || locale == QLatin1String("C") ||
                       locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
    if (!plain) {
        // The first preference the program speaks decides: "ta:en" is Tamil, "en:si" English.
        for (const QString& preference :
             qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            if (const auto language = languageOfLocaleName(preference))
                return *language;
    }
    // Reached with "C" or an empty locale too; neither names a language here, so both end as
    // English.
    return languageOfLocaleName(locale).value_or(Language::English);
}

Language chosenLanguage()
{
    const QString stored = userSettings().value(LanguageKey).toString();
    // A stored text that names none of the three languages is passed over like a missing one.
    if (!stored.isEmpty())
        if (const auto language = languageOfLocaleName(stored))
            return *language;
    return languageFromEnvironment();
}

void rememberLanguage(Language language)
{
    QSettings settings = userSettings();
    settings.setValue(LanguageKey, languageCode(language));
    settings.sync();
}

void applyLanguage(Language language)
{
    std::unique_ptr<QTranslator>& translator = installed();
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    // Set before the new translator goes in: installTranslator sends the language change event at
    // once, and widgets that redraw their dates then already get the new names.
    current() = language;
    if (language == Language::English)
        return;
    auto next = std::make_unique<QTranslator>();
    // When the translation cannot be loaded, `next` is dropped and the texts stay in English,
    // though current() keeps the language asked for.
    if (next->load(QStringLiteral(":/i18n/rollbook_%1.qm").arg(languageCode(language)))) {
        QCoreApplication::installTranslator(next.get());
        translator = std::move(next);
    }
}

Language currentLanguage()
{
    return current();
}

QLocale namesLocale()
{
    switch (current()) {
    case Language::Sinhala:
        return QLocale(QLocale::Sinhala, QLocale::SriLanka);
    case Language::Tamil:
        return QLocale(QLocale::Tamil, QLocale::SriLanka);
    case Language::English:
        break;
    }
    return QLocale::system();
}

QString localDateText(const QDate& date, QLocale::FormatType format)
{
    // The order and separators come from the workstation's pattern, the names from namesLocale().
    return localDateText(date, QLocale::system().dateFormat(format));
}

QString localDateText(const QDate& date, const QString& format)
{
    return namesLocale().toString(date, format);
}

} // namespace rb
