// SPDX-License-Identifier: MIT
// The picture box after a paste: the user's own table in the example's place, each place with
// its card number, the places not read marked, and the set chosen in the result table outlined
// on its three cards; RESET and a deal bring the example back. The pixels checked are those the
// picture box shows, in the screen's own pixels (the test runs at a scale of 2 as well).
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

#include "forms/announcer.h"
#include "forms/appearance.h"
#include "forms/tablepicture.h"
#include "guitest.h"
#include "tests/vision/picturegen.h"
#include "writtencards.h"

namespace sethulp::test {
namespace {

// Twelve cards with seven sets among them (the first columns of the result table: "1 2 3",
// "1 4 7", ...), and a place not read where a card is "????".
const QString kTwelve = "1roo 2grh 3bgv 1goh 2bro 3rgh 1bov 2rrv 3gro 1rgo 2gov 3brh";

const QSize kBox(475, 290);

QColor CardColour(int card, bool dark) {
    return dark ? QColor::fromHsv(card * 29, 140, 110) : QColor::fromHsv(card * 29, 70, 236);
}

// A page with twelve cards in three rows of four, each card a colour of its own, reaching to
// within a few pixels of the picture's edges, so that the region shown is the whole picture.
struct DrawnPage {
    QImage picture;
    std::vector<QRect> cards;
};

DrawnPage PageOfTwelve(bool dark, QSize card = QSize(120, 80), int gap = 16, int edge = 4) {
    DrawnPage page;
    page.picture = QImage(2 * edge + 4 * card.width() + 3 * gap,
                          2 * edge + 3 * card.height() + 2 * gap, QImage::Format_RGB32);
    page.picture.fill(dark ? QColor(28, 30, 34) : QColor(246, 246, 246));
    QPainter painter(&page.picture);
    for (int k = 0; k < 12; ++k) {
        const QRect where(edge + (k % 4) * (card.width() + gap),
                          edge + (k / 4) * (card.height() + gap), card.width(), card.height());
        painter.fillRect(where, CardColour(k + 1, dark));
        page.cards.push_back(where);
    }
    return page;
}

// What a reader of places hands over: the cards written, each at its box.
CardReading Places(const QString& written, const std::vector<QRect>& boxes) {
    std::vector<vision::CardRead> cards = Cards(written);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const QRect& box = boxes[k];
        cards[k].where = {box.x(), box.y(), box.width(), box.height()};
    }
    const int seen = static_cast<int>(cards.size());
    return {CardReading::Outcome::kRead, std::move(cards), seen};
}

QLabel& PictureBox(TForm1& window) {
    return *window.findChild<QLabel*>("Image1");
}

QString NameOf(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

// What the picture box shows, in the screen's pixels.
QImage Shown(TForm1& window) {
    return PictureBox(window).pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `image` within `area` (window pixels of the box), whatever the pixel ratio.
std::vector<QRgb> PixelsIn(const QImage& image, const QRectF& area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio)
                             .toAlignedRect()
                             .intersected(image.rect());
    std::vector<QRgb> found;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            found.push_back(image.pixel(x, y) | 0xFF000000);
        }
    }
    return found;
}

int CountOf(const std::vector<QRgb>& pixels, QRgb colour) {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

QRgb At(const QImage& image, QPointF point) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixel((point * ratio).toPoint()) | 0xFF000000;
}

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Where a card of a picture shown whole lies in the box: the picture fitted into the box, aspect
// kept, never enlarged past the screen's pixels, centred.
QRectF InBox(const QRect& card, const QSize& picture) {
    const double scale = std::min(
        {double(kBox.width()) / picture.width(), double(kBox.height()) / picture.height(), 1.0});
    const QPointF origin((kBox.width() - picture.width() * scale) / 2,
                         (kBox.height() - picture.height() * scale) / 2);
    return QRectF(origin + QPointF(card.topLeft()) * scale, QSizeF(card.size()) * scale);
}

// Points along the four edges of a card in the box, a quarter, half and three quarters along.
std::vector<QPointF> AlongEdges(const QRectF& card) {
    std::vector<QPointF> points;
    for (double share : {0.25, 0.5, 0.75}) {
        const double x = card.left() + share * card.width();
        const double y = card.top() + share * card.height();
        points.insert(points.end(), {QPointF(x, card.top()), QPointF(x, card.bottom()),
                                     QPointF(card.left(), y), QPointF(card.right(), y)});
    }
    return points;
}

// Whether any pixel within a pixel of `point` has the outline's colour.
bool OutlinedAt(const QImage& image, QPointF point) {
    return CountOf(PixelsIn(image, QRectF(point - QPointF(1, 1), QSizeF(2, 2))),
                   kChosenSetOutline) > 0;
}

QMimeData* PngOf(const QImage& picture) {
    auto* data = new QMimeData;
    data->setData("image/png", Encoded(picture, "PNG"));
    return data;
}

}  // namespace

class TablePictureTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void init();
    void cleanup() { windows_.reset(); }

    void pasteShowsTheTableNumbered_data();
    void pasteShowsTheTableNumbered();
    void placesNotReadAreMarked();
    void nameSaysHowManyCards_data();
    void nameSaysHowManyCards();
    void choosingASetOutlinesItsThreeCards_data();
    void choosingASetOutlinesItsThreeCards();
    void columnWithoutASetOutlinesNothing();
    void checkAgainRedrawsTheChosenColumn();
    void resetAndDealBringBackTheExample_data();
    void resetAndDealBringBackTheExample();
    void valueButtonKeepsThePicture();
    void nothingReadChangesThePictureNot_data();
    void nothingReadChangesThePictureNot();
    void drawnFromThePicturesOwnPixels();
    void regionIsTheTablesPlacesWithAMargin_data();
    void regionIsTheTablesPlacesWithAMargin();
    void generatedTableReadByTheReader();

  private:
    TForm1& Form1() { return windows_->form1; }
    void Paste(const QImage& picture, CardReading reading);
    void Check() { QTest::mouseClick(&ButtonNamed(Form1(), "Button0"), Qt::LeftButton); }
    // The cards of the chosen set in the box, after a paste of the light page and a check.
    void PasteAndCheck(const DrawnPage& page);

    std::unique_ptr<ProgramWindows> windows_;
    QImage example_;
};

void TablePictureTest::init() {
    windows_ = StartProgram();
    example_ = Shown(Form1());
}

void TablePictureTest::Paste(const QImage& picture, CardReading reading) {
    Form1().SetCardReader([reading](const vision::PixelView&) { return reading; });
    QApplication::clipboard()->setMimeData(PngOf(picture));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
}

void TablePictureTest::PasteAndCheck(const DrawnPage& page) {
    Paste(page.picture, Places(kTwelve, page.cards));
    Check();
    QCOMPARE(ResultColumn(ResultGrid(Form1()), 0), QStringLiteral("1 2 3"));
}

void TablePictureTest::pasteShowsTheTableNumbered_data() {
    QTest::addColumn<bool>("dark");
    QTest::addRow("light page") << false;
    QTest::addRow("dark page") << true;
}

void TablePictureTest::pasteShowsTheTableNumbered() {
    QFETCH(bool, dark);
    const DrawnPage page = PageOfTwelve(dark);
    Paste(page.picture, Places(kTwelve, page.cards));

    const QImage shown = Shown(Form1());
    const qreal ratio = Form1().devicePixelRatioF();
    QCOMPARE(PictureBox(Form1()).pixmap().deviceIndependentSize(), QSizeF(kBox));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QVERIFY(shown != example_);
    // Above and below the fitted picture, the window's background.
    const QColor background = Form1().palette().color(QPalette::Window);
    QCOMPARE(QColor(At(shown, QPointF(kBox.width() / 2, 2))), background);
    QCOMPARE(QColor(At(shown, QPointF(kBox.width() / 2, kBox.height() - 2))), background);
    for (int card = 1; card <= 12; ++card) {
        const QRectF place = InBox(page.cards[card - 1], page.picture.size());
        const QString where = QStringLiteral("card %1").arg(card);
        // The card's own colour in its lower right part, where neither badge nor outline lies.
        const QPointF inside = place.topLeft() + QPointF(0.7 * place.width(), 0.7 * place.height());
        QVERIFY2(Near(At(shown, inside), CardColour(card, dark), 3), qPrintable(where));
        // A dark badge with white digits at its top-left corner, and nowhere else on it.
        const QRectF corner(place.topLeft(), QSizeF(24, 18));
        const std::vector<QRgb> badge = PixelsIn(shown, corner);
        QVERIFY2(CountOf(badge, kBadgeFill) > 60, qPrintable(where));
        QVERIFY2(CountOf(badge, qRgb(255, 255, 255)) > 6, qPrintable(where));
        const std::vector<QRgb> rest =
            PixelsIn(shown, place.adjusted(place.width() / 2, place.height() / 2, 0, 0));
        QVERIFY2(CountOf(rest, kBadgeFill) == 0, qPrintable(where));
    }
    QCOMPARE(NameOf(PictureBox(Form1())),
             QStringLiteral("Geplakte afbeelding met 12 kaarten, genummerd als in de tabel"));
    // No layout moves: the box keeps its place and size.
    QCOMPARE(PictureBox(Form1()).geometry(), QRect(QPoint(136, 552), kBox));
}

void TablePictureTest::placesNotReadAreMarked() {
    const DrawnPage page = PageOfTwelve(false);
    Paste(page.picture,
          Places("1roo 2grh 3bgv 1goh 2bro 3rgh ???? 2rrv 3gro 1rgo ???? 3brh", page.cards));
    const QImage shown = Shown(Form1());
    for (int card = 1; card <= 12; ++card) {
        const QRectF place = InBox(page.cards[card - 1], page.picture.size());
        // The lower part of the card's inner edge, clear of the badge: dashes of dark on white
        // where nothing was read, the card's own colour elsewhere.
        const std::vector<QRgb> band =
            PixelsIn(shown, QRectF(place.left() + 8, place.bottom() - 10, place.width() - 16, 9));
        const bool notRead = card == 7 || card == 11;
        const QString where = QStringLiteral("card %1").arg(card);
        QVERIFY2((CountOf(band, kBadgeFill) > 20) == notRead, qPrintable(where));
        QVERIFY2((CountOf(band, qRgb(255, 255, 255)) > 20) == notRead, qPrintable(where));
        // Numbered all the same, so that the user sees which card to enter.
        QVERIFY2(CountOf(PixelsIn(shown, QRectF(place.topLeft(), QSizeF(24, 18))), kBadgeFill) > 40,
                 qPrintable(where));
    }
    QCOMPARE(MessageText(Form1()),
             QStringLiteral("10 van de 12 kaarten gelezen; kaart 7 en 11 niet"));
}

void TablePictureTest::nameSaysHowManyCards_data() {
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("name");
    QTest::addRow("one") << "1roo"
                         << "Geplakte afbeelding met 1 kaart, genummerd als in de tabel";
    QTest::addRow("five, one of them not read")
        << "1roo 2grh ???? 1goh 2bro"
        << "Geplakte afbeelding met 5 kaarten, genummerd als in de tabel";
}

void TablePictureTest::nameSaysHowManyCards() {
    QFETCH(QString, cards);
    QFETCH(QString, name);
    const DrawnPage page = PageOfTwelve(false);
    Paste(page.picture, Places(cards, page.cards));
    QCOMPARE(NameOf(PictureBox(Form1())), name);
}

void TablePictureTest::choosingASetOutlinesItsThreeCards_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("column");
    QTest::addRow("click on the first set") << "click" << 0;
    QTest::addRow("click on the fifth set") << "click" << 4;
    QTest::addRow("arrow key to the second set") << "right" << 1;
}

void TablePictureTest::choosingASetOutlinesItsThreeCards() {
    QFETCH(QString, how);
    QFETCH(int, column);
    const DrawnPage page = PageOfTwelve(false);
    PasteAndCheck(page);
    TextGrid& results = ResultGrid(Form1());
    const QString texts = GridDump(results);
    const QImage before = Shown(Form1());
    if (how == "click") {
        ClickCell(results, column, 5);
    } else {
        ClickCell(results, 0, 5);
        QTest::keyClick(&results, Qt::Key_Right);
    }
    QCOMPARE(results.currentColumn(), column);

    const QStringList set = ResultColumn(results, column).split(' ');
    QCOMPARE(set.size(), 3);
    const QImage shown = Shown(Form1());
    for (int card = 1; card <= 12; ++card) {
        const QRectF place = InBox(page.cards[card - 1], page.picture.size());
        const bool chosen = set.contains(QString::number(card));
        for (const QPointF& point : AlongEdges(place)) {
            const QString where =
                QStringLiteral("card %1 at %2, %3").arg(card).arg(point.x()).arg(point.y());
            if (chosen) {
                QVERIFY2(OutlinedAt(shown, point), qPrintable(where));
            } else {
                const QRectF around(point - QPointF(4, 4), QSizeF(8, 8));
                QVERIFY2(CountOf(PixelsIn(shown, around), kChosenSetOutline) == 0,
                         qPrintable(where));
            }
        }
    }
    // The result table shows what it showed; the picture changed only by the outline.
    QCOMPARE(GridDump(results), texts);
    QVERIFY(shown != before);
    const QString cards = QStringLiteral("kaart %1, %2 en %3").arg(set[0], set[1], set[2]);
    QCOMPARE(Form1().findChild<Announcer*>()->Text(),
             QStringLiteral("Set %1: ").arg(column + 1) + cards);
    QCOMPARE(
        NameOf(PictureBox(Form1())),
        "Geplakte afbeelding met 12 kaarten, genummerd als in de tabel; " + cards + " omlijnd");

    // Once: a move within the same set's column says nothing again.
    Announcer& announcer = *Form1().findChild<Announcer*>();
    announcer.Announce(QStringLiteral("ander bericht"));
    QTest::keyClick(&results, Qt::Key_Down);
    QCOMPARE(announcer.Text(), QStringLiteral("ander bericht"));
}

void TablePictureTest::columnWithoutASetOutlinesNothing() {
    const DrawnPage page = PageOfTwelve(false);
    PasteAndCheck(page);
    TextGrid& results = ResultGrid(Form1());
    QCOMPARE(ResultColumn(results, 9), QString());
    const QImage unchosen = Shown(Form1());
    QCOMPARE(CountOf(PixelsIn(unchosen, QRectF(QPointF(0, 0), kBox)), kChosenSetOutline), 0);
    ClickCell(results, 1, 3);
    QVERIFY(CountOf(PixelsIn(Shown(Form1()), QRectF(QPointF(0, 0), kBox)), kChosenSetOutline) > 0);
    ClickCell(results, 9, 3);
    QCOMPARE(Shown(Form1()), unchosen);
    QCOMPARE(NameOf(PictureBox(Form1())),
             QStringLiteral("Geplakte afbeelding met 12 kaarten, genummerd als in de tabel"));
}

void TablePictureTest::checkAgainRedrawsTheChosenColumn() {
    const DrawnPage page = PageOfTwelve(false);
    // Before the check the result table is empty: a choice outlines nothing yet.
    Paste(page.picture, Places(kTwelve, page.cards));
    const QImage unchosen = Shown(Form1());
    ClickCell(ResultGrid(Form1()), 0, 1);
    QCOMPARE(Shown(Form1()), unchosen);
    // The check fills the chosen column, and its set is outlined.
    Check();
    QCOMPARE(ResultColumn(ResultGrid(Form1()), 0), QStringLiteral("1 2 3"));
    const QRectF first = InBox(page.cards[0], page.picture.size());
    QVERIFY(OutlinedAt(Shown(Form1()), QPointF(first.left(), first.center().y())));
}

void TablePictureTest::resetAndDealBringBackTheExample_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("RESET") << "Button146";
    QTest::addRow("deal") << "Button145";
}

void TablePictureTest::resetAndDealBringBackTheExample() {
    QFETCH(QString, button);
    const QString exampleName = NameOf(PictureBox(Form1()));
    const DrawnPage page = PageOfTwelve(false);
    PasteAndCheck(page);
    ClickCell(ResultGrid(Form1()), 0, 1);
    QVERIFY(Shown(Form1()) != example_);
    QTest::mouseClick(&ButtonNamed(Form1(), button), Qt::LeftButton);
    QCOMPARE(Shown(Form1()), example_);
    QCOMPARE(PictureBox(Form1()).pixmap().devicePixelRatio(), Form1().devicePixelRatioF());
    QCOMPARE(NameOf(PictureBox(Form1())), exampleName);
    // The result table no longer outlines anything on the example.
    ClickCell(ResultGrid(Form1()), 1, 1);
    QCOMPARE(Shown(Form1()), example_);
}

void TablePictureTest::valueButtonKeepsThePicture() {
    const DrawnPage page = PageOfTwelve(false);
    PasteAndCheck(page);
    ClickCell(ResultGrid(Form1()), 0, 1);
    const QImage chosen = Shown(Form1());
    const QString name = NameOf(PictureBox(Form1()));
    for (const char* value : {"Button1", "Button88", "Button144"}) {
        QTest::mouseClick(&ButtonNamed(Form1(), value), Qt::LeftButton);
        QCOMPARE(Shown(Form1()), chosen);
    }
    QCOMPARE(NameOf(PictureBox(Form1())), name);
}

void TablePictureTest::nothingReadChangesThePictureNot_data() {
    QTest::addColumn<bool>("pastedBefore");
    QTest::addColumn<QString>("what");
    for (bool pasted : {false, true}) {
        const char* shown = pasted ? "pasted table" : "example";
        QTest::addRow("%s, text", shown) << pasted << "text";
        QTest::addRow("%s, no cards found", shown) << pasted << "no cards";
        QTest::addRow("%s, reader failed", shown) << pasted << "failed";
    }
}

void TablePictureTest::nothingReadChangesThePictureNot() {
    QFETCH(bool, pastedBefore);
    QFETCH(QString, what);
    if (pastedBefore) {
        PasteAndCheck(PageOfTwelve(true));
        ClickCell(ResultGrid(Form1()), 1, 1);
    }
    const QImage before = Shown(Form1());
    const QString name = NameOf(PictureBox(Form1()));
    if (what == "text") {
        auto* data = new QMimeData;
        data->setText(kTwelve);
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    } else {
        CardReading reading;
        reading.outcome =
            what == "failed" ? CardReading::Outcome::kReaderFailed : CardReading::Outcome::kRead;
        Paste(PageOfTwelve(false).picture, reading);
    }
    QCOMPARE(Shown(Form1()), before);
    QCOMPARE(NameOf(PictureBox(Form1())), name);
}

// At a pixel ratio of 2 every pixel of a picture that fills the box's screen pixels exactly is
// shown as it is; at 1, each pixel shown is the mean of two by two of the picture's.
void TablePictureTest::drawnFromThePicturesOwnPixels() {
    const qreal ratio = Form1().devicePixelRatioF();
    DrawnPage page = PageOfTwelve(false, QSize(222, 178), 16, 7);
    QCOMPARE(page.picture.size(), QSize(950, 580));
    QRandomGenerator random(27);
    // Noise in a band across the middle row of cards, below their badges.
    const QRect noise(0, 300, 950, 40);
    for (int y = noise.top(); y <= noise.bottom(); ++y) {
        for (int x = noise.left(); x <= noise.right(); ++x) {
            page.picture.setPixel(x, y, random.generate() | 0xFF000000);
        }
    }
    Paste(page.picture, Places(kTwelve, page.cards));
    const QImage shown = Shown(Form1());
    QCOMPARE(shown.size(), (QSizeF(kBox) * ratio).toSize());
    const int step = qRound(2 / ratio);
    int compared = 0;
    for (int y = noise.top() + 4; y < noise.bottom() - 4; y += 3) {
        for (int x = 8; x < 940; x += 7) {
            const QPoint shownAt(x / step, y / step);
            int sums[3] = {0, 0, 0};
            for (int dy = 0; dy < step; ++dy) {
                for (int dx = 0; dx < step; ++dx) {
                    const QColor source = page.picture.pixelColor(shownAt * step + QPoint(dx, dy));
                    sums[0] += source.red();
                    sums[1] += source.green();
                    sums[2] += source.blue();
                }
            }
            const int count = step * step;
            const QColor expected(sums[0] / count, sums[1] / count, sums[2] / count);
            const QString where = QStringLiteral("%1, %2").arg(x).arg(y);
            QVERIFY2(Near(shown.pixelColor(shownAt), expected, step == 1 ? 0 : 3),
                     qPrintable(where));
            ++compared;
        }
    }
    QVERIFY(compared > 1000);
}

void TablePictureTest::regionIsTheTablesPlacesWithAMargin_data() {
    QTest::addColumn<QList<QRect>>("boxes");
    QTest::addColumn<QRect>("region");
    const QSize page(1000, 800);
    // Two cards of 80 x 40: a margin of 40 / 8 = 5 on every side.
    QTest::addRow("in the middle") << QList<QRect>{{100, 200, 80, 40}, {300, 400, 80, 40}}
                                   << QRect(QPoint(95, 195), QPoint(384, 444));
    QTest::addRow("at the picture's edges, cut off there")
        << QList<QRect>{{2, 1, 80, 40}, {918, 758, 80, 40}} << QRect(QPoint(0, 0), page);
    QTest::addRow("a box partly outside counts only inside")
        << QList<QRect>{{-400, 200, 480, 40}, {300, 400, 80, 40}}
        << QRect(QPoint(0, 195), QPoint(384, 444));
    QTest::addRow("empty boxes are nowhere")
        << QList<QRect>{{}, {300, 400, 80, 40}, {5000, 5000, 80, 40}}
        << QRect(QPoint(295, 395), QPoint(384, 444));
    QTest::addRow("no box at all: the whole picture")
        << QList<QRect>{{}, {}} << QRect(QPoint(0, 0), page);
}

void TablePictureTest::regionIsTheTablesPlacesWithAMargin() {
    QFETCH(QList<QRect>, boxes);
    QFETCH(QRect, region);
    std::vector<TablePlace> places;
    for (const QRect& box : boxes) {
        places.push_back({box, true});
    }
    QCOMPARE(TableRegion(places, QSize(1000, 800)), region);
}

// A generated screenshot read by the reader linked in: the region of the cards it found fills
// the box, and each card read is numbered at its own place.
void TablePictureTest::generatedTableReadByTheReader() {
    const picturegen::DrawnTable table = picturegen::DrawScreenshot(1920, 1080, 1);
    std::vector<vision::CardRead> read;
    Form1().SetCardReader([&read](const vision::PixelView& view) {
        read = vision::ReadCards(view);
        const int seen = static_cast<int>(read.size());
        return CardReading{CardReading::Outcome::kRead, read, seen};
    });
    QApplication::clipboard()->setMimeData(PngOf(table.picture));
    QTest::keyClick(&Form1(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(read.size()), 12);

    std::vector<TablePlace> places;
    for (const vision::CardRead& card : read) {
        places.push_back({QRect(card.where.x, card.where.y, card.where.width, card.where.height)});
    }
    const QRect region = TableRegion(places, table.picture.size());
    const double scale = std::min(
        {double(kBox.width()) / region.width(), double(kBox.height()) / region.height(), 1.0});
    const QPointF origin((kBox.width() - region.width() * scale) / 2,
                         (kBox.height() - region.height() * scale) / 2);
    // Fitted whole: it reaches two opposite edges of the box.
    QVERIFY(origin.x() < 1 || origin.y() < 1);
    const QImage shown = Shown(Form1());
    QVERIFY(shown != example_);
    for (int card = 1; card <= 12; ++card) {
        const QRect& box = places[card - 1].where;
        const QPointF corner = origin + QPointF(box.topLeft() - region.topLeft()) * scale;
        const std::vector<QRgb> badge = PixelsIn(shown, QRectF(corner, QSizeF(24, 18)));
        QVERIFY2(CountOf(badge, kBadgeFill) > 40, qPrintable(QStringLiteral("card %1").arg(card)));
    }
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::TablePictureTest)
#include "tablepicture_test.moc"
