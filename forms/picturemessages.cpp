// SPDX-License-Identifier: MIT
#include "forms/picturemessages.h"

#include "logic/tables.h"

namespace sethulp {

std::string PictureProblemMessage(PictureProblem problem, PictureOrigin origin) {
    switch (problem) {
        case PictureProblem::kNone:
            break;
        case PictureProblem::kNoPicture:
            return origin == PictureOrigin::kClipboard ? "Geen afbeelding op het klembord"
                                                       : "Geen afbeelding om te lezen";
        case PictureProblem::kNotLocal:
            return "Afbeeldingen van internet worden niet opgehaald";
        case PictureProblem::kUndecodable:
            return "De afbeelding kan niet gelezen worden";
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

std::string ReadingMessage(int cardsSeen, int cardsWhole) {
    const std::string seen = std::to_string(cardsSeen);
    const std::string whole = std::to_string(cardsWhole);
    if (cardsSeen == 0) {
        return "Geen kaarten gevonden in de afbeelding";
    }
    if (cardsSeen > kTableCardCount) {
        const std::string message = seen + " kaarten gezien; de eerste 12 (rij voor rij) gelezen";
        return cardsWhole < kTableCardCount ? message + ", " + whole + " helemaal" : message;
    }
    if (cardsSeen < kTableCardCount) {
        const std::string message = "Slechts " + seen + " van de 12 kaarten gevonden";
        return cardsWhole < cardsSeen ? message + ", " + whole + " helemaal gelezen" : message;
    }
    return cardsWhole < kTableCardCount
               ? whole + " van de 12 kaarten helemaal gelezen; vul de rest aan met de knoppen"
               : "Alle 12 kaarten gelezen";
}

}  // namespace sethulp
