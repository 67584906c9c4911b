// SPDX-License-Identifier: MIT
// The program's three windows, created in start-up order: the main window (which builds the
// deck), then the Info and examples windows, hidden, which the main window's menu shows.
#pragma once

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"

namespace sethulp {

struct ProgramWindows {
    TForm1 form1;
    TForm2 form2{&form1};
    TForm3 form3{&form1};

    ProgramWindows() { form1.SetHelpWindows(form2, form3); }
};

}  // namespace sethulp
