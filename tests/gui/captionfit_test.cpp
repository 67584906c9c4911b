// SPDX-License-Identifier: MIT
// Every caption of the main window drawn whole: the text of each push button, label and grid
// cell fits, in its font, the rectangle its style draws it in, and each label set from the
// layout is as wide as the layout says. Run at each display scale (QT_SCALE_FACTOR here,
// Windows' own setting in the Windows check), with Qt's Fusion and Windows styles and with the
// platform's own.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "forms/appearance.h"
#include "forms/fitlabel.h"
#include "forms/valuebuttons.h"
#include "guitest.h"

namespace sethulp::test {
namespace {

// A grid draws a cell's text 2 pixels in from the cell's left and top.
constexpr int kCellTextInset = 2;
// How far a label's text may differ from the width the layout gives it.
constexpr int kLabelWidthTolerance = 2;

bool Fits(QSize text, QRect room) {
    return text.width() <= room.width() && text.height() <= room.height();
}

QString Describe(const QString& what, const QString& text, QSize size, QRect room) {
    return QStringLiteral("%1 \"%2\": %3 x %4 in %5 x %6")
        .arg(what, text)
        .arg(size.width())
        .arg(size.height())
        .arg(room.width())
        .arg(room.height());
}

// The room the style gives a push button's caption, as the button itself asks for it.
QRect CaptionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.features = QStyleOptionButton::None;
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QString CaptionProblem(const QPushButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    const QSize text(metrics.horizontalAdvance(button.text()), metrics.height());
    const QRect room = CaptionRoom(button);
    return Fits(text, room) ? QString() : Describe(button.objectName(), button.text(), text, room);
}

// The width of each label whose text the layout file gives, as the layout gives it.
std::map<QString, int> LayoutLabelWidths() {
    QFile file(QStringLiteral(":/layout/unit1.ui"));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("the layout file is not embedded");
    }
    std::map<QString, int> widths;
    QXmlStreamReader xml(&file);
    QString label;
    QString property;
    int width = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"widget") {
            const bool isLabel = xml.attributes().value("class") == u"sethulp::FitLabel";
            label = isLabel ? xml.attributes().value("name").toString() : QString();
        } else if (xml.name() == u"property") {
            property = xml.attributes().value("name").toString();
        } else if (label.isEmpty()) {
            continue;
        } else if (xml.name() == u"width" && property == u"geometry") {
            width = xml.readElementText().toInt();
        } else if (xml.name() == u"string" && property == u"text") {
            widths[label] = width;
        }
    }
    if (xml.hasError()) {
        qFatal("the layout file does not parse: %s", qPrintable(xml.errorString()));
    }
    return widths;
}

}  // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void captionsFit_data();
    void captionsFit();

  private:
    QString platformStyle_;
};

void CaptionFitTest::initTestCase() {
    platformStyle_ = QApplication::style()->name();
    ApplyAppearance(*qApp);
    // The scripts that run this test at a display scale read here which scale it ran at.
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        QCOMPARE(qApp->devicePixelRatio(), scale.toDouble());
    }
    // The text is set in the fonts the program brings, wherever the test runs.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(LayoutFont("Times New Roman", 16)).family(),
             QStringLiteral("Liberation Serif"));
}

void CaptionFitTest::captionsFit_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows") << "Windows";
    QTest::newRow(qPrintable("platform: " + platformStyle_)) << platformStyle_;
}

void CaptionFitTest::captionsFit() {
    QFETCH(QString, style);
    QStyle* base = QStyleFactory::create(style);
    QVERIFY2(base != nullptr, qPrintable(style));
    QApplication::setStyle(base);
    ApplyAppearance(*qApp);
    const std::unique_ptr<ProgramWindows> windows = StartProgram();
    TForm1& form = windows->form1;
    QStringList problems;

    // Each value button as it starts and as it shows its value chosen, in bold.
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        problems << CaptionProblem(*button);
        const int number = button->objectName().mid(QStringLiteral("Button").size()).toInt();
        if (number >= 1 && number <= kValueButtonCount) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->font().bold());
            problems << CaptionProblem(*button);
        }
    }

    const std::map<QString, int> layoutWidths = LayoutLabelWidths();
    QCOMPARE(layoutWidths.size(), std::size_t{5});
    const QList<QObject*> stacking = form.findChild<QWidget*>("surface")->children();
    for (FitLabel* label : form.findChildren<FitLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        const QString shown = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
        const QSize text(metrics.horizontalAdvance(shown), metrics.height());
        if (!Fits(text, label->contentsRect())) {
            problems << Describe(label->objectName(), shown, text, label->contentsRect());
        }
        const auto layout = layoutWidths.find(label->objectName());
        if (layout != layoutWidths.end() &&
            std::abs(text.width() - layout->second) > kLabelWidthTolerance) {
            problems << QStringLiteral("%1 \"%2\": %3 wide, the layout's %4")
                            .arg(label->objectName(), shown)
                            .arg(text.width())
                            .arg(layout->second);
        }
        // Controls made after a label lie over it; only the rule crosses the message line, as
        // the layout draws it.
        for (qsizetype i = stacking.indexOf(label) + 1; i < stacking.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(stacking[i]);
            if (above != nullptr && above->geometry().intersects(label->geometry()) &&
                !(label->objectName() == "Label4" && above->objectName() == "Shape1")) {
                problems << QStringLiteral("%1 \"%2\" lies under %3")
                                .arg(label->objectName(), shown, above->objectName());
            }
        }
    }

    // Every heading and value the grids show after a deal and a check.
    form.SetDealClock([] { return 36'000'000u; });
    QTest::mouseClick(&ButtonNamed(form, "Button145"), Qt::LeftButton);
    QTest::mouseClick(&ButtonNamed(form, "Button0"), Qt::LeftButton);
    int cellsWithText = 0;
    for (TextGrid* grid : {&CardGrid(form), &ResultGrid(form)}) {
        const QFontMetrics metrics = grid->fontMetrics();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QString text = grid->CellText(column, row);
                if (text.isEmpty()) {
                    continue;
                }
                ++cellsWithText;
                const QRect cell = grid->visualRect(grid->model()->index(row, column));
                const QRect room = cell.adjusted(kCellTextInset, kCellTextInset, 0, 0);
                const QSize size(metrics.horizontalAdvance(text), metrics.height());
                if (!Fits(size, room)) {
                    problems << Describe(
                        QStringLiteral("%1 (%2, %3)").arg(grid->objectName()).arg(column).arg(row),
                        text, size, room);
                }
            }
        }
    }
    // The card table's headings, card numbers and 48 values, and the result table's headings.
    QVERIFY2(cellsWithText >= 5 + 12 + 48 + 10, qPrintable(QString::number(cellsWithText)));

    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::CaptionFitTest)
#include "captionfit_test.moc"
