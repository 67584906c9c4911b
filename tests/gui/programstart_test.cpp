// SPDX-License-Identifier: MIT
// Where the user has chosen no platform, the program asks for X11 first; a choice stays. With
// neither a platform nor a display the program says so rather than starting the toolkit.
#include <QTest>

#include "forms/programstart.h"

namespace sethulp::test {

// Sets or (given an empty value) removes environment variables for one test, and puts back what
// was there before.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const QList<QPair<const char*, QByteArray>>& values) {
        for (const auto& [name, value] : values) {
            saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& saved : saved_) {
            saved.wasSet ? qputenv(saved.name, saved.value) : qunsetenv(saved.name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> saved_;
};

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
        const ScopedEnvironment environment({{"QT_QPA_PLATFORM", chosen}});
        PreferX11();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), used);
    }

    void saysSoWhereThereIsNoDisplay_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("missing");
        // Windows and macOS always have their one platform.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << true;
#else
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false;
#endif
        QTest::newRow("X11") << QByteArray() << QByteArrayLiteral(":0") << QByteArray() << false;
        QTest::newRow("Wayland") << QByteArray() << QByteArray() << QByteArrayLiteral("wayland-0")
                                 << false;
        QTest::newRow("both") << QByteArray() << QByteArrayLiteral(":1")
                              << QByteArrayLiteral("wayland-1") << false;
        QTest::newRow("platform chosen")
            << QByteArrayLiteral("offscreen") << QByteArray() << QByteArray() << false;
    }

    void saysSoWhereThereIsNoDisplay() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, missing);
        const ScopedEnvironment environment(
            {{"QT_QPA_PLATFORM", platform}, {"DISPLAY", x11}, {"WAYLAND_DISPLAY", wayland}});
        const QString message = MissingDisplayMessage();
        QCOMPARE(!message.isEmpty(), missing);
        if (missing) {
            // One line that names what is missing and what the program needs.
            QVERIFY(!message.contains(u'\n'));
            QVERIFY(message.contains(u"DISPLAY"));
            QVERIFY(message.contains(u"grafisch bureaublad"));
        }
    }
};

}  // namespace sethulp::test

QTEST_GUILESS_MAIN(sethulp::test::ProgramStartTest)
#include "programstart_test.moc"
