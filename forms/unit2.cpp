// SPDX-License-Identifier: MIT
#include "forms/unit2.h"

#include "ui_unit2.h"

namespace sethulp {

// Creates the widgets first, since Arrange needs the memo that setupUi makes.
TForm2::TForm2(QWidget* owner) : HelpWindow(owner), ui_(std::make_unique<Ui::TForm2>()) {
    ui_->setupUi(this);
    Arrange(*ui_->Memo1);
}

TForm2::~TForm2() = default;

}  // namespace sethulp
