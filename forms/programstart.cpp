// SPDX-License-Identifier: MIT
#include "forms/programstart.h"

#include <QCoreApplication>
#include <QTranslator>

namespace sethulp {

void PreferX11() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
#endif
}

void InstallDutchTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/qtbase_nl.qm"))) {
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace sethulp
