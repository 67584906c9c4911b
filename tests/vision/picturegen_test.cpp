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

namespace {

// Three cards in a row, 100 x 150 pixels, 20 apart.
const std::vector<DrawnCard> kDrawn{
    {{0, 0, 0, 0}, QRect(0, 0, 100, 150)},
    {{1, 1, 1, 1}, QRect(120, 0, 100, 150)},
    {{2, 2, 2, 2}, QRect(240, 0, 100, 150)},
};

CardRead Read(std::array<int, 4> values, int x, int y = 0) {
    CardRead card;
    card.values = values;
    card.where = {x, y, 100, 150};
    return card;
}

// A card's face is light all across its top, above its figures.
bool LightAt(const QImage& picture, int x, int y) {
    const QColor colour = picture.pixelColor(x, y);
    return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200;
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
    QTest::addColumn<std::vector<CardRead>>("read");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("outOfOrder");
    QTest::addColumn<bool>("perfect");

    const std::array<int, 4> zero{0, 0, 0, 0};
    const std::array<int, 4> one{1, 1, 1, 1};
    const std::array<int, 4> two{2, 2, 2, 2};
    // Columns: read, whole, empty, wrong, missed, extra, out of order, perfect.
    QTest::newRow("perfect") << std::vector{Read(zero, 0), Read(one, 120), Read(two, 240)} << 3 << 0
                             << 0 << 0 << 0 << 0 << true;
    QTest::newRow("boxes a few pixels off still match")
        << std::vector{Read(zero, 6, 4), Read(one, 114, -5), Read(two, 247)} << 3 << 0 << 0 << 0
        << 0 << 0 << true;
    QTest::newRow("a value left empty and one wrong")
        << std::vector{Read({0, kNotSure, 0, 0}, 0), Read({1, 1, 2, 1}, 120), Read(two, 240)} << 1
        << 1 << 1 << 0 << 0 << 0 << false;
    QTest::newRow("a value left empty only")
        << std::vector{Read(zero, 0), Read({1, 1, 1, kNotSure}, 120), Read(two, 240)} << 2 << 1 << 0
        << 0 << 0 << 0 << false;
    QTest::newRow("nothing read") << std::vector<CardRead>{} << 0 << 0 << 0 << 3 << 0 << 0 << false;
    QTest::newRow("a box between two cards matches neither")
        << std::vector{Read(zero, 0), Read(one, 60), Read(two, 240)} << 2 << 0 << 0 << 1 << 1 << 0
        << false;
    QTest::newRow("a card read twice counts once")
        << std::vector{Read(zero, 0), Read(zero, 2), Read(one, 120), Read(two, 240)} << 3 << 0 << 0
        << 0 << 1 << 0 << false;
    QTest::newRow("a card seen where none lies")
        << std::vector{Read(zero, 0), Read(one, 120), Read(two, 240), Read(two, 0, 400)} << 3 << 0
        << 0 << 0 << 1 << 0 << false;
    QTest::newRow("the last card first")
        << std::vector{Read(two, 240), Read(zero, 0), Read(one, 120)} << 3 << 0 << 0 << 0 << 0 << 1
        << false;
}

void PictureGenTest::scoresReading() {
    QFETCH(std::vector<CardRead>, read);
    const ReadingScore score = sethulp::picturegen::ScoreReading(kDrawn, read);
    QCOMPARE(score.tables, 1);
    QCOMPARE(score.cards, 3);
    QTEST(score.readWhole, "whole");
    QTEST(score.valuesEmpty, "empty");
    QTEST(score.valuesWrong, "wrong");
    QTEST(score.missed, "missed");
    QTEST(score.extra, "extra");
    QTEST(score.outOfOrder, "outOfOrder");
    QTEST(score.Perfect(), "perfect");
}

void PictureGenTest::everyStyleDrawsItsTruth_data() {
    QTest::addColumn<int>("styleIndex");
    QSet<QString> names;
    const auto& styles = sethulp::picturegen::TableStyles();
    for (std::size_t index = 0; index < styles.size(); ++index) {
        const QString name = QString::fromStdString(styles[index].name);
        QVERIFY2(!names.contains(name), qPrintable(name + " named twice"));
        // The name becomes part of file names.
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9-]+$")).match(name).hasMatch(),
                 qPrintable(name));
        names.insert(name);
        QTest::newRow(styles[index].name.c_str()) << static_cast<int>(index);
    }
}

// Every card that counts lies inside the picture, in reading order, on a light face; the
// cards are distinct cards of the deck; the picture is what its bytes decode to.
void PictureGenTest::everyStyleDrawsItsTruth() {
    QFETCH(int, styleIndex);
    const TableStyle& style =
        sethulp::picturegen::TableStyles()[static_cast<std::size_t>(styleIndex)];
    const DrawnTable table = sethulp::picturegen::DrawTable(style, 3);
    QCOMPARE(table.picture.format(), QImage::Format_RGB32);
    QCOMPARE(table.picture, QImage::fromData(table.encoded).convertToFormat(QImage::Format_RGB32));
    const TableStyle drawn = sethulp::picturegen::ConcreteStyle(style, 3);
    QCOMPARE(static_cast<int>(table.cards.size()), drawn.columns * drawn.rows);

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
        const int faceY = box.top() + box.height() / 25 + 2;
        QVERIFY2(LightAt(table.picture, box.center().x(), faceY),
                 qPrintable(QStringLiteral("card %1 has no face at its top").arg(index + 1)));
        if (index > 0) {
            const QRect& before = table.cards[index - 1].where;
            const bool sameRow =
                std::abs(before.center().y() - box.center().y()) < box.height() / 2;
            QVERIFY(sameRow ? box.left() > before.right() : box.top() > before.bottom());
        }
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
