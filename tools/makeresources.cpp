// SPDX-License-Identifier: MIT
// Draws the main window's example puzzle (resources/puzzle.jpg, 478 x 293), the window icon
// (resources/icons/window.png, 40 x 35) and the program icon (resources/icons/sethulp.png,
// 32 x 32; sethulp.ico for Windows, 16, 32, 48 and 256 pixels), each also at twice the size for
// screens with twice the pixels (puzzle@2x.jpg, window@2x.png, sethulp-64.png), and the program
// icon at 128 x 128 for desktops that show it large. Usage: makeresources RESOURCE_DIRECTORY
//
// The twelve cards of the puzzle are a deal of the program's own logic, chosen so that they
// hold exactly six sets, as the daily puzzle does; four of them are shown as found. The pictures
// in resources/ were drawn when the deal still drew from std::mt19937: drawn again, they show
// another deal.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "carddrawing.h"
#include "logic/deal.h"
#include "logic/memorytables.h"
#include "logic/setsearch.h"

namespace {

using sethulp::tools::CardLook;
using sethulp::tools::DrawCard;

struct Puzzle {
    std::vector<CardLook> cards;           // twelve
    std::vector<std::array<int, 3>> sets;  // card numbers 1..12
};

CardLook LookOf(const sethulp::TextTable& cardTable, int row) {
    std::array<int, 4> indices{};
    for (int attribute = 1; attribute <= 4; ++attribute) {
        for (int value = 0; value < 3; ++value) {
            if (cardTable.Cell(attribute, row) == sethulp::ValueText(attribute, value)) {
                indices[static_cast<std::size_t>(attribute - 1)] = value;
            }
        }
    }
    return {indices[0], indices[1], indices[2], indices[3]};
}

Puzzle FindPuzzleWithSixSets() {
    const sethulp::Deck deck;
    for (std::uint32_t clock = 1;; ++clock) {
        sethulp::MemoryTables tables;
        sethulp::DealCards(tables.View(), deck, [clock] { return clock; });
        const sethulp::FoundSets found = sethulp::FindSets(tables.View());
        if (found.count == 6) {
            Puzzle puzzle;
            puzzle.sets.assign(found.sets.begin(), found.sets.begin() + found.count);
            for (int row = 1; row <= sethulp::kTableCardCount; ++row) {
                puzzle.cards.push_back(LookOf(tables.cardTable, row));
            }
            return puzzle;
        }
    }
}

// The picture in the window's pixels; `scale` pixels of the image make one of them.
QImage DrawPuzzle(const Puzzle& puzzle, int scale) {
    QImage image(478 * scale, 293 * scale, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xF0, 0xEA));
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);

    // The twelve cards, four across and three down.
    const QSizeF card(66, 88);
    for (int i = 0; i < 12; ++i) {
        const QPointF corner(8 + (i % 4) * (card.width() + 6), 7 + (i / 4) * (card.height() + 7));
        DrawCard(painter, QRectF(corner, card), puzzle.cards[static_cast<std::size_t>(i)]);
    }

    // The four sets found so far, each as three small cards.
    painter.setPen(QColor(0x30, 0x30, 0x30));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(306, 4, 168, 20), Qt::AlignCenter, QStringLiteral("Gevonden: 4 van 6"));
    const QSizeF mini(38, 54);
    for (int s = 0; s < 4; ++s) {
        const double top = 28 + s * (mini.height() + 11);
        painter.setPen(QPen(QColor(0xB0, 0xA8, 0x98), 1));
        painter.setBrush(QColor(0xE4, 0xE0, 0xD4));
        painter.drawRoundedRect(QRectF(318, top - 3, 3 * mini.width() + 20, mini.height() + 6), 5,
                                5);
        for (int m = 0; m < 3; ++m) {
            const int number =
                puzzle.sets[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)];
            const QRectF area(QPointF(323 + m * (mini.width() + 5), top), mini);
            DrawCard(painter, area, puzzle.cards[static_cast<std::size_t>(number - 1)]);
        }
    }
    return image;
}

QImage DrawIcon(QSize size, int scale = 1) {
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // Three cards side by side, different in every attribute: a set.
    const double width = (size.width() - 2) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const QRectF area(1 + i * width, 1, width - 1, size.height() - 2);
        DrawCard(painter, area, CardLook{i == 2 ? 1 : 0, i, i, 2 - i});
    }
    return image;
}

// A Windows icon file holding several sizes, each stored as PNG (which Windows reads in icon
// files since Vista); Qt's own writer keeps only one size.
bool SaveIcon(const std::vector<QImage>& sizes, const QString& path) {
    QByteArray directory;
    QByteArray images;
    QDataStream header(&directory, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header << quint16(0) << quint16(1) << quint16(sizes.size());
    const int headerSize = 6 + 16 * static_cast<int>(sizes.size());
    for (const QImage& image : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            return false;
        }
        // A width or height of 256 is written as 0.
        header << quint8(image.width() % 256) << quint8(image.height() % 256) << quint8(0)
               << quint8(0) << quint16(1) << quint16(32) << quint32(png.size())
               << quint32(headerSize + images.size());
        images += png;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(directory + images) < 0) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeresources RESOURCE_DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "could not make %s/icons\n", argv[1]);
        return 1;
    }
    const Puzzle puzzle = FindPuzzleWithSixSets();
    const QImage programIcon = DrawIcon(QSize(32, 32));
    const bool saved =
        Save(DrawPuzzle(puzzle, 1), directory.filePath("puzzle.jpg"), "JPEG", 92) &&
        Save(DrawPuzzle(puzzle, 2), directory.filePath("puzzle@2x.jpg"), "JPEG", 92) &&
        Save(DrawIcon(QSize(40, 35)), directory.filePath("icons/window.png"), "PNG") &&
        Save(DrawIcon(QSize(40, 35), 2), directory.filePath("icons/window@2x.png"), "PNG") &&
        Save(programIcon, directory.filePath("icons/sethulp.png"), "PNG") &&
        Save(DrawIcon(QSize(32, 32), 2), directory.filePath("icons/sethulp-64.png"), "PNG") &&
        Save(DrawIcon(QSize(32, 32), 4), directory.filePath("icons/sethulp-128.png"), "PNG") &&
        SaveIcon({DrawIcon(QSize(16, 16)), programIcon, DrawIcon(QSize(48, 48)),
                  DrawIcon(QSize(32, 32), 8)},
                 directory.filePath("icons/sethulp.ico"));
    return saved ? 0 : 1;
}
