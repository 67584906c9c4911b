// SPDX-License-Identifier: MIT
#include "forms/unit3.h"

#include "ui_unit3.h"

namespace sethulp {

// Runs setupUi before Arrange, which is handed the memo created there.
TForm3::TForm3(QWidget* owner) : HelpWindow(owner), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    Arrange(*ui_->Memo1);
}

TForm3::~TForm3() = default;

}  // namespace sethulp
