// SPDX-License-Identifier: MIT
// The message line's texts after a picture was pasted or dropped, or the screen read: what was
// read from it, or why nothing was. Short, so that they fit on the line beside the result table.
#pragma once

#include <span>
#include <string>

#include "forms/cardreader.h"
#include "forms/picturesource.h"
#include "forms/screencapture.h"

namespace sethulp {

enum class PictureOrigin { kClipboard, kDrop, kScreen };

std::string PictureProblemMessage(PictureProblem problem, PictureOrigin origin);
std::string ReaderProblemMessage(CardReading::Outcome outcome);
std::string CaptureProblemMessage(CaptureProblem problem);
// A picture, or all the screens, without a card.
std::string NoCardsMessage(PictureOrigin origin);
// What the reader found: `cardsSeen` cards (none, fewer or more than twelve), of which
// `cardsWhole` were entered with all four values. `placesNotRead` are the card numbers, rising,
// of the places of the table where nothing could be read; the message names them, or counts
// them where naming them all would not fit on the line.
std::string ReadingMessage(int cardsSeen, int cardsWhole, std::span<const int> placesNotRead = {});

// The reading of the largest of `tables` tables (on several screens), with that said first;
// shorter than ReadingMessage, so that the two fit on the line together (the picture box shows
// which places were not read).
std::string LargestTableMessage(int tables, int cardsSeen, int cardsWhole);

// "kaart 7", "kaart 3 en 7", "kaart 2, 7 en 11".
std::string CardList(std::span<const int> cards);

// The picture box's name while it shows a pasted table of `places` places, with the cards of
// the set outlined on it, if any.
std::string TablePictureName(int places, std::span<const int> outlined);

// What a screen reader hears when a set is chosen in the result table's column `column`.
std::string ChosenSetMessage(int column, std::span<const int> cards);

}  // namespace sethulp
