// SPDX-License-Identifier: MIT
#include "forms/cardreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "logic/cards.h"
#include "logic/tables.h"
#include "vision/readermodule.h"

namespace sethulp {
namespace {

const QColor kTransparentBackground(128, 128, 128);

// The module is loaded once and stays loaded until the process ends. The reader's worker
// threads run the module's code and are never stopped, so the module must never leave memory
// while they live: without the hint, Qt unloads every library that no QLibrary holds as its
// static data is destroyed at exit, and a worker still awake then runs into unmapped code.
struct LoadedModule {
    QStringList folders;
    QLibrary library;
    // Null until a module has been loaded, which is also how the reader tells whether it must
    // still call Load.
    SethulpReadCardsFunction readCards = nullptr;

    bool Load() {
        for (const QString& folder : folders) {
            const QString path = QDir(folder).absoluteFilePath(SETHULP_READER_FILE_NAME);
            if (!QFileInfo(path).isFile()) {
                continue;
            }
            library.setFileName(path);
            library.setLoadHints(QLibrary::PreventUnloadHint);
            readCards = reinterpret_cast<SethulpReadCardsFunction>(
                library.resolve(SETHULP_READ_CARDS_SYMBOL));
            if (readCards != nullptr) {
                return true;
            }
        }
        return false;
    }
};

// A value the reader cannot have meant is one it was not sure of.
int CheckedValue(std::int32_t value) {
    // The values come from a separately loaded module, so they are checked before they can serve
    // as an index: -1 or kValueCount becomes kNotSure.
    return value >= 0 && value < kValueCount ? value : vision::kNotSure;
}

vision::CardRead FromModule(const SethulpCard& card) {
    vision::CardRead read;
    std::transform(std::begin(card.values), std::end(card.values), read.values.begin(),
                   CheckedValue);
    read.where = {card.x, card.y, card.width, card.height};
    return read;
}

// The area of the bounding box of the cards' boxes, within the picture.
qint64 TableArea(const CardReading& reading, const QSize& picture) {
    QRect table;
    for (const vision::CardRead& card : reading.cards) {
        table =
            table.united(QRect(card.where.x, card.where.y, card.where.width, card.where.height));
    }
    table = table.intersected(QRect(QPoint(0, 0), picture));
    return qint64{table.width()} * table.height();
}

}  // namespace

LargestTable ReadLargestTable(const std::vector<QImage>& pictures, const CardReader& reader) {
    LargestTable largest;
    qint64 largestArea = -1;
    for (const QImage& picture : pictures) {
        QImage pixels = ReaderPixels(picture);
        CardReading reading = reader(ViewOf(pixels));
        if (reading.outcome != CardReading::Outcome::kRead) {
            return {std::move(reading), {}, 0};
        }
        if (reading.cards.empty()) {
            continue;
        }
        ++largest.tables;
        const qint64 area = TableArea(reading, pixels.size());
        if (area > largestArea) {
            largestArea = area;
            largest.reading = std::move(reading);
            largest.pixels = std::move(pixels);
        }
    }
    return largest;
}

CardReader ModuleCardReader(QStringList folders) {
    // A std::function must be copyable and a QLibrary is not. Through the shared pointer, all
    // copies of the reader use one loaded module.
    auto module = std::make_shared<LoadedModule>();
    module->folders = std::move(folders);
    return [module](const vision::PixelView& picture) {
        CardReading reading;
        if (module->readCards == nullptr && !module->Load()) {
            reading.outcome = CardReading::Outcome::kReaderMissing;
            return reading;
        }
        std::array<SethulpCard, kTableCardCount> cards{};
        // The module writes at most kTableCardCount cards but returns how many it saw; a negative
        // number means failure.
        const int seen = module->readCards(picture.pixels, picture.width, picture.height,
                                           picture.bytesPerLine, cards.data(), kTableCardCount);
        if (seen < 0) {
            reading.outcome = CardReading::Outcome::kReaderFailed;
            return reading;
        }
        reading.cardsSeen = seen;
        // With 15 cards seen, cardsSeen is 15 but only the 12 entries that the array holds are
        // copied.
        std::transform(cards.begin(), cards.begin() + std::min(seen, kTableCardCount),
                       std::back_inserter(reading.cards), FromModule);
        return reading;
    };
}

QStringList ReaderModuleFolders() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders{programFolder.absolutePath()};
    // cleanPath removes the ".." parts, without which the comparison below, a plain one of
    // strings, could miss that both are the same folder.
    const QString installed =
        QDir::cleanPath(programFolder.absoluteFilePath(SETHULP_READER_RELATIVE_DIR));
    if (!folders.contains(installed)) {
        folders.append(installed);
    }
    return folders;
}

QImage ReaderPixels(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        // Without an alpha channel there is nothing to blend, so changing the format is enough.
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(kTransparentBackground);
    QPainter painter(&flat);
    // Pixel for pixel, whatever device pixel ratio the picture came with.
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    return flat;
}

vision::PixelView ViewOf(const QImage& pixels) {
    // constBits does not detach, so the view points into the picture's own buffer and copies
    // nothing.
    return {pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine()};
}

}  // namespace sethulp
