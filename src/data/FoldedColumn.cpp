#include "FoldedColumn.h"

#include "CaseFolding.h"

#include <cstdint>

namespace rb {
namespace {

using u8 = unsigned char;
using u32 = std::uint32_t;

// One character of UTF-8 as SQLite reads it: a malformed or surrogate
// character and U+FFFE/U+FFFF read as U+FFFD.
u32 readUtf8(const u8*& z)
{
    u32 c = *z++;
    if (c < 0xc0)
        return c;
    // The bits the first byte gives (SQLite's sqlite3Utf8Trans1).
    c = c < 0xe0   ? c - 0xc0
        : c < 0xf0 ? c - 0xe0
        : c < 0xf8 ? c - 0xf0
        : c < 0xfc ? c - 0xf8
        : c < 0xfe ? c - 0xfc
                   : 0;
    while ((*z & 0xc0) == 0x80)
        c = (c << 6) + (0x3f & *z++);
    if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
        c = 0xFFFD;
    return c;
}

u32 asciiLower(u32 c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

u32 asciiUpper(u32 c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

// SQLite's LIKE without ESCAPE over NUL-ended texts: `%` any run of
// characters, `_` one character, ASCII letters in either case alike, any
// other character only itself.
bool like(const u8* pattern, const u8* text)
{
    u32 c = 0;
    while ((c = readUtf8(pattern)) != 0) {
        if (c == '%') {
            // A run of % and _ takes one character for each _.
            while ((c = readUtf8(pattern)) == '%' || c == '_')
                if (c == '_' && readUtf8(text) == 0)
                    return false;
            if (c == 0)
                return true;
            // Every place the next character of the pattern occurs, tried in
            // turn; below 0x81 (SQLite's bound) byte by byte.
            if (c <= 0x80) {
                const u32 lower = asciiLower(c);
                const u32 upper = asciiUpper(c);
                for (u32 c2 = 0; (c2 = *text++) != 0;)
                    if ((c2 == lower || c2 == upper) && like(pattern, text))
                        return true;
            } else {
                for (u32 c2 = 0; (c2 = readUtf8(text)) != 0;)
                    if (c2 == c && like(pattern, text))
                        return true;
            }
            return false;
        }
        const u32 c2 = readUtf8(text);
        if (c == c2)
            continue;
        if (c < 0x80 && c2 < 0x80 && asciiLower(c) == asciiLower(c2))
            continue;
        if (c == '_' && c2 != 0)
            continue;
        return false;
    }
    return *text == 0;
}

// Whether a folded literal compares byte for byte as LIKE compares it
// character by character: no wildcard, no U+0080 (which SQLite looks for
// byte by byte after a %), nothing SQLite reads as U+FFFD.
bool isPlainLiteral(std::string_view literal)
{
    if (literal.find_first_of("%_") != std::string_view::npos)
        return false;
    return literal.find("\xc2\x80") == std::string_view::npos &&
           literal.find("\xef\xbf\xbd") == std::string_view::npos &&
           literal.find("\xef\xbf\xbe") == std::string_view::npos &&
           literal.find("\xef\xbf\xbf") == std::string_view::npos;
}

} // namespace

void FoldedColumn::add(int row, QByteArrayView utf8)
{
    const std::size_t start = m_text.size();
    appendFolded(utf8, m_text);
    if (const std::size_t nul = m_text.find('\0', start); nul != std::string::npos)
        m_text.resize(nul);
    m_text.push_back('\0');
    m_rows.push_back(row);
    m_starts.push_back(m_text.size());
}

template <typename Test> std::vector<int> FoldedColumn::rowsWhere(Test&& test) const
{
    std::vector<int> rows;
    for (std::size_t k = 0; k < m_rows.size(); ++k)
        if (test(text(k)))
            rows.push_back(m_rows[k]);
    return rows;
}

std::vector<int> FoldedColumn::contains(std::string_view literal) const
{
    if (literal.empty())
        return m_rows;
    // One pass over all texts: a literal holds no NUL, so a find never spans
    // two of them.
    std::vector<int> rows;
    const std::string_view all(m_text);
    std::size_t k = 0;
    for (std::size_t at = all.find(literal); at != std::string_view::npos; at = all.find(literal, at)) {
        while (m_starts[k + 1] <= at)
            ++k;
        rows.push_back(m_rows[k]);
        at = m_starts[k + 1]; // on to the next text
    }
    return rows;
}

std::vector<int> FoldedColumn::match(std::string_view foldedPattern) const
{
    // LIKE reads the pattern up to its first NUL.
    const std::string_view pattern = foldedPattern.substr(0, foldedPattern.find('\0'));
    const std::size_t size = pattern.size();
    if (isPlainLiteral(pattern))
        return rowsWhere([&](std::string_view text) { return text == pattern; });
    if (size >= 1 && pattern.back() == '%' && isPlainLiteral(pattern.substr(0, size - 1))) {
        const std::string_view prefix = pattern.substr(0, size - 1);
        return rowsWhere([&](std::string_view text) { return text.substr(0, prefix.size()) == prefix; });
    }
    if (size >= 2 && pattern.front() == '%' && pattern.back() == '%' &&
        isPlainLiteral(pattern.substr(1, size - 2)))
        return contains(pattern.substr(1, size - 2));
    const std::string ended(pattern); // NUL-ended
    const auto* p = reinterpret_cast<const u8*>(ended.c_str());
    return rowsWhere(
        [&](std::string_view text) { return like(p, reinterpret_cast<const u8*>(text.data())); });
}

} // namespace rb
