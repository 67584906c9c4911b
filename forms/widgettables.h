// SPDX-License-Identifier: MIT
// The logic's tables and message line over the main window's widgets.
#pragma once

#include "forms/fitlabel.h"
#include "forms/textgrid.h"
#include "logic/tables.h"

namespace sethulp {

class GridTable final : public TextTable {
  public:
    explicit GridTable(TextGrid& grid);

  protected:
    std::string ReadCell(int column, int row) const override;
    void WriteCell(int column, int row, std::string_view text) override;

  private:
    TextGrid& grid_;
};

class LabelMessageLine final : public MessageLine {
  public:
    explicit LabelMessageLine(FitLabel& label) : label_(label) {}

    std::string Text() const override;
    void SetText(std::string_view text) override;

  private:
    FitLabel& label_;
};

}  // namespace sethulp
