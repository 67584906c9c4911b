// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "forms/appearance.h"
#include "forms/fitlabel.h"
#include "guitest.h"
#include "logic/deal.h"
#include "logic/memorytables.h"
#include "logic/setsearch.h"

namespace sethulp::test {

// Drives the running main window through its whole behaviour: layout, start-up state, mouse, key
// and wheel input on the card table, dealing, checking, menu, focus drawing and accessibility. A
// fresh set of windows is built in init() and destroyed in cleanup() around each test and each
// data row, so no state passes from one to the next. Deal() and Check() act through real button
// clicks, and what they leave in the grids is compared with the logic run separately on tables in
// memory. The _data functions fill the rows which the test of the same name then fetches.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, ahead of the first init(), so the application's appearance is set before a window
    // is built and measured.
    void initTestCase() { ApplyAppearance(*qApp); }
    // Qt Test calls this before each data row as well as each plain test, so the card table has
    // the focus and both grids are empty whenever a test body begins.
    void init() { windows_ = StartProgram(); }
    // The old windows must be gone before init() builds new ones: the assignment there would
    // otherwise create the second set while the first still existed, and
    // menuShowsEachHelpWindowOnce() counts the application's top-level windows.
    void cleanup() { windows_.reset(); }

    void windowFrame();
    void scrollBarsOnlyWhenSmallerThanTheControls();
    void controlGeometry_data();
    void controlGeometry();
    void labelsFitTheirTexts();
    void gridsShowEveryCell();
    void startUpState();
    void cardTableClickEvent_data();
    void cardTableClickEvent();
    void checkRightAfterStartUp();
    void dealThenCheck();
    void geenSetShownThenHiddenByADeal();
    void ruleCrossesTheMessageLine();
    void menuShowsEachHelpWindowOnce_data();
    void menuShowsEachHelpWindowOnce();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void focusedGridDrawsAFocusRectangle();
    void gridCellsAreReadableByScreenReaders();
    void everyControlHasADutchName();
    void screenReaderReadsWhatIsShown();

  private:
    // Valid between init() and cleanup() only; outside that span windows_ is null.
    TForm1& Form1() { return windows_->form1; }
    // Replaces the form's clock with one that returns a fixed number, then clicks the deal button.
    // The clock has to be in place before the click that starts the deal. It is captured by value
    // because the form keeps using it after this method has returned. With the same number,
    // ExpectedColumns() can repeat the deal on its own tables.
    void Deal(std::uint32_t clock) {
        Form1().SetDealClock([clock] { return clock; });
        QTest::mouseClick(&ButtonNamed(Form1(), "Button145"), Qt::LeftButton);
    }
    // Checks whatever cards are in the table at that moment; a test that wants dealt cards calls
    // Deal() first.
    void Check() { QTest::mouseClick(&ButtonNamed(Form1(), "Button0"), Qt::LeftButton); }

    // Owns the main window and the two help windows for one test run.
    std::unique_ptr<ProgramWindows> windows_;
};

// Compares the outer frame, the inner surface and the application's fonts with fixed numbers.
// Sizes are in window pixels and so hold at each scale; only the icon check counts the screen's
// pixels.
void MainWindowTest::windowFrame() {
    // The run at a scale of 2 really has twice the pixels.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    // Without the environment variable the ratio must be exactly 1, so a desktop with its own
    // scaling fails here at once instead of in the pixel checks further down.
    QCOMPARE(Form1().devicePixelRatioF(), scale.isEmpty() ? 1.0 : scale.toDouble());
    QCOMPARE(Form1().windowTitle(), QStringLiteral("Set"));
    QCOMPARE(Form1().frameGeometry(), QRect(830, 0, 877, 995));
    QVERIFY(!Form1().windowIcon().isNull());
    // The icon is drawn for the screen's pixels too, not enlarged from its 40 x 35 pixels.
    const QSize iconPixels = (QSizeF(40, 35) * Form1().devicePixelRatioF()).toSize();
    // At a scale of 2 the icon must offer 80 x 70 pixels, at a scale of 1 just 40 x 35.
    QVERIFY(Form1().windowIcon().availableSizes().contains(iconPixels));
    QCOMPARE(Form1().findChild<QWidget*>("surface")->size(), QSize(834, 881));
    const QFont font = QApplication::font();
    QCOMPARE(font.pixelSize(), 11);
    // The layout's fonts are drawn in the metric-compatible fonts the program brings along.
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    // QFont holds the family that was asked for, QFontInfo the one really used. Comparing both
    // catches a font that failed to load and was silently replaced, which would change every
    // measured label.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFont serif = Form1().findChild<QLabel*>("Label5")->font();
    QCOMPARE(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
}

// At its normal size the window shows the 834 x 881 surface without scroll bars; at 600 x 500 it
// is too small both ways, so both bars have to appear.
void MainWindowTest::scrollBarsOnlyWhenSmallerThanTheControls() {
    auto* area = Form1().findChild<QScrollArea*>("scrollArea");
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    Form1().resize(600, 500);
    // The layout follows the resize through events, so the first check waits for it. The vertical
    // bar can then be checked directly.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    // Label8 starts at y 856, near the bottom of the surface, so it comes into view only when
    // scrolled down. The check asks for its top left corner, not for the whole label.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    auto* label8 = Form1().findChild<QWidget*>("Label8");
    QVERIFY(area->viewport()->rect().contains(label8->mapTo(area->viewport(), QPoint(0, 0))));
}

// Positions count from the top left of the surface, not of the window, since controlGeometry()
// compares each control's geometry within its parent.
void MainWindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("RESET") << "Button146" << QRect(40, 32, 75, 25);
    QTest::newRow("met deze knop") << "Button145" << QRect(24, 168, 105, 25);
    QTest::newRow("Controle") << "Button0" << QRect(88, 240, 75, 25);
    QTest::newRow("card table") << "StringGrid2" << QRect(168, 240, 210, 220);
    QTest::newRow("result table") << "StringGrid3" << QRect(384, 240, 170, 217);
    QTest::newRow("rule") << "Shape1" << QRect(48, 472, 785, 2);
    QTest::newRow("picture") << "Image1" << QRect(136, 552, 475, 290);
}

void MainWindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* control = Form1().findChild<QWidget*>(name);
    // Stops with the control's name when it is not found; the next line would otherwise go through
    // a null pointer.
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    // The parent is checked too, because the same numbers inside another container would put the
    // control elsewhere on the screen.
    QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("surface"));
}

// Each label must be exactly as wide as its text and one line high. The expected size is measured
// with the label's own font, so the table holds positions and texts but no sizes.
void MainWindowTest::labelsFitTheirTexts() {
    struct Expected {
        const char* name;
        QPoint position;
        QString text;
    };
    // The address is taken from Label8 itself, so for that label the text comparison cannot fail;
    // what it proves is that Label5 ends with the same address. The check for an empty string
    // keeps that from passing with nothing in either label.
    const QString address = Form1().findChild<QLabel*>("Label8")->text();
    QVERIFY(!address.isEmpty());
    const Expected labels[] = {
        {"Label1", {32, 96}, "Geef 12 kaarten in"},
        {"Label2", {32, 112}, "met de knoppen --->"},
        {"Label3", {24, 152}, "Of genereer 12 kaarten"},
        {"Label4", {384, 464}, ""},
        {"Label5", {264, 496}, "Speel online : " + address},
        {"Label6", {248, 520}, "Elke dag worden 12 kaarten getoond. Hierin zitten 6 sets. "},
        {"Label7", {240, 536}, "4 sets zijn al gevonden (als voorbeeld). Zoek de andere twee. "},
        {"Label8", {272, 856}, address},
    };
    for (const Expected& expected : labels) {
        auto* label = Form1().findChild<QLabel*>(expected.name);
        QVERIFY2(label != nullptr, expected.name);
        QCOMPARE(label->text(), expected.text);
        const QFontMetrics metrics = label->fontMetrics();
        // An empty label keeps the width of one space. Label4 is in that state at start-up, and
        // measuring its real text would give a width of 0.
        const QString measured = expected.text.isEmpty() ? QStringLiteral(" ") : expected.text;
        QCOMPARE(label->geometry(),
                 QRect(expected.position,
                       QSize(metrics.horizontalAdvance(measured), metrics.lineSpacing())));
    }
    QCOMPARE(Form1().findChild<QLabel*>("Label5")->font().pixelSize(), 16);
    QCOMPARE(Form1().findChild<QLabel*>("Label5")->palette().color(QPalette::WindowText),
             QColor(Qt::blue));
    QCOMPARE(Form1().findChild<QLabel*>("Label8")->font().pixelSize(), 21);
    QCOMPARE(Form1().findChild<QLabel*>("Label8")->font().family(),
             QStringLiteral("Liberation Sans"));
    // Drawn at its own size in window pixels, from a picture with as many pixels as the screen
    // gives it where there is one (at a scale of 2, one of 956 x 586).
    const QPixmap picture = Form1().findChild<QLabel*>("Image1")->pixmap();
    QVERIFY(!picture.isNull());
    // The picture is 478 x 293 window pixels, a little more than the 475 x 290 of its control in
    // controlGeometry_data(), so this also shows that it is not scaled to fit the control.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(478, 293));
    QCOMPARE(picture.devicePixelRatio(), Form1().devicePixelRatioF());
    QCOMPARE(picture.size(), (QSizeF(478, 293) * Form1().devicePixelRatioF()).toSize());
}

// No cell may be cut off by the edge of its grid, so neither table needs scrolling. Model indexes
// take the row first, while CellText() and ClickCell() take the column first; mixing them up picks
// another cell or none.
void MainWindowTest::gridsShowEveryCell() {
    for (TextGrid* grid : {&CardGrid(Form1()), &ResultGrid(Form1())}) {
        const QRect viewport = grid->viewport()->rect();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QRect cell = grid->visualRect(grid->model()->index(row, column));
                QVERIFY2(viewport.contains(cell), qPrintable(grid->objectName()));
            }
        }
        // A cell's visible rectangle leaves out the line below it.
        QCOMPARE(grid->visualRect(grid->model()->index(0, 0)).height(), 15);
    }
    // Twelve cards and a heading row make 13 rows; a number column and four attributes make 5
    // columns.
    QCOMPARE(CardGrid(Form1()).rowCount(), 13);
    QCOMPARE(CardGrid(Form1()).columnCount(), 5);
    QCOMPARE(CardGrid(Form1()).visualRect(CardGrid(Form1()).model()->index(0, 0)).width(), 40);
    QCOMPARE(ResultGrid(Form1()).columnCount(), 10);
    QCOMPARE(ResultGrid(Form1()).visualRect(ResultGrid(Form1()).model()->index(0, 0)).width(), 15);
}

void MainWindowTest::startUpState() {
    // A dump puts "|" between the cells of a row and "/" between rows. Five empty cells give four
    // bars, and the thirteenth row has no "/" after it, hence twelve repeats and one more row. The
    // result table has ten columns and so nine bars.
    const QString emptyCards = QStringLiteral("||||/").repeated(12) + "||||";
    QCOMPARE(GridDump(CardGrid(Form1())), emptyCards);
    QCOMPARE(GridDump(ResultGrid(Form1())),
             QStringLiteral("|||||||||/").repeated(12) + "|||||||||");
    // The message is empty here, whereas a deal sets it to one space, as
    // geenSetShownThenHiddenByADeal() checks.
    QCOMPARE(MessageText(Form1()), QString());
    QCOMPARE(QApplication::focusWidget(), &CardGrid(Form1()));
}

// The gestures that a row of cardTableClickEvent_data() can ask for; the switch in
// cardTableClickEvent() plays them. Only Key uses the row's key and modifiers, the others carry 0
// and no modifier.
enum class GridAction {
    ClickValueCell,
    ClickHeadingRow,
    ClickHeadingColumn,
    ClickCorner,
    ClickEmptyArea,
    RightClickValueCell,
    MiddleClickValueCell,
    DragAcrossValueCells,
    DragFromHeadingOntoValueCell,
    DoubleClickValueCell,
    Key,
    WheelDown,
    WheelUp,
    WheelDownWithoutFocus,
    WheelDownOverAnotherControl,
};

// Each row names one gesture and how many click events the card table must raise for it. A key
// counts as a click when it moves the current cell, and a whole drag or double click counts once.
// Keys and modifiers are stored as plain ints and turned back into Qt's types when the event is
// sent.
void MainWindowTest::cardTableClickEvent_data() {
    QTest::addColumn<GridAction>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("events");
    const int none = Qt::NoModifier;
    QTest::newRow("value cell") << GridAction::ClickValueCell << 0 << none << 1;
    QTest::newRow("heading row") << GridAction::ClickHeadingRow << 0 << none << 0;
    // Cells are given as column, row: (0, 5) is the number column beside card 5, while (2, 0) in
    // the row above it is a heading over a column.
    QTest::newRow("heading column") << GridAction::ClickHeadingColumn << 0 << none << 0;
    QTest::newRow("corner") << GridAction::ClickCorner << 0 << none << 0;
    QTest::newRow("empty area") << GridAction::ClickEmptyArea << 0 << none << 0;
    QTest::newRow("right button") << GridAction::RightClickValueCell << 0 << none << 0;
    QTest::newRow("middle button") << GridAction::MiddleClickValueCell << 0 << none << 0;
    QTest::newRow("drag over a range") << GridAction::DragAcrossValueCells << 0 << none << 1;
    QTest::newRow("drag from a heading")
        << GridAction::DragFromHeadingOntoValueCell << 0 << none << 0;
    QTest::newRow("double click") << GridAction::DoubleClickValueCell << 0 << none << 1;
    // The current cell starts at card 1's count: keys towards the headings cannot move it.
    QTest::newRow("Down") << GridAction::Key << int(Qt::Key_Down) << none << 1;
    QTest::newRow("Right") << GridAction::Key << int(Qt::Key_Right) << none << 1;
    QTest::newRow("End") << GridAction::Key << int(Qt::Key_End) << none << 1;
    QTest::newRow("Ctrl+End") << GridAction::Key << int(Qt::Key_End) << int(Qt::ControlModifier)
                              << 1;
    QTest::newRow("Page Down") << GridAction::Key << int(Qt::Key_PageDown) << none << 1;
    QTest::newRow("Shift+Down") << GridAction::Key << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                << 1;
    QTest::newRow("Up at the top") << GridAction::Key << int(Qt::Key_Up) << none << 0;
    QTest::newRow("Left at the edge") << GridAction::Key << int(Qt::Key_Left) << none << 0;
    QTest::newRow("Home at the edge") << GridAction::Key << int(Qt::Key_Home) << none << 0;
    QTest::newRow("Page Up at the top") << GridAction::Key << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("letter") << GridAction::Key << int(Qt::Key_A) << none << 0;
    // Typing does not search: "d" would otherwise jump to a cell that starts with it.
    QTest::newRow("letter d after a deal") << GridAction::Key << int(Qt::Key_D) << none << 0;
    QTest::newRow("digit") << GridAction::Key << int(Qt::Key_5) << none << 0;
    QTest::newRow("Ctrl+C") << GridAction::Key << int(Qt::Key_C) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+A") << GridAction::Key << int(Qt::Key_A) << int(Qt::ControlModifier) << 0;
    QTest::newRow("wheel down") << GridAction::WheelDown << 0 << none << 1;
    QTest::newRow("wheel up at the top") << GridAction::WheelUp << 0 << none << 0;
    // The wheel follows the focus, not the pointer. Turned over the card table while "Controle"
    // has the focus it raises nothing; turned over Label6 while the card table has the focus it
    // raises one event.
    QTest::newRow("wheel without focus") << GridAction::WheelDownWithoutFocus << 0 << none << 0;
    QTest::newRow("wheel over another control")
        << GridAction::WheelDownOverAnotherControl << 0 << none << 1;
}

// Records clicks, current cell and selection, plays one gesture and compares. A gesture that
// raises an event must also bring up the headings, and one that raises none must leave the table
// as empty as it was at start-up.
void MainWindowTest::cardTableClickEvent() {
    QFETCH(GridAction, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, events);
    TextGrid& grid = CardGrid(Form1());
    QWidget* viewport = grid.viewport();
    // The grid hands nothing to the clipboard, and a press or a key that raises no click
    // event leaves the current cell and the selection as they were.
    QGuiApplication::clipboard()->setText(QStringLiteral("klembord"));
    // Typing a letter can only find a match when there is text in the cells, so this row needs a
    // dealt table first.
    if (QTest::currentDataTag() == QByteArrayLiteral("letter d after a deal")) {
        Deal(7);
    }
    // The spy and the two snapshots come after the optional deal, so that only the gesture itself
    // is counted and compared.
    QSignalSpy spy(&grid, &TextGrid::clickEvent);
    const QModelIndex currentBefore = grid.currentIndex();
    const QModelIndexList selectedBefore = grid.selectionModel()->selectedIndexes();

    switch (action) {
        case GridAction::ClickValueCell:
            ClickCell(grid, 2, 5);
            break;
        case GridAction::ClickHeadingRow:
            ClickCell(grid, 2, 0);
            break;
        case GridAction::ClickHeadingColumn:
            ClickCell(grid, 0, 5);
            break;
        case GridAction::ClickCorner:
            ClickCell(grid, 0, 0);
            break;
        case GridAction::ClickEmptyArea:
            // The cells do not fill the viewport entirely, so its bottom right corner lies beyond
            // the last row and column and belongs to no cell.
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                              viewport->rect().bottomRight() - QPoint(1, 1));
            break;
        case GridAction::RightClickValueCell:
            ClickCell(grid, 3, 3, Qt::RightButton);
            break;
        case GridAction::MiddleClickValueCell:
            ClickCell(grid, 3, 3, Qt::MiddleButton);
            break;
        case GridAction::DragAcrossValueCells:
        case GridAction::DragFromHeadingOntoValueCell: {
            // Both drags end on the same value cell and differ only in where the button goes down:
            // column 1 is a value, column 0 the heading column. The different counts, 1 and 0,
            // therefore come from the press and not from the release.
            const QPoint from = action == GridAction::DragAcrossValueCells ? CellCentre(grid, 1, 2)
                                                                           : CellCentre(grid, 1, 0);
            const QPoint to = CellCentre(grid, 3, 6);
            // The press, the moves and the release are sent separately, passing through a cell
            // halfway, because a click helper would press and release on a single point.
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(viewport, CellCentre(grid, 2, 4));
            QTest::mouseMove(viewport, to);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
            break;
        }
        case GridAction::DoubleClickValueCell:
            DoubleClickCell(grid, 4, 12);
            break;
        case GridAction::Key:
            QTest::keyClick(&grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            break;
        case GridAction::WheelDown:
            TurnWheel(grid, -1);
            break;
        case GridAction::WheelUp:
            TurnWheel(grid, 1);
            break;
        case GridAction::WheelDownWithoutFocus:
            // The focus has to leave the grid before the wheel turns; at start-up the card table
            // has it.
            ButtonNamed(Form1(), "Button0").setFocus();
            TurnWheel(grid, -1);
            break;
        case GridAction::WheelDownOverAnotherControl:
            TurnWheel(*Form1().findChild<QWidget*>("Label6"), -1);
            break;
    }

    QCOMPARE(spy.count(), events);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("klembord"));
    if (events == 0) {
        QCOMPARE(grid.currentIndex(), currentBefore);
        QCOMPARE(grid.selectionModel()->selectedIndexes(), selectedBefore);
    }
    // The deal has already written headings and cards, so the checks for an empty table below do
    // not apply to this row.
    if (QTest::currentDataTag() == QByteArrayLiteral("letter d after a deal")) {
        return;
    }
    // The click event fills in the headings and nothing else: the words in row 0 and the numbers
    // in column 0 down to card 12. The value cell (1, 1), the result table and the message stay
    // empty.
    const bool headings = events > 0;
    QCOMPARE(grid.CellText(0, 0), headings ? QStringLiteral("kaart") : QString());
    QCOMPARE(grid.CellText(4, 0), headings ? QStringLiteral("vulling") : QString());
    QCOMPARE(grid.CellText(0, 12), headings ? QStringLiteral("12") : QString());
    QCOMPARE(grid.CellText(1, 1), QString());
    QCOMPARE(GridDump(ResultGrid(Form1())).remove('|').remove('/'), QString());
    QCOMPARE(MessageText(Form1()), QString());
}

// A check without any cards writes the column numbers 1 to 10 and puts a space in each of the 120
// cells below them. It does not report "geen set", and the card table does not even get its
// headings.
void MainWindowTest::checkRightAfterStartUp() {
    Check();
    QCOMPARE(GridDump(ResultGrid(Form1())),
             "1|2|3|4|5|6|7|8|9|10" + QStringLiteral("/ | | | | | | | | | ").repeated(12));
    QCOMPARE(GridDump(CardGrid(Form1())), QStringLiteral("||||/").repeated(12) + "||||");
    QCOMPARE(MessageText(Form1()), QString());
}

// The sets of a dealt table as the logic finds them on a table of its own.
QStringList ExpectedColumns(std::uint32_t clock) {
    // Repeats the program's deal and search without a window, on tables that live only for this
    // call. The result has one entry for each column of the result table: "1 2 3" for a set of
    // those cards, an empty string for a column without a set. It is as long as the list read from
    // the grid, so the two can be compared directly.
    MemoryTables tables;
    DealCards(tables.View(), Deck(), [clock] { return clock; });
    const FoundSets found = FindSets(tables.View());
    QStringList columns;
    for (int column = 0; column < kResultTableColumns; ++column) {
        // The entry is looked up before the count is tested, so found.sets must have room for all
        // the result columns, even when fewer sets were found.
        const auto& cards = found.sets[static_cast<std::size_t>(column)];
        columns << (column < found.count
                        ? QStringLiteral("%1 %2 %3").arg(cards[0]).arg(cards[1]).arg(cards[2])
                        : QString());
    }
    return columns;
}

// Compares the window with the logic for three clocks: first all 48 dealt cells, then the sets.
// The same window serves all three, so the later rounds also show that a new deal and check
// replace what the earlier ones left behind.
void MainWindowTest::dealThenCheck() {
    for (const std::uint32_t clock : {11u, 4242u, 86'000'000u}) {
        Deal(clock);
        const TextGrid& cards = CardGrid(Form1());
        QCOMPARE(cards.CellText(0, 0), QStringLiteral("kaart"));
        // A second deal with the same clock on a table in memory gives the expected cards. Its
        // cells hold Latin-1 text, which has to be converted before it can be compared with the
        // grid.
        MemoryTables dealt;
        DealCards(dealt.View(), Deck(), [clock] { return clock; });
        for (int row = 1; row <= 12; ++row) {
            for (int column = 1; column <= 4; ++column) {
                QCOMPARE(cards.CellText(column, row),
                         QString::fromLatin1(dealt.cardTable.Cell(column, row)));
            }
        }
        Check();
        QCOMPARE(ResultColumns(ResultGrid(Form1())), ExpectedColumns(clock));
    }
}

void MainWindowTest::geenSetShownThenHiddenByADeal() {
    std::uint32_t noSetClock = 0;
    // Tries clocks from 0 upwards until one deals twelve cards without a set. Joining the columns
    // gives an empty string only if all of them are empty, so a single set is enough to go on to
    // the next clock.
    while (!ExpectedColumns(noSetClock).join(QString()).isEmpty()) {
        ++noSetClock;
    }
    Deal(noSetClock);
    Check();
    QCOMPARE(MessageText(Form1()), QStringLiteral("geen set"));
    QVERIFY(Form1().findChild<QLabel*>("Label4")->isVisible());
    // The next clock may or may not deal a set. That does not matter, since no check follows: the
    // deal alone must replace the message with a space.
    Deal(noSetClock + 1);
    QCOMPARE(MessageText(Form1()), QStringLiteral(" "));
}

// Checks the drawing order of two overlapping controls by their pixels, since geometry alone does
// not tell which of them is on top.
void MainWindowTest::ruleCrossesTheMessageLine() {
    auto* label = Form1().findChild<QLabel*>("Label4");
    auto* rule = Form1().findChild<QWidget*>("Shape1");
    auto* surface = Form1().findChild<QWidget*>("surface");
    // At start-up the label is empty and only a space wide; it needs a real text to give the rule
    // something to cross.
    Form1().findChild<FitLabel*>("Label4")->SetTextAndFit("geen set");
    // The rule lies over the lower part of the label: its rows are black across the text.
    QVERIFY(label->geometry().intersects(rule->geometry()));
    // Label4 starts at y 464 and the rule at y 472. The rule has to stay below the middle of the
    // label, or it would strike through the text.
    QVERIFY(rule->geometry().top() > label->geometry().center().y());
    // Grabbing the surface draws it with all its children in their stacking order, so the rule and
    // the label appear as they do on the screen.
    const QImage picture = surface->grab().toImage();
    // The picture has the screen's pixels: two per window pixel each way at a scale of 2.
    const qreal ratio = picture.devicePixelRatio();
    // Turns window pixels into picture pixels by scaling position and size separately. At a scale
    // of 2 a rule part at (384, 472), 2 high, becomes (768, 944), 4 high. Scaling the right and
    // bottom edges instead would lose pixels, because QRect counts them as the last pixel inside.
    auto physical = [ratio](const QRect& area) {
        return QRect((QRectF(area.topLeft(), QSizeF(area.size())).topLeft() * ratio).toPoint(),
                     (QSizeF(area.size()) * ratio).toSize());
    };
    const QRect ruleOverLabel = physical(rule->geometry().intersected(label->geometry()));
    for (int x = ruleOverLabel.left(); x <= ruleOverLabel.right(); ++x) {
        for (int y = ruleOverLabel.top(); y <= ruleOverLabel.bottom(); ++y) {
            QCOMPARE(picture.pixelColor(x, y), QColor(Qt::black));
        }
    }
    // Above the rule the label shows its text: some pixels are not background.
    bool textAboveRule = false;
    const QColor background = label->palette().color(QPalette::Window);
    // Built from two corners, both inside the area, so the last row is the one just above the
    // rule: y 464 to 471.
    const QRect aboveRule = physical(
        QRect(label->geometry().topLeft(), QPoint(label->geometry().right(), rule->y() - 1)));
    for (int x = aboveRule.left(); x <= aboveRule.right(); ++x) {
        for (int y = aboveRule.top(); y <= aboveRule.bottom(); ++y) {
            textAboveRule = textAboveRule || picture.pixelColor(x, y) != background;
        }
    }
    QVERIFY(textAboveRule);
}

void MainWindowTest::menuShowsEachHelpWindowOnce_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("accessKey");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Info") << "Info1" << int(Qt::Key_I) << "Info";
    QTest::newRow("Voorbeelden") << "Voorbeelden1" << int(Qt::Key_V) << "Voorbeelden";
}

// Opens a help window by its access key, then chooses the same menu item with the mouse while that
// window is already open. The second choice must not add another window.
void MainWindowTest::menuShowsEachHelpWindowOnce() {
    QFETCH(QString, action);
    QFETCH(int, accessKey);
    QFETCH(QString, caption);
    auto* menu = Form1().findChild<QMenuBar*>("MainMenu1");
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("&Info"));
    QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&Voorbeelden"));

    // The caption picks the form, so it has to be spelled in the data row exactly as it is
    // compared here.
    QWidget& help = caption == "Info" ? static_cast<QWidget&>(windows_->form2)
                                      : static_cast<QWidget&>(windows_->form3);
    QVERIFY(!help.isVisible());
    QTest::keyClick(&Form1(), Qt::Key(accessKey), Qt::AltModifier);
    QTRY_VERIFY(help.isVisible());
    QVERIFY(WaitUntilActive(help));
    QCOMPARE(QApplication::focusWidget(), help.findChild<QWidget*>("Memo1"));

    // A menu item is no widget of its own: the click goes to the menu bar, at the centre of the
    // rectangle which the bar reports for the item.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(Form1().findChild<QAction*>(action)).center());
    int shown = 0;
    // Counts visible windows by title among all top-level widgets, so a second window would be
    // found even if windows_ did not hold it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        shown += window->isVisible() && window->windowTitle() == caption ? 1 : 0;
    }
    QCOMPARE(shown, 1);
    QCOMPARE(help.windowTitle(), caption);
}

// Covers both Enter keys, since Qt has Key_Return for the main one and Key_Enter for the one on
// the number pad, and adds Space for comparison.
void MainWindowTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Controle, Return") << "Button0" << int(Qt::Key_Return);
    QTest::newRow("met deze knop, Enter") << "Button145" << int(Qt::Key_Enter);
    QTest::newRow("RESET, Return") << "Button146" << int(Qt::Key_Return);
    QTest::newRow("value button, Enter") << "Button77" << int(Qt::Key_Enter);
    QTest::newRow("value button, Space") << "Button78" << int(Qt::Key_Space);
}

// The key must press the button that has the focus and no other. A second button is watched as the
// counterexample: "Controle", or RESET when "Controle" is itself the one under test.
void MainWindowTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QPushButton& pressed = ButtonNamed(Form1(), button);
    QPushButton& other = ButtonNamed(Form1(), button == "Button0" ? "Button146" : "Button0");
    pressed.setFocus(Qt::TabFocusReason);
    // The focused button is drawn as the default button; the others are not.
    QVERIFY(pressed.isDefault());
    QVERIFY(!other.isDefault());
    QSignalSpy pressedClicks(&pressed, &QPushButton::clicked);
    QSignalSpy otherClicks(&other, &QPushButton::clicked);
    QTest::keyClick(&pressed, Qt::Key(key));
    QCOMPARE(pressedClicks.count(), 1);
    QCOMPARE(otherClicks.count(), 0);
    // Measured while the button is still the default one. Losing that role must not move or resize
    // it, or the layout would shift as the focus goes round.
    const QRect before = pressed.geometry();
    other.setFocus(Qt::TabFocusReason);
    QVERIFY(!pressed.isDefault());
    QCOMPARE(pressed.geometry(), before);
}

// Tells focus and selection apart by pixel colours in three situations: at start-up, after
// dragging over a range, and after Tab has taken the focus away.
void MainWindowTest::focusedGridDrawsAFocusRectangle() {
    TextGrid& cards = CardGrid(Form1());
    TextGrid& results = ResultGrid(Form1());
    const QPalette& palette = cards.palette();
    // Where the window is not active (on a desktop without a window manager) the platform
    // draws in its inactive colours.
    const QPalette::ColorGroup group =
        cards.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QColor window = palette.color(group, QPalette::Base);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    const QColor dots = palette.color(group, QPalette::Text);
    // Colours in the middle of a cell and along its top edge, in the screen's pixels.
    struct Look {
        QColor middle;
        int dotsOnTopEdge = 0;
    };
    // Draws the grid anew and reads one cell. The inner sample lies 4 pixels in from the right and
    // 3 up from the bottom, clear of the top edge where the dots are counted: for a 40 x 15 cell
    // at the origin that is (35, 11), or (70, 22) at a scale of 2.
    auto look = [](TextGrid& grid, int column, int row, const QColor& dotColour) {
        const QImage picture = grid.viewport()->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        Look seen{
            picture.pixelColor((QPointF(cell.right() - 4, cell.bottom() - 3) * ratio).toPoint())};
        const int top = qRound(cell.top() * ratio);
        for (int x = qRound(cell.left() * ratio); x < qRound(cell.right() * ratio); ++x) {
            seen.dotsOnTopEdge += picture.pixelColor(x, top) == dotColour ? 1 : 0;
        }
        return seen;
    };

    // At start-up the card table has the focus: its current cell keeps the window colour and
    // shows a dotted rectangle, every other pixel of its edge; the result table's current
    // cell is highlighted.
    QVERIFY(cards.hasFocus());
    Look current = look(cards, 1, 1, dots);
    QCOMPARE(current.middle, window);
    // The column's width includes the grid line, which is taken off here. A column of 41 pixels
    // leaves 40, and with every other pixel dotted about 20 dots are expected; 18 to 22 pass. The
    // margin allows for the pattern starting on either pixel and for the corner that look() leaves
    // out.
    const int cellWidth = qRound(cards.columnWidth(1) * cards.devicePixelRatioF()) - 1;
    QVERIFY2(
        current.dotsOnTopEdge >= cellWidth / 2 - 2 && current.dotsOnTopEdge <= cellWidth / 2 + 2,
        qPrintable(QString::number(current.dotsOnTopEdge)));
    QCOMPARE(look(results, 0, 1, dots).middle, highlight);
    QCOMPARE(look(results, 0, 1, dots).dotsOnTopEdge, 0);

    // A range: the current cell at its end keeps the focus rectangle, the rest is highlighted.
    QTest::mousePress(cards.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(cards, 1, 2));
    QTest::mouseMove(cards.viewport(), CellCentre(cards, 2, 3));
    QTest::mouseRelease(cards.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(cards, 2, 3));
    QCOMPARE(look(cards, 1, 2, dots).middle, highlight);
    QCOMPARE(look(cards, 2, 3, dots).middle, window);
    QVERIFY(look(cards, 2, 3, dots).dotsOnTopEdge > 0);

    // Tab moves the focus to "Controle": the card table's current cell turns highlighted.
    QTest::keyClick(&cards, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &ButtonNamed(Form1(), "Button0"));
    QCOMPARE(look(cards, 2, 3, dots).middle, highlight);
    QCOMPARE(look(cards, 2, 3, dots).dotsOnTopEdge, 0);
}

// Walks through every cell of both tables as a screen reader would and compares the names with the
// text shown.
void MainWindowTest::gridCellsAreReadableByScreenReaders() {
    // Both tables are filled first; with empty ones, missing names would equal the empty texts and
    // the comparison would prove nothing.
    Deal(99);
    Check();
    for (TextGrid* grid : {&CardGrid(Form1()), &ResultGrid(Form1())}) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table != nullptr);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells != nullptr);
        QCOMPARE(cells->rowCount(), grid->rowCount());
        QCOMPARE(cells->columnCount(), grid->columnCount());
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                QAccessibleInterface* cell = cells->cellAt(row, column);
                // The accessible table is asked by row and column, CellText() by column and row.
                QCOMPARE(cell->text(QAccessible::Name), grid->CellText(column, row));
                // The headers a screen reader announces are the heading cells themselves,
                // and nothing where the grid shows no heading.
                auto* position = cell->tableCellInterface();
                const QList<QAccessibleInterface*> columnHeaders = position->columnHeaderCells();
                const QList<QAccessibleInterface*> rowHeaders = position->rowHeaderCells();
                // Each cell reports exactly one header each way, the heading cells themselves
                // included. In the result table the row header exists but has an empty name, as
                // that grid has no column of headings.
                QCOMPARE(columnHeaders.size(), 1);
                QCOMPARE(rowHeaders.size(), 1);
                QCOMPARE(columnHeaders.first()->text(QAccessible::Name), grid->CellText(column, 0));
                QCOMPARE(rowHeaders.first()->text(QAccessible::Name),
                         grid == &CardGrid(Form1()) ? grid->CellText(0, row) : QString());
                // Header cells are made for the caller, which owns them.
                for (QAccessibleInterface* header : columnHeaders + rowHeaders) {
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
                }
            }
        }
    }
}

// Looks at the direct children of the surface only, because the inner parts of a grid, such as its
// viewport, are not controls to be named. A name made up of spaces alone counts as missing.
void MainWindowTest::everyControlHasADutchName() {
    QWidget* surface = Form1().findChild<QWidget*>("surface");
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (control->objectName() == "Label4") {
            continue;  // the message line is named by the text it shows, when it shows one
        }
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(&CardGrid(Form1()))->text(QAccessible::Name),
             QStringLiteral("kaarten op tafel"));
}

// Compares names with the visible texts, where everyControlHasADutchName() asks only that there is
// a name at all.
void MainWindowTest::screenReaderReadsWhatIsShown() {
    QWidget* surface = Form1().findChild<QWidget*>("surface");
    auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    // Labels are read as they read; buttons by their captions, a value button with its card
    // and attribute before it.
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QByteArray what = control->objectName().toUtf8();
        // Grids, the rule and other kinds of control match neither branch and are passed over
        // here.
        if (auto* label = qobject_cast<FitLabel*>(control)) {
            QVERIFY2(name(label) == label->text(), what.constData());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QVERIFY2(name(button).endsWith(button->text()), what.constData());
        }
    }

    // The message line is read by its text, and "melding" describes it. (That a change is
    // announced needs an accessibility bridge, which the offscreen platform lacks: the check
    // over AT-SPI, check_screen_reader.sh, hears it.)
    auto* message = Form1().findChild<FitLabel*>("Label4");
    QCOMPARE(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Description),
             QStringLiteral("melding"));
    // The message gets a text to be read only when a check finds nothing, so a clock without a set
    // is looked for once more.
    std::uint32_t noSetClock = 0;
    while (!ExpectedColumns(noSetClock).join(QString()).isEmpty()) {
        ++noSetClock;
    }
    Deal(noSetClock);
    Check();
    QCOMPARE(name(message), QStringLiteral("geen set"));
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::MainWindowTest)
#include "mainwindow_test.moc"
