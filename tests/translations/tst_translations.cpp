// The Sinhala and Tamil files: complete, consistent with their English
// sources, and holding exactly the texts the sources have.
#include "support/TestMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Reads Qt Linguist .ts files and tests the Sinhala and Tamil ones. readTs() flattens the XML into
// a list of Message values, and keyOf() makes from each the text that identifies it. One test
// compares each translation with its own source through the small helpers; the other compares the
// set of keys with that of a freshly made file. Both gather what they find and fail once with the
// whole list.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// The comment joins the key only when there is one. It keeps apart equal sources in one context:
// "Menu | Open | verb" and "Menu | Open | state" would otherwise be one entry in a set.
QString keyOf(const Message& message)
{
    return message.context + QLatin1String(" | ") + message.source +
           (message.comment.isEmpty() ? QString() : QLatin1String(" | ") + message.comment);
}

QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // Read before the text, because readElementText() moves the reader on to the
                    // end tag, where the attributes are gone. Child elements, such as the
                    // numerusform of a plural, are joined into the text instead of raising an
                    // error.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    // A parse error also makes atEnd() true, so only this check tells a broken file from one read
    // to its end.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Texts whose translation is the English source on purpose: names, codes.
QSet<QString> sameAsSource()
{
    // Without this file the set is empty, and a text with letters that equals its source is then a
    // fault. Lines are taken whole, blanks included.
    QFile file(QStringLiteral(ROLLBOOK_TRANSLATIONS_DIR "/same-as-source.txt"));
    QSet<QString> texts;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            texts.insert(line);
    return texts;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorted because a translation may reorder its arguments: "%1 of %2" and "%2: %1" give the
    // same list. Repeats stay, so a dropped second %1 still shows.
    found.sort();
    return found;
}

// Mnemonic markers: an '&' not doubled.
int mnemonics(const QString& text)
{
    // "&Save && close" loses its "&&" and counts 1. The copy is there because remove() changes the
    // string in place.
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

bool hasLetters(const QString& text)
{
    QString rest = text;
    // Arguments go first, since the L of "%L1" is itself a letter: "%L1 / %2" has none left and
    // may equal its source.
    rest.remove(QRegularExpression(QStringLiteral("%L?\\d+")));
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
}

QString edgeSpace(const QString& text)
{
    // The brackets keep the two ends apart: "Name: " gives "[][ ]", " Name:" gives "[ ][]".
    static const QRegularExpression leading(QStringLiteral("^\\s*")), trailing(QStringLiteral("\\s*$"));
    return QLatin1Char('[') + leading.match(text).captured() + QLatin1String("][") +
           trailing.match(text).captured() + QLatin1Char(']');
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows both tests share. Qt Test doesn't run a slot whose name ends in _data as a test,
    // and the column name must match the one in QFETCH.
    void languages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Sinhala") << QStringLiteral(ROLLBOOK_TRANSLATIONS_DIR "/rollbook_si.ts");
        QTest::newRow("Tamil") << QStringLiteral(ROLLBOOK_TRANSLATIONS_DIR "/rollbook_ta.ts");
    }

    // Every text translated and finished; a translation keeps its source's
    // arguments and the blanks at its ends, carries no mnemonic (neither
    // script has mnemonic letters), and differs from its source unless the
    // text is a name or a code listed on purpose.
    void everyTextIsTranslated_data() { languages_data(); }
    void everyTextIsTranslated()
    {
        QFETCH(QString, file);
        const QSet<QString> same = sameAsSource();
        QStringList faults;
        const QList<Message> messages = readTs(file);
        // With no messages the loop below would find no fault and the test would pass.
        QVERIFY(!messages.isEmpty());
        for (const Message& message : messages) {
            const QString key = keyOf(message);
            // Only the first of these three faults is reported for a message. An unfinished one
            // that has a translation still goes through the checks further down.
            if (!message.type.isEmpty())
                faults.append(message.type + QLatin1String(": ") + key);
            else if (message.translation.isEmpty())
                faults.append(QLatin1String("empty: ") + key);
            else if (message.translation == message.source && hasLetters(message.source) &&
                     !same.contains(message.source))
                faults.append(QLatin1String("same as English: ") + key);
            // Already reported above, by its type or as empty; comparing arguments and blanks
            // would only repeat the fault.
            if (message.translation.isEmpty())
                continue;
            if (placeholders(message.translation) != placeholders(message.source))
                faults.append(QLatin1String("arguments differ: ") + key + QLatin1String(" -> ") +
                              message.translation);
            if (mnemonics(message.translation) != 0)
                faults.append(QLatin1String("mnemonic: ") + key + QLatin1String(" -> ") +
                              message.translation);
            if (edgeSpace(message.translation) != edgeSpace(message.source))
                faults.append(QLatin1String("blanks at the ends differ: ") + key + QLatin1String(" -> ") +
                              message.translation);
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The file holds exactly the texts the sources hold (lupdate's reading of
    // them, made by the fixture): none missing, none left behind.
    void filesHoldTheSourcesTexts_data() { languages_data(); }
    void filesHoldTheSourcesTexts()
    {
        QFETCH(QString, file);
        QSet<QString> sources, held;
        for (const Message& message : readTs(QStringLiteral(ROLLBOOK_FRESH_TS)))
            sources.insert(keyOf(message));
        for (const Message& message : readTs(file))
            held.insert(keyOf(message));
        // Checked first, as an empty fresh file would make every text held look like one no longer
        // in the sources.
        QVERIFY(!sources.isEmpty());
        // subtract() changes the set it is called on, so each difference starts from a copy. The
        // results are sorted below because a QSet has no fixed order.
        QStringList missing = QSet<QString>(sources).subtract(held).values();
        QStringList surplus = QSet<QString>(held).subtract(sources).values();
        missing.sort();
        surplus.sort();
        if (!missing.isEmpty() || !surplus.isEmpty())
            QFAIL(qPrintable(
                QLatin1String("run scripts/update-translations.sh and translate; not in the file:\n  ") +
                missing.join(QLatin1String("\n  ")) + QLatin1String("\nno longer in the sources:\n  ") +
                surplus.join(QLatin1String("\n  "))));
    }
};

ROLLBOOK_TEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
