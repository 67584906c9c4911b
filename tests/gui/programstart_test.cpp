// SPDX-License-Identifier: MIT
// Where the user has chosen no platform, the program asks for X11 first; a choice stays.
#include <QTest>

#include "forms/programstart.h"

namespace sethulp::test {

class ProgramStartTest : public QObject {
    Q_OBJECT

  private slots:
    void x11ComesFirstWhereNoPlatformIsChosen_data() {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("used");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        QTest::newRow("none") << QByteArray() << QByteArrayLiteral("xcb;wayland");
#else
        QTest::newRow("none") << QByteArray() << QByteArray();
#endif
        QTest::newRow("wayland") << QByteArrayLiteral("wayland") << QByteArrayLiteral("wayland");
        QTest::newRow("offscreen")
            << QByteArrayLiteral("offscreen") << QByteArrayLiteral("offscreen");
    }

    void x11ComesFirstWhereNoPlatformIsChosen() {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, used);
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        chosen.isEmpty() ? qunsetenv("QT_QPA_PLATFORM") : qputenv("QT_QPA_PLATFORM", chosen);
        PreferX11();
        const QByteArray after = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", before);
        QCOMPARE(after, used);
    }
};

}  // namespace sethulp::test

QTEST_GUILESS_MAIN(sethulp::test::ProgramStartTest)
#include "programstart_test.moc"
