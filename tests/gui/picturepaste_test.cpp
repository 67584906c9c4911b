// SPDX-License-Identifier: MIT
// A picture of cards pasted with Ctrl+V or Shift+Insert, chosen from the card table's menu, or
// dropped on the window: what it enters into the card table, what it says, and that nothing
// changes when nothing could be read. A fake reader hands over chosen cards; the reader linked
// in and the program's own module read generated pictures end to end.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#ifdef SETHULP_LOCAL_SERVER
#include <QTcpServer>
#endif
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "forms/announcer.h"
#include "forms/appearance.h"
#include "forms/fitlabel.h"
#include "forms/picturesource.h"
#include "guitest.h"
#include "tests/vision/picturegen.h"
#include "vision/cardreading.h"
#include "writtencards.h"

namespace sethulp::test {
namespace {

// What the grid shows for each value index.
const QStringList kValueTexts[4] = {{"één", "twee", "drie"},
                                    {"rood", "groen", "blauw"},
                                    {"ovaal", "ruit", "golf"},
                                    {"open", "half", "vol"}};

// The value button that enters a value of card k: the fill buttons run "vol", "open", "half".
QString ValueButton(int card, int attributeIndex, int value) {
    // The buttons put "vol", value 2, first: (2 + 1) % 3 = 0. "open" goes from 0 to 1 and "half"
    // from 1 to 2; the other three attributes keep the order of their values.
    const int position = attributeIndex == 3 ? (value + 1) % 3 : value;
    // Twelve buttons a card, three an attribute, numbered from 1. Card 12 with "half" gives 11 *
    // 12 + 3 * 3 + 2 + 1 = 144, the last of them.
    return QStringLiteral("Button%1").arg((card - 1) * 12 + attributeIndex * 3 + position + 1);
}

// `seen` is given apart from the cards because a reader may report more cards than it hands over;
// the row with 81 seen and 12 written depends on that.
CardReading Read(const QString& written, int seen) {
    return {CardReading::Outcome::kRead, Cards(written), seen};
}

// Holds no cards, only enough to decode as a picture. The fake reader ignores its pixels, so what
// is entered comes from the written cards alone.
QImage SmallPicture() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// The caller gets a bare pointer and must pass it on to one owner: SetClipboard gives it to the
// clipboard, Drop deletes it. The same object cannot serve both.
QMimeData* Data(const QString& format, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(format, bytes);
    return data;
}

QMimeData* UrlData(const QString& url) {
    auto* data = new QMimeData;
    data->setUrls({QUrl(url)});
    return data;
}

QMimeData* PngData(const QImage& image) {
    return Data("image/png", Encoded(image, "PNG"));
}

// A BMP header that claims a picture of width x height, without the pixels.
QByteArray BmpHeader(int width, int height) {
    // A file header of 14 bytes and an information header of 40. Fields not set below stay zero,
    // and no pixel bytes follow, so only the claimed size can make a decoder think the picture
    // large.
    QByteArray header(54, '\0');
    auto put = [&header](int at, quint32 value, int size) {
        // Lowest byte first, as BMP stores numbers: 8000 is 0x1F40 and becomes 40 1F 00 00.
        for (int i = 0; i < size; ++i) {
            header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54, 4);
    // The pixels would start at byte 54, just where the data ends.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<quint32>(width), 4);
    put(22, static_cast<quint32>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return header;
}

// The picture on the clipboard; empty data for an empty clipboard.
void SetClipboard(QMimeData* data) {
    // The clipboard takes ownership, so callers must not delete the data or use it again for
    // another purpose.
    QApplication::clipboard()->setMimeData(data);
}

// The cells a user sees after these cards were entered, and the captions of the buttons that
// must be marked, card by card.
WindowState Expected(const std::vector<vision::CardRead>& cards) {
    // Builds by hand the same text that StateOf gives for a window: cells joined by '|', rows by
    // '/', headings first. A change in that form has to be made here too.
    WindowState state;
    QStringList rows = {"kaart|aantal|kleur|vorm|vulling"};
    for (int card = 1; card <= 12; ++card) {
        QStringList cells = {QString::number(card)};
        for (int a = 0; a < 4; ++a) {
            // A card past the end of the list counts as not sure in its four values, so the result
            // has twelve rows even for a list of one card.
            const int value = card <= static_cast<int>(cards.size())
                                  ? cards[static_cast<std::size_t>(card - 1)].values[a]
                                  : vision::kNotSure;
            cells << (value == vision::kNotSure ? QString() : kValueTexts[a][value]);
            if (value != vision::kNotSure) {
                // Only a known value marks a button; a card read as "1r?o" gives three marks and
                // one empty cell.
                state.marks << ValueButton(card, a, value) + ":gekozen";
            }
        }
        rows << cells.join('|');
    }
    state.cards = rows.join('/');
    state.marks.sort();
    return state;
}

// Takes the list by value, so sorting leaves the caller's order alone. Marks are compared as a set
// this way, whatever order the window lists them in.
QString Sorted(QStringList list) {
    list.sort();
    return list.join(' ');
}

}  // namespace

// Qt Test calls init and cleanup around each data row, so a row starts with a new program and an
// empty clipboard. A slot ending in _data builds the rows of the test with the same name, before
// the first of them runs.
class PicturePasteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void init();
    void cleanup();

    void readingEntersTheCardsAsTheValueButtonsDo_data();
    void readingEntersTheCardsAsTheValueButtonsDo();
    void sameAsEnteringByHand();
    void nothingReadChangesNothing_data();
    void nothingReadChangesNothing();
    void keysPasteFromAnywhereInTheWindow_data();
    void keysPasteFromAnywhereInTheWindow();
    void menuItemFollowsTheClipboard_data();
    void menuItemFollowsTheClipboard();
    void dropReadsLocalFilesAndData_data();
    void dropReadsLocalFilesAndData();
    void webAddressIsNeverFetched();
    void picturesAreReadUpToAnEightKScreen_data();
    void picturesAreReadUpToAnEightKScreen();
    void transparencyIsLaidOnGrey();
    void generatedTablesReadEndToEnd_data();
    void generatedTablesReadEndToEnd();

  private:
    // Valid only between init and cleanup, while windows_ holds a program.
    TForm1& Form1() { return windows_->form1; }
    // A dealt, checked table with a few values chosen by hand: a state that any change shows.
    void FillTheTable();
    // The message line shows `text`, a screen reader reads it and hears it announced, and it stays
    // within the window.
    void CheckMessage(const QString& text);
    // Installs a reader that answers `reading` whatever the picture shows, and counts its calls in
    // readerCalls_.
    void UseFakeReader(CardReading reading);
    // Takes ownership of `data` and deletes it after the drop.
    void Drop(QMimeData* data);

    std::unique_ptr<ProgramWindows> windows_;
    // How often the fake reader was called in this row. Tests that install a reader of their own
    // leave it at 0.
    int readerCalls_ = 0;
    // A member, not a local, because a _data function saves a picture here that must still exist
    // when its row runs later.
    QTemporaryDir pictureFolder_;
};

void PicturePasteTest::init() {
    windows_ = StartProgram();
    readerCalls_ = 0;
    // The clipboard belongs to the application and outlives the windows, so the previous row's
    // picture would otherwise still be on it.
    SetClipboard(new QMimeData);
}

void PicturePasteTest::cleanup() {
    windows_.reset();
}

void PicturePasteTest::FillTheTable() {
    // Set before the deal, which then does not depend on the time of day; sameAsEnteringByHand
    // uses the same number for its second program.
    Form1().SetDealClock([] { return 4321u; });
    QTest::mouseClick(&ButtonNamed(Form1(), "Button145"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(Form1(), "Button0"), Qt::LeftButton);
    // By the numbering in ValueButton these are "twee" for card 1, "groen" for card 2 and "half"
    // for card 12, so values left behind would show at both ends of the table.
    for (const char* name : {"Button2", "Button17", "Button144"}) {
        QTest::mouseClick(&ButtonNamed(Form1(), name), Qt::LeftButton);
    }
}

// A failed check in here returns from this function only; Qt Test records the failure, but the
// calling test runs on.
void PicturePasteTest::CheckMessage(const QString& text) {
    auto* label = Form1().findChild<FitLabel*>("Label4");
    QCOMPARE(label->text(), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
    QCOMPARE(Form1().findChild<Announcer*>()->Text(), text);
    // The label's right edge in window coordinates. topRight() is the last column inside the
    // label, so it has to be strictly less than the width.
    QVERIFY2(label->mapTo(&Form1(), label->rect().topRight()).x() < Form1().width(),
             qPrintable(text));
    // The label is exactly as wide as its text: narrower would cut the message off, wider would
    // make the checks on its edge say nothing about the text.
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
    // Within the area of the window's controls too, which the window shows whole.
    const QWidget& surface = *label->parentWidget();
    QVERIFY2(label->x() + label->fontMetrics().horizontalAdvance(text) <= surface.width(),
             qPrintable(text));
}

void PicturePasteTest::UseFakeReader(CardReading reading) {
    // `reading` is captured by value because the reader runs later, when the parameter of
    // UseFakeReader is gone.
    Form1().SetCardReader([this, reading](const vision::PixelView&) {
        ++readerCalls_;
        return reading;
    });
}

void PicturePasteTest::Drop(QMimeData* data) {
    // A point just inside the card table, in the window's coordinates, since the events are sent
    // to the window itself.
    const QPoint at = CardGrid(Form1()).mapTo(&Form1(), QPoint(5, 5));
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Form1(), &enter);
    // In a real drag a refused enter means that no drop follows, so acceptance is checked before
    // the drop is sent.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Form1(), &drop);
    QVERIFY(drop.isAccepted());
    // A drop event only borrows its data, unlike the clipboard, so it is freed here once both
    // events are done.
    delete data;
}

void PicturePasteTest::readingEntersTheCardsAsTheValueButtonsDo_data() {
    QTest::addColumn<QString>("cards");
    QTest::addColumn<int>("seen");
    QTest::addColumn<QString>("message");
    const QString twelve = "1roo 2grh 3bgv 1goh 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov 3brh";
    QTest::addRow("twelve whole") << twelve << 12 << "Alle 12 kaarten gelezen";
    // Three cards have a '?', the 2nd, 4th and 12th, so 12 - 3 = 9 are whole.
    QTest::addRow("values not sure")
        << "1roo 2g?h 3bgv 1g?h 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov ?brh" << 12
        << "9 van de 12 kaarten helemaal gelezen; vul de rest aan met de knoppen";
    // A place where nothing could be read keeps its slot, and the message line names it.
    QTest::addRow("one place not read")
        << "1roo 2grh 3bgv 1goh 2bro 3rgh ???? 2rrv 3gro 1rgo 2gov 3brh" << 12
        << "11 van de 12 kaarten gelezen; kaart 7 niet";
    // 12 places less two not read and one card in part leaves 9. "helemaal" appears because of
    // that card in part; the next row also has 9 but no such card, and goes without the word.
    QTest::addRow("two places not read, one value not sure")
        << "1roo 2grh ???? 1goh 2bro 3rgh ???? 2rrv 3gro 1rgo 2g?o 3brh" << 12
        << "9 van de 12 kaarten helemaal gelezen; kaart 3 en 7 niet";
    QTest::addRow("three places not read")
        << "???? 2grh 3bgv 1goh 2bro 3rgh 1bov 2rrv 3gro ???? 2gov ????" << 12
        << "9 van de 12 kaarten gelezen; kaart 1, 10 en 12 niet";
    // Six places are empty and the last card is read in part: 12 - 6 - 1 = 5 whole. Up to three
    // empty places are named in these rows; six are only counted.
    QTest::addRow("many places not read are counted")
        << "???? 2grh ???? 1goh ???? 3rgh ???? 2rrv ???? 1rgo ???? 3b?h" << 12
        << "5 van de 12 kaarten helemaal gelezen; 6 niet";
    // The longest messages there are: two-digit card numbers, more cards seen or fewer.
    QTest::addRow("fifteen seen, places not read")
        << "1r?o 2grh 3bg? 1goh 2bro 3rg? 1bov 2rrv 3gro ???? ???? ???? 2rrr 3ggg 1bbb" << 15
        << "15 kaarten gezien, 6 van de eerste 12 helemaal gelezen; kaart 10, 11 en 12 niet";
    // Three cards in part and three places empty leave 11 - 6 = 5 whole. Card 12 was not seen at
    // all, so it is not named among the places not read.
    QTest::addRow("eleven found, places not read")
        << "1r?o 2grh 3bg? 1goh 2bro 3rg? 1bov 2rrv ???? ???? ????" << 11
        << "Slechts 11 van de 12 kaarten gevonden, 5 helemaal gelezen; kaart 9, 10 en 11 niet";
    QTest::addRow("fourteen seen, the first twelve read")
        << twelve + " 2rrr 3ggg" << 14 << "14 kaarten gezien; de eerste 12 (rij voor rij) gelezen";
    // The count comes from `seen`, the rest from the cards handed over: one of the twelve has a
    // '?', which leaves 11 whole.
    QTest::addRow("more seen than handed over")
        << "1roo 2g?h 3bgv 1goh 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov 3brh" << 81
        << "81 kaarten gezien; de eerste 12 (rij voor rij) gelezen, 11 helemaal";
    QTest::addRow("five found") << "1roo 2grh 3bgv 1goh 2bro" << 5
                                << "Slechts 5 van de 12 kaarten gevonden";
    // With no whole card the message still says 0, so the user knows that the one card needs
    // completing.
    QTest::addRow("one found, not whole")
        << "1r?o" << 1 << "Slechts 1 van de 12 kaarten gevonden, 0 helemaal gelezen";
}

void PicturePasteTest::readingEntersTheCardsAsTheValueButtonsDo() {
    QFETCH(QString, cards);
    QFETCH(int, seen);
    QFETCH(QString, message);
    // The table is filled first, so the comparison below also shows that the dealt cards, the
    // marks and the old results are gone and not merely overwritten in part.
    FillTheTable();
    UseFakeReader(Read(cards, seen));
    SetClipboard(PngData(SmallPicture()));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(readerCalls_, 1);
    std::vector<vision::CardRead> entered = Cards(cards);
    // The table has room for twelve. Fifteen cards are cut to 12, while a list of 5 stays at 5 and
    // Expected leaves the other rows empty.
    entered.resize(std::min<std::size_t>(entered.size(), 12));
    const WindowState expected = Expected(entered);
    const WindowState shown = StateOf(Form1());
    QCOMPARE(shown.cards, expected.cards);
    QCOMPARE(Sorted(shown.marks), Sorted(expected.marks));
    // The result table keeps its headings and is empty below them, as after RESET; the check
    // is not run.
    QCOMPARE(ResultColumns(ResultGrid(Form1())), QStringList(10, QString()));
    // The heading must survive the clearing; an empty first column alone would also fit a table
    // wiped completely.
    QCOMPARE(ResultGrid(Form1()).CellText(0, 0), QStringLiteral("1"));
    CheckMessage(message);
}

// Compares the whole WindowState of two programs, one filled by paste and one by clicks. It thus
// catches differences that the cell and mark checks of the test above leave out.
void PicturePasteTest::sameAsEnteringByHand() {
    const QString cards = "1roo 2g?h 3bgv ???? 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov ?brh";
    FillTheTable();
    UseFakeReader(Read(cards, 12));
    SetClipboard(PngData(SmallPicture()));
    QTest::keyClick(&Form1(), Qt::Key_Insert, Qt::ShiftModifier);
    // A copy taken now, before the second program starts.
    const WindowState pasted = StateOf(Form1());

    // The same by hand in a second program: RESET, a click on the card table, the buttons.
    std::unique_ptr<ProgramWindows> byHand = StartProgram();
    TForm1& other = byHand->form1;
    // The same clock and the same two clicks as in FillTheTable, so both programs start from the
    // same deal.
    other.SetDealClock([] { return 4321u; });
    QTest::mouseClick(&ButtonNamed(other, "Button145"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(other, "Button0"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(other, "Button146"), Qt::LeftButton);
    ClickCell(CardGrid(other), 1, 1);
    const std::vector<vision::CardRead> read = Cards(cards);
    for (int card = 1; card <= 12; ++card) {
        for (int a = 0; a < 4; ++a) {
            const int value = read[static_cast<std::size_t>(card - 1)].values[a];
            // A value not sure gets no click, just as the paste must leave its button alone.
            if (value != vision::kNotSure) {
                QTest::mouseClick(&ButtonNamed(other, ValueButton(card, a, value)), Qt::LeftButton);
            }
        }
    }
    QVERIFY(pasted == StateOf(other));
}

// The data objects are made for all rows before the first one runs. Each is used by one row, whose
// SetClipboard call then hands it to the clipboard.
void PicturePasteTest::nothingReadChangesNothing_data() {
    QTest::addColumn<QMimeData*>("clipboard");
    QTest::addColumn<int>("outcome");  // what the fake reader answers, when it is asked
    // False where the program must give up before it has pixels to read; true where the reader
    // itself gives the answer.
    QTest::addColumn<bool>("readerAsked");
    QTest::addColumn<QString>("message");
    // The outcome travels through the table as an int and is turned back into the enum in the
    // test.
    const int read = int(CardReading::Outcome::kRead);
    auto* text = new QMimeData;
    text->setText("1roo 2grh 3bgv");
    QTest::addRow("text") << text << read << false << "Geen afbeelding op het klembord";
    QTest::addRow("empty clipboard")
        << new QMimeData << read << false << "Geen afbeelding op het klembord";
    // Sixty bytes keep the PNG signature and the size header, 33 bytes together, but not the whole
    // picture. The type is recognised and decoding still has to fail.
    QTest::addRow("broken PNG") << Data("image/png", Encoded(SmallPicture(), "PNG").left(60))
                                << read << false << "De afbeelding kan niet gelezen worden";
    QTest::addRow("not a picture at all") << Data("image/jpeg", "no picture") << read << false
                                          << "De afbeelding kan niet gelezen worden";
    // 8000 x 5000 is 40,000,000 pixels against 33,177,600 for 7680 x 4320. The message must name
    // the size, not the absent pixels, so the claimed size has to be judged before decoding.
    QTest::addRow("header of a huge picture")
        << Data("image/bmp", BmpHeader(8000, 5000)) << read << false
        << "De afbeelding is te groot (meer dan 7680 x 4320)";
    QTest::addRow("web address") << UrlData("https://www.example.org/cards.png") << read << false
                                 << "Afbeeldingen van internet worden niet opgehaald";
    QTest::addRow("missing file") << UrlData("file:///nonexistent/cards.png") << read << false
                                  << "De afbeelding kan niet gelezen worden";
    QTest::addRow("a folder") << UrlData(QUrl::fromLocalFile("/").toString()) << read << false
                              << "De afbeelding kan niet gelezen worden";
    // This device gives zero bytes without end, so a program that read it to the end would hang
    // here instead of failing a check.
    QTest::addRow("a device") << UrlData("file:///dev/zero") << read << false
                              << "De afbeelding kan niet gelezen worden";
    // The outcome is a successful reading with an empty list, which has its own message, apart
    // from the reader failing or missing.
    QTest::addRow("no cards found")
        << PngData(SmallPicture()) << read << true << "Geen kaarten gevonden in de afbeelding";
    QTest::addRow("reader failed")
        << PngData(SmallPicture()) << int(CardReading::Outcome::kReaderFailed) << true
        << "Het lezen van de afbeelding is mislukt";
    QTest::addRow("reader missing")
        << PngData(SmallPicture()) << int(CardReading::Outcome::kReaderMissing) << true
        << "Het lezen van afbeeldingen is niet beschikbaar";
}

void PicturePasteTest::nothingReadChangesNothing() {
    QFETCH(QMimeData*, clipboard);
    QFETCH(int, outcome);
    QFETCH(bool, readerAsked);
    QFETCH(QString, message);
    FillTheTable();
    // Taken after the table is filled, so a paste that cleared it before reading would be noticed.
    const WindowState before = StateOf(Form1());
    UseFakeReader({CardReading::Outcome(outcome), {}, 0});
    SetClipboard(clipboard);
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    // Checked besides the message, because a reader asked in vain would leave the same table
    // behind.
    QCOMPARE(readerCalls_, readerAsked ? 1 : 0);
    QVERIFY(StateOf(Form1()) == before);
    CheckMessage(message);
}

void PicturePasteTest::keysPasteFromAnywhereInTheWindow_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    // Both tables and two buttons, each with both key combinations, make eight rows. These
    // controls could handle the keys themselves and keep them from the window.
    for (const char* focused : {"StringGrid2", "StringGrid3", "Button0", "Button77"}) {
        QTest::addRow("Ctrl+V on %s", focused)
            << focused << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::addRow("Shift+Insert on %s", focused)
            << focused << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
}

void PicturePasteTest::keysPasteFromAnywhereInTheWindow() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifier);
    UseFakeReader(Read("1roo 2grh 3bgv", 3));
    SetClipboard(PngData(SmallPicture()));
    auto* widget = Form1().findChild<QWidget*>(focused);
    widget->setFocus(Qt::TabFocusReason);
    // Sent to the focused control, not to the window, so the paste works only if the key gets from
    // there to the window's handling.
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifier));
    QCOMPARE(readerCalls_, 1);
    // Column 0 holds the card number and row 0 the headings, so (3, 3) is the shape of the third
    // card, the 'g' in "3bgv".
    QCOMPARE(CardGrid(Form1()).CellText(3, 3), QStringLiteral("golf"));
}

void PicturePasteTest::menuItemFollowsTheClipboard_data() {
    QTest::addColumn<QMimeData*>("clipboard");
    QTest::addColumn<bool>("enabled");
    auto* text = new QMimeData;
    text->setText("kaarten");
    QTest::addRow("text") << text << false;
    QTest::addRow("empty") << new QMimeData << false;
    // The address ends in .png, yet the item must stay disabled: the name alone does not make it a
    // picture the program can read.
    QTest::addRow("web address") << UrlData("http://www.example.org/cards.png") << false;
    QTest::addRow("PNG data") << PngData(SmallPicture()) << true;
    QTest::addRow("JPEG data") << Data("image/jpeg", Encoded(SmallPicture(), "JPEG")) << true;
    auto* image = new QMimeData;
    image->setImageData(SmallPicture());
    QTest::addRow("image") << image << true;
    // In the member folder, since a local one would be removed on return from here, before the row
    // runs.
    const QString path = pictureFolder_.filePath("kaarten.png");
    QVERIFY(SmallPicture().save(path));
    QTest::addRow("local file") << UrlData(QUrl::fromLocalFile(path).toString()) << true;
}

void PicturePasteTest::menuItemFollowsTheClipboard() {
    QFETCH(QMimeData*, clipboard);
    QFETCH(bool, enabled);
    UseFakeReader(Read("1roo 2grh 3bgv", 3));
    SetClipboard(clipboard);
    TextGrid& grid = CardGrid(Form1());
    const QRect gridBefore = grid.geometry();
    const QPoint at = CellCentre(grid, 2, 3);
    // Sent to the viewport, the part of the table that receives the mouse, with the same point in
    // its own and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &event);
    auto* menu = Form1().findChild<QMenu*>("PopupMenu1");
    // The menu must be on screen before its items are clicked by position below.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto* item = menu->findChild<QAction*>("Plakken1");
    auto* screenItem = menu->findChild<QAction*>("Scherm1");
    // Compares the complete list, so an added, missing or reordered menu item fails here.
    QCOMPARE(menu->actions(), (QList<QAction*>{item, screenItem}));
    QCOMPARE(item->text(), QStringLiteral("Afbeelding met kaarten plakken"));
    // Reading the screen does not depend on the clipboard.
    QVERIFY(screenItem->isEnabled());
    QCOMPARE(item->isEnabled(), enabled);
    QCOMPARE(grid.geometry(), gridBefore);
    // A disabled item is not clicked; for those rows the state of the item is the whole test.
    if (enabled) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(item).center());
        QCOMPARE(readerCalls_, 1);
        QCOMPARE(grid.CellText(1, 1), QStringLiteral("één"));
    }
    // Closes the menu for the rows that did not click; after a click this changes nothing more.
    menu->close();
    QCOMPARE(grid.toolTip(),
             QStringLiteral("Plak een afbeelding van 12 kaarten met Ctrl+V, of lees ze van het "
                            "scherm met Ctrl+Shift+V"));
}

void PicturePasteTest::dropReadsLocalFilesAndData_data() {
    // Only the kind is passed; the test builds the data itself, so its temporary folder exists
    // while the file is dropped.
    QTest::addColumn<QString>("kind");
    QTest::addRow("local PNG file") << "file";
    QTest::addRow("PNG data") << "png";
    QTest::addRow("image data") << "image";
}

void PicturePasteTest::dropReadsLocalFilesAndData() {
    QFETCH(QString, kind);
    FillTheTable();
    UseFakeReader(Read("3bgv 1rov", 2));
    // Lives until the end of the test, so the file is still there when Drop has it read.
    QTemporaryDir folder;
    auto* data = new QMimeData;
    if (kind == "file") {
        const QString path = folder.filePath("kaarten.png");
        QVERIFY(SmallPicture().save(path));
        data->setUrls({QUrl::fromLocalFile(path)});
    } else if (kind == "png") {
        data->setData("image/png", Encoded(SmallPicture(), "PNG"));
    } else {
        data->setImageData(SmallPicture());
    }
    Drop(data);
    QCOMPARE(readerCalls_, 1);
    // Row 2, column 4: the last letter of "1rov". It shows that the second card was entered as
    // well as the first.
    QCOMPARE(CardGrid(Form1()).CellText(4, 2), QStringLiteral("vol"));
    CheckMessage("Slechts 2 van de 12 kaarten gevonden");
}

void PicturePasteTest::webAddressIsNeverFetched() {
#ifdef SETHULP_LOCAL_SERVER
    // A server on this machine, where a fetch would go.
    QTcpServer server;
    // No port is given, so the system picks a free one, and the address below is built from it.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
#else
    // Without the server the message, the table and the reader count are still checked; only the
    // check for a connection is left out.
    const quint16 port = 9;
#endif
    FillTheTable();
    const WindowState before = StateOf(Form1());
    UseFakeReader(Read("1roo", 1));
    const QString url = QStringLiteral("http://127.0.0.1:%1/kaarten.png").arg(port);
    // Drop deletes its data and the clipboard owns its own, so the address is packed twice.
    Drop(UrlData(url));
    SetClipboard(UrlData(url));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    CheckMessage("Afbeeldingen van internet worden niet opgehaald");
    // One comparison after both the drop and the paste: neither may have changed the table.
    QVERIFY(StateOf(Form1()) == before);
    QCOMPARE(readerCalls_, 0);
#ifdef SETHULP_LOCAL_SERVER
    // A fetch would connect within moments; the events run meanwhile.
    QVERIFY(!QTest::qWaitFor([&server] { return server.hasPendingConnections(); }, 300));
#endif
}

void PicturePasteTest::picturesAreReadUpToAnEightKScreen_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("read");
    QTest::addRow("8K screen") << QSize(7680, 4320) << true;
    // 11520 x 2160 is 24,883,200 pixels, wider than 7680 but under the limit of 33,177,600. The
    // limit is on the number of pixels, not on either side.
    QTest::addRow("three 4K screens side by side") << QSize(3 * 3840, 2160) << true;
    // 7681 x 4320 is 33,181,920 pixels, just 4320 over the limit.
    QTest::addRow("one pixel wider than 8K") << QSize(7681, 4320) << false;
    // 36,000,000 pixels, over the limit although the width is below 7680.
    QTest::addRow("more pixels than 8K, in a square") << QSize(6000, 6000) << false;
}

void PicturePasteTest::picturesAreReadUpToAnEightKScreen() {
    QFETCH(QSize, size);
    QFETCH(bool, read);
    // One bit a pixel keeps the test light: 7680 x 4320 takes about 4 MB here, against some 133 MB
    // at four bytes a pixel.
    QImage picture(size, QImage::Format_Mono);
    picture.fill(1);
    const QByteArray png = Encoded(picture, "PNG");
    QVERIFY(!png.isEmpty());
    // Calls the decoder directly; no window, clipboard or reader takes part, so the limit is
    // tested by itself.
    const Picture decoded = DecodePicture(png);
    QCOMPARE(decoded.problem, read ? PictureProblem::kNone : PictureProblem::kTooLarge);
    // A refused picture must come back null, so that no caller can go on with part of it.
    QCOMPARE(decoded.image.isNull(), !read);
    if (read) {
        QCOMPARE(decoded.image.size(), size);
    }
}

void PicturePasteTest::transparencyIsLaidOnGrey() {
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The one opaque pixel, in the place of a card; it must come through without any grey mixed
    // in.
    picture.setPixel(5, 5, qRgba(255, 255, 255, 255));
    // Zero is neither grey nor white, so both comparisons fail if the reader is not called.
    QRgb corner = 0;
    QRgb card = 0;
    Form1().SetCardReader([&corner, &card](const vision::PixelView& view) {
        auto at = [&view](int x, int y) {
            // Four bytes a pixel in the order blue, green, red. Rows are bytesPerLine apart, which
            // is to be used instead of 4 * width.
            const std::uint8_t* pixel = view.pixels + y * view.bytesPerLine + 4 * x;
            return qRgb(pixel[2], pixel[1], pixel[0]);
        };
        corner = at(0, 0);
        card = at(5, 5);
        // Only the pixels matter here; what the program does with this empty answer is not
        // checked.
        return CardReading{};
    });
    SetClipboard(PngData(picture));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QColor(corner), QColor(128, 128, 128));
    QCOMPARE(QColor(card), QColor(Qt::white));
}

void PicturePasteTest::generatedTablesReadEndToEnd_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("style");
    QTest::addColumn<uint>("seed");
    for (const char* style :
         {"grey-page-lying", "tinted-6x2", "fifteen-cards", "high-dpi-screenshot"}) {
        // The style is part of the row name, so a failure tells which drawing and which reader it
        // was. The seed is fixed, so the same table is asked for each run.
        QTest::addRow("linked, %s", style) << "linked" << style << 7u;
    }
    for (const char* style : {"screenshot-full-hd", "fifteen-cards"}) {
        QTest::addRow("module, %s", style) << "module" << style << 3u;
    }
}

// The reader never guesses: every value shown is the true one, a value it was not sure of is
// left empty, its button unmarked, and the message counts the cards entered whole.
void PicturePasteTest::generatedTablesReadEndToEnd() {
    QFETCH(QString, reader);
    QFETCH(QString, style);
    QFETCH(uint, seed);
    const auto& styles = picturegen::TableStyles();
    const auto found = std::find_if(styles.begin(), styles.end(), [&style](const auto& known) {
        return QString::fromStdString(known.name) == style;
    });
    // Stops the test for a style name that is not in the list, before `found` is dereferenced.
    QVERIFY(found != styles.end());
    const picturegen::DrawnTable table = picturegen::DrawTable(*found, seed);
    if (reader == "linked") {
        Form1().SetCardReader([](const vision::PixelView& view) {
            std::vector<vision::CardRead> cards = vision::ReadCards(view);
            // Counted before the move in the next line, which takes the cards out of the vector.
            const int seen = static_cast<int>(cards.size());
            return CardReading{CardReading::Outcome::kRead, std::move(cards), seen};
        });
    } else {
        // Goes through the reader module in the folder set at build time, so loading it and
        // passing the picture across are tested too.
        Form1().SetCardReader(ModuleCardReader({SETHULP_READER_FOLDER}));
    }
    SetClipboard(Data(QString::fromStdString("image/" + table.fileType), table.encoded));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);

    const TextGrid& grid = CardGrid(Form1());
    QCOMPARE(grid.CellText(0, 12), QStringLiteral("12"));
    // Collects what the window shows. Places not filled in below must count as kNotSure for
    // Expected, so this relies on what a new CardRead holds.
    std::vector<vision::CardRead> shown(12);
    int whole = 0;
    std::vector<int> notRead;
    for (int card = 1; card <= 12; ++card) {
        const auto& truth = table.cards[static_cast<std::size_t>(card - 1)].values;
        int entered = 0;
        for (int a = 0; a < 4; ++a) {
            const QString text = grid.CellText(a + 1, card);
            const QString where = QStringLiteral("card %1, attribute %2").arg(card).arg(a + 1);
            // Empty passes and so does the true value; a wrong value fails at once, with its card
            // and attribute named.
            QVERIFY2(text.isEmpty() || text == kValueTexts[a][truth[a]], qPrintable(where));
            if (!text.isEmpty()) {
                shown[static_cast<std::size_t>(card - 1)].values[a] = truth[a];
                ++entered;
            }
        }
        // Whole means four values: a card with three counts neither here nor in notRead.
        whole += entered == 4 ? 1 : 0;
        // A place left empty keeps its row, and the message names it.
        if (entered == 0) {
            notRead.push_back(card);
        }
    }
    // Expected turns the cells shown into the buttons that belong to them, so table and buttons
    // cannot disagree unnoticed.
    QCOMPARE(Sorted(StateOf(Form1()).marks), Sorted(Expected(shown).marks));
    // The first number is the count of cards drawn, not of cards read, so the message matches only
    // if the reader saw every card in the picture.
    CheckMessage(QString::fromStdString(
        ReadingMessage(static_cast<int>(table.cards.size()), whole, notRead)));
}

}  // namespace sethulp::test

// Makes the QApplication that initTestCase reaches through qApp, then runs the slots.
QTEST_MAIN(sethulp::test::PicturePasteTest)
#include "picturepaste_test.moc"
