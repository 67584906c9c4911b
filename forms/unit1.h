// SPDX-License-Identifier: MIT
// The main window: the card table and the result table, the buttons that fill and check
// them, the 144 value buttons, a few lines about the daily puzzle with its picture, and the
// menu that opens the help windows.
//
// Each handler runs one operation of the card logic on the tables the grids show; the grids,
// the message label and the fonts of the value buttons are the whole state of the window.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "forms/valuebuttons.h"
#include "forms/widgettables.h"
#include "logic/cards.h"
#include "logic/deal.h"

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

    // Builds the deck, once, when the window is made.
    void FormCreate();
    // "Controle": searches the card table for sets.
    void Button0Click();
    // "met deze knop": deals twelve cards at random.
    void Button145Click();
    // "RESET": empties both tables and clears the bold marks.
    void Button146Click();
    // Value button 1..144: writes its value into the card table and marks it bold.
    void ValueButtonClick(int number);
    // The card table's click event: writes its headings and card numbers.
    void StringGrid2Click();
    // The menu items "Info" and "Voorbeelden": show their help window.
    void Info1Click();
    void Voorbeelden1Click();

  private:
    void CreateValueButtons();
    void OrderTabs();
    void MarkValueButton(int number, bool marked);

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
};

}  // namespace sethulp
