// SPDX-License-Identifier: MIT
// Drives the three windows with a long, seeded stream of random user input and checks after
// every event what a user relies on. A failure names the seed and the event, and the row of
// the seed replays it: randominput_test randomSession:seed-3
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <optional>
#include <random>

#include "forms/appearance.h"
#include "guitest.h"

namespace sethulp::test {
namespace {

#ifndef SETHULP_RANDOM_EVENTS
// A build can define another number of events; 5000 is the length where it sets none.
#define SETHULP_RANDOM_EVENTS 5000
#endif
constexpr int kEventsPerSeed = SETHULP_RANDOM_EVENTS;

// Outer index is attribute - 1, inner index the value as a reading gives it: Paste looks up
// kValues[a][value], so the order of the texts must match the numbers in CardRead::values.
const QStringList kValues[4] = {{"één", "twee", "drie"},
                                {"rood", "groen", "blauw"},
                                {"ovaal", "ruit", "golf"},
                                {"open", "half", "vol"}};
const QStringList kHeadings = {"kaart", "aantal", "kleur", "vorm", "vulling"};

// The text each value button writes, by attribute and position: the fill buttons run
// "vol", "open", "half".
QString ButtonText(int attribute, int position) {
    // Attribute counts from 1, position from 0. For the fill buttons position 0 gives (0 + 2) % 3
    // = 2, "vol"; position 1 gives 0, "open"; position 2 gives 1, "half".
    const int value = attribute == 4 ? (position + 2) % 3 : position;
    return kValues[attribute - 1][value];
}

// The first ten sets among the cards, found here from the cell texts alone: three cards form
// a set when every attribute's three texts are all equal or all different.
struct Search {
    // Ten entries long once SearchSets returns, empty strings filling the rest, so it compares
    // directly with the ten columns of the result table.
    QStringList columns;
    // Counts the sets beyond the tenth too, so it can be larger than the number of filled columns.
    int count = 0;
};

// Tries the 220 triples in ascending order, which is also the order expected in the result table.
// Empty cells count as equal texts: in an empty table each triple is a set, and the ten columns
// run from "1 2 3" to "1 2 12".
Search SearchSets(const TextGrid& cards) {
    Search search;
    auto text = [&cards](int card, int attribute) { return cards.CellText(attribute, card); };
    for (int i = 1; i <= 10; ++i) {
        for (int j = i + 1; j <= 11; ++j) {
            for (int k = j + 1; k <= 12; ++k) {
                bool isSet = true;
                for (int a = 1; a <= 4 && isSet; ++a) {
                    const QString x = text(i, a), y = text(j, a), z = text(k, a);
                    // Two alike and one different fails both halves. x != z has to be tested as
                    // well: rood, groen, rood passes the first two inequalities.
                    isSet = (x == y && y == z) || (x != y && y != z && x != z);
                }
                if (isSet) {
                    if (search.count < 10) {
                        search.columns << QStringLiteral("%1 %2 %3").arg(i).arg(j).arg(k);
                    }
                    ++search.count;
                }
            }
        }
    }
    while (search.columns.size() < 10) {
        search.columns << QString();
    }
    return search;
}

// Two overloads, so that CHECK_EQ can print a single text and a list of columns alike.
QString Shown(const QString& text) {
    return text;
}
QString Shown(const QStringList& texts) {
    return texts.join('|');
}

}  // namespace

// Fails with the seed, the event and both values, so that the failure can be replayed.
#define CHECK_EQ(actual, expected)                                                            \
    QVERIFY2((actual) == (expected),                                                          \
             qPrintable(event_ + ": " + #actual + " is '" + Shown(actual) + "', expected '" + \
                        Shown(expected) + "'"))

// Keeps a small model of the program beside the real windows: the members below hold what should
// be visible. Act and Paste perform an event and update the model, and CheckInvariants then
// compares the windows with it. An event that leaves the model alone thereby also tests that
// nothing modelled has changed.
class RandomInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void randomSession_data();
    void randomSession();

  private:
    // Performs one random event and names it in event_.
    void Act();
    // Ctrl+V with text or a picture on the clipboard; the fake reader finds random cards in it.
    void Paste();
    void CheckInvariants();
    // Gives 0 to count - 1; count must be at least 1. The choices of a session are drawn here from
    // one generator, so one draw more or less in an event changes all that follows for the seed.
    // The distribution's algorithm is left to the standard library, so another library may give
    // another stream.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    TForm1& Form1() { return windows_->form1; }
    QPushButton& Button(int number) {
        return ButtonNamed(Form1(), QStringLiteral("Button%1").arg(number));
    }
    // The widget must be at least one pixel wide and high. The braces fix the order of the two
    // draws, x before y, which a replay depends on.
    QPoint RandomPointIn(const QWidget& widget) {
        return {Pick(widget.width()), Pick(widget.height())};
    }

    std::mt19937 random_;
    std::unique_ptr<ProgramWindows> windows_;
    // For every group (card, attribute), the text its buttons last wrote; none after RESET.
    std::array<std::optional<QString>, 48> lastWritten_;
    // Goes from false to true at most once in a session: nothing but a new session clears it,
    // RESET included.
    bool headingsShown_ = false;
    // Set by Controle, even where the search itself does not run; like headingsShown_ it then
    // stays set for the session.
    bool resultHeadingsShown_ = false;
    // Grows during an event: seed and number first, then what was done. It is the message of a
    // failed check, so an action is described before it is performed.
    QString event_;
    // The fake reader returns whatever is here when it is called, so Paste fills it before it
    // sends the key.
    CardReading nextReading_;
    // What the last paste said, which the message line may show until it next changes.
    QString pasteMessage_;
};

void RandomInputTest::randomSession_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 4; ++seed) {
        QTest::addRow("seed-%u", seed) << seed;
    }
}

void RandomInputTest::randomSession() {
    QFETCH(unsigned, seed);
    // Seeded per row, so that a row run alone gives the same events as in a full run.
    random_.seed(seed);
    windows_ = StartProgram();
    lastWritten_.fill(std::nullopt);
    headingsShown_ = resultHeadingsShown_ = false;
    // The clock draws from the same generator, so that a deal is replayed with the rest. Each
    // reading of the clock takes one draw from the stream.
    Form1().SetDealClock([this] { return static_cast<std::uint32_t>(Pick(86'400'000)); });
    // The pixels are ignored; the reading comes from nextReading_ alone.
    Form1().SetCardReader([this](const vision::PixelView&) { return nextReading_; });
    pasteMessage_.clear();

    for (int event = 1; event <= kEventsPerSeed; ++event) {
        event_ = QStringLiteral("seed %1, event %2").arg(seed).arg(event);
        Act();
        // A failed check returns only from the function it stands in, so the failure has to be
        // asked for here. Checking the invariants after a failed Act would only add a second
        // report of the same event.
        if (!QTest::currentTestFailed()) {
            CheckInvariants();
        }
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    windows_.reset();
}

// One event in fifty is a paste. For the others choice runs from 0 to 99 and the bounds below are
// cumulative: below 30 is a value button (30 in 100), 30 to 37 is Controle (8 in 100), and so on.
// What the model needs to know of the state before the event is read before the input is sent.
void RandomInputTest::Act() {
    TextGrid& cards = CardGrid(Form1());
    TextGrid& results = ResultGrid(Form1());
    auto describe = [this](const QString& what) { event_ += ": " + what; };
    // A value button pressed by a click or by Space: its group's text and mark change.
    auto pressed = [this](int number) {
        // Twelve buttons per card, three per attribute. Button17: 16 % 12 = 4, 4 / 3 + 1 = 2, so
        // attribute 2; group 16 / 3 = 5, that is the second card; position 16 % 3 = 1, so the text
        // is "groen".
        const int attribute = ((number - 1) % 12) / 3 + 1;
        lastWritten_[static_cast<std::size_t>((number - 1) / 3)] =
            ButtonText(attribute, (number - 1) % 3);
        // Of the value buttons only the first three, the first attribute of card 1, bring up the
        // headings.
        headingsShown_ = headingsShown_ || number <= 3;
    };
    if (Pick(50) == 0) {
        Paste();
        return;
    }
    const int choice = Pick(100);

    if (choice < 30) {
        const int number = 1 + Pick(144);
        describe(QStringLiteral("click Button%1").arg(number));
        QTest::mouseClick(&Button(number), Qt::LeftButton);
        pressed(number);
    } else if (choice < 38) {
        describe(QStringLiteral("Controle"));
        // Needed for the case that the search does not run, which must leave the message as it
        // was.
        const QString messageBefore = MessageText(Form1());
        // With the first attribute of card 1 empty the search does not run: the result columns are
        // then expected blank, whatever the other cards hold.
        const bool guardPasses = !cards.CellText(1, 1).isEmpty();
        const Search expected = SearchSets(cards);
        QTest::mouseClick(&ButtonNamed(Form1(), "Button0"), Qt::LeftButton);
        resultHeadingsShown_ = true;
        CHECK_EQ(ResultColumns(results),
                 guardPasses ? expected.columns : QStringList(10, QString()));
        // Where there are sets the message is one space, not an empty text.
        const QString afterSearch =
            expected.count == 0 ? QStringLiteral("geen set") : QStringLiteral(" ");
        CHECK_EQ(MessageText(Form1()), guardPasses ? afterSearch : messageBefore);
    } else if (choice < 43) {
        describe(QStringLiteral("met deze knop"));
        QTest::mouseClick(&ButtonNamed(Form1(), "Button145"), Qt::LeftButton);
        // A deal brings up the headings and clears message and results, but lastWritten_ stays:
        // the marks on the value buttons are expected to survive a deal.
        headingsShown_ = true;
        CHECK_EQ(MessageText(Form1()), QStringLiteral(" "));
        CHECK_EQ(ResultColumns(results), QStringList(10, QString()));
    } else if (choice < 46) {
        describe(QStringLiteral("RESET"));
        QTest::mouseClick(&ButtonNamed(Form1(), "Button146"), Qt::LeftButton);
        // Only the marks are forgotten; headings already shown are expected to remain.
        lastWritten_.fill(std::nullopt);
    } else if (choice < 60) {
        TextGrid& grid = Pick(4) == 0 ? results : cards;
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                           Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[Pick(5)];
        const QPoint at = RandomPointIn(*grid.viewport());
        describe(QStringLiteral("click %1 at (%2, %3) with button %4")
                     .arg(grid.objectName())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(int(button)));
        // Asked before the click, for the place as the user saw it. Only a left click on a value
        // cell of the card table counts for the headings.
        const bool valueCell = grid.IsValueCell(grid.indexAt(at));
        QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, at);
        headingsShown_ =
            headingsShown_ || (&grid == &cards && button == Qt::LeftButton && valueCell);
    } else if (choice < 65) {
        const QPoint from = RandomPointIn(*cards.viewport());
        const QPoint to = RandomPointIn(*cards.viewport());
        describe(QStringLiteral("drag in the card table from (%1, %2) to (%3, %4)")
                     .arg(from.x())
                     .arg(from.y())
                     .arg(to.x())
                     .arg(to.y()));
        const bool valueCell = cards.IsValueCell(cards.indexAt(from));
        const QModelIndex currentBefore = cards.currentIndex();
        const QModelIndexList selectedBefore = cards.selectionModel()->selectedIndexes();
        QTest::mousePress(cards.viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // A stop halfway, so that the table sees a movement under way and not just a jump to the
        // end.
        QTest::mouseMove(cards.viewport(), (from + to) / 2);
        QTest::mouseMove(cards.viewport(), to);
        QTest::mouseRelease(cards.viewport(), Qt::LeftButton, Qt::NoModifier, to);
        headingsShown_ = headingsShown_ || valueCell;
        // A drag that began elsewhere selects nothing.
        QVERIFY2(valueCell || (cards.currentIndex() == currentBefore &&
                               cards.selectionModel()->selectedIndexes() == selectedBefore),
                 qPrintable(event_));
    } else if (choice < 68) {
        const QPoint at = RandomPointIn(*cards.viewport());
        describe(
            QStringLiteral("double click in the card table at (%1, %2)").arg(at.x()).arg(at.y()));
        const bool valueCell = cards.IsValueCell(cards.indexAt(at));
        // An ordinary click comes first, as it does when a user double-clicks.
        QTest::mousePress(cards.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(cards.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(cards.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(cards.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        headingsShown_ = headingsShown_ || valueCell;
    } else if (choice < 73) {
        // Over the card table, or over another control, which hands the wheel to the card
        // table while that has the focus.
        const int notches = Pick(2) == 0 ? -1 - Pick(2) : 1 + Pick(2);
        // The card table stands here twice, so it gets two in five of the turns. The number of
        // notches is -2, -1, 1 or 2, never 0.
        const char* names[] = {"StringGrid2", "StringGrid2", "Button0", "Label6", "StringGrid3"};
        auto* over = Form1().findChild<QWidget*>(names[Pick(5)]);
        describe(QStringLiteral("wheel over %1 by %2").arg(over->objectName()).arg(notches));
        const QModelIndex before = cards.currentIndex();
        // Read before the wheel turns, because without the focus the current cell must stay where
        // it is, even with the pointer over the card table.
        const bool cardsFocused = cards.hasFocus();
        auto* grid = qobject_cast<TextGrid*>(over);
        // A table takes its wheel events on the viewport, the other controls on the widget itself.
        TurnWheel(grid != nullptr ? *grid->viewport() : *over, notches);
        QVERIFY2(cardsFocused || cards.currentIndex() == before, qPrintable(event_));
        headingsShown_ = headingsShown_ || cards.currentIndex() != before;
    } else if (choice < 90) {
        const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                                Qt::Key_Home, Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown,
                                Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space,  Qt::Key_A,
                                Qt::Key_C,    Qt::Key_Return,  Qt::Key_Enter};
        // The bound must equal the length of keys, as the 4 below must equal that of modifiers.
        const Qt::Key key = keys[Pick(15)];
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                   Qt::ShiftModifier, Qt::ControlModifier};
        const Qt::KeyboardModifiers modifier = modifiers[Pick(4)];
        // May be a control in one of the help windows, or null where no window has the focus; the
        // main window then gets the key.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            target = &Form1();
        }
        const QString name = target->objectName();
        describe(QStringLiteral("key %1 with modifiers %2 on %3")
                     .arg(QKeySequence(key).toString())
                     .arg(int(modifier))
                     .arg(name));
        const QModelIndex before = cards.currentIndex();
        QTest::keyClick(target, key, modifier);
        headingsShown_ = headingsShown_ || (target == &cards && cards.currentIndex() != before);
        // Space, Return and Enter press the focused button.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // "Button17" gives 17 and "Button0" gives 0; a control with another name gives -1,
            // which matches none of the cases below. The modifier makes no difference to the
            // model. Controle pressed by key is followed only in its headings; its results are
            // compared in the click case above.
            const int number = name.startsWith("Button") ? name.mid(6).toInt() : -1;
            if (number >= 1 && number <= 144) {
                pressed(number);
            } else if (number == 146) {
                lastWritten_.fill(std::nullopt);
            } else if (number == 145) {
                headingsShown_ = true;
            } else if (number == 0) {
                resultHeadingsShown_ = true;
            }
        }
    } else if (choice < 94) {
        const bool info = Pick(2) == 0;
        describe(info ? QStringLiteral("Alt+I") : QStringLiteral("Alt+V"));
        // No change to the model: opening a help window must leave tables, marks and message as
        // they were.
        QTest::keyClick(&Form1(), info ? Qt::Key_I : Qt::Key_V, Qt::AltModifier);
    } else if (choice < 98) {
        // The casts give both branches one type; references to two different derived classes have
        // none in common.
        HelpWindow& help = Pick(2) == 0 ? static_cast<HelpWindow&>(windows_->form2)
                                        : static_cast<HelpWindow&>(windows_->form3);
        if (!help.isVisible()) {
            describe(QStringLiteral("nothing: %1 is hidden").arg(help.windowTitle()));
        } else if (Pick(3) == 0) {
            describe(QStringLiteral("close %1").arg(help.windowTitle()));
            // Closing may only hide the window: CheckInvariants still expects it to exist.
            help.close();
        } else {
            describe(QStringLiteral("type into %1").arg(help.windowTitle()));
            QTest::keyClicks(help.findChild<QPlainTextEdit*>("Memo1"), QStringLiteral("set "));
        }
    } else {
        // Controls that do nothing when clicked, so the model stays as it is and any effect shows
        // up in CheckInvariants.
        const char* names[] = {"Label1", "Label3", "Label4", "Label6", "Image1", "Shape1"};
        QWidget* passive = Form1().findChild<QWidget*>(names[Pick(6)]);
        describe(QStringLiteral("click %1").arg(passive->objectName()));
        QTest::mouseClick(passive, Qt::LeftButton, Qt::NoModifier, RandomPointIn(*passive));
    }
}

// Sends the key to whichever control has the focus, and expects the same outcome in the main
// window wherever that is. Two pastes in three are a picture, the others text.
void RandomInputTest::Paste() {
    auto* data = new QMimeData;
    const bool picture = Pick(3) != 0;
    int read = 0;
    if (picture) {
        data->setData(QStringLiteral("image/png"),
                      Encoded(QImage(4, 3, QImage::Format_RGB32), "PNG"));
        nextReading_ = {};
        nextReading_.cardsSeen = Pick(16);
        // Up to 15 cards are handed over, but only the first twelve have a place in the table:
        // with 15 seen, read is 12 and the last three must leave no trace.
        read = std::min(nextReading_.cardsSeen, 12);
        for (int card = 0; card < nextReading_.cardsSeen; ++card) {
            vision::CardRead cardRead;
            for (int& value : cardRead.values) {
                value = Pick(4) - 1;  // -1: not sure
            }
            nextReading_.cards.push_back(cardRead);
        }
    } else {
        data->setText(QStringLiteral("twaalf kaarten"));
    }
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    event_ += picture ? QStringLiteral(": Ctrl+V of a picture with %1 cards").arg(read)
                      : QStringLiteral(": Ctrl+V of text");
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &Form1(), Qt::Key_V, Qt::ControlModifier);
    pasteMessage_ = MessageText(Form1());
    if (!picture) {
        CHECK_EQ(pasteMessage_, QStringLiteral("Geen afbeelding op het klembord"));
    } else if (read == 0) {
        CHECK_EQ(pasteMessage_, QStringLiteral("Geen kaarten gevonden in de afbeelding"));
    } else {
        // As RESET and the value buttons of every value read.
        headingsShown_ = true;
        // Cleared first, because a value read as -1 sets nothing below and its group must then
        // have no mark, even if it had one before the paste.
        lastWritten_.fill(std::nullopt);
        for (int card = 0; card < read; ++card) {
            for (int a = 0; a < 4; ++a) {
                const int value = nextReading_.cards[static_cast<std::size_t>(card)].values[a];
                if (value >= 0) {
                    // The same numbering as the buttons' groups: the third card (card 2) with a =
                    // 1 is group 2 * 4 + 1 = 9.
                    lastWritten_[static_cast<std::size_t>(card * 4 + a)] = kValues[a][value];
                }
            }
        }
        // The wording is left open here, but a blank text will not do: a single space is what
        // other actions leave behind.
        QVERIFY2(!pasteMessage_.trimmed().isEmpty(), qPrintable(event_));
    }
}

void RandomInputTest::CheckInvariants() {
    // Holds the bytes that where.constData() points to for the length of the function.
    const QByteArray where = event_.toUtf8();
    const TextGrid& cards = CardGrid(Form1());
    for (int card = 1; card <= 12; ++card) {
        for (int attribute = 1; attribute <= 4; ++attribute) {
            const QString text = cards.CellText(attribute, card);
            // A cell is empty or holds a text of its own attribute. It is not compared with
            // lastWritten_, which follows the buttons' marks; a deal, for one, leaves those marks
            // alone.
            QVERIFY2(text.isEmpty() || kValues[attribute - 1].contains(text), where.constData());
        }
    }
    for (int column = 0; column <= 4; ++column) {
        // Headings and card numbers hang on one flag: they must appear together, never in part.
        CHECK_EQ(cards.CellText(column, 0), headingsShown_ ? kHeadings[column] : QString());
    }
    for (int card = 1; card <= 12; ++card) {
        QVERIFY2(cards.CellText(0, card) == (headingsShown_ ? QString::number(card) : QString()),
                 where.constData());
    }
    const TextGrid& results = ResultGrid(Form1());
    for (int column = 0; column < 10; ++column) {
        QVERIFY2(results.CellText(column, 0) ==
                     (resultHeadingsShown_ ? QString::number(column + 1) : QString()),
                 where.constData());
    }
    for (int group = 0; group < 48; ++group) {
        int bold = 0;
        QString boldText;
        for (int position = 0; position < 3; ++position) {
            // A bold font is the mark of the value last written. Group 5, position 1 is button 3 *
            // 5 + 1 + 1 = 17, the reverse of the sum in Act.
            if (Button(3 * group + position + 1).font().bold()) {
                ++bold;
                boldText = ButtonText(group % 4 + 1, position);
            }
        }
        const std::optional<QString>& written = lastWritten_[static_cast<std::size_t>(group)];
        // Exactly one bold button in a group that was written, none in the others; the next check
        // makes sure it is the right one.
        QVERIFY2(bold == (written ? 1 : 0), where.constData());
        QVERIFY2(!written || boldText == *written, where.constData());
    }
    // Only the range of possible messages is checked here; Act and Paste compare the exact text
    // where the event determines it.
    const QString message = MessageText(Form1());
    QVERIFY2(
        message.isEmpty() || message == " " || message == "geen set" || message == pasteMessage_,
        where.constData());
    int infoWindows = 0, exampleWindows = 0;
    // The list includes hidden windows, so each help window must exist exactly once, open or not:
    // opening it again may not make a second, and closing it may not destroy it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        infoWindows += qobject_cast<TForm2*>(window) != nullptr ? 1 : 0;
        exampleWindows += qobject_cast<TForm3*>(window) != nullptr ? 1 : 0;
    }
    QVERIFY2(infoWindows == 1 && exampleWindows == 1, where.constData());
}

}  // namespace sethulp::test

// Creates the QApplication before the test object runs, which initTestCase and the windows need.
QTEST_MAIN(sethulp::test::RandomInputTest)
#include "randominput_test.moc"
