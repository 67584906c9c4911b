// SPDX-License-Identifier: MIT
// The table's likeness rule on plain numbers: a figure takes the value whose figures lie near it
// when every other value's lie far, and a value with no figure read decides nothing.
#include <QTest>
#include <cmath>
#include <limits>

#include "vision/likeness.h"

namespace sethulp::test {
namespace {

using Read = std::array<std::vector<double>, 3>;

// The distance handed to the functions under test; on plain numbers each expected result can be
// checked by hand.
double Apart(double a, double b) {
    return std::abs(a - b);
}

constexpr double kAlike = 0.1;
// A distance between kAlike and this one counts as neither like nor unlike, so it cannot settle a
// value.
constexpr double kUnlike = 0.3;

}  // namespace

class LikenessTest : public QObject {
    Q_OBJECT

  private slots:
    void clearlyLike_data() {
        // Each row below must stream its values in the order and with the types of these columns,
        // and clearlyLike() fetches them by the same names.
        QTest::addColumn<double>("figure");
        QTest::addColumn<Read>("read");
        QTest::addColumn<double>("alike");
        QTest::addColumn<double>("farTimes");
        QTest::addColumn<int>("value");
        // Value 0 has two figures here: 0.05 lies 0.05 from one and 0.03 from the other, both
        // within kAlike.
        const Read every{{{0.0, 0.02}, {1.0}, {2.0}}};
        QTest::newRow("near one, far from the others") << 0.05 << every << kAlike << 1.0 << 0;
        QTest::newRow("near the last") << 1.95 << every << kAlike << 1.0 << 2;
        QTest::newRow("near none") << 0.5 << every << kAlike << 1.0 << vision::kNotSure;
        // Value 0 is 0.05 away, but value 1 is only 0.25 away, short of kUnlike.
        QTest::newRow("another too near")
            << 0.05 << Read{{{0.0}, {0.3}, {2.0}}} << kAlike << 1.0 << vision::kNotSure;
        QTest::newRow("others far enough times")
            << 0.1 << Read{{{0.0}, {0.5}, {2.0}}} << 0.15 << 3.0 << 0;
        // The nearest value is 0.1 away and the next 0.4, four times as far: enough when 3 times
        // is asked, too little for 5, although 0.4 is beyond kUnlike.
        QTest::newRow("others not far enough times")
            << 0.1 << Read{{{0.0}, {0.5}, {2.0}}} << 0.15 << 5.0 << vision::kNotSure;
        // A value no figure was read as may lie anywhere, nearest of all among them.
        QTest::newRow("another value read on no figure")
            << 0.05 << Read{{{0.0}, {}, {2.0}}} << kAlike << 1.0 << vision::kNotSure;
        // The largest double as the alike limit lets any distance pass as near, so only the value
        // without figures is left to prevent an answer of 0.
        QTest::newRow("the nearest value only, another read on no figure")
            << 0.9 << Read{{{0.0}, {}, {2.0}}} << std::numeric_limits<double>::max() << 1.0
            << vision::kNotSure;
        QTest::newRow("no value read") << 0.0 << Read{} << kAlike << 1.0 << vision::kNotSure;
    }

    void clearlyLike() {
        QFETCH(double, figure);
        QFETCH(Read, read);
        QFETCH(double, alike);
        QFETCH(double, farTimes);
        QFETCH(int, value);
        QCOMPARE(vision::ClearlyLike(figure, read, Apart, alike, kUnlike, farTimes), value);
    }

    // Every figure of a card must be clearly like the same value.
    void allClearlyLike_data() {
        QTest::addColumn<std::vector<double>>("figures");
        QTest::addColumn<int>("value");
        QTest::newRow("all like one") << std::vector<double>{0.05, 0.0, 0.08} << 0;
        // 0.05 is clearly like value 0 and 1.02 clearly like value 1, so each figure is decided
        // but the card is not.
        QTest::newRow("like two values") << std::vector<double>{0.05, 1.02} << vision::kNotSure;
        QTest::newRow("one like none") << std::vector<double>{0.05, 0.5} << vision::kNotSure;
        // With no figures nothing disagrees, yet the answer must still be kNotSure.
        QTest::newRow("no figure") << std::vector<double>{} << vision::kNotSure;
    }

    void allClearlyLike() {
        QFETCH(std::vector<double>, figures);
        QFETCH(int, value);
        const Read read{{{0.0}, {1.0}, {2.0}}};
        QCOMPARE(vision::AllClearlyLike(figures, read, Apart, kAlike, kUnlike), value);
    }

    void farFromEvery_data() {
        QTest::addColumn<std::vector<double>>("others");
        QTest::addColumn<bool>("far");
        QTest::newRow("far from all") << std::vector<double>{0.5, 0.9} << true;
        QTest::newRow("near one") << std::vector<double>{0.5, 0.2} << false;
        // An empty list gives false, not the true that a plain check of every element would yield.
        QTest::newRow("none read") << std::vector<double>{} << false;
    }

    void farFromEvery() {
        QFETCH(std::vector<double>, others);
        QFETCH(bool, far);
        // The figure is fixed at 0.0, so the numbers in the rows are themselves the distances: 0.2
        // falls short of kUnlike, 0.5 does not.
        QCOMPARE(vision::FarFromEvery(0.0, others, Apart, kUnlike), far);
    }
};

}  // namespace sethulp::test

QTEST_GUILESS_MAIN(sethulp::test::LikenessTest)
#include "likeness_test.moc"
