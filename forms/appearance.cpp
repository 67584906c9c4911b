// SPDX-License-Identifier: MIT
#include "forms/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sethulp {
namespace {

// The layout was drawn for "MS Sans Serif" at 11 pixels, a bitmap face with whole-pixel
// advances, and the label widths in the layout are its text widths: 88 pixels for "Geef 12
// kaarten in", 294 for the longest line. No platform draws that face at every scale: Windows has
// the bitmap at a few sizes only, Wine's face of that name matches it at 11 pixels but is a
// bitmap too, and Linux draws DejaVu Sans in its place, 17 % wider. So the program brings its
// own scalable fonts, the same on every platform and at every scale: Liberation Sans
// (metric-compatible with Arial) and Liberation Serif (with Times New Roman). Measured at 11
// pixels, Liberation Sans sets the layout's label texts 2.7 to 4.4 % wider than the bitmap face
// does; at 97.1 % of its spacing each is as wide as the layout says within 1.4 pixels.
struct ShippedFace {
    std::string_view layoutFamily;
    const char* family;
    double spacingPercent;
};
constexpr std::array kShippedFaces = {
    ShippedFace{"MS Sans Serif", "Liberation Sans", 97.1},
    ShippedFace{"Times New Roman", "Liberation Serif", 100.0},
};
constexpr std::array kFontFiles = {
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSerif-Regular.ttf",
};

// The base style's look, but a push button's caption may use the whole button inside its frame
// (and the default button's extra frame), centred there as the platform's own buttons do. Fusion
// and Windows give that room already (38 x 18 and 34 x 14 in a value button); the Windows
// platform's own style takes the theme's content margins off as well where visual styles are on,
// which can leave a 40 x 20 button too little room for "groen" and "blauw" in bold.
class WholeCaptionStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != SE_PushButtonContents || button == nullptr) {
            return QProxyStyle::subElementRect(element, option, widget);
        }
        int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
        if (button->features &
            (QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton)) {
            frame += pixelMetric(PM_ButtonDefaultIndicator, option, widget);
        }
        return option->rect.adjusted(frame, frame, -frame, -frame);
    }
};

}  // namespace

QFont LayoutFont(const char* family, int pixelHeight) {
    for (const ShippedFace& face : kShippedFaces) {
        if (face.layoutFamily == family) {
            QFont font(QString::fromLatin1(face.family));
            font.setPixelSize(pixelHeight);
            font.setLetterSpacing(QFont::PercentageSpacing, face.spacingPercent);
            // Hinted vertically only, the text is laid out in the font's own advances
            // everywhere: on Windows by DirectWrite, as by FreeType on Linux. GDI's whole-pixel
            // advances, which Windows takes at 100 % otherwise, set the letters unevenly once
            // the spacing is narrowed.
            font.setHintingPreference(QFont::PreferVerticalHinting);
            return font;
        }
    }
    throw std::invalid_argument(std::string("no font for the layout's family ") + family);
}

void ApplyAppearance(QApplication& application) {
    for (const char* file : kFontFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    QApplication::setStyle(new WholeCaptionStyle(QApplication::style()->name()));
    // Set explicitly, or the desktop theme's font would win over the layout's.
    QApplication::setFont(LayoutFont("MS Sans Serif", 11));

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    QApplication::setPalette(palette);

    application.setWindowIcon(QIcon(QStringLiteral(":/icons/window.png")));
}

}  // namespace sethulp
