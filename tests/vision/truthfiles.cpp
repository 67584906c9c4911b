// SPDX-License-Identifier: MIT
#include "tests/vision/truthfiles.h"

#include <QDir>
#include <QFile>
#include <sstream>

namespace sethulp::picturegen {
namespace {

// Replaces a file that already exists. A write that takes fewer bytes than given counts as a
// failure, as does -1.
bool WriteFile(const QString& path, const QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

}  // namespace

// Style "tiny-cards" with seed 7 gives "tiny-cards-seed7".
QString PictureStem(const TableStyle& style, std::uint32_t seed) {
    return QString::fromStdString(style.name) + QStringLiteral("-seed") + QString::number(seed);
}

std::string TruthText(const DrawnTable& table) {
    std::ostringstream text;
    text << "picture " << table.picture.width() << " x " << table.picture.height() << ", "
         << table.fileType << ", " << table.cards.size() << " cards\n";
    // Cards count from 1 in the order of table.cards, unlike the value indices, which are printed
    // as stored.
    int number = 1;
    for (const DrawnCard& card : table.cards) {
        text << "card " << number++ << ": " << DescribeValues(card.values) << "  values "
             << card.values[0] << ' ' << card.values[1] << ' ' << card.values[2] << ' '
             << card.values[3] << "  box " << card.where.x() << ',' << card.where.y() << ' '
             << card.where.width() << 'x' << card.where.height() << '\n';
    }
    return text.str();
}

bool SavePicture(const QString& directory, const QString& stem, const DrawnTable& table,
                 const std::string& text, QString& error) {
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(directory)) {
        error = directory + QStringLiteral(": cannot make the folder");
        return false;
    }
    const QDir folder(directory);
    // The encoded bytes are written as they are, so the file keeps exactly the picture the truth
    // describes. The text follows only once the picture is written, and `error` holds the first
    // failure.
    return WriteFile(folder.filePath(stem + '.' + QString::fromStdString(table.fileType)),
                     table.encoded, error) &&
           WriteFile(folder.filePath(stem + QStringLiteral(".txt")),
                     QByteArray::fromStdString(text), error);
}

}  // namespace sethulp::picturegen
