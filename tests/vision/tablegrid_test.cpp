// SPDX-License-Identifier: MIT
// The table's grid from the boxes of the cards found: each card keeps its own place when others
// are missed, a missed row or column is put back, and what lies off the grid has no place.
#include <QTest>

#include "vision/tablegrid.h"

namespace sethulp::test {
namespace {

using vision::GridPlace;
using vision::kNoCardFound;

constexpr int kWidth = 60;
constexpr int kHeight = 90;
constexpr int kPitchX = 75;
constexpr int kPitchY = 105;
const cv::Size kPicture(1000, 800);

// The box of the card at (column, row) of a grid of pitch kPitchX x kPitchY from (20, 30),
// moved by `jitter` pixels.
cv::Rect CardAt(int column, int row, int jitter = 0) {
    return {20 + column * kPitchX + jitter, 30 + row * kPitchY - jitter, kWidth, kHeight};
}

// A table drawn as rows of characters: 'x' a card found, '.' a place where none was found.
std::vector<cv::Rect> Table(const QStringList& rows) {
    std::vector<cv::Rect> cards;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == 'x') {
                cards.push_back(CardAt(column, row, (row + column) % 3 - 1));
            }
        }
    }
    return cards;
}

// The places as the same kind of rows, each found card at its place.
QStringList Drawn(const std::vector<GridPlace>& places, int columns) {
    QStringList rows;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i % static_cast<std::size_t>(columns) == 0) {
            rows.append(QString());
        }
        rows.back().append(places[i].card == kNoCardFound ? '.' : 'x');
    }
    return rows;
}

}  // namespace

class TableGridTest : public QObject {
    Q_OBJECT

  private slots:
    void placesInReadingOrder_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("columns");
        QTest::newRow("whole 3 x 4") << QStringList{"xxxx", "xxxx", "xxxx"} << 4;
        QTest::newRow("a card missed in the middle") << QStringList{"xxxx", "xx.x", "xxxx"} << 4;
        QTest::newRow("the first card missed") << QStringList{".xxx", "xxxx", "xxxx"} << 4;
        QTest::newRow("a whole column missed") << QStringList{"x.xx", "x.xx", "x.xx"} << 4;
        QTest::newRow("a whole row missed") << QStringList{"xxx", "...", "xxx", "xxx"} << 3;
        QTest::newRow("fifteen cards") << QStringList{"xxxxx", "xxxxx", "xxxxx"} << 5;
        QTest::newRow("two rows of six") << QStringList{"xxxxxx", "xx.xxx"} << 6;
    }
    void placesInReadingOrder() {
        QFETCH(QStringList, table);
        QFETCH(int, columns);
        const std::vector<cv::Rect> cards = Table(table);
        const auto places = vision::TableGrid(cards, kPicture);
        QVERIFY(places);
        QStringList expected = table;
        for (QString& row : expected) {
            row = row.leftJustified(columns, '.');
        }
        QCOMPARE(Drawn(*places, columns), expected);
        // Each found card is named by the place it lies on, and each place lies where a card of
        // the grid would.
        for (std::size_t i = 0; i < places->size(); ++i) {
            const GridPlace& place = (*places)[i];
            const cv::Rect expectedBox =
                CardAt(static_cast<int>(i) % columns, static_cast<int>(i) / columns);
            QVERIFY(std::abs(place.box.x - expectedBox.x) <= 2);
            QVERIFY(std::abs(place.box.y - expectedBox.y) <= 2);
            if (place.card != kNoCardFound) {
                const cv::Rect& card = cards[static_cast<std::size_t>(place.card)];
                QVERIFY((card & place.box).area() > 0.8 * card.area());
            }
        }
    }

    void cardOffTheGridHasNoPlace_data() {
        QTest::addColumn<cv::Rect>("beside");
        QTest::newRow("half a pitch off its rows and columns")
            << cv::Rect(20 + 5 * kPitchX + kPitchX / 2, 30 + kPitchY / 2, kWidth, kHeight);
        // On the grid's pitch but four columns and three rows past the table, as a coloured icon
        // at the picture's edge may be: no table leaves three columns empty.
        QTest::newRow("four pitches past the table") << CardAt(7, 5);
    }
    void cardOffTheGridHasNoPlace() {
        QFETCH(cv::Rect, beside);
        std::vector<cv::Rect> cards = Table({"xxxx", "xxxx", "xxxx"});
        cards.push_back(beside);
        const auto places = vision::TableGrid(cards, kPicture);
        QVERIFY(places);
        QCOMPARE(places->size(), std::size_t{12});
        for (const GridPlace& place : *places) {
            QVERIFY(place.card != 12);
        }
    }

    // Where a whole line of cards went unfound, the places one pitch beyond the grid show it:
    // each line lies where the grid's next column or row would, and only where all of it lies
    // within the picture.
    void linesBeyondTheGrid_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<cv::Point>("origin");
        QTest::addColumn<cv::Size>("picture");
        QTest::addColumn<QStringList>("lines");
        const QStringList threeByThree = {"xxx", "xxx", "x.x"};
        QTest::newRow("room to the right and below") << threeByThree << cv::Point(0, 0) << kPicture
                                                     << QStringList{"3,0 3,1 3,2", "0,3 1,3 2,3"};
        QTest::newRow("room on every side")
            << threeByThree << cv::Point(2, 2) << kPicture
            << QStringList{"-1,0 -1,1 -1,2", "3,0 3,1 3,2", "0,-1 1,-1 2,-1", "0,3 1,3 2,3"};
        QTest::newRow("the picture ends with the grid")
            << threeByThree << cv::Point(0, 0)
            << cv::Size(20 + 3 * kPitchX + kWidth / 2, 30 + 3 * kPitchY + kHeight / 2)
            << QStringList{};
        QTest::newRow("one row shows no pitch across it")
            << QStringList{"xxx"} << cv::Point(1, 1) << kPicture << QStringList{"-1,0", "3,0"};
    }
    void linesBeyondTheGrid() {
        QFETCH(QStringList, table);
        QFETCH(cv::Point, origin);
        QFETCH(cv::Size, picture);
        QFETCH(QStringList, lines);
        // The table drawn from (origin) in pitches: rows and columns before it left empty.
        QStringList shifted;
        for (int row = 0; row < origin.y; ++row) {
            shifted.append(QString());
        }
        for (const QString& row : table) {
            shifted.append(QString(origin.x, '.') + row);
        }
        QStringList found;
        for (const std::vector<cv::Rect>& line : vision::LinesBeyond(Table(shifted), picture)) {
            QStringList places;
            for (const cv::Rect& box : line) {
                const int column = static_cast<int>(std::lround((box.x - 20.0) / kPitchX));
                const int row = static_cast<int>(std::lround((box.y - 30.0) / kPitchY));
                QVERIFY(std::abs(box.x - CardAt(column, row).x) <= 2);
                QVERIFY(std::abs(box.y - CardAt(column, row).y) <= 2);
                places.append(QStringLiteral("%1,%2").arg(column - origin.x).arg(row - origin.y));
            }
            found.append(places.join(' '));
        }
        QCOMPARE(found, lines);
    }

    void scatteredCardsFormNoGrid_data() {
        QTest::addColumn<std::vector<cv::Rect>>("cards");
        QTest::newRow("two cards") << std::vector<cv::Rect>{CardAt(0, 0), CardAt(1, 0)};
        QTest::newRow("uneven pitch") << std::vector<cv::Rect>{
            CardAt(0, 0), {20 + 130, 30, kWidth, kHeight},  {20 + 210, 30, kWidth, kHeight},
            CardAt(0, 1), {20 + 130, 135, kWidth, kHeight}, {20 + 210, 135, kWidth, kHeight}};
        QTest::newRow("a grid mostly empty")
            << std::vector<cv::Rect>{CardAt(0, 0), CardAt(1, 0), CardAt(0, 1), CardAt(3, 2)};
    }
    void scatteredCardsFormNoGrid() {
        QFETCH(std::vector<cv::Rect>, cards);
        QVERIFY(!vision::TableGrid(cards, kPicture));
    }
};

}  // namespace sethulp::test

QTEST_APPLESS_MAIN(sethulp::test::TableGridTest)
#include "tablegrid_test.moc"
