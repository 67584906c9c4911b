// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/appearance.h"
#include "forms/programstart.h"
#include "guitest.h"
#include "helptexts.h"

namespace sethulp::test {

// Opens the two help windows through the main window's menu handlers and checks their layout,
// text, focus, scrolling, ownership and part in ending the program. A test names a window by
// number, 2 or 3, often from a data row, and reaches it and its memo through the fixture's
// helpers. The expected text comes from line arrays joined with a newline between lines and none
// after the last, so {"a", ""} becomes "a" and one newline, and a lost empty last line shows up.
template <std::size_t N>
QString Joined(const char* const (&lines)[N]) {
    QStringList list;
    for (const char* line : lines) {
        list << QString::fromUtf8(line);
    }
    return list.join('\n');
}

// Qt Test finds the private slots by name: a slot ending in _data supplies the rows for the test
// it is named after, and init and cleanup run around each row, so no row sees text typed or
// windows opened by another.
class HelpWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Done once, before any window is made; contextMenuIsDutch depends on it for its menu
        // texts.
        InstallDutchTranslation(*qApp);
        ApplyAppearance(*qApp);
    }
    void init() { windows_ = StartProgram(); }
    // Destroys the windows before the next init makes new ones; otherwise both sets would exist
    // for a while, as the assignment there frees the old set last.
    void cleanup() { windows_.reset(); }

    void layout_data();
    void layout();
    void showTwiceGivesOneWindow_data();
    void showTwiceGivesOneWindow();
    void closeThenShowKeepsTypedText();
    void bothOpenAtOnceAndTheMainWindowStaysUsable();
    void caretMovesScrollTheTextWithoutScrollBars_data();
    void caretMovesScrollTheTextWithoutScrollBars();
    void wheelDoesNotScrollTheText();
    void smallerWindowShowsScrollBars();
    void belongToTheMainWindow_data();
    void belongToTheMainWindow();
    void contextMenuIsDutch();
    void closingTheMainWindowEndsTheProgram();

  private:
    // Any number but 2 gives the examples window. The casts give both branches the same reference
    // type.
    HelpWindow& Window(int number) {
        return number == 2 ? static_cast<HelpWindow&>(windows_->form2)
                           : static_cast<HelpWindow&>(windows_->form3);
    }
    QPlainTextEdit& Memo(int number) { return *Window(number).findChild<QPlainTextEdit*>("Memo1"); }
    // Calls the menu's handler directly, without opening the menu, then waits for activation,
    // because the focus checks that follow need the window to be active.
    void ShowFromMenu(int number) {
        number == 2 ? windows_->form1.Info1Click() : windows_->form1.Voorbeelden1Click();
        QVERIFY(WaitUntilActive(Window(number)));
    }

    std::unique_ptr<ProgramWindows> windows_;
};

void HelpWindowsTest::layout_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QString>("text");
    // Rectangles are left, top, width and height. The frame is in screen coordinates and includes
    // the window's border and title bar; the memo's is relative to its parent widget.
    QTest::newRow("Info") << 2 << "Info" << QRect(259, 138, 300, 265) << QRect(16, 8, 250, 200)
                          << Joined(kInfoLines);
    QTest::newRow("Voorbeelden") << 3 << "Voorbeelden" << QRect(212, 308, 360, 466)
                                 << QRect(24, 24, 300, 385) << Joined(kExampleLines);
}

void HelpWindowsTest::layout() {
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QRect, frame);
    QFETCH(QRect, memo);
    QFETCH(QString, text);
    // The window already exists before its first showing, but hidden.
    QVERIFY(!Window(window).isVisible());
    ShowFromMenu(window);
    QCOMPARE(Window(window).windowTitle(), caption);
    QCOMPARE(Window(window).frameGeometry(), frame);
    QCOMPARE(Memo(window).geometry(), memo);
    QCOMPARE(Memo(window).toPlainText(), text);
    // A text block ends at each newline, so the 35 Info lines hold 34 newlines and must give 35
    // blocks.
    QCOMPARE(Memo(window).document()->blockCount(), text.count('\n') + 1);
    QCOMPARE(Memo(window).palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::ToolTipBase));
    QCOMPARE(Memo(window).lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!Memo(window).isReadOnly());
    QCOMPARE(Window(window).font().pixelSize(), 11);
    QVERIFY(!Window(window).windowIcon().isNull());
    // QIcon has no equality operator; equal cache keys show that both windows carry the same icon.
    QCOMPARE(Window(window).windowIcon().cacheKey(), windows_->form1.windowIcon().cacheKey());
}

// A row for each help window, by its number: 2 the Info window, 3 the examples window.
void AddHelpWindowRows() {
    QTest::addColumn<int>("window");
    QTest::newRow("Info") << 2;
    QTest::newRow("Voorbeelden") << 3;
}

void HelpWindowsTest::showTwiceGivesOneWindow_data() {
    AddHelpWindowRows();
}

void HelpWindowsTest::showTwiceGivesOneWindow() {
    QFETCH(int, window);
    ShowFromMenu(window);
    // Takes activation away from the help window, so that the second showing has to bring it back
    // to the front.
    windows_->form1.activateWindow();
    QVERIFY(WaitUntilActive(windows_->form1));
    ShowFromMenu(window);
    QCOMPARE(QApplication::activeWindow(), &Window(window));
    QCOMPARE(QApplication::focusWidget(), &Memo(window));
    int visibleHelpWindows = 0;
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        // The list of top-level widgets includes hidden ones, such as the other help window, hence
        // the visibility test.
        visibleHelpWindows += topLevel->isVisible() && topLevel != &windows_->form1 ? 1 : 0;
    }
    QCOMPARE(visibleHelpWindows, 1);
}

void HelpWindowsTest::closeThenShowKeepsTypedText() {
    ShowFromMenu(2);
    // Moves the caret to the very start, so the typed words land before "Het setspel".
    QTest::keyClick(&Memo(2), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(&Memo(2), "Mijn notitie ");
    const QString edited = Memo(2).toPlainText();
    QVERIFY(edited.startsWith("Mijn notitie Het setspel"));
    // Closing only hides the window; the same memo, with its edited text, comes back at the next
    // showing.
    QVERIFY(Window(2).close());
    QVERIFY(!Window(2).isVisible());
    ShowFromMenu(2);
    QCOMPARE(Memo(2).toPlainText(), edited);
}

void HelpWindowsTest::bothOpenAtOnceAndTheMainWindowStaysUsable() {
    ShowFromMenu(2);
    ShowFromMenu(3);
    QVERIFY(Window(2).isVisible());
    QVERIFY(Window(3).isVisible());
    QVERIFY(!Window(2).isModal());
    QVERIFY(!Window(3).isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Button1 puts "één" in the first card's row, so that cell tells whether the click got through
    // with both help windows open.
    QTest::mouseClick(&ButtonNamed(windows_->form1, "Button1"), Qt::LeftButton);
    QCOMPARE(CardGrid(windows_->form1).CellText(1, 1), QStringLiteral("één"));
}

void HelpWindowsTest::caretMovesScrollTheTextWithoutScrollBars_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    // The casts matter: a row's values must have exactly the type its column was declared with.
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << 2;
    // Thirty lines at the window font's 11 pixels take 330 pixels, more than the memo's height of
    // 200, so the view has to move.
    QTest::newRow("Down arrow") << int(Qt::Key_Down) << int(Qt::NoModifier) << 30;
    QTest::newRow("selecting down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 30;
}

void HelpWindowsTest::caretMovesScrollTheTextWithoutScrollBars() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    ShowFromMenu(2);
    QPlainTextEdit& memo = Memo(2);
    QCOMPARE(memo.verticalScrollBar()->value(), 0);
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(&memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    // The scroll bar holds the scroll position even while it is hidden, so its value shows how far
    // the text moved.
    QVERIFY(memo.verticalScrollBar()->value() > 0);
    // Both rectangles are in viewport coordinates; the caret must lie wholly inside the visible
    // part.
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
    QVERIFY(!memo.verticalScrollBar()->isVisible());
    QVERIFY(!memo.horizontalScrollBar()->isVisible());
}

void HelpWindowsTest::wheelDoesNotScrollTheText() {
    ShowFromMenu(2);
    QPlainTextEdit& memo = Memo(2);
    // At the top only a turn towards the user could move the text, and at the end only a turn
    // away, so each direction is tried where it would show.
    TurnWheel(*memo.viewport(), -3);
    QCOMPARE(memo.verticalScrollBar()->value(), 0);
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    const int atEnd = memo.verticalScrollBar()->value();
    QVERIFY(atEnd > 0);
    TurnWheel(*memo.viewport(), 3);
    QCOMPARE(memo.verticalScrollBar()->value(), atEnd);
}

void HelpWindowsTest::belongToTheMainWindow_data() {
    AddHelpWindowRows();
}

void HelpWindowsTest::belongToTheMainWindow() {
    QFETCH(int, window);
    ShowFromMenu(window);
    HelpWindow& help = Window(window);
    // A window of its own, owned by the main window: no taskbar entry of its own, in front
    // of the main window, minimised with it (transient for it on X11).
    QVERIFY(help.isWindow());
    QCOMPARE(help.parentWidget(), &windows_->form1);
    // A widget has a window handle only once its native window exists, so the help window must be
    // shown first.
    QCOMPARE(help.windowHandle()->transientParent(), windows_->form1.windowHandle());
    QCOMPARE(QApplication::topLevelWidgets().count(&help), 1);
    // Still an ordinary frame with minimise and maximise boxes.
    QVERIFY(help.windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowSystemMenuHint));
}

void HelpWindowsTest::contextMenuIsDutch() {
    ShowFromMenu(2);
    // The caller owns the menu this creates, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(Memo(2).createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Drops the shortcut after the tab and the mnemonic mark: "&Plakken", a tab and
            // "Ctrl+V" become "Plakken".
            texts << action->text().section('\t', 0, 0).remove('&');
        }
    }
    QCOMPARE(texts, QStringList({"Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken",
                                 "Verwijderen", "Alles selecteren"}));
}

void HelpWindowsTest::smallerWindowShowsScrollBars() {
    ShowFromMenu(3);
    auto* area = Window(3).findChild<QScrollArea*>("scrollArea");
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // The memo reaches 324 pixels across (24 + 300) and 409 down (24 + 385), so neither direction
    // fits in 200 by 150.
    Window(3).resize(200, 150);
    // The resize takes effect through events, so this check retries until the bar appears.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->horizontalScrollBar()->isVisible());
}

void HelpWindowsTest::closingTheMainWindowEndsTheProgram() {
    ShowFromMenu(2);
    ShowFromMenu(3);
    // Closing the main window from inside the message loop must end the loop, although both
    // help windows are still open; a guard ends it otherwise.
    QTimer::singleShot(0, &windows_->form1, [this] { windows_->form1.close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // Exit code 1 tells a timeout from the normal end, which returns 0; without the guard a loop
    // that never ended would hang the run.
    connect(&guard, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
}

}  // namespace sethulp::test

// Makes the application object and runs the slots. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(sethulp::test::HelpWindowsTest)
#include "helpwindows_test.moc"
