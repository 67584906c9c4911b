// SPDX-License-Identifier: MIT
// Prints what the picture reader reads from each picture: one line per card, its number in
// reading order and its four values, "-" for a value the reader is not sure of; with --where,
// also where the card lies ("at X,Y WIDTHxHEIGHT"), so that a script can pair it with the truth.
// Usage: readcards [--where] PICTURE...
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

#include "forms/textcodec.h"
#include "logic/cards.h"
#include "vision/cardreading.h"

namespace {

QString ValueName(int attribute, int value) {
    return value == sethulp::vision::kNotSure
               ? QStringLiteral("-")
               : sethulp::FromWindows1252(sethulp::ValueText(attribute, value));
}

bool PrintCards(const QString& path, bool printWhere) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        return false;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    const sethulp::vision::PixelView view{image.constBits(), image.width(), image.height(),
                                          image.bytesPerLine()};
    const std::vector<sethulp::vision::CardRead> cards = sethulp::vision::ReadCards(view);
    std::printf("%s: %zu cards\n", qPrintable(path), cards.size());
    int number = 0;
    for (const sethulp::vision::CardRead& card : cards) {
        QStringList values;
        for (int attribute = 1; attribute <= sethulp::vision::kAttributeCount; ++attribute) {
            values << ValueName(attribute, card.values[static_cast<std::size_t>(attribute - 1)]);
        }
        if (printWhere) {
            values << QStringLiteral("at %1,%2 %3x%4")
                          .arg(card.where.x)
                          .arg(card.where.y)
                          .arg(card.where.width)
                          .arg(card.where.height);
        }
        std::printf("%d %s\n", ++number, qPrintable(values.join(QLatin1Char(' '))));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList paths = QCoreApplication::arguments().mid(1);
    const bool printWhere = paths.removeAll(QStringLiteral("--where")) > 0;
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: readcards [--where] PICTURE...\n");
        return 2;
    }
    bool allRead = true;
    for (const QString& path : paths) {
        allRead = PrintCards(path, printWhere) && allRead;
    }
    return allRead ? 0 : 1;
}
