// SPDX-License-Identifier: MIT
// The main window: the card table and the result table, the buttons that fill and check
// them, the 144 value buttons, a few lines about the daily puzzle with its picture, and the
// menu that opens the help windows.
//
// Each handler runs one operation of the card logic on the tables the grids show; the grids,
// the message label and the fonts of the value buttons are the whole state of the window,
// with one addition: after a paste or a reading of the screen, the picture box shows the table
// read until RESET or a deal, and outlines on it the set chosen in the result table.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "forms/announcer.h"
#include "forms/cardreader.h"
#include "forms/picturemessages.h"
#include "forms/screenlook.h"
#include "forms/tablepicture.h"
#include "forms/valuebuttons.h"
#include "forms/widgettables.h"
#include "logic/cards.h"
#include "logic/deal.h"

class QAction;
class QMenu;
class QMimeData;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace sethulp {

class HelpWindow;

class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows that the menu items "Info" and "Voorbeelden" show.
    void SetHelpWindows(HelpWindow& info, HelpWindow& examples);

    // The clock that seeds each deal; the real time of day unless replaced.
    void SetDealClock(DealClock clock) { dealClock_ = std::move(clock); }

    // What reads the cards of a pasted or dropped picture; the reader module unless replaced.
    void SetCardReader(CardReader reader) { cardReader_ = std::move(reader); }

    // What captures the screens for "Kaarten van het scherm lezen", and the longest the windows
    // stay away for it; the platform's own capture unless replaced.
    void SetScreenCapturer(ScreenCapturer capturer,
                           std::chrono::milliseconds longest = ScreenLook::kLongestLook) {
        screenLook_->SetCapturer(std::move(capturer), longest);
    }

    // Builds the deck, once, when the window is made.
    void FormCreate();
    // "Controle": searches the card table for sets and tells a screen reader the answer.
    void Button0Click();
    // "met deze knop": deals twelve cards at random.
    void Button145Click();
    // "RESET": empties both tables and clears the bold marks.
    void Button146Click();
    // Value button 1..144: writes its value into the card table and marks it bold.
    void ValueButtonClick(int number);
    // The card table's click event: writes its headings and card numbers.
    void StringGrid2Click();
    // The result table's click event: while the picture shows a pasted table, outlines the set
    // in the column of the current cell and has a screen reader say its cards.
    void StringGrid3Click();
    // The menu items "Info" and "Voorbeelden": show their help window.
    void Info1Click();
    void Voorbeelden1Click();
    // Ctrl+V, Shift+Insert and the card table's menu item "Plakken1": reads the picture on the
    // clipboard into the card table.
    void PastePicture();
    // Reads the picture in pasted or dropped data: on success as RESET, the card table's click
    // and a click on the value button of every value read; otherwise only the message line
    // says why.
    void ReadPicture(const QMimeData* data, PictureOrigin origin);
    // Ctrl+Shift+V and the card table's menu item "Scherm1": takes the program's windows off the
    // screen, captures the screens, and reads the largest table of cards on them as a pasted
    // picture is read; the windows come back when the capture is done.
    void ReadScreens();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateValueButtons();
    void OrderTabs();
    void MarkValueButton(int number, bool marked);
    void CreatePasteActions();
    // What the reader read from `pixels`, entered as a paste enters it, or the message line
    // says why nothing was; `tables` is the number of tables seen, of which this is the largest.
    void EnterReading(const CardReading& reading, const QImage& pixels, PictureOrigin origin,
                      int tables = 1);
    void EnterCards(const CardReading& reading, const QImage& picture, int tables);
    void EnterScreens(const CapturedScreens& captured);
    // The example puzzle in the picture box, as at start-up.
    void ShowExamplePicture();
    void ShowTablePicture(const QImage& picture, const std::vector<TablePlace>& places);
    // Outlines the set in the chosen column of the result table, if it holds one; says so when
    // `tell` and the outline changed.
    void OutlineChosenSet(bool tell);
    void DrawTablePicture();
    // Shows what became of a picture on the message line and has a screen reader say it.
    void TellAboutPicture(const std::string& message);

    std::unique_ptr<Ui::TForm1> ui_;
    GridTable cardTable_;
    GridTable resultTable_;
    LabelMessageLine messageLine_;
    Tables tables_;
    std::array<QPushButton*, kValueButtonCount> valueButtons_{};
    std::optional<const Deck> deck_;
    DealClock dealClock_ = MillisecondsSinceMidnightUtc;
    HelpWindow* infoWindow_ = nullptr;
    HelpWindow* examplesWindow_ = nullptr;
    Announcer* announcer_ = new Announcer(*this);
    CardReader cardReader_ = ModuleCardReader(ReaderModuleFolders());
    QMenu* cardTableMenu_ = nullptr;
    QAction* pasteItem_ = nullptr;
    QAction* screenItem_ = nullptr;
    ScreenLook* screenLook_ = new ScreenLook(this);
    QPixmap examplePicture_;
    QString exampleName_;
    // While the picture box shows a pasted table: the table, the result column chosen since the
    // paste, and the cards outlined.
    std::optional<TablePicture> tablePicture_;
    std::optional<int> chosenColumn_;
    std::vector<int> outlined_;
};

}  // namespace sethulp
