// SPDX-License-Identifier: MIT
// readaccuracy [--tables N [--first F] | --seed S] [--style NAME] [--save DIR]
//              [--least-whole SHARE] [--least-tables-whole SHARE]
//
// Draws tables of every style (seeds F..F+N-1, 1..8 unless told, or the one seed S: seeds that
// were never looked at while the reader was changed measure it fairly), reads each
// picture with the card reader and prints, per style and in total, how the reading compares
// with the truth, slot by slot (readingscore.h). --save writes every picture whose reading was
// not perfect into DIR with a text file of the truth and the reading. The exit status is 0 only
// when every table was read whole; 1 otherwise; 2 on a wrong command line.
// With --least-whole or --least-tables-whole the reader may leave values empty and miss cards,
// as long as no value is wrong, no card is in another slot, none is seen that is not there, and
// at least SHARE (0..1) of the cards are whole in their slot, of the tables read whole.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "tests/vision/picturegen.h"
#include "tests/vision/pixelview.h"
#include "tests/vision/readingscore.h"
#include "tests/vision/truthfiles.h"
#include "vision/cardreading.h"

namespace {

using namespace sethulp::picturegen;
using sethulp::vision::CardRead;

struct Options {
    int tables = 8;
    int seed = 0;  // 0: seeds first..first+tables-1
    int first = 1;
    std::string style;
    QString saveDirectory;
    // Below 0: not asked for. With neither share asked for every table must be read whole.
    double leastWhole = -1;
    double leastTablesWhole = -1;

    bool SharesAsked() const { return leastWhole >= 0 || leastTablesWhole >= 0; }
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; ++index) {
        const bool hasValue = index + 1 < argc;
        if (std::strcmp(argv[index], "--tables") == 0 && hasValue) {
            options.tables = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--first") == 0 && hasValue) {
            options.first = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--seed") == 0 && hasValue) {
            options.seed = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--style") == 0 && hasValue) {
            options.style = argv[++index];
        } else if (std::strcmp(argv[index], "--least-whole") == 0 && hasValue) {
            options.leastWhole = std::atof(argv[++index]);
        } else if (std::strcmp(argv[index], "--least-tables-whole") == 0 && hasValue) {
            options.leastTablesWhole = std::atof(argv[++index]);
        } else if (std::strcmp(argv[index], "--save") == 0 && hasValue) {
            options.saveDirectory = QString::fromLocal8Bit(argv[++index]);
        } else {
            return false;
        }
    }
    return options.tables >= 1 && options.seed >= 0 && options.first >= 1 &&
           options.leastWhole <= 1 && options.leastTablesWhole <= 1;
}

// What was read, each place with the number of the drawn card it lies on.
std::string ReadingText(const std::vector<DrawnCard>& drawn, const std::vector<CardRead>& reads) {
    const std::vector<int> drawnOf = PairReadCards(drawn, reads);
    std::ostringstream text;
    text << "read " << reads.size() << " places\n";
    for (std::size_t index = 0; index < reads.size(); ++index) {
        const CardRead& card = reads[index];
        text << "slot " << index + 1 << ": " << DescribeValues(card.values) << "  box "
             << card.where.x << ',' << card.where.y << ' ' << card.where.width << 'x'
             << card.where.height << "  ";
        if (index >= static_cast<std::size_t>(kSlots)) {
            text << "past the slots, not counted\n";
        } else if (NothingRead(card)) {
            text << "left empty\n";
        } else if (drawnOf[index] == kNoCard) {
            text << "on no card: extra\n";
        } else if (drawnOf[index] == static_cast<int>(index)) {
            text << "on its own card\n";
        } else {
            text << "on card " << drawnOf[index] + 1 << ": in another slot\n";
        }
    }
    return text.str();
}

void PrintRow(const std::string& name, const ReadingScore& score) {
    std::printf("%-28s %6d %6d %6d %6d %6d %6d %6d %6d %6d\n", name.c_str(), score.tables,
                score.tablesWhole, score.cards, score.wholeInSlot, score.valuesEmpty,
                score.valuesWrong, score.inAnotherSlot, score.missed, score.extra);
}

void PrintHeading() {
    std::printf("%-28s %13s %48s\n", "", "-- tables --",
                "------------ cards in slots 1..12 ------------");
    std::printf("%-28s %6s %6s %6s %6s %6s %6s %6s %6s %6s\n", "style", "drawn", "whole", "drawn",
                "whole", "empty", "wrong", "other", "missed", "extra");
}

// Names what kept the reading from being perfect.
std::string Verdict(const ReadingScore& total) {
    if (total.Perfect()) {
        return "every table read whole: each card in its own slot, every value right";
    }
    std::ostringstream text;
    text << "not perfect:";
    const auto part = [&text](int amount, const char* what) {
        if (amount > 0) {
            text << ' ' << amount << ' ' << what << ';';
        }
    };
    part(total.valuesWrong, "values wrong");
    part(total.inAnotherSlot, "cards in another slot");
    part(total.extra, "cards seen that are not there");
    part(total.missed, "cards missed");
    part(total.valuesEmpty, "values left empty");
    text << ' ' << total.tablesWhole << " of " << total.tables << " tables read whole, "
         << total.wholeInSlot << " of " << total.cards << " cards whole in their slot";
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(
            "usage: readaccuracy [--tables N [--first F] | --seed S] [--style NAME] [--save DIR] "
            "[--least-whole SHARE] [--least-tables-whole SHARE]\n",
            stderr);
        return 2;
    }
    // The toolkit is handed the program's name alone: it would take --style as its own.
    int toolkitArgc = 1;
    QGuiApplication application(toolkitArgc, argv);
    const int firstSeed = options.seed > 0 ? options.seed : options.first;
    const int lastSeed = options.seed > 0 ? options.seed : options.first + options.tables - 1;

    PrintHeading();
    ReadingScore total;
    qint64 drawingNanoseconds = 0;
    qint64 readingNanoseconds = 0;
    bool styleFound = false;
    for (const TableStyle& style : TableStyles()) {
        if (!options.style.empty() && style.name != options.style) {
            continue;
        }
        styleFound = true;
        ReadingScore styleScore;
        for (int seed = firstSeed; seed <= lastSeed; ++seed) {
            const auto seedValue = static_cast<std::uint32_t>(seed);
            QElapsedTimer timer;
            timer.start();
            const DrawnTable table = DrawTable(style, seedValue);
            drawingNanoseconds += timer.nsecsElapsed();
            timer.restart();
            const std::vector<CardRead> reads =
                sethulp::vision::ReadCards(PixelViewOf(table.picture));
            readingNanoseconds += timer.nsecsElapsed();
            const ReadingScore score = ScoreReading(table.cards, reads);
            styleScore += score;
            QString error;
            if (!score.Perfect() && !options.saveDirectory.isEmpty() &&
                !SavePicture(options.saveDirectory, PictureStem(style, seedValue), table,
                             TruthText(table) + ReadingText(table.cards, reads), error)) {
                std::fprintf(stderr, "readaccuracy: %s\n", qPrintable(error));
                return 2;
            }
        }
        PrintRow(style.name, styleScore);
        total += styleScore;
    }
    if (!styleFound) {
        std::fprintf(stderr, "readaccuracy: no style named %s\n", options.style.c_str());
        return 2;
    }
    PrintRow("total", total);
    std::printf("drawing took %.2f s, reading %.2f s\n",
                static_cast<double>(drawingNanoseconds) / 1e9,
                static_cast<double>(readingNanoseconds) / 1e9);
    std::printf("%s\n", Verdict(total).c_str());
    if (!options.SharesAsked()) {
        return total.Perfect() ? 0 : 1;
    }
    const bool neverWrong = total.valuesWrong == 0 && total.extra == 0 && total.inAnotherSlot == 0;
    std::printf("no value wrong, no card extra or in another slot: %s\n",
                neverWrong ? "yes" : "NO");
    const auto enough = [](int part, int whole, double share, const char* what) {
        if (share < 0) {
            return true;
        }
        const bool met = part >= share * whole;
        std::printf("at least %.1f %% of %s whole: %s\n", 100 * share, what, met ? "yes" : "NO");
        return met;
    };
    const bool enoughCards = enough(total.wholeInSlot, total.cards, options.leastWhole, "cards");
    const bool enoughTables =
        enough(total.tablesWhole, total.tables, options.leastTablesWhole, "tables");
    return neverWrong && enoughCards && enoughTables ? 0 : 1;
}
