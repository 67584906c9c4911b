// SPDX-License-Identifier: MIT
// No two cards of the deck are equal: places read whole alike are left empty, every value of them,
// and nothing else changes.
#include <QTest>

#include "vision/tablevalues.h"

namespace sethulp::test {
namespace {

using Values = std::array<int, 4>;
constexpr int kNot = vision::kNotSure;
constexpr Values kEmpty{kNot, kNot, kNot, kNot};

}  // namespace

class EqualCardsTest : public QObject {
    Q_OBJECT

  private slots:
    void equalCardsEmptied_data() {
        QTest::addColumn<std::vector<Values>>("read");
        QTest::addColumn<std::vector<Values>>("left");
        const Values a{0, 1, 2, 0};
        const Values b{1, 1, 2, 0};
        const Values c{2, 0, 0, 2};
        QTest::newRow("all different")
            << std::vector<Values>{a, b, c} << std::vector<Values>{a, b, c};
        QTest::newRow("two alike")
            << std::vector<Values>{a, b, a, c} << std::vector<Values>{kEmpty, b, kEmpty, c};
        QTest::newRow("three alike")
            << std::vector<Values>{c, a, c, c} << std::vector<Values>{kEmpty, a, kEmpty, kEmpty};
        QTest::newRow("two pairs") << std::vector<Values>{a, b, b, a}
                                   << std::vector<Values>{kEmpty, kEmpty, kEmpty, kEmpty};
        // A card with a value unread may be any of three cards: no two are known to be alike.
        const Values aFillUnread{0, 1, 2, kNot};
        QTest::newRow("alike but for a value unread")
            << std::vector<Values>{a, aFillUnread} << std::vector<Values>{a, aFillUnread};
        QTest::newRow("two empty places")
            << std::vector<Values>{kEmpty, a, kEmpty} << std::vector<Values>{kEmpty, a, kEmpty};
    }

    void equalCardsEmptied() {
        QFETCH(std::vector<Values>, read);
        QFETCH(std::vector<Values>, left);
        std::vector<vision::PlaceReading> places;
        for (const Values& values : read) {
            places.push_back({vision::CardRead{values, {}}, std::nullopt});
        }
        vision::EqualCardsEmptied(places);
        QCOMPARE(places.size(), left.size());
        for (std::size_t place = 0; place < places.size(); ++place) {
            QCOMPARE(places[place].read.values, left[place]);
        }
    }
};

}  // namespace sethulp::test

QTEST_GUILESS_MAIN(sethulp::test::EqualCardsTest)
#include "equalcards_test.moc"
