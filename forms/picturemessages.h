// SPDX-License-Identifier: MIT
// The message line's texts after a picture was pasted or dropped: what was read from it, or
// why nothing was. Short, so that they fit on the line beside the result table.
#pragma once

#include <string>

#include "forms/cardreader.h"
#include "forms/picturesource.h"

namespace sethulp {

enum class PictureOrigin { kClipboard, kDrop };

std::string PictureProblemMessage(PictureProblem problem, PictureOrigin origin);
std::string ReaderProblemMessage(CardReading::Outcome outcome);
// What the reader found: `cardsSeen` cards (none, fewer or more than twelve), of which
// `cardsWhole` were entered with all four values.
std::string ReadingMessage(int cardsSeen, int cardsWhole);

}  // namespace sethulp
