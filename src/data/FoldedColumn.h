#pragma once

#include <QByteArrayView>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// One column of the rows of a query, each value folded as the SQL function
// fold() folds it, held in memory so that `fold(column) LIKE fold(?)` can be
// answered without the database: match() follows SQLite's LIKE (no ESCAPE)
// character by character, and takes a shorter way for the patterns a search
// forms (`text`, `text%`, `%text%`) that gives the same answer. Values
// without a text (NULL) are not held and never match.
class FoldedColumn
{
public:
    // Adds the value of row `row` (rows in ascending order), its UTF-8 text unfolded.
    void add(int row, QByteArrayView utf8);

    // The rows, in order, whose folded text matches `foldedPattern`, a
    // pattern folded as fold() folds it.
    std::vector<int> match(std::string_view foldedPattern) const;

private:
    // Where row `k` of m_rows has its text, and how long it is.
    std::string_view text(std::size_t k) const
    {
        return std::string_view(m_text).substr(m_starts[k], m_starts[k + 1] - m_starts[k] - 1);
    }
    std::vector<int> contains(std::string_view literal) const;
    template <typename Test> std::vector<int> rowsWhere(Test&& test) const;

    // The folded texts, each up to its first NUL (where LIKE stops reading)
    // and followed by a NUL.
    std::string m_text;
    std::vector<int> m_rows;                 // the rows with a text
    std::vector<std::size_t> m_starts = {0}; // where each text begins, then the end
};

} // namespace rb
