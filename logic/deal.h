// SPDX-License-Identifier: MIT
// The random deal behind "met deze knop".
#pragma once

#include <cstdint>
#include <functional>

#include "logic/cards.h"
#include "logic/tables.h"

namespace sethulp {

// Milliseconds since midnight, UTC: what a deal seeds its generator with.
using DealClock = std::function<std::uint32_t()>;

std::uint32_t MillisecondsSinceMidnightUtc();

// Blanks the result rows and the message line, writes the card table's headings, seeds a
// generator from the clock, and fills rows 1 to 12 with 12 different cards of the deck in
// the order drawn, each row as soon as its card is accepted. The same clock value gives the
// same table.
void DealCards(Tables tables, const Deck& deck,
               const DealClock& clock = MillisecondsSinceMidnightUtc);

}  // namespace sethulp
