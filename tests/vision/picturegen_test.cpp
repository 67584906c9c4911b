// SPDX-License-Identifier: MIT
// The generator's pictures agree with their truth, and the runner scores a reading as it should.
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "tests/vision/figurepaths.h"
#include "tests/vision/picturegen.h"
#include "tests/vision/readingscore.h"

using sethulp::picturegen::DrawnCard;
using sethulp::picturegen::DrawnTable;
using sethulp::picturegen::ReadingScore;
using sethulp::picturegen::TableStyle;
using sethulp::vision::CardRead;
using sethulp::vision::kNotSure;

Q_DECLARE_METATYPE(std::vector<CardRead>)
Q_DECLARE_METATYPE(std::vector<DrawnCard>)

namespace {

// A table of columns x rows cards, 100 x 150 pixels, 20 apart, in reading order; each card's
// values spell its number in base 3, so that no two are alike.
std::vector<DrawnCard> Table(int columns, int rows) {
    std::vector<DrawnCard> cards;
    for (int index = 0; index < columns * rows; ++index) {
        cards.push_back({{index / 27 % 3, index / 9 % 3, index / 3 % 3, index % 3},
                         QRect(index % columns * 120, index / columns * 170, 100, 150)});
    }
    return cards;
}

CardRead Read(const DrawnCard& card, int dx = 0, int dy = 0) {
    CardRead read;
    read.values = card.values;
    read.where = {card.where.x() + dx, card.where.y() + dy, card.where.width(),
                  card.where.height()};
    return read;
}

// What a reader that reads every card right returns.
std::vector<CardRead> ReadRight(const std::vector<DrawnCard>& drawn) {
    std::vector<CardRead> read;
    for (const DrawnCard& card : drawn) {
        read.push_back(Read(card));
    }
    return read;
}

// The reading `right` with one change made to it.
template <typename Change>
std::vector<CardRead> Changed(std::vector<CardRead> reading, Change change) {
    change(reading);
    return reading;
}

// A card's face is light along its top, above its figures or, where long figures reach the
// card's edge (the stretched style draws them so), between them.
bool FaceAtTop(const QImage& picture, const QRect& box) {
    const int y = box.top() + box.height() / 25 + 2;
    for (int eighth = 1; eighth < 8; ++eighth) {
        const QColor colour = picture.pixelColor(box.left() + box.width() * eighth / 8, y);
        if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200) {
            return true;
        }
    }
    return false;
}

// The area of a polygon and of its convex hull (Andrew's monotone chain).
double Area(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype index = 0; index < polygon.size(); ++index) {
        const QPointF& a = polygon[index];
        const QPointF& b = polygon[(index + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

QPolygonF ConvexHull(QPolygonF points) {
    std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    const auto turnsLeft = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x()) > 0;
    };
    QPolygonF hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF& point : points) {
            while (hull.size() >= start + 2 &&
                   !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
                hull.removeLast();
            }
            hull << point;
        }
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

}  // namespace

class PictureGenTest : public QObject {
    Q_OBJECT

  private slots:
    void scoresReading_data();
    void scoresReading();
    void everyStyleDrawsItsTruth_data();
    void everyStyleDrawsItsTruth();
    void wavesHaveConcaveSides();
    void seedDecidesThePicture();
    void screenshotHasTheAskedSize();
};

void PictureGenTest::scoresReading_data() {
    QTest::addColumn<std::vector<DrawnCard>>("drawn");
    QTest::addColumn<std::vector<CardRead>>("read");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("anotherSlot");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("tableWhole");

    const std::vector<DrawnCard> twelve = Table(4, 3);
    const std::vector<CardRead> right = ReadRight(twelve);
    const auto row = [&](const char* name, const std::vector<CardRead>& read) -> QTestData& {
        return QTest::newRow(name) << twelve << read << 12;
    };
    // Columns: whole, empty, wrong, in another slot, missed, extra, table whole.
    row("every card in its slot", right) << 12 << 0 << 0 << 0 << 0 << 0 << true;
    row("boxes a few pixels off still lie on their cards",
        Changed(right,
                [&](auto& read) {
                    read[0] = Read(twelve[0], 6, 4);
                    read[5] = Read(twelve[5], -6, -5);
                }))
        << 12 << 0 << 0 << 0 << 0 << 0 << true;
    row("a value left empty and one wrong", Changed(right,
                                                    [](auto& read) {
                                                        read[2].values[1] = kNotSure;
                                                        read[7].values[2] =
                                                            (read[7].values[2] + 1) % 3;
                                                    }))
        << 10 << 1 << 1 << 0 << 0 << 0 << false;
    row("nothing read", {}) << 0 << 0 << 0 << 0 << 12 << 0 << false;
    // The place of a card the reader could not read comes back empty; the others keep theirs.
    row("a place left empty in the middle",
        Changed(right, [](auto& read) { read[6].values.fill(kNotSure); }))
        << 11 << 0 << 0 << 0 << 1 << 0 << false;
    row("a place left empty with a box on no card", Changed(right,
                                                            [](auto& read) {
                                                                read[6].values.fill(kNotSure);
                                                                read[6].where.y += 1000;
                                                            }))
        << 11 << 0 << 0 << 0 << 1 << 0 << false;
    // A card missed and every later one moved up a slot: all of those are in another slot.
    row("a card missed and the rest shifted",
        Changed(right, [](auto& read) { read.erase(read.begin() + 6); }))
        << 6 << 0 << 0 << 5 << 1 << 0 << false;
    row("a card seen where none lies, in its own place",
        Changed(right, [](auto& read) { read[9].where.y += 1000; }))
        << 11 << 0 << 0 << 0 << 1 << 1 << false;
    // The last card is pushed past slot 12, where nothing counts.
    row("a card seen where none lies, shifting the rest",
        Changed(right,
                [](auto& read) {
                    read.insert(read.begin() + 3,
                                Read(DrawnCard{{0, 0, 0, 0}, QRect(0, 1000, 100, 150)}));
                }))
        << 3 << 0 << 0 << 8 << 1 << 1 << false;
    row("a box between two cards lies on neither",
        Changed(right, [](auto& read) { read[4].where.x += 60; }))
        << 11 << 0 << 0 << 0 << 1 << 1 << false;
    row("a card read twice counts once",
        Changed(right, [&](auto& read) { read[1] = Read(twelve[0], 2); }))
        << 11 << 0 << 0 << 0 << 1 << 1 << false;
    row("two cards swapped", Changed(right, [](auto& read) { std::swap(read[3], read[8]); }))
        << 10 << 0 << 0 << 2 << 0 << 0 << false;
    row("a place past slot 12 does not count",
        Changed(right,
                [](auto& read) {
                    read.push_back(Read(DrawnCard{{0, 0, 0, 0}, {}}, 0, 900));
                }))
        << 12 << 0 << 0 << 0 << 0 << 0 << true;

    // Fifteen cards: slots 1..12 count, and the card of slot 13 read into slot 12 is in
    // another slot, not extra.
    const std::vector<DrawnCard> fifteen = Table(5, 3);
    const std::vector<CardRead> rightFifteen = ReadRight(fifteen);
    QTest::newRow("fifteen cards, all read")
        << fifteen << rightFifteen << 12 << 12 << 0 << 0 << 0 << 0 << 0 << true;
    QTest::newRow("fifteen cards, the first twelve read")
        << fifteen << std::vector(rightFifteen.begin(), rightFifteen.begin() + 12) << 12 << 12 << 0
        << 0 << 0 << 0 << 0 << true;
    QTest::newRow("fifteen cards, one missed and the rest shifted")
        << fifteen << Changed(rightFifteen, [](auto& read) { read.erase(read.begin() + 2); }) << 12
        << 2 << 0 << 0 << 10 << 1 << 0 << false;
}

void PictureGenTest::scoresReading() {
    QFETCH(std::vector<DrawnCard>, drawn);
    QFETCH(std::vector<CardRead>, read);
    const ReadingScore score = sethulp::picturegen::ScoreReading(drawn, read);
    QCOMPARE(score.tables, 1);
    QTEST(score.cards, "cards");
    QTEST(score.wholeInSlot, "whole");
    QTEST(score.valuesEmpty, "empty");
    QTEST(score.valuesWrong, "wrong");
    QTEST(score.inAnotherSlot, "anotherSlot");
    QTEST(score.missed, "missed");
    QTEST(score.extra, "extra");
    QTEST(score.tablesWhole == 1, "tableWhole");
    QTEST(score.Perfect(), "tableWhole");
}

void PictureGenTest::everyStyleDrawsItsTruth_data() {
    QTest::addColumn<int>("styleIndex");
    QTest::addColumn<int>("seed");
    using sethulp::picturegen::Orientation;
    QSet<QString> names;
    const auto& styles = sethulp::picturegen::TableStyles();
    for (std::size_t index = 0; index < styles.size(); ++index) {
        const TableStyle& style = styles[index];
        const QString name = QString::fromStdString(style.name);
        QVERIFY2(!names.contains(name), qPrintable(name + " named twice"));
        // The name becomes part of file names.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9-]+$")).match(name).hasMatch(),
                 qPrintable(name));
        names.insert(name);
        QTest::newRow(style.name.c_str()) << static_cast<int>(index) << 3;
        if (!style.mixed) {
            continue;
        }
        // A mixed style draws many layouts: one table of each, with upright and lying cards.
        QSet<QString> layouts;
        for (int seed = 1; seed <= 300; ++seed) {
            const TableStyle drawn = sethulp::picturegen::ConcreteStyle(style, seed);
            if (drawn.orientation == Orientation::Either) {
                continue;
            }
            const QString layout =
                QStringLiteral("%1 %2x%3 %4")
                    .arg(name)
                    .arg(drawn.columns)
                    .arg(drawn.rows)
                    .arg(drawn.orientation == Orientation::Lying ? QStringLiteral("lying")
                                                                 : QStringLiteral("upright"));
            if (!layouts.contains(layout)) {
                layouts.insert(layout);
                QTest::newRow(qPrintable(layout + QStringLiteral(" seed ") + QString::number(seed)))
                    << static_cast<int>(index) << seed;
            }
        }
        QCOMPARE(layouts.size(), 10);
    }
}

// Every card that counts lies inside the picture on a light face, and the truth lists them in
// the table's reading order, as the card table's slots are: card k lies in row k / columns,
// column k % columns. The cards are distinct cards of the deck; the picture is what its bytes
// decode to.
void PictureGenTest::everyStyleDrawsItsTruth() {
    QFETCH(int, styleIndex);
    QFETCH(int, seed);
    const TableStyle& style =
        sethulp::picturegen::TableStyles()[static_cast<std::size_t>(styleIndex)];
    const auto seedValue = static_cast<std::uint32_t>(seed);
    const DrawnTable table = sethulp::picturegen::DrawTable(style, seedValue);
    QCOMPARE(table.picture.format(), QImage::Format_RGB32);
    QCOMPARE(table.picture, QImage::fromData(table.encoded).convertToFormat(QImage::Format_RGB32));
    const TableStyle drawn = sethulp::picturegen::ConcreteStyle(style, seedValue);
    QCOMPARE(static_cast<int>(table.cards.size()), drawn.columns * drawn.rows);
    if (drawn.orientation != sethulp::picturegen::Orientation::Either) {
        const QRect& first = table.cards.front().where;
        QCOMPARE(first.width() > first.height(),
                 drawn.orientation == sethulp::picturegen::Orientation::Lying);
    }

    for (std::size_t later = 0; later < table.cards.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const QRect& before = table.cards[earlier].where;
            const QRect& box = table.cards[later].where;
            const bool sameRow = earlier / static_cast<std::size_t>(drawn.columns) ==
                                 later / static_cast<std::size_t>(drawn.columns);
            const bool inOrder =
                sameRow ? box.left() > before.right() &&
                              std::abs(box.center().y() - before.center().y()) < box.height() / 2
                        : box.top() > before.bottom();
            QVERIFY2(inOrder,
                     qPrintable(
                         QStringLiteral("card %1 after card %2").arg(later + 1).arg(earlier + 1)));
        }
    }

    QSet<int> dealt;
    for (std::size_t index = 0; index < table.cards.size(); ++index) {
        const DrawnCard& card = table.cards[index];
        int number = 0;
        for (const int value : card.values) {
            QVERIFY(value >= 0 && value < 3);
            number = number * 3 + value;
        }
        dealt.insert(number);
        const QRect& box = card.where;
        QVERIFY(table.picture.rect().contains(box));
        QVERIFY2(FaceAtTop(table.picture, box),
                 qPrintable(QStringLiteral("card %1 has no face at its top").arg(index + 1)));
    }
    QCOMPARE(dealt.size(), static_cast<qsizetype>(table.cards.size()));
}

// A wave must not pass for an oval: its outline leaves a clear hollow against its hull, which an
// oval's and a diamond's do not.
void PictureGenTest::wavesHaveConcaveSides() {
    using sethulp::picturegen::FigurePath;
    const auto hollow = [](const QPolygonF& outline) {
        return Area(ConvexHull(outline)) / Area(outline);
    };
    for (int design = 0; design < sethulp::picturegen::kWaveDesigns; ++design) {
        const double measured =
            hollow(FigurePath(sethulp::picturegen::kWave, design, 100, 40).toFillPolygon());
        QVERIFY2(measured > 1.1,
                 qPrintable(QStringLiteral("design %1: %2").arg(design).arg(measured)));
    }
    for (const int shape : {sethulp::picturegen::kOval, sethulp::picturegen::kDiamond}) {
        QVERIFY(hollow(FigurePath(shape, 0, 100, 40).toFillPolygon()) < 1.01);
    }
}

void PictureGenTest::seedDecidesThePicture() {
    const TableStyle& style = sethulp::picturegen::TableStyles().front();
    const DrawnTable first = sethulp::picturegen::DrawTable(style, 7);
    QCOMPARE(sethulp::picturegen::DrawTable(style, 7).encoded, first.encoded);
    QVERIFY(sethulp::picturegen::DrawTable(style, 8).encoded != first.encoded);
}

void PictureGenTest::screenshotHasTheAskedSize() {
    const DrawnTable shot = sethulp::picturegen::DrawScreenshot(1366, 768, 1);
    QCOMPARE(shot.picture.size(), QSize(1366, 768));
    QCOMPARE(shot.fileType, std::string("png"));
    QCOMPARE(shot.cards.size(), std::size_t{12});
}

QTEST_MAIN(PictureGenTest)
#include "picturegen_test.moc"
