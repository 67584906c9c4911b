// SPDX-License-Identifier: MIT
// The table of styles. Between them they cover every backdrop, card edge, orientation, layout,
// palette, fill, size, scale and encoding the generator knows; each leaves to the seed what it
// does not fix. A mixed style leaves everything to the seed.
#include <QColor>
#include <algorithm>
#include <cmath>

#include "tests/vision/picturegen.h"
#include "tests/vision/randomness.h"

namespace sethulp::picturegen {
namespace {

// A range of the given width at a place drawn within [low, high].
Range Within(Randomness& randomness, double low, double high, double width) {
    // The bounds hold the start only; the width comes on top, so the end may pass `high`.
    // Within(0.06, 0.35, 0.1) gives at least {0.06, 0.16} and at most {0.35, 0.45}. A width of 0
    // gives a range that fixes one value.
    const double start = randomness.Real(low, high);
    return {start, start + width};
}

// A range of `width` that a mixed style places within [low, high].
struct Spread {
    // `low` and `high` bound where the range starts, not where it ends: the largest value it can
    // hold is high + width.
    double low;
    double high;
    double width;
};

// Unpacks the spread, so both forms take exactly one draw from the seed.
Range Within(Randomness& randomness, const Spread& spread) {
    return Within(randomness, spread.low, spread.high, spread.width);
}

// What a mixed style draws from. Hues are in degrees, red's reaching below 0.
struct MixRanges {
    // In the order of a style's colours: red, green, then blue to purple. Hue, saturation and
    // value are each drawn down to one number per colour, while a Spread ends as a narrower range
    // that stays in the style.
    std::array<Range, 3> hues;
    Range saturation;
    Range value;
    Spread aspect;
    Spread cornerRadius;
    Spread figureLength;
    Spread figureThickness;
    Spread outlineWidth;
    Spread stripeSpacing;
    Spread stripeWidth;
    Spread tint;
};

// With the widths added, a corner radius can reach 0.24 and an outline 0.22. The hue bands lie at
// least 53 degrees apart, the closest being 295 and red's lower end at 348, so no two colours of a
// card set can be drawn alike.
constexpr MixRanges kUsualMix{
    .hues = {{{-12, 12}, {95, 150}, {220, 295}}},
    .saturation = {0.6, 1.0},
    .value = {0.45, 0.95},
    .aspect = {1.25, 1.75, 0.05},
    .cornerRadius = {0.01, 0.2, 0.04},
    .figureLength = {0.45, 0.7, 0.1},
    .figureThickness = {0.25, 0.5, 0.08},
    .outlineWidth = {0, 0.18, 0.04},
    .stripeSpacing = {0.07, 0.3, 0.05},
    .stripeWidth = {0.15, 0.5, 0.1},
    .tint = {0.2, 0.4, 0.05},
};

constexpr MixRanges kStretchedMix{
    .hues = {{{-18, 16}, {85, 160}, {215, 305}}},
    .saturation = {0.6, 1.0},
    .value = {0.4, 0.95},
    .aspect = {1.2, 1.95, 0.05},
    .cornerRadius = {0.0, 0.25, 0.04},
    .figureLength = {0.4, 0.74, 0.06},
    .figureThickness = {0.22, 0.6, 0.06},
    .outlineWidth = {0, 0.22, 0.04},
    .stripeSpacing = {0.06, 0.4, 0.05},
    .stripeWidth = {0.12, 0.5, 0.1},
    .tint = {0.15, 0.4, 0.05},
};

// A colour of a hue drawn within `hue`, strong enough to read as one.
QRgb AnyColour(Randomness& randomness, const MixRanges& ranges, std::size_t colour) {
    // `colour` is the index 0..2 into the bands; at() throws for a larger one.
    const Range& hue = ranges.hues.at(colour);
    // Turns a hue below 0 into its place on the circle, since fromHsvF takes only 0 to 1: -12
    // becomes 348 and then 0.967, while 12 becomes 372 and falls back to 12.
    const double degrees = std::fmod(randomness.Real(hue.low, hue.high) + 360.0, 360.0);
    return QColor::fromHsvF(static_cast<float>(degrees / 360.0),
                            static_cast<float>(randomness.In(ranges.saturation)),
                            static_cast<float>(randomness.In(ranges.value)))
        .rgb();
}

}  // namespace

// Turns a mixed style into one with its choices made; a fixed style comes back unchanged and
// ignores the seed. All choices come from one generator in the order written here, so adding,
// removing or moving a draw changes what every later field gets for a given seed. Of the style
// passed in, only the name is carried over: `mixed` and `stretched` keep TableStyle's defaults in
// the result.
TableStyle ConcreteStyle(const TableStyle& style, std::uint32_t seed) {
    if (!style.mixed) {
        return style;
    }
    const MixRanges& ranges = style.stretched ? kStretchedMix : kUsualMix;
    // Unsigned arithmetic wraps at 32 bits, and the multiplier is odd, so different seeds give
    // different starting values. The added 17 or 29 keeps the two mixes apart for the same seed:
    // seed 0 starts them at 17 and 29 instead of the same number.
    Randomness randomness(seed * 2654435761u + (style.stretched ? 29u : 17u));
    TableStyle drawn;
    drawn.name = style.name;
    drawn.backdrop =
        randomness.Pick<Backdrop>({Backdrop::White, Backdrop::LightGrey, Backdrop::Tinted,
                                   Backdrop::Dark, Backdrop::Gradient});
    // White cards on a white page need an edge to be seen by.
    drawn.edge = drawn.backdrop == Backdrop::White
                     ? randomness.Pick<CardEdge>(
                           {CardEdge::Border, CardEdge::Shadow, CardEdge::BorderAndShadow})
                     : randomness.Pick<CardEdge>({CardEdge::Plain, CardEdge::Border,
                                                  CardEdge::Shadow, CardEdge::BorderAndShadow});
    drawn.orientation = randomness.Pick<Orientation>(
        {Orientation::Upright, Orientation::Lying, Orientation::Either});
    // Each pair is columns, then rows. The first four hold twelve cards, the last fifteen.
    const std::array<int, 2> layout =
        randomness.Pick<std::array<int, 2>>({{4, 3}, {3, 4}, {6, 2}, {2, 6}, {5, 3}});
    drawn.columns = layout[0];
    drawn.rows = layout[1];
    // Braces evaluate from left to right, so the draws are made in the order red, green, blue, and
    // each colour lands at the index of its hue band.
    drawn.colours = {AnyColour(randomness, ranges, 0), AnyColour(randomness, ranges, 1),
                     AnyColour(randomness, ranges, 2)};

    // Card sizes spread evenly over the scale, from 60 to 1,000 pixels.
    const double smallest = 60 * std::pow(700.0 / 60, randomness.Real(0, 1));
    // `smallest` runs from 60 to 700, and a draw of 0.5 gives about 205, the middle by ratio
    // rather than by difference. The cap matters only for large cards: 700 * 1.5 = 1,050 becomes
    // 1,000. As `smallest` stays below the cap, the range cannot turn upside down.
    drawn.cardLongSide = {smallest, std::min(1000.0, smallest * randomness.Real(1.1, 1.5))};
    drawn.aspect = Within(randomness, ranges.aspect);
    drawn.cornerRadius = Within(randomness, ranges.cornerRadius);
    // The gap has the same bounds in both mixes, which is why they stand here and not in
    // MixRanges.
    drawn.gap = Within(randomness, 0.06, 0.35, 0.1);
    drawn.figureLength = Within(randomness, ranges.figureLength);
    drawn.figureThickness = Within(randomness, ranges.figureThickness);
    drawn.outlineWidth = Within(randomness, ranges.outlineWidth);

    drawn.shading =
        randomness.Pick<Shading>({Shading::Stripes, Shading::CrossHatching, Shading::Tint});
    // Half of the styles leave the angle open over the half turn; the others fix one angle with a
    // range of width 0. Only the chosen branch runs, so the second case uses one draw more.
    drawn.stripeAngle = randomness.Chance(0.5) ? Range{0, 180} : Within(randomness, 0, 180, 0);
    // Stripes and tint are drawn whatever the shading is, so the choice of shading does not shift
    // the draws that follow.
    drawn.stripeSpacing = Within(randomness, ranges.stripeSpacing);
    drawn.stripeWidth = Within(randomness, ranges.stripeWidth);
    drawn.tint = Within(randomness, ranges.tint);

    drawn.scale = randomness.Chance(0.2) ? 2 : 1;
    drawn.encoding = randomness.Chance(0.5) ? Encoding::Jpeg : Encoding::Png;
    // Drawn for PNG too, for the same reason; the upper end can reach 95.
    drawn.jpegQuality = Within(randomness, 60, 90, 5);
    drawn.windowFrame = randomness.Chance(0.3);
    drawn.pageText = randomness.Chance(0.4);
    drawn.controls = randomness.Chance(0.3);
    // 0 stands for a page without found sets.
    drawn.foundSets = randomness.Chance(0.25) ? 2 + randomness.Index(4) : 0;
    // A default QSize is invalid (-1 x -1) and so differs from any real screen size.
    drawn.screen = randomness.Chance(0.2) ? QSize(1920, 1080) : QSize();
    return drawn;
}

// The list is built on the first call and lives until the program ends, so callers may keep
// references to its styles. The mixed entries at its end carry only a name and flags;
// ConcreteStyle has to fill them in for a seed.
const std::vector<TableStyle>& TableStyles() {
    // Designated initialisers must follow the order in which TableStyle declares its fields, and a
    // field left out keeps its default. Names become part of file names through PictureStem, so
    // keep them unique and free of characters a path cannot hold. A size in a name is rows x
    // columns: "tinted-2x6-hatched" has 6 columns and 2 rows, the reverse of the pairs in
    // ConcreteStyle. Each white style names an edge, since white cards would vanish without one.
    // Equal ends, as in {90, 90}, fix a value.
    static const std::vector<TableStyle> kStyles{
        {.name = "white-bordered",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Border,
         .orientation = Orientation::Upright,
         .colours = {0xE41E26, 0x00A651, 0x800080},
         .stripeAngle = {90, 90}},
        {.name = "white-shadowed",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Shadow,
         .orientation = Orientation::Lying,
         .colours = {0xD01C24, 0x008000, 0x662D91},
         .shading = Shading::Tint},
        {.name = "white-border-and-shadow-4x3",
         .backdrop = Backdrop::White,
         .edge = CardEdge::BorderAndShadow,
         .columns = 3,
         .rows = 4,
         .colours = {0xFF0000, 0x2E8B57, 0x1E3CC8},
         .shading = Shading::CrossHatching,
         .encoding = Encoding::Jpeg,
         .jpegQuality = {85, 95}},
        {.name = "grey-page-lying",
         .backdrop = Backdrop::LightGrey,
         .orientation = Orientation::Lying,
         .colours = {0xC8102E, 0x12963A, 0x7B2CBF},
         .stripeAngle = {0, 0}},
        {.name = "light-blue-diagonal",
         .backdrop = Backdrop::Tinted,
         .orientation = Orientation::Upright,
         .colours = {0xE53935, 0x3CB043, 0x8A2BE2},
         .stripeAngle = {30, 60},
         .encoding = Encoding::Jpeg,
         .jpegQuality = {75, 90}},
        {.name = "tinted-2x6-hatched",
         .backdrop = Backdrop::Tinted,
         .orientation = Orientation::Lying,
         .columns = 6,
         .rows = 2,
         .colours = {0xE41E26, 0x1B7F3B, 0x5B2C83},
         .shading = Shading::CrossHatching},
        {.name = "tinted-6x2",
         .backdrop = Backdrop::Tinted,
         .orientation = Orientation::Upright,
         .columns = 2,
         .rows = 6,
         .colours = {0xD01C24, 0x00A651, 0x2747C8},
         .shading = Shading::Tint},
        {.name = "dark-grey",
         .backdrop = Backdrop::Dark,
         .orientation = Orientation::Lying,
         .colours = {0xFF0000, 0x3CB043, 0x3F3FD0}},
        {.name = "felt-4x3-jpeg",
         .backdrop = Backdrop::Dark,
         .orientation = Orientation::Upright,
         .columns = 3,
         .rows = 4,
         .colours = {0xC8102E, 0x008000, 0x800080},
         .encoding = Encoding::Jpeg,
         .jpegQuality = {60, 72}},
        {.name = "dark-2x6-tint",
         .backdrop = Backdrop::Dark,
         .orientation = Orientation::Lying,
         .columns = 6,
         .rows = 2,
         .colours = {0xE53935, 0x12963A, 0x7B2CBF},
         .shading = Shading::Tint},
        {.name = "gradient",
         .backdrop = Backdrop::Gradient,
         .colours = {0xE41E26, 0x2E8B57, 0x662D91},
         .shading = Shading::CrossHatching},
        {.name = "tiny-cards",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Border,
         .colours = {0xFF0000, 0x008000, 0x1E3CC8},
         .cardLongSide = {60, 80}},
        {.name = "huge-cards",
         .backdrop = Backdrop::LightGrey,
         .orientation = Orientation::Upright,
         .colours = {0xC8102E, 0x1B7F3B, 0x8A2BE2},
         .cardLongSide = {700, 1000},
         .encoding = Encoding::Jpeg,
         .jpegQuality = {88, 95}},
        {.name = "thin-lines",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Border,
         .colours = {0xE41E26, 0x12963A, 0x2747C8},
         .outlineWidth = {0, 0.01},
         .stripeSpacing = {0.08, 0.15},
         .stripeWidth = {0.1, 0.25}},
        {.name = "thick-lines",
         .backdrop = Backdrop::Tinted,
         .colours = {0xD01C24, 0x3CB043, 0x5B2C83},
         .outlineWidth = {0.12, 0.22},
         .stripeSpacing = {0.2, 0.35},
         .stripeWidth = {0.4, 0.6}},
        {.name = "slim-round-cards",
         .backdrop = Backdrop::LightGrey,
         .colours = {0xE53935, 0x00A651, 0x3F3FD0},
         .aspect = {1.7, 1.8},
         .cornerRadius = {0.15, 0.25},
         .figureLength = {0.7, 0.8},
         .figureThickness = {0.25, 0.35}},
        {.name = "stubby-square-cards",
         .backdrop = Backdrop::Gradient,
         .colours = {0xFF0000, 0x1B7F3B, 0x800080},
         .aspect = {1.3, 1.38},
         .cornerRadius = {0.01, 0.04},
         .figureLength = {0.45, 0.55},
         .figureThickness = {0.45, 0.6},
         .shading = Shading::Tint},
        {.name = "fifteen-cards",
         .backdrop = Backdrop::Tinted,
         .columns = 5,
         .rows = 3,
         .colours = {0xC8102E, 0x2E8B57, 0x7B2CBF}},
        {.name = "window",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Border,
         .colours = {0xE41E26, 0x008000, 0x8A2BE2},
         .windowFrame = true,
         .pageText = true,
         .controls = true},
        {.name = "screenshot-full-hd",
         .backdrop = Backdrop::LightGrey,
         .colours = {0xD01C24, 0x12963A, 0x1E3CC8},
         .cardLongSide = {140, 260},
         .windowFrame = true,
         .pageText = true,
         .controls = true,
         .screen = {1920, 1080}},
        {.name = "screenshot-4k-jpeg",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Shadow,
         .colours = {0xE53935, 0x3CB043, 0x662D91},
         .cardLongSide = {250, 500},
         .encoding = Encoding::Jpeg,
         .jpegQuality = {80, 95},
         .windowFrame = true,
         .pageText = true,
         .controls = true,
         .screen = {3840, 2160}},
        {.name = "high-dpi-screenshot",
         .backdrop = Backdrop::Dark,
         .colours = {0xFF0000, 0x00A651, 0x2747C8},
         .cardLongSide = {220, 480},
         .scale = 2,
         .windowFrame = true,
         .pageText = true,
         .controls = true,
         .screen = {1920, 1080}},
        {.name = "puzzle-page",
         .backdrop = Backdrop::White,
         .edge = CardEdge::Border,
         .colours = {0xE41E26, 0x1B7F3B, 0x5B2C83},
         .pageText = true,
         .controls = true,
         .foundSets = 4},
        {.name = "puzzle-page-fifteen-jpeg",
         .backdrop = Backdrop::LightGrey,
         .columns = 5,
         .rows = 3,
         .colours = {0xC8102E, 0x008000, 0x3F3FD0},
         .shading = Shading::Tint,
         .encoding = Encoding::Jpeg,
         .jpegQuality = {70, 90},
         .pageText = true,
         .controls = true,
         .foundSets = 6},
        {.name = "high-dpi-puzzle-page",
         .backdrop = Backdrop::Gradient,
         .colours = {0xD01C24, 0x2E8B57, 0x800080},
         .cardLongSide = {180, 400},
         .scale = 2,
         .windowFrame = true,
         .pageText = true,
         .controls = true,
         .foundSets = 3},
        {.name = "small-low-quality-jpeg",
         .backdrop = Backdrop::Tinted,
         .colours = {0xE53935, 0x12963A, 0x7B2CBF},
         .cardLongSide = {70, 110},
         .encoding = Encoding::Jpeg,
         .jpegQuality = {60, 65}},
        {.name = "mixed", .mixed = true},
        {.name = "stretched", .mixed = true, .stretched = true},
    };
    return kStyles;
}

}  // namespace sethulp::picturegen
