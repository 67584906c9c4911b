// SPDX-License-Identifier: MIT
// Pictures that are no generator's table as drawn: pictures without cards (tests/vision/nocards,
// drawn by drawnocards.py there) give no card, and a table laid out wider than any screen is read
// as any other.
#include <QDir>
#include <QPainter>
#include <QTest>

#include "tests/vision/picturegen.h"
#include "tests/vision/pixelview.h"
#include "tests/vision/readingscore.h"
#include "vision/cardreading.h"

namespace sethulp::test {
namespace {

using picturegen::DrawnCard;

std::vector<vision::CardRead> Read(const QImage& picture) {
    return vision::ReadCards(picturegen::PixelViewOf(picture));
}

}  // namespace

class OtherPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void noCardInPictureWithout_data() {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(SETHULP_NOCARDS));
        const QStringList pictures =
            folder.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files);
        QVERIFY(!pictures.isEmpty());
        for (const QString& picture : pictures) {
            QTest::newRow(qPrintable(picture)) << folder.filePath(picture);
        }
    }

    // Pages of text, a form, a grid of tiles with coloured badges, a chart and photo-like scenes.
    void noCardInPictureWithout() {
        QFETCH(QString, path);
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        QCOMPARE(Read(picture).size(), std::size_t{0});
    }

    // The cards of a generated table, enlarged and laid out in one row of 12 places whose first
    // is empty, 24,400 pixels wide: the places one pitch beyond the grid are read too, and the
    // distance from the first to the farthest card, squared, is past what an int holds.
    void tableWiderThanAnyScreen() {
        const picturegen::DrawnTable drawn =
            picturegen::DrawTable(picturegen::TableStyles().front(), 1);
        constexpr int kCardHeight = 600;
        constexpr int kPitch = 2150;
        constexpr int kCards = 11;
        QImage wide(kPitch * (kCards + 1) + 600, kCardHeight + 200, QImage::Format_RGB32);
        wide.fill(drawn.picture.pixel(0, 0));
        std::vector<DrawnCard> truth;
        QPainter painter(&wide);
        for (int card = 0; card < kCards; ++card) {
            const DrawnCard& source = drawn.cards[static_cast<std::size_t>(card)];
            const QImage face = drawn.picture.copy(source.where)
                                    .scaledToHeight(kCardHeight, Qt::SmoothTransformation);
            const QPoint at(100 + (card + 1) * kPitch, 100);
            painter.drawImage(at, face);
            truth.push_back({source.values, QRect(at, face.size())});
        }
        painter.end();
        const picturegen::ReadingScore score = picturegen::ScoreReading(truth, Read(wide));
        QCOMPARE(score.valuesWrong, 0);
        QCOMPARE(score.inAnotherSlot, 0);
        QCOMPARE(score.extra, 0);
        QCOMPARE(score.wholeInSlot, kCards);
    }
};

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::OtherPicturesTest)
#include "otherpictures_test.moc"
