// SPDX-License-Identifier: MIT
#include "logic/checkedslot.h"

#include <stdexcept>
#include <string>

namespace sethulp {

// Builds the message from its arguments: "card", 13, 1 and 12 give "card 13 is not 1..12".
void ThrowOutOfRange(int number, int first, int last, std::string_view what) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(number) + " is not " +
                            std::to_string(first) + ".." + std::to_string(last));
}

}  // namespace sethulp
