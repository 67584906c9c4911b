// SPDX-License-Identifier: MIT
// The examples window: four worked examples of sets.
#pragma once

#include <memory>

#include "forms/helpwindow.h"

namespace Ui {
class TForm3;
}

namespace sethulp {

class TForm3 final : public HelpWindow {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* owner);
    ~TForm3() override;

  private:
    std::unique_ptr<Ui::TForm3> ui_;
};

}  // namespace sethulp
