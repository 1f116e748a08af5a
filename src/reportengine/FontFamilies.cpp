/*
 * Finds an installed font family to stand in for one named in a design, using a fixed table of
 * replacements. Questions about what is installed go through lookUp(), which keeps each answer,
 * misses included, until the program ends. The package name comes from the table alone, whatever
 * is installed. The font database needs a running QGuiApplication, so nothing here that looks up a
 * family may be called before one exists.
 */
#include "FontFamilies.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <array>

namespace rb {
namespace {

struct Stand
{
    QString designed;
    QStringList candidates; // in order of preference, the designed family first
    QString package;
};

const std::array<Stand, 5>& stands()
{
    static const std::array<Stand, 5> table{{
        {QStringLiteral("Arial"),
         {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
         QStringLiteral("fonts-liberation2")},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")},
         QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Times New Roman"),
         {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")},
         QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Palatino Linotype"),
         {QStringLiteral("Palatino Linotype"), QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")},
         QStringLiteral("fonts-urw-base35")},
        {QStringLiteral("Book Antiqua"),
         {QStringLiteral("Book Antiqua"), QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")},
         QStringLiteral("fonts-urw-base35")},
    }};
    return table;
}

// The pointer leads into the static table, so it stays valid; a family outside the table gives
// null.
const Stand* standFor(const QString& designed)
{
    for (const Stand& stand : stands()) {
        if (stand.designed.compare(designed, Qt::CaseInsensitive) == 0)
            return &stand;
    }
    return nullptr;
}

// The installed family found for each designed one, looked up once.
const QString* lookUp(const QString& designed)
{
    // Keys are case-sensitive although the table search is not: "Arial" and "ARIAL" get an entry
    // each, with the same result.
    static QHash<QString, QString> found;
    // An empty value is a remembered miss. A font installed while the program runs is therefore
    // not noticed for a name already asked about.
    if (const auto it = found.constFind(designed); it != found.constEnd())
        return it->isEmpty() ? nullptr : &*it;
    QString family;
    if (const Stand* stand = standFor(designed)) {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : stand->candidates) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                // The first match wins: with only Liberation Sans and Arimo installed, "Arial"
                // gives "Liberation Sans".
                family = candidate;
                break;
            }
        }
    }
    // The returned pointer leads into the hash, and a later insert may move its contents, so
    // callers use it at once and don't keep it.
    const auto it = found.insert(designed, family);
    return family.isEmpty() ? nullptr : &*it;
}

// Families for the scripts of teachers' names that the designed fonts lack,
// asked for by name after the designed family: fontconfig's own choice for
// Sinhala may be a font that loses vowel signs, or a serif one.
const QStringList& scriptFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans Sinhala"), QStringLiteral("Lohit Tamil")};
    return families;
}

} // namespace

QString installedFamily(const QString& designed)
{
    const QString* family = lookUp(designed);
    return family ? *family : designed;
}

bool hasDesignedWidths(const QString& designed)
{
    // False also for a family that is installed but has no row in the table.
    return lookUp(designed) != nullptr;
}

QString fontPackageFor(const QString& designed)
{
    const Stand* stand = standFor(designed);
    return stand ? stand->package : QString();
}

QFont designedFont(const QString& designed, qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{installedFamily(designed)} + scriptFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace rb
