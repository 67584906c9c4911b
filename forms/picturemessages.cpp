// SPDX-License-Identifier: MIT
#include "forms/picturemessages.h"

#include <algorithm>

#include "logic/tables.h"

namespace sethulp {

// Maps each problem to its Dutch line; kNone leaves the switch and gives an empty string, so an
// empty result means there is nothing to report. With no default label, a compiler that checks
// switches can point out a new enumerator without a text.
std::string PictureProblemMessage(PictureProblem problem, PictureOrigin origin) {
    switch (problem) {
        case PictureProblem::kNone:
            break;
        // A drop and a screen share the second wording; only the clipboard is named.
        case PictureProblem::kNoPicture:
            return origin == PictureOrigin::kClipboard ? "Geen afbeelding op het klembord"
                                                       : "Geen afbeelding om te lezen";
        case PictureProblem::kNotLocal:
            return "Afbeeldingen van internet worden niet opgehaald";
        case PictureProblem::kUndecodable:
            return "De afbeelding kan niet gelezen worden";
        // The limit itself is a pixel count, so a picture of 4320 x 7680 still passes; too many
        // bytes also end here.
        case PictureProblem::kTooLarge:
            return "De afbeelding is te groot (meer dan " + std::to_string(kMaxPictureWidth) +
                   " x " + std::to_string(kMaxPictureHeight) + ")";
    }
    return {};
}

std::string ReaderProblemMessage(CardReading::Outcome outcome) {
    switch (outcome) {
        case CardReading::Outcome::kRead:
            break;
        case CardReading::Outcome::kReaderMissing:
            return "Het lezen van afbeeldingen is niet beschikbaar";
        case CardReading::Outcome::kReaderFailed:
            return "Het lezen van de afbeelding is mislukt";
    }
    return {};
}

std::string CaptureProblemMessage(CaptureProblem problem) {
    switch (problem) {
        case CaptureProblem::kNone:
            break;
        case CaptureProblem::kUnavailable:
            return "Het scherm kan hier niet gelezen worden; plak een schermafbeelding met Ctrl+V";
        case CaptureProblem::kCancelled:
            return "Het scherm is niet gelezen";
        case CaptureProblem::kFailed:
            return "Het lezen van het scherm is mislukt";
    }
    return {};
}

std::string NoCardsMessage(PictureOrigin origin) {
    return origin == PictureOrigin::kScreen ? "Geen kaarten gevonden op het scherm"
                                            : "Geen kaarten gevonden in de afbeelding";
}

// Both a shortfall and a surplus of cards take the first branch: 3 tables with 9 cards seen and 8
// whole give "De grootste van 3 tafels: 9 kaarten gevonden, 8 helemaal gelezen".
std::string LargestTableMessage(int tables, int cardsSeen, int cardsWhole) {
    const std::string note = "De grootste van " + std::to_string(tables) + " tafels: ";
    if (cardsSeen != kTableCardCount) {
        return note + std::to_string(cardsSeen) + " kaarten gevonden, " +
               std::to_string(cardsWhole) + " helemaal gelezen";
    }
    // Exactly kTableCardCount cards were seen from here on. The texts spell out 12, so they must
    // change along with that constant.
    return cardsWhole == kTableCardCount
               ? note + "alle 12 kaarten gelezen"
               : note + std::to_string(cardsWhole) + " van de 12 kaarten helemaal gelezen";
}

namespace {

// More names than this make the message too long for the line beside the result table.
constexpr std::size_t kMostPlacesNamed = 3;

// The reading of a table in which some places were left empty, counted or named after what was
// read: "11 van de 12 kaarten gelezen; kaart 7 niet".
std::string PlacesNotReadMessage(int cardsSeen, int cardsWhole, std::span<const int> notRead) {
    // Cards past the table's last place do not count: with 14 seen and place 7 not read, this is
    // 12 - 1 = 11.
    const int read = std::min(cardsSeen, kTableCardCount) - static_cast<int>(notRead.size());
    // Fewer whole cards than read ones means that some were read in part. Then the whole ones are
    // counted and "helemaal" says so: of 11 read with 9 whole, the text says "9 ... helemaal
    // gelezen".
    const bool allWhole = cardsWhole >= read;
    const std::string count = std::to_string(allWhole ? read : cardsWhole);
    const std::string done = allWhole ? "gelezen" : "helemaal gelezen";
    // Three places are still named, as in "kaart 2, 7 en 11 niet"; four become "4 niet".
    const std::string left = notRead.size() <= kMostPlacesNamed
                                 ? CardList(notRead) + " niet"
                                 : std::to_string(notRead.size()) + " niet";
    if (cardsSeen > kTableCardCount) {
        return std::to_string(cardsSeen) + " kaarten gezien, " + count + " van de eerste 12 " +
               done + "; " + left;
    }
    if (cardsSeen < kTableCardCount) {
        return "Slechts " + std::to_string(cardsSeen) + " van de 12 kaarten gevonden, " + count +
               " " + done + "; " + left;
    }
    return count + " van de 12 kaarten " + done + "; " + left;
}

}  // namespace

// Prints the numbers as given, without adding one. An empty list would leave a bare "kaart ",
// hence the test for empty in TablePictureName.
std::string CardList(std::span<const int> cards) {
    std::string list = "kaart ";
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) {
            // Only the last number gets " en " before it, so two cards have no comma.
            list += i + 1 == cards.size() ? " en " : ", ";
        }
        list += std::to_string(cards[i]);
    }
    return list;
}

std::string TablePictureName(int places, std::span<const int> outlined) {
    const std::string name = "Geplakte afbeelding met " + std::to_string(places) +
                             (places == 1 ? " kaart" : " kaarten") + ", genummerd als in de tabel";
    return outlined.empty() ? name : name + "; " + CardList(outlined) + " omlijnd";
}

// The column counts from 0 and is shown from 1, so column 0 reads "Set 1"; the card numbers are
// not shifted.
std::string ChosenSetMessage(int column, std::span<const int> cards) {
    return "Set " + std::to_string(column + 1) + ": " + CardList(cards);
}

std::string ReadingMessage(int cardsSeen, int cardsWhole, std::span<const int> placesNotRead) {
    const std::string seen = std::to_string(cardsSeen);
    const std::string whole = std::to_string(cardsWhole);
    // Comes before the test for unread places, so that a picture without cards never lists them.
    // The clipboard origin merely selects the wording "in de afbeelding".
    if (cardsSeen == 0) {
        return NoCardsMessage(PictureOrigin::kClipboard);
    }
    if (!placesNotRead.empty()) {
        return PlacesNotReadMessage(cardsSeen, cardsWhole, placesNotRead);
    }
    if (cardsSeen > kTableCardCount) {
        const std::string message = seen + " kaarten gezien; de eerste 12 (rij voor rij) gelezen";
        return cardsWhole < kTableCardCount ? message + ", " + whole + " helemaal" : message;
    }
    if (cardsSeen < kTableCardCount) {
        const std::string message = "Slechts " + seen + " van de 12 kaarten gevonden";
        // Compared with the cards seen, not with 12: 9 seen and 9 whole needs no addition, 9 seen
        // and 7 whole adds ", 7 helemaal gelezen".
        return cardsWhole < cardsSeen ? message + ", " + whole + " helemaal gelezen" : message;
    }
    return cardsWhole < kTableCardCount
               ? whole + " van de 12 kaarten helemaal gelezen; vul de rest aan met de knoppen"
               : "Alle 12 kaarten gelezen";
}

}  // namespace sethulp
