// SPDX-License-Identifier: MIT
// Reads the cards in a picture for the main window. The window calls a CardReader, a function
// object, so that tests can hand it the reader linked in or a fake; the program's own reader
// loads the reader module (vision/readermodule.h) when the first picture comes, so that the
// program never loads OpenCV at start.
#pragma once

#include <QImage>
#include <QStringList>
#include <functional>
#include <vector>

#include "vision/cardreading.h"

namespace sethulp {

struct CardReading {
    enum class Outcome {
        kRead,
        kReaderMissing,  // the reader module could not be found or loaded
        kReaderFailed,   // the reader gave up on the picture
    };
    Outcome outcome = Outcome::kRead;
    // The cards in reading order; the table takes the first twelve.
    std::vector<vision::CardRead> cards;
    // All cards the reader saw, which may be more than it handed over in `cards`.
    int cardsSeen = 0;
};

using CardReader = std::function<CardReading(const vision::PixelView&)>;

// The largest table of cards among several pictures, the screens, by the area that its cards
// cover in the picture's pixels.
struct LargestTable {
    // What was read of it; kRead without cards where no picture shows one, and the first
    // outcome other than kRead as it came.
    CardReading reading;
    // The picture it lies in, as the reader took it.
    QImage pixels;
    // The pictures in which cards were read.
    int tables = 0;
};
LargestTable ReadLargestTable(const std::vector<QImage>& pictures, const CardReader& reader);

// The reader in the module named SETHULP_READER_FILE_NAME in the first of `folders` that holds
// it, loaded at the first call; kReaderMissing while there is none.
CardReader ModuleCardReader(QStringList folders);

// Where the program's module lies: beside the program (the build tree, Windows) and in the
// install's library folder relative to the program. Both come from the program's own path,
// never from the current folder or the environment.
QStringList ReaderModuleFolders();

// The picture as the reader takes it: 32-bit pixels, transparent parts laid on a mid grey so
// that a transparent background around white cards does not turn white itself.
QImage ReaderPixels(const QImage& picture);

// A view of a Format_RGB32 picture's pixels, valid while the picture lives unchanged.
vision::PixelView ViewOf(const QImage& pixels);

}  // namespace sethulp
