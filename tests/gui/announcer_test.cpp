// SPDX-License-Identifier: MIT
// What the main window hands a screen reader to announce after a check. The offscreen platform
// has no accessibility bridge, so Qt raises no events here: the check with the Orca screen
// reader (check_orca.sh) hears them, and that each comes once.
#include <QAccessible>
#include <QTest>

#include "forms/announcer.h"
#include "forms/appearance.h"
#include "forms/valuebuttons.h"
#include "guitest.h"

namespace sethulp::test {
namespace {

// Twelve cards without a set. A card is four digits, one per attribute: the position (1..3)
// of the value button pressed in its group, or '-' for none; cards left out stay empty.
const QString kNoSet =
    QStringLiteral("3222 1122 1213 1113 2233 2121 2211 3232 1332 1132 2323 1312");

QString WithFirstCard(const QString& card) {
    return card + kNoSet.mid(4);
}

void PressValueButtons(TForm1& window, const QString& cards) {
    const QStringList words = cards.split(' ', Qt::SkipEmptyParts);
    for (int card = 1; card <= words.size(); ++card) {
        for (int attribute = 1; attribute <= 4; ++attribute) {
            const QChar position = words[card - 1][attribute - 1];
            if (position == '-') {
                continue;
            }
            const int number = FirstButtonOfGroup(card, attribute) + position.digitValue() - 1;
            QTest::mouseClick(&ButtonNamed(window, QStringLiteral("Button%1").arg(number)),
                              Qt::LeftButton);
        }
    }
}

QAccessibleInterface& Announcement(TForm1& window) {
    QAccessibleInterface* announcement =
        QAccessible::queryAccessibleInterface(window.findChild<Announcer*>());
    if (announcement == nullptr) {
        qFatal("the main window has no announcer");
    }
    return *announcement;
}

}  // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void init() { windows_ = StartProgram(); }
    void cleanup() { windows_.reset(); }

    void checkAnnouncesItsAnswer_data();
    void checkAnnouncesItsAnswer();
    void announcementIsANotificationOutsideTheWindow();

  private:
    TForm1& Form1() { return windows_->form1; }
    void Check() { QTest::mouseClick(&ButtonNamed(Form1(), "Button0"), Qt::LeftButton); }

    std::unique_ptr<ProgramWindows> windows_;
};

void AnnouncerTest::checkAnnouncesItsAnswer_data() {
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("message");
    QTest::newRow("card 1 without a count: no search") << WithFirstCard("-222") << ""
                                                       << "";
    QTest::newRow("no set") << kNoSet << "geen set"
                            << "geen set";
    QTest::newRow("one set") << WithFirstCard("1222") << "1 set gevonden"
                             << " ";
    QTest::newRow("two sets") << WithFirstCard("2222") << "2 sets gevonden"
                              << " ";
    // Eleven empty cards make 165 sets; the result table shows ten.
    QTest::newRow("more than ten sets") << "1---"
                                        << "10 of meer sets gevonden"
                                        << " ";
}

void AnnouncerTest::checkAnnouncesItsAnswer() {
    QFETCH(QString, cards);
    QFETCH(QString, announced);
    QFETCH(QString, message);
    PressValueButtons(Form1(), cards);
    QCOMPARE(Announcement(Form1()).text(QAccessible::Name), QString());
    Check();
    QCOMPARE(Announcement(Form1()).text(QAccessible::Name), announced);
    // The message line shows what it showed before there were announcements.
    QCOMPARE(MessageText(Form1()), message);
}

void AnnouncerTest::announcementIsANotificationOutsideTheWindow() {
    QAccessibleInterface& announcement = Announcement(Form1());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Form1());
    QCOMPARE(announcement.role(), QAccessible::Notification);
    QCOMPARE(announcement.parent(), window);
    QCOMPARE(announcement.window(), Form1().windowHandle());
    // A screen reader walking the window does not meet an old message.
    for (int i = 0; i < window->childCount(); ++i) {
        QVERIFY(window->child(i)->role() != QAccessible::Notification);
    }
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::AnnouncerTest)
#include "announcer_test.moc"
