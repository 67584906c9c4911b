// SPDX-License-Identifier: MIT
// Starts the program: the application object, the main window with its deck, the two help
// windows (hidden), then the message loop until the main window is closed. Without a display it
// says so and ends.
#include <QApplication>

#include <cstdio>

#include "forms/appearance.h"
#include "forms/programstart.h"
#include "forms/programwindows.h"

int main(int /*argc*/, char* argv[]) {
    sethulp::ToolkitArguments arguments(argv[0]);
    if (const QString missing = sethulp::MissingDisplayMessage(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    sethulp::PreferX11();
    QApplication application(arguments.Count(), arguments.Values());
    QApplication::setApplicationName(QStringLiteral("sethulp"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sethulp"));
    sethulp::InstallDutchTranslation(application);
    sethulp::ApplyAppearance(application);

    sethulp::ProgramWindows windows;
    sethulp::ShowInStartState(windows.form1);
    return QApplication::exec();
}
