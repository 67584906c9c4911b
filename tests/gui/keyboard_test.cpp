// SPDX-License-Identifier: MIT
// A whole session with the keyboard alone: every action of the program is reachable without a
// mouse. Switching between windows is the window manager's (Alt+Tab); here the test activates
// the window as that key would.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "forms/appearance.h"
#include "guitest.h"

namespace sethulp::test {

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void wholeSessionWithKeysAlone();

  private:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Tabs forward until the named control has the focus; at most once around the window.
    bool TabTo(const QString& name) {
        for (int step = 0; step < 160; ++step) {
            if (QApplication::focusWidget()->objectName() == name) {
                return true;
            }
            Key(Qt::Key_Tab);
        }
        return false;
    }
};

void KeyboardTest::wholeSessionWithKeysAlone() {
    const std::unique_ptr<ProgramWindows> windows = StartProgram();
    TForm1& form = windows->form1;
    TextGrid& cards = CardGrid(form);
    QCOMPARE(QApplication::focusWidget(), &cards);

    // Moving the card table's selection brings up its headings.
    Key(Qt::Key_Down);
    QCOMPARE(cards.CellText(0, 0), QStringLiteral("kaart"));

    // Deck cards 1, 2 and 3 by hand: één rood ovaal with open, half and vol.
    for (const int number : {1, 4, 7, 11, 13, 16, 19, 24, 25, 28, 31, 34}) {
        QVERIFY(TabTo(QStringLiteral("Button%1").arg(number)));
        Key(Qt::Key_Space);
    }
    QCOMPARE(cards.CellText(1, 1), QStringLiteral("één"));
    QCOMPARE(cards.CellText(4, 2), QStringLiteral("half"));
    QVERIFY(ButtonNamed(form, "Button34").font().bold());

    QVERIFY(TabTo("Button0"));
    Key(Qt::Key_Space);
    QCOMPARE(ResultColumn(ResultGrid(form), 0), QStringLiteral("1 2 3"));

    // The result table takes the focus and its cells can be walked with the arrow keys.
    QVERIFY(TabTo("StringGrid3"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    QCOMPARE(ResultGrid(form).currentIndex().row(), 2);

    form.SetDealClock([] { return 31'415u; });
    QVERIFY(TabTo("Button145"));
    Key(Qt::Key_Space);
    QCOMPARE(MessageText(form), QStringLiteral(" "));
    QVERIFY(!cards.CellText(1, 12).isEmpty());

    QVERIFY(TabTo("Button146"));
    Key(Qt::Key_Space);
    QVERIFY(cards.CellText(1, 12).isEmpty());
    QVERIFY(!ButtonNamed(form, "Button34").font().bold());

    // The help windows from the menu's access keys; their texts can be edited with keys.
    for (HelpWindow* help :
         {static_cast<HelpWindow*>(&windows->form2), static_cast<HelpWindow*>(&windows->form3)}) {
        form.activateWindow();
        QVERIFY(WaitUntilActive(form));
        QTest::keyClick(&form, help == &windows->form2 ? Qt::Key_I : Qt::Key_V, Qt::AltModifier);
        QVERIFY(WaitUntilActive(*help));
        auto* memo = help->findChild<QPlainTextEdit*>("Memo1");
        QCOMPARE(QApplication::focusWidget(), memo);
        Key(Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo, "klaar");
        QVERIFY(memo->toPlainText().endsWith("klaar"));
    }

    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::KeyboardTest)
#include "keyboard_test.moc"
