// SPDX-License-Identifier: MIT
#include "forms/programstart.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace sethulp {

// Settles the platform, language and first window state around the start of a Qt program. The
// first two functions share the variable QT_QPA_PLATFORM: PreferX11 fills it, after which this
// check would find a platform chosen and return an empty string. The other two come later, as they
// need the application object and a window.
QString MissingDisplayMessage() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral(
            "sethulp: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn niet gezet); "
            "het programma heeft een grafisch bureaublad nodig.");
    }
#endif
    return {};
}

void PreferX11() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A variable set to an empty text counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
#endif
}

void InstallDutchTranslation(QCoreApplication& application) {
    // Installing does not pass ownership, so the application as parent deletes the translator. If
    // loading fails, the toolkit's texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/qtbase_nl.qm"))) {
        QCoreApplication::installTranslator(translator);
    }
}

void ShowInStartState(QWidget& window) {
#ifdef Q_OS_WIN
    // Windows hands the requested state to the first window only when it is shown with
    // SW_SHOWDEFAULT, which Qt does not use; so the program reads the request itself.
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    // Without this flag wShowWindow holds no request and must not be read.
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        switch (startup.wShowWindow) {
            case SW_MINIMIZE:
            case SW_SHOWMINIMIZED:
            case SW_SHOWMINNOACTIVE:
            case SW_FORCEMINIMIZE:
                window.showMinimized();
                return;
            case SW_SHOWMAXIMIZED:
                window.showMaximized();
                return;
            default:
                break;
        }
    }
#endif
    window.show();
}

}  // namespace sethulp
