/*
 * Rewrites a statement in one pass from left to right, without parsing it. At each position a
 * branch consumes a quoted part, a parameter, a word or one other character and appends its server
 * form to the output. What the pass remembers (the first word, the previous one, the table after
 * INSERT INTO) decides after the loop whether the statement writes and whether a RETURNING clause
 * is added. Each branch must move m_at forward, or the loop would not end.
 */
#include "ServerSql.h"

#include "Schema.h"

#include <algorithm>

namespace rb {
namespace {

bool isWordChar(QChar c)
{
    // Digits and _ belong to a word, so a longer name such as instr_2 is not taken for the keyword
    // it begins with.
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool sameWord(const QString& word, const char* keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

class Translator
{
public:
    explicit Translator(const QString& sql)
        : m_in(sql)
    {
    }

    ServerSql run()
    {
        ServerSql result;
        QString out;
        out.reserve(m_in.size() + 16);
        QString firstWord;
        QString insertTable;
        bool afterInsertInto = false;
        QString previousWord;
        while (m_at < m_in.size()) {
            const QChar c = m_in[m_at];
            if (c == QLatin1Char('\'')) {
                out += quoted(QLatin1Char('\''), false);
            } else if (c == QLatin1Char('"')) {
                const QString name = quoted(QLatin1Char('"'), true);
                if (afterInsertInto && insertTable.isEmpty())
                    insertTable = name.mid(1, name.size() - 2);
                out += name;
            } else if (c == QLatin1Char('?')) {
                // `?NNN` is parameter NNN; a bare `?` the one after the highest so far.
                ++m_at;
                const qsizetype digits = m_at;
                while (m_at < m_in.size() && m_in[m_at].isDigit())
                    ++m_at;
                // With `?, ?5, ?` the numbers are 1, 5 and 6, so parameters ends as 6: the highest
                // number, not the count of marks.
                const int number =
                    m_at > digits ? m_in.mid(digits, m_at - digits).toInt() : result.parameters + 1;
                result.parameters = std::max(result.parameters, number);
                out += QLatin1Char('$') + QString::number(number);
            } else if (isWordChar(c)) {
                const QString word = readWord();
                if (firstWord.isEmpty())
                    firstWord = word;
                if (sameWord(word, "COLLATE")) {
                    // Another collation stays: going back to the mark lets the next rounds copy
                    // the space and the name after COLLATE.
                    const qsizetype mark = m_at;
                    skipSpace();
                    const QString collation = readWord();
                    if (sameWord(collation, "BINARY") || sameWord(collation, "NOCASE")) {
                        // The space before COLLATE is already in the output; without this `a
                        // COLLATE NOCASE, b` would become `a , b`.
                        trimTrailingSpace(out);
                        continue;
                    }
                    m_at = mark;
                    out += word;
                } else if (sameWord(word, "IS") && nextNonSpace() == QLatin1Char('?')) {
                    // Only the word is replaced here; the following rounds copy the space and
                    // number the parameter. `IS NULL` does not come this way.
                    out += QStringLiteral("IS NOT DISTINCT FROM");
                } else if (sameWord(word, "instr") && nextNonSpace() == QLatin1Char('(')) {
                    out += QStringLiteral("strpos");
                } else {
                    if (afterInsertInto && insertTable.isEmpty() && !sameWord(word, "INTO"))
                        insertTable = word;
                    out += word;
                }
                // Set after the word is handled, so that the next name, bare or quoted, is taken
                // as the table.
                if (sameWord(previousWord, "INSERT") && sameWord(word, "INTO"))
                    afterInsertInto = true;
                previousWord = word;
            } else {
                out += c;
                ++m_at;
            }
        }
        static const char* const writers[] = {"INSERT", "UPDATE", "DELETE",  "CREATE",   "DROP",
                                              "ALTER",  "GRANT",  "REVOKE",  "TRUNCATE", "COMMENT",
                                              "BEGIN",  "COMMIT", "ROLLBACK"};
        for (const char* writer : writers)
            result.writes = result.writes || sameWord(firstWord, writer);
        if (!insertTable.isEmpty() && !out.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive)) {
            const QString key = schema::wholeNumberKeyOf(insertTable);
            if (!key.isEmpty()) {
                trimTrailingSpace(out);
                // The clause has to stand inside the statement, so closing semicolons go first:
                // `VALUES (?);` becomes `VALUES ($1) RETURNING` and the key.
                while (out.endsWith(QLatin1Char(';')))
                    out.chop(1);
                out += QStringLiteral(" RETURNING ") + key.toLower();
                result.returnsKey = true;
            }
        }
        result.text = out.toUtf8();
        return result;
    }

private:
    // A quoted text or name from m_at, its quotes doubled inside as they stand.
    QString quoted(QChar quote, bool lower)
    {
        const qsizetype start = m_at++;
        while (m_at < m_in.size()) {
            if (m_in[m_at] == quote) {
                // A doubled quote does not end the text: 'it''s' is read as one piece. Without a
                // closing quote the piece runs to the end of the input.
                if (m_at + 1 < m_in.size() && m_in[m_at + 1] == quote) {
                    m_at += 2;
                    continue;
                }
                ++m_at;
                break;
            }
            ++m_at;
        }
        const QString text = m_in.mid(start, m_at - start);
        return lower ? text.toLower() : text;
    }
    QString readWord()
    {
        // Empty when no word starts here, as after a COLLATE followed by a quoted name.
        const qsizetype start = m_at;
        while (m_at < m_in.size() && isWordChar(m_in[m_at]))
            ++m_at;
        return m_in.mid(start, m_at - start);
    }
    void skipSpace()
    {
        while (m_at < m_in.size() && m_in[m_at].isSpace())
            ++m_at;
    }
    QChar nextNonSpace() const
    {
        qsizetype at = m_at;
        while (at < m_in.size() && m_in[at].isSpace())
            ++at;
        // At the end of the input a null character is given, which matches neither `?` nor `(`.
        return at < m_in.size() ? m_in[at] : QChar();
    }
    static void trimTrailingSpace(QString& out)
    {
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
    }

    // A reference, so the statement must outlive the translator.
    const QString& m_in;
    qsizetype m_at = 0;
};

} // namespace

ServerSql toServerSql(const QString& sql)
{
    return Translator(sql).run();
}

} // namespace rb
