// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "forms/appearance.h"
#include "guitest.h"

namespace sethulp::test {

// Presses the buttons of a running program and compares what then stands in the card grid, the
// result grid, the message line and the bold marks. A value button has number 12 * (card - 1) + 3
// * (attribute - 1) + position + 1, with position 0 to 2, and three such buttons share one cell of
// the card grid. Button0 checks the table, Button145 deals and Button146 resets. The program is
// started anew for each test and each data row, so clicks and marks don't carry over from one to
// the next.
class ValueButtonsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before the first window is built; qApp already exists by then because QTEST_MAIN
    // creates it.
    void initTestCase() { ApplyAppearance(*qApp); }
    void init() { windows_ = StartProgram(); }
    void cleanup() { windows_.reset(); }

    void everyButton_data();
    void everyButton();
    void lowerButtonLiesOverTheOneAbove();
    void onlyCardOnesCountBringsUpTheHeadings_data();
    void onlyCardOnesCountBringsUpTheHeadings();
    void clickSequences_data();
    void clickSequences();
    void cardEnteredByHandMatchesTheDeck();
    void resultTableKeepsAnEarlierCheck();
    void resetAfterDealAndCheck();
    void resetKeepsGeenSet();
    void boldMarksSurviveADealAndGoWithReset();
    void tabOrder();
    void spacePressesAFocusedValueButton();
    void accessibleNamesAndMarks();

  private:
    TForm1& Form1() { return windows_->form1; }
    QPushButton& Button(int number) {
        return ButtonNamed(Form1(), QStringLiteral("Button%1").arg(number));
    }
    // The click lands in the middle of the button, about 10 pixels down, clear of the 4 rows it
    // shares with a neighbour above or below.
    void Click(int number) { QTest::mouseClick(&Button(number), Qt::LeftButton); }
    void Click(const QString& name) {
        QTest::mouseClick(&ButtonNamed(Form1(), name), Qt::LeftButton);
    }
    // "B" for every bold button of a group and "-" for every other, top to bottom.
    QString Marks(int card, int attribute) {
        QString marks;
        // For card 5 and attribute 2 this runs from 12 * 4 + 3 * 1 + 1 = 52 up to, but not
        // including, 55.
        for (int number = 12 * (card - 1) + 3 * (attribute - 1) + 1, end = number + 3; number < end;
             ++number) {
            marks += Button(number).font().bold() ? 'B' : '-';
        }
        return marks;
    }
    // Counts over the whole form, so that a test also notices a mark in a group it didn't touch.
    int BoldButtons() {
        int bold = 0;
        for (int number = 1; number <= 144; ++number) {
            bold += Button(number).font().bold() ? 1 : 0;
        }
        return bold;
    }

    // Owns the windows of the current test; the references handed out by Form1 and Button are
    // valid only until cleanup.
    std::unique_ptr<ProgramWindows> windows_;
};

void ValueButtonsTest::everyButton_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cellText");
    const int blockLeft[] = {146, 322, 498, 674};
    const int blockTop[] = {24, 88, 160};
    const QStringList captions[] = {{"een", "twee", "drie"},
                                    {"rood", "groen", "blauw"},
                                    {"ovaal", "ruit", "golf"},
                                    {"vol", "open", "half"}};
    // Written out by card, attribute and position rather than by button number, so that the
    // numbering rule is checked, not restated.
    int number = 0;
    for (int card = 1; card <= 12; ++card) {
        // Card 12 starts at 666, 8 pixels left of the 674 that the column of cards 4 and 8 would
        // give it.
        const int left = card == 12 ? 666 : blockLeft[(card - 1) % 4];
        const int top = blockTop[(card - 1) / 4];
        for (int attribute = 1; attribute <= 4; ++attribute) {
            for (int position = 0; position < 3; ++position) {
                ++number;
                const QString caption = captions[attribute - 1][position];
                // The button shows "een" without accents while the cell gets "één", so caption and
                // cell text need separate columns.
                const QString text = caption == "een" ? QStringLiteral("één") : caption;
                QTest::addRow("Button%d", number)
                    << number << QRect(left + 40 * (attribute - 1), top + 16 * position, 40, 20)
                    << caption << attribute << card << text;
            }
        }
    }
}

void ValueButtonsTest::everyButton() {
    QFETCH(int, number);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, cellText);
    QPushButton& button = Button(number);
    QCOMPARE(button.geometry(), geometry);
    QCOMPARE(button.text(), caption);
    QVERIFY(!button.font().bold());

    // Taken before the click, to show at the end that a value button leaves the result grid alone.
    const QString resultBefore = GridDump(ResultGrid(Form1()));
    Click(number);
    QCOMPARE(CardGrid(Form1()).CellText(column, row), cellText);
    // The place within the group of three: button 52 gives 51 % 3 = 0, so "B--" is expected.
    const int position = (number - 1) % 3;
    QString expectedMarks = "---";
    expectedMarks[position] = 'B';
    QCOMPARE(Marks(row, column), expectedMarks);
    QCOMPARE(BoldButtons(), 1);
    // Nothing else was written: one value cell, plus the headings for card 1's count.
    int filled = 0;
    // Starts at row 1 and column 1 to leave out the headings, which a count button of card 1 fills
    // in as well.
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 4; ++c) {
            filled += CardGrid(Form1()).CellText(c, r).isEmpty() ? 0 : 1;
        }
    }
    QCOMPARE(filled, 1);
    QCOMPARE(GridDump(ResultGrid(Form1())), resultBefore);
}

void ValueButtonsTest::lowerButtonLiesOverTheOneAbove() {
    // A click on the 4 overlapping pixels reaches the lower button.
    QWidget* surface = Form1().findChild<QWidget*>("surface");
    // Button 13 covers y 24 to 43 and button 14 starts at y 40, so this point at y 41 lies inside
    // both.
    const QPoint overlap = Button(14).geometry().topLeft() + QPoint(20, 1);
    QVERIFY(Button(13).geometry().contains(overlap));
    QCOMPARE(surface->childAt(overlap), &Button(14));
}

void ValueButtonsTest::onlyCardOnesCountBringsUpTheHeadings_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("headings");
    QTest::newRow("card 1 een") << 1 << true;
    QTest::newRow("card 1 twee") << 2 << true;
    QTest::newRow("card 1 drie") << 3 << true;
    QTest::newRow("card 1 rood") << 4 << false;
    QTest::newRow("card 1 half") << 12 << false;
    QTest::newRow("card 2 een") << 13 << false;
    QTest::newRow("card 12 drie") << 135 << false;
}

void ValueButtonsTest::onlyCardOnesCountBringsUpTheHeadings() {
    QFETCH(int, number);
    QFETCH(bool, headings);
    Click("Button0");  // a check with an empty card 1 leaves the message line empty
    Click(number);
    // Samples the corner, a column heading and a row number. The message tells the two cases apart
    // too: a single space where the headings came up, still empty where they did not.
    QCOMPARE(CardGrid(Form1()).CellText(0, 0), headings ? QStringLiteral("kaart") : QString());
    QCOMPARE(CardGrid(Form1()).CellText(3, 0), headings ? QStringLiteral("vorm") : QString());
    QCOMPARE(CardGrid(Form1()).CellText(0, 7), headings ? QStringLiteral("7") : QString());
    QCOMPARE(MessageText(Form1()), headings ? QStringLiteral(" ") : QString());
}

// The last click in a group decides both its cell and its mark; a repeated click doesn't switch
// the value off again.
void ValueButtonsTest::clickSequences_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("marks");
    QTest::newRow("card 5: rood then blauw") << QList<int>{52, 54} << 5 << 2 << "blauw"
                                             << "--B";
    QTest::newRow("card 1: vol then open") << QList<int>{10, 11} << 1 << 4 << "open"
                                           << "-B-";
    QTest::newRow("same button twice") << QList<int>{101, 101} << 9 << 2 << "groen"
                                       << "-B-";
    QTest::newRow("back to the first") << QList<int>{7, 9, 7} << 1 << 3 << "ovaal"
                                       << "B--";
    QTest::newRow("other groups stay") << QList<int>{61, 64, 62} << 6 << 1 << "twee"
                                       << "-B-";
}

void ValueButtonsTest::clickSequences() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, card);
    QFETCH(int, attribute);
    QFETCH(QString, cell);
    QFETCH(QString, marks);
    for (const int number : clicks) {
        Click(number);
    }
    QCOMPARE(CardGrid(Form1()).CellText(attribute, card), cell);
    QCOMPARE(Marks(card, attribute), marks);
    QSet<int> groups;
    for (const int number : clicks) {
        // Clicks in one group count once, since a group holds one mark. For 61, 64, 62 the keys
        // are 20, 21 and 20, so two bold buttons are expected.
        groups.insert((number - 1) / 3);
    }
    QCOMPARE(BoldButtons(), groups.size());
}

void ValueButtonsTest::cardEnteredByHandMatchesTheDeck() {
    // Deck cards 1, 2 and 3: één rood ovaal with open, half and vol.
    for (const int number : {1, 4, 7, 11, 13, 16, 19, 24, 25, 28, 31, 34}) {
        Click(number);
    }
    QCOMPARE(CardGrid(Form1()).CellText(1, 1), QStringLiteral("één"));
    Click("Button0");
    QCOMPARE(ResultColumn(ResultGrid(Form1()), 0), QStringLiteral("1 2 3"));
    QCOMPARE(MessageText(Form1()), QStringLiteral(" "));
}

void ValueButtonsTest::resultTableKeepsAnEarlierCheck() {
    // A constant clock gives the deal the same value on every run.
    Form1().SetDealClock([] { return 7u; });
    Click("Button145");
    Click("Button0");
    const QString result = GridDump(ResultGrid(Form1()));
    // Changes a colour on card 4 and then the count of card 1, the kind of click that also writes
    // headings; neither may disturb the result of the last check.
    Click(40);
    Click(2);
    QCOMPARE(GridDump(ResultGrid(Form1())), result);
}

void ValueButtonsTest::resetAfterDealAndCheck() {
    Form1().SetDealClock([] { return 123u; });
    Click(5);
    Click("Button145");
    Click("Button0");
    // Kept from before the reset, because the message has to survive it whatever the check came up
    // with.
    const QString message = MessageText(Form1());
    Click("Button146");
    // Reset empties the values but leaves the headings and card numbers. In the dump, cells are
    // parted by "|" and rows by "/".
    QCOMPARE(GridDump(CardGrid(Form1())),
             "kaart|aantal|kleur|vorm|vulling/1||||/2||||/3||||/4||||/5||||/6||||/7||||/8||||/"
             "9||||/10||||/11||||/12||||");
    QCOMPARE(GridDump(ResultGrid(Form1())),
             "1|2|3|4|5|6|7|8|9|10" + QStringLiteral("/|||||||||").repeated(12));
    QCOMPARE(MessageText(Form1()), message);
    QCOMPARE(BoldButtons(), 0);
}

void ValueButtonsTest::resetKeepsGeenSet() {
    // Twelve different cards without any set, entered by hand as value indices per
    // attribute; the fill buttons run "vol", "open", "half".
    const char* board[] = {"0220", "1210", "0222", "2210", "0100", "2211",
                           "1002", "1122", "1101", "0102", "1120", "2120"};
    // Turns a value index into a place in its group. Only fill differs: 0 is open at place 1, 1 is
    // half at place 2, 2 is vol at place 0. Card 1, "0220", thus becomes buttons 1, 6, 9 and 11.
    const int positionOfValue[4][3] = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {1, 2, 0}};
    for (int card = 1; card <= 12; ++card) {
        for (int attribute = 1; attribute <= 4; ++attribute) {
            const int value = board[card - 1][attribute - 1] - '0';
            Click(12 * (card - 1) + 3 * (attribute - 1) + positionOfValue[attribute - 1][value] +
                  1);
        }
    }
    Click("Button0");
    QCOMPARE(MessageText(Form1()), QStringLiteral("geen set"));
    Click("Button146");
    // This check finds an empty table and so leaves the earlier message standing.
    Click("Button0");
    QCOMPARE(MessageText(Form1()), QStringLiteral("geen set"));
    // The cells hold a space each, where a reset alone leaves them empty, so the second check did
    // write to the grid.
    QCOMPARE(GridDump(ResultGrid(Form1())),
             "1|2|3|4|5|6|7|8|9|10" + QStringLiteral("/ | | | | | | | | | ").repeated(12));
}

// A mark records which button was clicked last, not what the cell holds: a deal fills the cells
// anew and leaves the marks as they were.
void ValueButtonsTest::boldMarksSurviveADealAndGoWithReset() {
    Click(2);
    Click(50);
    Click(144);
    Click("Button145");
    QCOMPARE(Marks(1, 1), QStringLiteral("-B-"));
    QCOMPARE(Marks(5, 1), QStringLiteral("-B-"));
    QCOMPARE(Marks(12, 4), QStringLiteral("--B"));
    QCOMPARE(BoldButtons(), 3);
    Click("Button146");
    QCOMPARE(BoldButtons(), 0);
}

void ValueButtonsTest::tabOrder() {
    QStringList expected = {"StringGrid2", "Button0"};
    for (int number = 1; number <= 144; ++number) {
        expected << QStringLiteral("Button%1").arg(number);
    }
    expected << "StringGrid3"
             << "Button145"
             << "Button146"
             << "StringGrid2";
    // Read before the first Tab, so the focus at start-up is checked as well. The second
    // "StringGrid2" at the end of the expected list shows that the order closes into a ring.
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (int step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

// Button 30 is card 3, colour, third place: 24 + 3 + 3. The keyboard has to give both effects of a
// mouse click, cell and mark.
void ValueButtonsTest::spacePressesAFocusedValueButton() {
    Button(30).setFocus();
    QTest::keyClick(&Button(30), Qt::Key_Space);
    QCOMPARE(CardGrid(Form1()).CellText(2, 3), QStringLiteral("blauw"));
    QVERIFY(Button(30).font().bold());
}

void ValueButtonsTest::accessibleNamesAndMarks() {
    QAccessibleInterface* rood5 = QAccessible::queryAccessibleInterface(&Button(52));
    QCOMPARE(rood5->text(QAccessible::Name), QStringLiteral("kaart 5, kleur: rood"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Button(1))->text(QAccessible::Name),
             QStringLiteral("kaart 1, aantal: een"));
    QCOMPARE(rood5->text(QAccessible::Description), QString());
    Click(52);
    QCOMPARE(rood5->text(QAccessible::Description), QStringLiteral("gekozen"));
    // Button 53 is in the same group, so it takes the mark from 52 and the description "gekozen"
    // has to go with it.
    Click(53);
    QCOMPARE(rood5->text(QAccessible::Description), QString());
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::ValueButtonsTest)
#include "valuebuttons_test.moc"
