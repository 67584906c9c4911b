// SPDX-License-Identifier: MIT
#include "forms/textcodec.h"

#include <array>

namespace sethulp {
namespace {

// Bytes 0x80..0x9F; every other byte is the Unicode code point of the same number. Unused
// bytes map to U+FFFD.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD',
    u'\uFFFD', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD', u'\u017E', u'\u0178',
};

// The reverse of the table lookup: U+20AC stands at index 0 and becomes 0x80, U+2122 at index 25
// becomes 0x99.
char ToByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // U+FFFD marks several unused bytes, so a match on it names no byte; it becomes '?' like
        // any other character without one.
        if (kHighControls[i] == unit && unit != u'\uFFFD') {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed, and a negative value would fail the range test and never reach
        // the table.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t unit = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80u] : byte;
        text[static_cast<qsizetype>(i)] = QChar(unit);
    }
    return text;
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar character : text) {
        bytes += ToByte(character.unicode());
    }
    return bytes;
}

}  // namespace sethulp
