// SPDX-License-Identifier: MIT
// The Info window: what the deck holds and what a set is.
#pragma once

#include <memory>

#include "forms/helpwindow.h"

namespace Ui {
class TForm2;
}

namespace sethulp {

class TForm2 final : public HelpWindow {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

  private:
    std::unique_ptr<Ui::TForm2> ui_;
};

}  // namespace sethulp
