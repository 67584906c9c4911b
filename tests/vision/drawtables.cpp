// SPDX-License-Identifier: MIT
// drawtables DIR [--tables N] [--style NAME]: writes N pictures (seeds 1..N, 3 unless told) of
// every style, or of the one named, into DIR, each with a text file of its truth beside it.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/vision/picturegen.h"
#include "tests/vision/truthfiles.h"

namespace {

int Usage() {
    std::fputs("usage: drawtables DIR [--tables N] [--style NAME]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace sethulp::picturegen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QString directory;
    int tables = 3;
    std::string styleName;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--tables") == 0 && index + 1 < argc) {
            tables = std::atoi(argv[++index]);
        } else if (std::strcmp(argv[index], "--style") == 0 && index + 1 < argc) {
            styleName = argv[++index];
        } else if (argv[index][0] != '-' && directory.isEmpty()) {
            directory = QString::fromLocal8Bit(argv[index]);
        } else {
            return Usage();
        }
    }
    if (directory.isEmpty() || tables < 1) {
        return Usage();
    }
    // The toolkit is handed the program's name alone, so that none of its options applies.
    int toolkitArgc = 1;
    QGuiApplication application(toolkitArgc, argv);
    int drawn = 0;
    for (const TableStyle& style : TableStyles()) {
        if (!styleName.empty() && style.name != styleName) {
            continue;
        }
        for (int seed = 1; seed <= tables; ++seed) {
            const auto seedValue = static_cast<std::uint32_t>(seed);
            const DrawnTable table = DrawTable(style, seedValue);
            QString error;
            if (!SavePicture(directory, PictureStem(style, seedValue), table, TruthText(table),
                             error)) {
                std::fprintf(stderr, "drawtables: %s\n", qPrintable(error));
                return 1;
            }
            ++drawn;
        }
    }
    if (drawn == 0) {
        std::fprintf(stderr, "drawtables: no style named %s\n", styleName.c_str());
        return 2;
    }
    std::printf("%d pictures in %s\n", drawn, qPrintable(directory));
    return 0;
}
