#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace rb::utf8 {

// Byte-level reading of text known to be UTF-8 (checked as it was read), so
// that rows are looked at without making a QString of them.

// Whether a byte continues a character rather than starting one.
inline bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// How many bytes the character that starts with `lead` has.
inline qsizetype lengthOfCharacter(uchar lead)
{
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// The character that starts at `at`, `length` bytes long.
inline char32_t characterAt(QByteArrayView text, qsizetype at, qsizetype length)
{
    static constexpr uchar leadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = uchar(text[at]) & leadBits[length - 1];
    for (qsizetype k = 1; k < length; ++k)
        code = (code << 6) | (uchar(text[at + k]) & 0x3F);
    return code;
}

// The text without the blanks around it, as QString::trimmed takes them off
// (every character QChar::isSpace calls a blank).
QByteArrayView trimmedByCharacters(QByteArrayView text);

// As trimmedByCharacters; most texts start and end with a character of ASCII
// that is no blank, and are passed on as they are.
inline QByteArrayView trimmed(QByteArrayView text)
{
    const auto plain = [](char c) { return uchar(c) > 0x20 && uchar(c) < 0x80; };
    if (text.isEmpty() || (plain(text.front()) && plain(text.back())))
        return text;
    return trimmedByCharacters(text);
}

// How many characters a text has as a QString counts them (a character
// beyond the first 65,536 counts two).
qsizetype stringLength(QByteArrayView text);

// The code of the first control character of a text (NUL, escape and the
// like: U+0000 to U+001F and U+007F to U+009F), or -1.
// Line breaks are taken where `lineBreaks` is true: a spreadsheet cell holds
// an address of several lines that way.
int controlCharacterIn(QByteArrayView text, bool lineBreaks);

} // namespace rb::utf8
