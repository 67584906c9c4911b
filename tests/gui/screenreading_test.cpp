// SPDX-License-Identifier: MIT
// "Kaarten van het scherm lezen": the screens captured without the program's own windows on
// them, the largest table read as a pasted picture is read, and the windows back as they were,
// whatever the capture did. A fake capture hands the window screens, and a fake reader the
// cards it reads on each of them, told apart by the screen's width.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <map>

#include "forms/announcer.h"
#include "forms/appearance.h"
#include "forms/helpwindow.h"
#include "guitest.h"
#include "writtencards.h"

namespace sethulp::test {
namespace {

const QString kTwelve = "1roo 2grh 3bgv 1goh 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov 3brh";

QImage Screen(int width, int height) {
    QImage screen(width, height, QImage::Format_RGB32);
    screen.fill(QColor(90, 110, 130));
    return screen;
}

// Cards laid out four to a row at `cardWidth` wide and 1.5 times as high, from (x, y).
std::vector<vision::CardRead> CardsAt(const QString& written, int x, int y, int cardWidth) {
    std::vector<vision::CardRead> cards = Cards(written);
    const int cardHeight = cardWidth * 3 / 2;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        cards[k].where = {x + static_cast<int>(k % 4) * (cardWidth + 10),
                          y + static_cast<int>(k / 4) * (cardHeight + 10), cardWidth, cardHeight};
    }
    return cards;
}

QString PictureBoxName(TForm1& window) {
    return window.findChild<QLabel*>("Image1")->accessibleName();
}

QImage PictureBoxImage(TForm1& window) {
    return window.findChild<QLabel*>("Image1")->pixmap().toImage();
}

}  // namespace

class ScreenReadingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void init();
    void cleanup() { windows_.reset(); }

    void screenIsReadAsAPasteIs();
    void largestTableIsRead_data();
    void largestTableIsRead();
    void nothingReadChangesNothing_data();
    void nothingReadChangesNothing();
    void programWindowsAreNeverOnTheScreens_data();
    void programWindowsAreNeverOnTheScreens();
    void captureThatNeverAnswersGivesTheWindowsBack();
    void keyAndMenuItemReadTheScreen_data();
    void keyAndMenuItemReadTheScreen();

  private:
    TForm1& Form1() { return windows_->form1; }
    // The fake reader reads `cards` on a screen of `width` pixels, and nothing elsewhere.
    void Read(int width, std::vector<vision::CardRead> cards, int seen = 12);
    // A capture that hands over these screens, at once.
    void CaptureScreens(std::vector<QImage> screens,
                        CaptureProblem problem = CaptureProblem::kNone);
    // Ctrl+Shift+V in the main window, and the wait until its windows are back.
    void ReadTheScreen(QWidget* at = nullptr);
    // Until the look is over: the capture taken, the main window back in front.
    void WaitUntilBack();
    // A dealt, checked table with a value chosen by hand: a state that any change shows.
    void FillTheTable(TForm1& window);
    // The message line shows all of `message` within the window's controls.
    void CheckFits(const QString& message);

    std::unique_ptr<ProgramWindows> windows_;
    std::map<int, CardReading> readings_;
    int captures_ = 0;
    QStringList readerSaw_;
    // What was shown of the program when the capture was taken.
    QStringList shownAtCapture_;
};

void ScreenReadingTest::init() {
    windows_ = StartProgram();
    readings_.clear();
    readerSaw_.clear();
    shownAtCapture_.clear();
    captures_ = 0;
    Form1().SetCardReader([this](const vision::PixelView& view) {
        readerSaw_ << QStringLiteral("%1x%2").arg(view.width).arg(view.height);
        const auto found = readings_.find(view.width);
        return found == readings_.end() ? CardReading{} : found->second;
    });
}

void ScreenReadingTest::Read(int width, std::vector<vision::CardRead> cards, int seen) {
    readings_[width] = {CardReading::Outcome::kRead, std::move(cards), seen};
}

void ScreenReadingTest::CaptureScreens(std::vector<QImage> screens, CaptureProblem problem) {
    Form1().SetScreenCapturer([this, screens, problem](const CaptureDone& done) {
        ++captures_;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                shownAtCapture_ << window->objectName();
            }
        }
        done({screens, problem});
    });
}

void ScreenReadingTest::ReadTheScreen(QWidget* at) {
    QTest::keyClick(at != nullptr ? at : &Form1(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    WaitUntilBack();
}

void ScreenReadingTest::WaitUntilBack() {
    QVERIFY(QTest::qWaitFor(
        [this] {
            return captures_ > 0 && Form1().isVisible() && QApplication::activeWindow() == &Form1();
        },
        3000));
}

void ScreenReadingTest::FillTheTable(TForm1& window) {
    window.SetDealClock([] { return 4321u; });
    QTest::mouseClick(&ButtonNamed(window, "Button145"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(window, "Button0"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(window, "Button17"), Qt::LeftButton);
}

void ScreenReadingTest::CheckFits(const QString& message) {
    auto* label = Form1().findChild<QLabel*>("Label4");
    QCOMPARE(label->text(), message);
    QVERIFY2(label->x() + label->fontMetrics().horizontalAdvance(message) <=
                 label->parentWidget()->width(),
             qPrintable(message));
}

// The same cards on the screen and in a pasted picture of the same pixels give the same window:
// tables, marks, message, what a screen reader hears, and the picture box.
void ScreenReadingTest::screenIsReadAsAPasteIs() {
    const QImage screen = Screen(1280, 800);
    Read(1280,
         CardsAt("1roo 2g?h 3bgv ???? 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov ?brh", 300, 100, 80));
    CaptureScreens({screen});
    FillTheTable(Form1());
    ReadTheScreen();
    QCOMPARE(captures_, 1);

    std::unique_ptr<ProgramWindows> pasted = StartProgram();
    TForm1& other = pasted->form1;
    FillTheTable(other);
    other.SetCardReader([this](const vision::PixelView&) { return readings_[1280]; });
    auto* data = new QMimeData;
    data->setImageData(screen);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&other, Qt::Key_V, Qt::ControlModifier);

    QVERIFY(StateOf(Form1()) == StateOf(other));
    QCOMPARE(StateOf(Form1()).marks.size(), 42);
    const QString message = "9 van de 12 kaarten helemaal gelezen; kaart 4 niet";
    QCOMPARE(MessageText(Form1()), message);
    QCOMPARE(Form1().findChild<Announcer*>()->Text(), message);
    QCOMPARE(PictureBoxName(Form1()),
             QStringLiteral("Geplakte afbeelding met 12 kaarten, genummerd als in de tabel"));
    QCOMPARE(PictureBoxImage(Form1()), PictureBoxImage(other));
}

void ScreenReadingTest::largestTableIsRead_data() {
    QTest::addColumn<QList<int>>("widths");  // the screens, by width
    // Of each screen's cards; 0: none; negative: a table of fifteen, three places not read.
    QTest::addColumn<QList<int>>("cardWidths");
    QTest::addColumn<int>("read");  // the screen whose cards are entered
    QTest::addColumn<QString>("message");
    QTest::addRow("two screens, the larger table first")
        << QList<int>{1920, 3840} << QList<int>{120, 90} << 0
        << "De grootste van 2 tafels: alle 12 kaarten gelezen";
    QTest::addRow("two screens, the larger table second")
        << QList<int>{1920, 3840} << QList<int>{90, 120} << 1
        << "De grootste van 2 tafels: alle 12 kaarten gelezen";
    QTest::addRow("small cards at 4K against large ones")
        << QList<int>{1920, 3840} << QList<int>{200, 150} << 0
        << "De grootste van 2 tafels: alle 12 kaarten gelezen";
    QTest::addRow("three screens, cards on two")
        << QList<int>{1280, 1920, 2560} << QList<int>{0, 60, 70} << 2
        << "De grootste van 2 tafels: alle 12 kaarten gelezen";
    // Shorter than a paste's message, so that it fits after the note.
    QTest::addRow("the largest with places not read, of fifteen seen")
        << QList<int>{1920, 3840} << QList<int>{-130, 90} << 0
        << "De grootste van 2 tafels: 15 kaarten gevonden, 6 helemaal gelezen";
    QTest::addRow("cards on one of two screens")
        << QList<int>{1920, 2560} << QList<int>{0, 100} << 1 << "Alle 12 kaarten gelezen";
}

void ScreenReadingTest::largestTableIsRead() {
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, cardWidths);
    QFETCH(int, read);
    QFETCH(QString, message);
    // Each table has other cards, so that the table entered shows which was read.
    const QString fifteen =
        "1r?o 2grh 3bg? 1goh 2bro 3rg? 1bov 2rrv 3gro ???? ???? ???? 2rrr 3ggg 1bbb";
    const QStringList tables = {kTwelve,
                                "2roo 3grh 1bgv 2goh 3bro 1rgh 2bov 3rrv 1gro 2rgo 3gov 1brh",
                                "3roo 1grh 2bgv 3goh 1bro 2rgh 3bov 1rrv 2gro 3rgo 1gov 2brh"};
    std::vector<QImage> screens;
    for (int k = 0; k < widths.size(); ++k) {
        screens.push_back(Screen(widths[k], widths[k] * 9 / 16));
        if (cardWidths[k] > 0) {
            Read(widths[k], CardsAt(tables[k], 40, 40, cardWidths[k]));
        } else if (cardWidths[k] < 0) {
            Read(widths[k], CardsAt(fifteen, 40, 40, -cardWidths[k]), 15);
        }
    }
    CaptureScreens(screens);
    ReadTheScreen();

    std::unique_ptr<ProgramWindows> byHand = StartProgram();
    byHand->form1.SetCardReader(
        [this, &widths, read](const vision::PixelView&) { return readings_[widths[read]]; });
    auto* data = new QMimeData;
    data->setImageData(screens[static_cast<std::size_t>(read)]);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(&byHand->form1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(StateOf(Form1()).cards, StateOf(byHand->form1).cards);
    QCOMPARE(PictureBoxImage(Form1()), PictureBoxImage(byHand->form1));
    QCOMPARE(MessageText(Form1()), message);
    QCOMPARE(Form1().findChild<Announcer*>()->Text(), message);
    CheckFits(message);
    // Every screen was read, each once.
    QCOMPARE(readerSaw_.size(), widths.size());
}

void ScreenReadingTest::nothingReadChangesNothing_data() {
    QTest::addColumn<int>("screens");  // blank screens handed over
    QTest::addColumn<int>("problem");
    QTest::addColumn<bool>("readerMissing");
    QTest::addColumn<QString>("message");
    const int none = int(CaptureProblem::kNone);
    QTest::addRow("one screen without cards")
        << 1 << none << false << "Geen kaarten gevonden op het scherm";
    QTest::addRow("two screens without cards")
        << 2 << none << false << "Geen kaarten gevonden op het scherm";
    QTest::addRow("no portal answers")
        << 0 << int(CaptureProblem::kUnavailable) << false
        << "Het scherm kan hier niet gelezen worden; plak een schermafbeelding met Ctrl+V";
    QTest::addRow("the user said no")
        << 0 << int(CaptureProblem::kCancelled) << false << "Het scherm is niet gelezen";
    QTest::addRow("capture failed")
        << 0 << int(CaptureProblem::kFailed) << false << "Het lezen van het scherm is mislukt";
    QTest::addRow("reader missing")
        << 1 << none << true << "Het lezen van afbeeldingen is niet beschikbaar";
}

void ScreenReadingTest::nothingReadChangesNothing() {
    QFETCH(int, screens);
    QFETCH(int, problem);
    QFETCH(bool, readerMissing);
    QFETCH(QString, message);
    FillTheTable(Form1());
    const WindowState before = StateOf(Form1());
    const QImage pictureBefore = PictureBoxImage(Form1());
    if (readerMissing) {
        readings_[1920] = {CardReading::Outcome::kReaderMissing, {}, 0};
    }
    CaptureScreens(std::vector<QImage>(static_cast<std::size_t>(screens), Screen(1920, 1080)),
                   CaptureProblem(problem));
    ReadTheScreen();
    QVERIFY(StateOf(Form1()) == before);
    QCOMPARE(PictureBoxImage(Form1()), pictureBefore);
    QCOMPARE(MessageText(Form1()), message);
    QCOMPARE(Form1().findChild<Announcer*>()->Text(), message);
    CheckFits(message);
}

void ScreenReadingTest::programWindowsAreNeverOnTheScreens_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("withHelpWindow");
    QTest::addRow("card table focused") << "StringGrid2" << false;
    QTest::addRow("value button focused") << "Button77" << false;
    QTest::addRow("result table focused, Info shown") << "StringGrid3" << true;
}

// While the screens are captured no window of the program is shown (after a paste, its picture
// box holds a table of cards); afterwards every window is back, the main window active, and the
// focus where it was. Nothing is captured before the user asks.
void ScreenReadingTest::programWindowsAreNeverOnTheScreens() {
    QFETCH(QString, focused);
    QFETCH(bool, withHelpWindow);
    Read(1920, CardsAt(kTwelve, 100, 100, 100));
    CaptureScreens({Screen(1920, 1080)});
    if (withHelpWindow) {
        windows_->form2.ShowInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&windows_->form2));
        Form1().activateWindow();
        QVERIFY(WaitUntilActive(Form1()));
    }
    auto* widget = Form1().findChild<QWidget*>(focused);
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(captures_, 0);
    ReadTheScreen(widget);

    QCOMPARE(captures_, 1);
    QCOMPARE(shownAtCapture_, QStringList());
    QCOMPARE(readerSaw_, QStringList{"1920x1080"});
    QVERIFY(Form1().isVisible());
    QCOMPARE(windows_->form2.isVisible(), withHelpWindow);
    QVERIFY(WaitUntilActive(Form1()));
    QCOMPARE(QApplication::focusWidget(), widget);
    QCOMPARE(MessageText(Form1()), QStringLiteral("Alle 12 kaarten gelezen"));

    // Again, now that the picture box shows the table read: still off the screens.
    shownAtCapture_.clear();
    ReadTheScreen(widget);
    QCOMPARE(captures_, 2);
    QCOMPARE(shownAtCapture_, QStringList());
}

void ScreenReadingTest::captureThatNeverAnswersGivesTheWindowsBack() {
    FillTheTable(Form1());
    const WindowState before = StateOf(Form1());
    CaptureDone late;
    Form1().SetScreenCapturer(
        [this, &late](CaptureDone done) {
            ++captures_;
            late = std::move(done);
        },
        std::chrono::milliseconds(300));
    Read(1920, CardsAt(kTwelve, 100, 100, 100));
    ButtonNamed(Form1(), "Button0").setFocus(Qt::TabFocusReason);
    ReadTheScreen(&ButtonNamed(Form1(), "Button0"));
    QCOMPARE(MessageText(Form1()), QStringLiteral("Het lezen van het scherm is mislukt"));
    QVERIFY(StateOf(Form1()) == before);
    QVERIFY(WaitUntilActive(Form1()));
    QCOMPARE(QApplication::focusWidget(), &ButtonNamed(Form1(), "Button0"));
    // An answer after the bound is dropped: the tables stay.
    QVERIFY(late);
    late({{Screen(1920, 1080)}, CaptureProblem::kNone});
    QVERIFY(StateOf(Form1()) == before);
    QVERIFY(readerSaw_.isEmpty());
}

void ScreenReadingTest::keyAndMenuItemReadTheScreen_data() {
    QTest::addColumn<QString>("focused");
    for (const char* focused : {"StringGrid2", "StringGrid3", "Button0", "Button77", "menu"}) {
        QTest::addRow("%s", focused) << focused;
    }
}

void ScreenReadingTest::keyAndMenuItemReadTheScreen() {
    QFETCH(QString, focused);
    Read(1920, CardsAt("1roo 2grh 3bgv", 100, 100, 100), 3);
    CaptureScreens({Screen(1920, 1080)});
    // Ctrl+V still pastes, and only pastes.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(captures_, 0);
    if (focused == "menu") {
        TextGrid& grid = CardGrid(Form1());
        const QPoint at = CellCentre(grid, 1, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &event);
        auto* menu = Form1().findChild<QMenu*>("PopupMenu1");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto* item = menu->findChild<QAction*>("Scherm1");
        QCOMPARE(item->text(), QStringLiteral("Kaarten van het scherm lezen"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        WaitUntilBack();
    } else {
        auto* widget = Form1().findChild<QWidget*>(focused);
        widget->setFocus(Qt::TabFocusReason);
        ReadTheScreen(widget);
    }
    QCOMPARE(captures_, 1);
    QCOMPARE(CardGrid(Form1()).CellText(3, 3), QStringLiteral("golf"));
    QCOMPARE(MessageText(Form1()), QStringLiteral("Slechts 3 van de 12 kaarten gevonden"));
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::ScreenReadingTest)
#include "screenreading_test.moc"
