// SPDX-License-Identifier: MIT
// Draws pictures of tables of cards, with the true values, to measure the card reader against.
//
// A style (TableStyle) fixes some properties of a picture and gives ranges for the others; the
// seed picks within them, so that one style and seed always give the same picture. The styles
// between them vary everything a reader meets on screens it has never seen: the backdrop, the
// cards' proportions, corners, edges and orientation, the figures' shapes, sizes, colours and
// fills, the layout of the table, the size of the picture and its scale, the encoding (PNG or
// JPEG, decoded again so that the reader sees the artefacts), and things that are not cards:
// a window frame, text, buttons, an input box and smaller cards beside the table.
//
// Text is drawn with the font database, so a QGuiApplication must exist (the offscreen platform
// is enough).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sethulp::picturegen {

// A card that counts: its value indices in the deck's order (count, colour, shape, fill; see
// vision/cardreading.h) and its box in picture pixels, without its shadow.
struct DrawnCard {
    std::array<int, 4> values{};
    QRect where;
};

struct DrawnTable {
    QImage picture;        // decoded from `encoded`, so with JPEG artefacts; Format_RGB32
    QByteArray encoded;    // the PNG or JPEG bytes
    std::string fileType;  // "png" or "jpg"
    // The cards that count, in reading order (rows top to bottom, each left to right); never
    // the smaller cards of a list of sets already found.
    std::vector<DrawnCard> cards;
};

struct Range {
    double low = 0;
    double high = 0;
};

enum class Backdrop { White, LightGrey, Tinted, Dark, Gradient };
enum class Orientation { Upright, Lying, Either };
// How a card stands out from the backdrop; on a white backdrop a card needs one of the last
// three.
enum class CardEdge { Plain, Border, Shadow, BorderAndShadow };
enum class Shading { Stripes, CrossHatching, Tint };
enum class Encoding { Png, Jpeg };

struct TableStyle {
    std::string name;
    Backdrop backdrop = Backdrop::LightGrey;
    CardEdge edge = CardEdge::Plain;
    Orientation orientation = Orientation::Either;
    int columns = 4;
    int rows = 3;
    // Red, green and a third colour (purple, violet or blue), in the deck's order.
    std::array<QRgb, 3> colours{0xE41E26, 0x00A651, 0x800080};

    // Sizes are shares of the card's short side unless said otherwise.
    Range cardLongSide{100, 260};  // picture pixels
    Range aspect{1.3, 1.8};        // long side / short side
    Range cornerRadius{0.03, 0.16};
    Range gap{0.06, 0.45};  // between neighbouring cards
    Range figureLength{0.45, 0.8};
    Range figureThickness{0.3, 0.55};  // share of the figure's length
    // Outline width as a share of the figure's thickness; never below one picture pixel.
    Range outlineWidth{0.03, 0.12};

    Shading shading = Shading::Stripes;
    Range stripeAngle{0, 180};        // degrees, counter-clockwise from horizontal
    Range stripeSpacing{0.07, 0.22};  // share of the figure's thickness
    Range stripeWidth{0.2, 0.55};     // share of the spacing
    Range tint{0.2, 0.45};            // share of the colour in a tinted fill

    int scale = 1;  // 2 draws everything at twice the size, as a high-DPI screen does
    Encoding encoding = Encoding::Png;
    Range jpegQuality{60, 95};

    bool windowFrame = false;  // a title bar and frame around the page
    bool pageText = false;     // lines of text above the table
    bool controls = false;     // buttons and an input box below the table
    int foundSets = 0;         // groups of three smaller cards beside the table
    QSize screen{};  // a whole screen (logical pixels) with the page in it; empty: just the page

    // Everything above but the name is drawn by the seed, each table in a style of its own:
    // combinations and values that no fixed style holds.
    bool mixed = false;
    // With mixed: ranges that reach past every fixed style's (longer and thicker figures,
    // crowded together; fainter and stronger tints, sparser stripes; hues off the usual ones,
    // paler and darker colours; slimmer and squarer cards), the kind of drawing the reader was
    // never measured on.
    bool stretched = false;
};

// The table of styles, each with a unique name made of lower-case letters, digits and hyphens.
const std::vector<TableStyle>& TableStyles();

// The style a table of this seed is drawn in: the style itself, or for a mixed one what the
// seed draws.
TableStyle ConcreteStyle(const TableStyle& style, std::uint32_t seed);

DrawnTable DrawTable(const TableStyle& style, std::uint32_t seed);

// A lossless screenshot of width x height pixels with a table of 12 cards in a window, for
// benchmarks.
DrawnTable DrawScreenshot(int width, int height, std::uint32_t seed);

// "three red diamond solid": a card's values in words, for people who read the truth files.
std::string DescribeValues(const std::array<int, 4>& values);

}  // namespace sethulp::picturegen
