// SPDX-License-Identifier: MIT
#include "forms/unit1.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>

#include "forms/appearance.h"
#include "forms/helpwindow.h"
#include "forms/puzzleaddress.h"
#include "forms/textcodec.h"
#include "forms/windowaccessible.h"
#include "forms/windowplacement.h"
#include "logic/checkedslot.h"
#include "logic/setsearch.h"
#include "ui_unit1.h"

namespace sethulp {
namespace {

// Runs inside the constructor's initialiser list: the tables there bind to the two grids, so the
// grids must exist and hold their items before anything reads or writes a cell. SetUp() gets
// visible cell sizes, so a 40 by 15 cell takes 41 by 16 pixels with its grid line. Only the card
// table has a heading column.
std::unique_ptr<Ui::TForm1> LoadLayout(TForm1& window) {
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(&window);
    ui->StringGrid2->SetUp(kCardTableColumns, kCardTableRows, 40, 15, true);
    ui->StringGrid3->SetUp(kResultTableColumns, kResultTableRows, 15, 15, false);
    return ui;
}

// What a screen reader says after a check that found sets: the message line stays blank then,
// and the result table shows at most ten sets, so "ten" means "ten or more".
QString SetsFoundText(int count) {
    if (count >= kResultTableColumns) {
        return QStringLiteral("%1 of meer sets gevonden").arg(kResultTableColumns);
    }
    // A count of 0 never gets here from Button0Click(), which announces the message line instead.
    return count == 1 ? QStringLiteral("1 set gevonden")
                      : QStringLiteral("%1 sets gevonden").arg(count);
}

// The position of the value button that writes `valueIndex` of an attribute: the buttons run
// in another order than the values for the fill.
int PositionOfValue(int attribute, int valueIndex) {
    const std::string_view text = ValueText(attribute, valueIndex);
    int position = 0;
    // The loop ends only on a match, so each value's text must also be the text of one of that
    // attribute's buttons.
    while (ButtonText(attribute, position) != text) {
        ++position;
    }
    return position;
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      ui_(LoadLayout(*this)),
      cardTable_(*ui_->StringGrid2),
      resultTable_(*ui_->StringGrid3),
      messageLine_(*ui_->Label4),
      tables_{cardTable_, resultTable_, messageLine_} {
    // From here on the widgets exist with the layout's own texts; the two address labels get their
    // fonts and texts before the loop that fits the labels, so that the fit is made to the final
    // text.
    const QString address = QString::fromUtf8(kPuzzleAddress);
    ui_->Label5->setFont(LayoutFont("Times New Roman", 16));
    SetTextColour(*ui_->Label5, Qt::blue);
    ui_->Label5->setText(QStringLiteral("Speel online : ") + address);
    ui_->Label8->setFont(LayoutFont("MS Sans Serif", 21));
    SetTextColour(*ui_->Label8, palette().color(QPalette::Highlight));
    ui_->Label8->setText(address);
    for (FitLabel* label : ui_->surface->findChildren<FitLabel*>()) {
        label->FitToText();
    }
    // Loaded through QIcon, which picks puzzle@2x.jpg on screens with twice the pixels.
    examplePicture_ =
        QIcon(QStringLiteral(":/puzzle.jpg")).pixmap(QSize(478, 293), devicePixelRatioF());
    // Kept with the picture, because a table picture replaces both and ShowExamplePicture() puts
    // both back.
    exampleName_ = ui_->Image1->accessibleName();
    ui_->Image1->setPixmap(examplePicture_);
    ui_->surface->setFixedSize(ui_->surface->size());

    // The value buttons come first: OrderTabs() reads them from valueButtons_, and the loop over
    // the push buttons below finds them as children of the surface.
    CreateValueButtons();
    OrderTabs();
    CreatePasteActions();
    // Return and Enter press the focused button, as Space does, and the focused button shows
    // the frame of a default button.
    for (QPushButton* button : ui_->surface->findChildren<QPushButton*>()) {
        button->setAutoDefault(true);
    }
    // Installed on the whole application, so that the card table also sees wheel turns over other
    // widgets; its filter takes them only while the table has the focus and the widget is in the
    // same window.
    QCoreApplication::instance()->installEventFilter(ui_->StringGrid2);

    connect(ui_->Button0, &QPushButton::clicked, this, &TForm1::Button0Click);
    connect(ui_->Button145, &QPushButton::clicked, this, &TForm1::Button145Click);
    connect(ui_->Button146, &QPushButton::clicked, this, &TForm1::Button146Click);
    connect(ui_->StringGrid2, &TextGrid::clickEvent, this, &TForm1::StringGrid2Click);
    connect(ui_->StringGrid3, &TextGrid::clickEvent, this, &TForm1::StringGrid3Click);
    connect(ui_->Info1, &QAction::triggered, this, &TForm1::Info1Click);
    connect(ui_->Voorbeelden1, &QAction::triggered, this, &TForm1::Voorbeelden1Click);

    PlaceWindow(*this);
    ui_->StringGrid2->setFocus(Qt::OtherFocusReason);
    FormCreate();
}

// Defined here because destroying ui_ needs the complete Ui::TForm1 from ui_unit1.h.
TForm1::~TForm1() = default;

// Only the addresses are kept, so both windows must live as long as the menu items can be chosen.
// While a pointer is null, its menu item does nothing.
void TForm1::SetHelpWindows(HelpWindow& info, HelpWindow& examples) {
    infoWindow_ = &info;
    examplesWindow_ = &examples;
}

void TForm1::CreateValueButtons() {
    for (int number = 1; number <= kValueButtonCount; ++number) {
        const ValueButtonSlot slot = SlotOfValueButton(number);
        // Created in number order, so that the lower button of a column lies over the one
        // above it.
        auto* button = new QPushButton(
            FromWindows1252(ButtonCaption(slot.attribute, slot.position)), ui_->surface);
        button->setObjectName(QStringLiteral("Button%1").arg(number));
        button->setGeometry(ValueButtonGeometry(number));
        // The heading and the caption go in through one arg() call, which fills %2 and %3
        // together, so a percent sign in the heading is not taken for a place to fill.
        button->setAccessibleName(
            QStringLiteral("kaart %1, %2: %3")
                .arg(slot.card)
                .arg(FromWindows1252(AttributeHeading(slot.attribute)), button->text()));
        // The number is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, number] { ValueButtonClick(number); });
        valueButtons_[CheckedSlot(number, 1, kValueButtonCount, "value button")] = button;
    }
}

void TForm1::CreatePasteActions() {
    // The keys work anywhere in the window, whatever the clipboard holds, so that they can
    // say when it holds no picture.
    auto* pasteKeys = new QAction(this);
    pasteKeys->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // A shortcut works only once its action belongs to a widget; adding it to the window makes the
    // keys work with the menu closed.
    addAction(pasteKeys);
    connect(pasteKeys, &QAction::triggered, this, &TForm1::PastePicture);

    // The window's own, so that screen readers find it among the window's children while it is
    // open (forms/windowaccessible.h).
    InstallWindowAccessibility();
    cardTableMenu_ = new QMenu(this);
    cardTableMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    pasteItem_ = cardTableMenu_->addAction(QStringLiteral("Afbeelding met kaarten plakken"));
    pasteItem_->setObjectName(QStringLiteral("Plakken1"));
    // This action belongs to the menu alone, so the key shown here does not compete with the same
    // key of pasteKeys.
    pasteItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(pasteItem_, &QAction::triggered, this, &TForm1::PastePicture);
    connect(cardTableMenu_, &QMenu::aboutToShow, this, [this] {
        // Asked each time the menu opens, since the clipboard can change while it is closed.
        pasteItem_->setEnabled(MayHoldPicture(QGuiApplication::clipboard()->mimeData()));
    });
    // The screen is read from the window's key or the menu, never by itself. Ctrl+Shift+V: a
    // second way of bringing the cards in beside Ctrl+V, which no control of the window takes.
    screenItem_ = cardTableMenu_->addAction(QStringLiteral("Kaarten van het scherm lezen"));
    screenItem_->setObjectName(QStringLiteral("Scherm1"));
    screenItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    addAction(screenItem_);
    connect(screenItem_, &QAction::triggered, this, &TForm1::ReadScreens);
    connect(ui_->StringGrid2, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // A scroll area reports the position in its viewport's coordinates, so the viewport does
        // the mapping, not the grid.
        cardTableMenu_->popup(ui_->StringGrid2->viewport()->mapToGlobal(at));
    });
    setAcceptDrops(true);
}

void TForm1::OrderTabs() {
    std::vector<QWidget*> order = {ui_->StringGrid2, ui_->Button0};
    order.insert(order.end(), valueButtons_.begin(), valueButtons_.end());
    order.insert(order.end(), {ui_->StringGrid3, ui_->Button145, ui_->Button146});
    for (std::size_t i = 1; i < order.size(); ++i) {
        // Each call places the second widget after the first, so the pairs are linked from front
        // to back.
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void TForm1::FormCreate() {
    // deck_ is empty until here, and Button145Click() dereferences it without a check; the
    // constructor therefore calls this before any click can arrive.
    deck_.emplace();
}

void TForm1::Button0Click() {
    const FoundSets found = FindSets(tables_);
    if (found.searched) {
        // When no set was found, the message line already holds the words to speak. When no search
        // took place, nothing is announced.
        announcer_->Announce(found.count == 0 ? ui_->Label4->text() : SetsFoundText(found.count));
    }
    // The column chosen before stays chosen; what it holds may have changed.
    OutlineChosenSet(false);
}

void TForm1::Button145Click() {
    DealCards(tables_, *deck_, dealClock_);
    // The dealt cards are not those of a pasted picture, so its picture and chosen column are
    // dropped.
    ShowExamplePicture();
}

void TForm1::StringGrid2Click() {
    WriteCardTableHeadings(cardTable_);
}

void TForm1::StringGrid3Click() {
    // A choice counts only while a table picture is shown. The column is remembered so that a
    // later search can renew the outline.
    if (tablePicture_) {
        chosenColumn_ = ui_->StringGrid3->currentColumn();
        OutlineChosenSet(true);
    }
}

void TForm1::ValueButtonClick(int number) {
    const ValueButtonSlot slot = SlotOfValueButton(number);
    // Card 1's count is the first thing entered by hand; it also brings up the headings.
    if (slot.card == 1 && slot.attribute == 1) {
        WriteCardTableHeadings(cardTable_);
        messageLine_.SetText(kBlank);
    }
    // The attribute is the column and the card is the row; column 0 and row 0 are the headings.
    cardTable_.SetCell(slot.attribute, slot.card, ButtonText(slot.attribute, slot.position));
    // The buttons of one card and attribute have consecutive numbers, so marking one and clearing
    // the others keeps at most one value chosen per group.
    const int first = FirstButtonOfGroup(slot.card, slot.attribute);
    for (int member = first; member < first + kValueCount; ++member) {
        MarkValueButton(member, member == number);
    }
}

void TForm1::Button146Click() {
    {
        // Both batches end with this block. When EnterCards() calls, its own batch has already
        // turned updates off; the inner one then restores "off", and the card table is still
        // repainted just once, at the end of EnterCards().
        const TextGrid::RepaintBatch cards(*ui_->StringGrid2);
        const TextGrid::RepaintBatch results(*ui_->StringGrid3);
        ResetTables(tables_);
    }
    for (int number = 1; number <= kValueButtonCount; ++number) {
        MarkValueButton(number, false);
    }
    ShowExamplePicture();
}

void TForm1::MarkValueButton(int number, bool marked) {
    QPushButton& button = *valueButtons_[CheckedSlot(number, 1, kValueButtonCount, "value button")];
    // The bold face itself records the mark. Font and description change together below, so
    // leaving early keeps them in step.
    if (button.font().bold() == marked) {
        return;
    }
    QFont font = button.font();
    font.setBold(marked);
    button.setFont(font);
    // Screen readers cannot see a bold face; the description tells them which value is chosen.
    button.setAccessibleDescription(marked ? QStringLiteral("gekozen") : QString());
}

void TForm1::PastePicture() {
    ReadPicture(QGuiApplication::clipboard()->mimeData(), PictureOrigin::kClipboard);
}

void TForm1::ReadPicture(const QMimeData* data, PictureOrigin origin) {
    const Picture picture = PictureFromMimeData(data);
    if (picture.problem != PictureProblem::kNone) {
        TellAboutPicture(PictureProblemMessage(picture.problem, origin));
        return;
    }
    // The same pixels go to the reader and on to the table picture, so the card boxes fit the
    // image they are drawn on.
    const QImage pixels = ReaderPixels(picture.image);
    EnterReading(cardReader_(ViewOf(pixels)), pixels, origin);
}

void TForm1::ReadScreens() {
    // The callback holds the window's own pointer, so the window must still exist when the answer
    // comes.
    screenLook_->Look([this](const CapturedScreens& captured) { EnterScreens(captured); });
}

void TForm1::EnterScreens(const CapturedScreens& captured) {
    if (captured.problem != CaptureProblem::kNone) {
        TellAboutPicture(CaptureProblemMessage(captured.problem));
        return;
    }
    const LargestTable largest = ReadLargestTable(captured.screens, cardReader_);
    // The reading's boxes refer to these pixels, so the two are passed on together.
    EnterReading(largest.reading, largest.pixels, PictureOrigin::kScreen, largest.tables);
}

void TForm1::EnterReading(const CardReading& reading, const QImage& pixels, PictureOrigin origin,
                          int tables) {
    // A failed or empty reading changes only the message: the tables, the marked buttons and the
    // picture stay as they were.
    if (reading.outcome != CardReading::Outcome::kRead) {
        TellAboutPicture(ReaderProblemMessage(reading.outcome));
    } else if (reading.cards.empty()) {
        TellAboutPicture(NoCardsMessage(origin));
    } else {
        EnterCards(reading, pixels, tables);
    }
}

void TForm1::EnterCards(const CardReading& reading, const QImage& picture, int tables) {
    const TextGrid::RepaintBatch batch(*ui_->StringGrid2);
    Button146Click();
    // Written here because ValueButtonClick() brings up the headings only for card 1's first
    // attribute, which may not have been read.
    StringGrid2Click();
    // Cards beyond the table's rows are dropped, though the message still gets the full cardsSeen.
    const int count = std::min(static_cast<int>(reading.cards.size()), kTableCardCount);
    int whole = 0;
    std::vector<int> notRead;
    std::vector<TablePlace> places;
    for (int card = 1; card <= count; ++card) {
        const vision::CardRead& read = reading.cards[static_cast<std::size_t>(card - 1)];
        int entered = 0;
        for (int attribute = 1; attribute <= kAttributeCount; ++attribute) {
            const int value = read.values[static_cast<std::size_t>(attribute - 1)];
            if (value != vision::kNotSure) {
                // Entered as if by hand, so the cell and the marked button agree. Position 2 in a
                // group is its first button's number plus 2.
                ValueButtonClick(FirstButtonOfGroup(card, attribute) +
                                 PositionOfValue(attribute, value));
                ++entered;
            }
        }
        // A card read in part counts neither as whole nor as not read.
        whole += entered == kAttributeCount ? 1 : 0;
        if (entered == 0) {
            notRead.push_back(card);
        }
        // Unread cards are added too, since a place's index gives its card number: places[0] is
        // card 1.
        places.push_back(
            {QRect(read.where.x, read.where.y, read.where.width, read.where.height), entered > 0});
    }
    // With all 12 of 12 cards unread, 12 < 12 fails and the example picture, put back by the
    // reset, stays.
    if (static_cast<int>(notRead.size()) < count) {
        ShowTablePicture(picture, places);
    }
    // Comes last, because entering card 1's first attribute blanks the message line.
    TellAboutPicture(tables > 1 ? LargestTableMessage(tables, reading.cardsSeen, whole)
                                : ReadingMessage(reading.cardsSeen, whole, notRead));
}

void TForm1::ShowExamplePicture() {
    // An empty tablePicture_ means the example is already shown.
    if (!tablePicture_) {
        return;
    }
    tablePicture_.reset();
    chosenColumn_.reset();
    outlined_.clear();
    ui_->Image1->setPixmap(examplePicture_);
    ui_->Image1->setAccessibleName(exampleName_);
}

void TForm1::ShowTablePicture(const QImage& picture, const std::vector<TablePlace>& places) {
    // The reset in EnterCards() has cleared the chosen column and the outlined cards, so a new
    // picture starts without an outline.
    tablePicture_.emplace(picture, places, ui_->Image1->size(), devicePixelRatioF(),
                          palette().color(QPalette::Window));
    DrawTablePicture();
}

void TForm1::OutlineChosenSet(bool tell) {
    if (!tablePicture_ || !chosenColumn_) {
        return;
    }
    std::vector<int> cards;
    for (int row = 1; row <= kTableCardCount; ++row) {
        // A card of the set has its own number in its own row: a column with 2, 5 and 9 in rows 2,
        // 5 and 9 gives cards 2, 5 and 9.
        if (resultTable_.Cell(*chosenColumn_, row) == NumberText(row)) {
            cards.push_back(row);
        }
    }
    // Any other count means the column holds no set, which removes an earlier outline.
    if (cards.size() != 3) {
        cards.clear();
    }
    // The same cards again are neither redrawn nor announced.
    if (cards == outlined_) {
        return;
    }
    // Stored before drawing, since DrawTablePicture() reads outlined_.
    outlined_ = std::move(cards);
    DrawTablePicture();
    if (tell && !outlined_.empty()) {
        announcer_->Announce(FromWindows1252(ChosenSetMessage(*chosenColumn_, outlined_)));
    }
}

void TForm1::DrawTablePicture() {
    // Needs a table picture; both callers make sure of one.
    ui_->Image1->setPixmap(tablePicture_->Draw(outlined_));
    ui_->Image1->setAccessibleName(
        FromWindows1252(TablePictureName(tablePicture_->PlaceCount(), outlined_)));
}

void TForm1::TellAboutPicture(const std::string& message) {
    messageLine_.SetText(message);
    // Read back from the label, so that what is spoken is the Unicode text on screen.
    announcer_->Announce(ui_->Label4->text());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    // A web address is taken too, so that the drop can say why it is not read.
    if (MayHoldPicture(event->mimeData()) || event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    // Accepted whatever the reading finds; a picture that cannot be read is reported in the
    // message line.
    event->acceptProposedAction();
    ReadPicture(event->mimeData(), PictureOrigin::kDrop);
}

void TForm1::Info1Click() {
    if (infoWindow_ != nullptr) {
        infoWindow_->ShowInFront();
    }
}

void TForm1::Voorbeelden1Click() {
    if (examplesWindow_ != nullptr) {
        examplesWindow_->ShowInFront();
    }
}

}  // namespace sethulp
