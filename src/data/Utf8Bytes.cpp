/*
 * Trims, measures and searches UTF-8 text on its bytes, without building a QString. Blanks are
 * judged character by character from both ends, length is counted from lead bytes alone, and the
 * search for control characters skips eight bytes at a time until a word needs a closer look.
 */
#include "Utf8Bytes.h"

#include <QChar>
#include <array>
#include <cstring>

namespace rb::utf8 {
namespace {

// Whether a word of eight bytes holds a byte below 0x20, 0x7F or 0xC2 (the
// first byte of U+0080 to U+00BF).
bool mayHoldControl(quint64 word)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    // Subtracting 1 from a zero byte borrows into its high bit; ~v drops bytes whose high bit was
    // set already. XOR with a repeated value turns the bytes equal to it into zero.
    const auto hasZero = [](quint64 v) { return ((v - ones) & ~v & highs) != 0; };
    const bool below = ((word - ones * 0x20) & ~word & highs) != 0;
    return below || hasZero(word ^ (ones * 0x7F)) || hasZero(word ^ (ones * 0xC2));
}

} // namespace

// Returns a view into the caller's bytes, so it lives no longer than they do. The bytes C2 A0 61
// 20 (no-break space, a, space) give begin 2 and end 3; a text of blanks only gives an empty view.
QByteArrayView trimmedByCharacters(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const qsizetype length = lengthOfCharacter(uchar(text[begin]));
        if (!QChar::isSpace(characterAt(text, begin, length)))
            break;
        begin += length;
    }
    while (end > begin) {
        // Steps back over continuation bytes to the lead byte, never past begin.
        qsizetype lead = end - 1;
        while (lead > begin && isContinuation(uchar(text[lead])))
            --lead;
        if (!QChar::isSpace(characterAt(text, lead, end - lead)))
            break;
        end = lead;
    }
    return text.sliced(begin, end - begin);
}

qsizetype stringLength(QByteArrayView text)
{
    qsizetype length = 0;
    for (const char byte : text) {
        if (!isContinuation(uchar(byte)))
            ++length;
        // Four-byte characters are surrogate pairs in a QString: a, é and an emoji (7 bytes) count
        // 1 + 1 + 2 = 4.
        if (uchar(byte) >= 0xF0)
            ++length;
    }
    return length;
}

int controlCharacterIn(QByteArrayView text, bool lineBreaks)
{
    qsizetype i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, text.data() + i, sizeof word);
        // Only a hint, as C2 also starts harmless characters such as U+00A0; the loop below goes
        // on from this word to the end.
        if (mayHoldControl(word))
            break;
    }
    // The bytes that may start a control character, for the last few.
    static constexpr auto mayStart = [] {
        std::array<bool, 256> table = {};
        for (int byte = 0; byte < 0x20; ++byte)
            table[byte] = true;
        table[0x7F] = true;
        table[0xC2] = true;
        return table;
    }();
    for (; i < text.size(); ++i) {
        const uchar byte = uchar(text[i]);
        if (!mayStart[byte])
            continue;
        int code = -1;
        if (byte < 0x20 || byte == 0x7F)
            code = byte;
        else if (byte == 0xC2 && i + 1 < text.size() && uchar(text[i + 1]) <= 0x9F) // U+0080 to U+009F
            code = uchar(text[i + 1]);
        else
            continue;
        if (lineBreaks && (code == '\n' || code == '\r'))
            continue;
        return code;
    }
    return -1;
}

} // namespace rb::utf8
