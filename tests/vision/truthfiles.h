// SPDX-License-Identifier: MIT
// Writes a drawn picture with a text file of its truth beside it, for people and for fixtures.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "tests/vision/picturegen.h"

namespace sethulp::picturegen {

// "<style>-seed<seed>": the name of a picture's files without their suffix.
QString PictureStem(const TableStyle& style, std::uint32_t seed);

// One line per card that counts: its number, values in words and as indices, and its box.
std::string TruthText(const DrawnTable& table);

// Writes <directory>/<stem>.<png or jpg> with the encoded bytes and <directory>/<stem>.txt
// with `text`. False, with the reason in `error`, when a file could not be written.
bool SavePicture(const QString& directory, const QString& stem, const DrawnTable& table,
                 const std::string& text, QString& error);

}  // namespace sethulp::picturegen
