// SPDX-License-Identifier: MIT
#include "forms/appearance.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>

namespace sethulp {

QFont LayoutFont(const char* family, int pixelHeight) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelHeight);
    return font;
}

void ApplyAppearance(QApplication& application) {
    // Substitutes serve only where a family is missing: on Windows the layout's own fonts are
    // there and are used as they are; on Linux metric-compatible stand-ins take their place.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif")});
    // Set explicitly, or the desktop theme's font would win over the layout's.
    QApplication::setFont(LayoutFont("MS Sans Serif", 11));

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    QApplication::setPalette(palette);

    application.setWindowIcon(QIcon(QStringLiteral(":/icons/window.png")));
}

}  // namespace sethulp
