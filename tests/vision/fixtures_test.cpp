// SPDX-License-Identifier: MIT
// Pictures that once showed a fault of the reader, kept with their truth (tests/vision/fixtures,
// written by drawtables), and the program's own puzzle picture: each is read with no value
// wrong, no card extra, every card read in its own slot, and exactly as many cards whole and as
// many missed as the reader reaches today, so that a better reading fails until its row is raised.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include "tests/vision/pixelview.h"
#include "tests/vision/readingscore.h"
#include "vision/cardreading.h"

namespace sethulp::test {
namespace {

using picturegen::DrawnCard;

// The cards of a truth file: "card 3: two red oval solid  values 1 0 0 2  box 320,33 125x167".
std::vector<DrawnCard> ReadTruth(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    static const QRegularExpression line(
        QStringLiteral(R"(^card \d+: .* values (\d) (\d) (\d) (\d)  box (\d+),(\d+) (\d+)x(\d+))"));
    std::vector<DrawnCard> cards;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch()) {
            auto number = [&](int group) { return match.captured(group).toInt(); };
            cards.push_back({{number(1), number(2), number(3), number(4)},
                             QRect(number(5), number(6), number(7), number(8))});
        }
    }
    return cards;
}

std::vector<vision::CardRead> Read(const QString& path) {
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    return vision::ReadCards(picturegen::PixelViewOf(picture));
}

}  // namespace

class FixturesTest : public QObject {
    Q_OBJECT

  private slots:
    void fixtureIsReadRight_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("missed");
        // Cards with hairline borders on a white page lie in holes of the page's light
        // region, and its corners touched theirs diagonally: once no card was found.
        QTest::newRow("hairline borders on white") << "white-bordered-seed1"
                                                   << "png" << 12 << 0;
        // Small cards in JPEG of quality 60 with two diamonds that touch: once one wave,
        // solid; an outline blurred by compression was once read as shaded.
        QTest::newRow("touching figures, low quality") << "small-low-quality-jpeg-seed2"
                                                       << "jpg" << 12 << 0;
        // A light tint inside a thin outline: the tint was once taken for the figures' colour,
        // and the figure read as solid.
        QTest::newRow("tint in a thin outline") << "dark-2x6-tint-seed4"
                                                << "png" << 12 << 0;
        // Two outlined diamonds that touch side by side: once one wave.
        QTest::newRow("touching outlines, fifteen cards") << "fifteen-cards-seed2"
                                                          << "png" << 12 << 0;
        // Off-white cards on a page only a little greyer: by whiteness alone, no card was
        // found.
        QTest::newRow("off-white cards on pale grey") << "slim-round-cards-seed5"
                                                      << "png" << 12 << 0;
        // Cream cards with hairline borders on a white page: smoothed, the borders vanished,
        // and only 5 of the 12 cards were found.
        QTest::newRow("hairline borders around cream") << "thin-lines-seed36"
                                                       << "png" << 12 << 0;
        // Thin purple outlines in JPEG of quality 60, their colour smeared: once those cards
        // were not found, and every card after them took a wrong number; later they were
        // found, but nothing was read from them.
        QTest::newRow("smeared thin outlines") << "felt-4x3-jpeg-seed1"
                                               << "jpg" << 12 << 0;
        // A small outlined diamond in JPEG of quality 60 whose blurred outline shows a dent:
        // once read as a wave.
        QTest::newRow("dented small diamond") << "small-low-quality-jpeg-seed12"
                                              << "jpg" << 12 << 0;
        // A small solid wave, its hollows blurred shallow: once read as a diamond.
        QTest::newRow("shallow small wave") << "tiny-cards-seed278"
                                            << "png" << 11 << 0;
        // Two small outlined ovals that touch, cut apart where they meet into two broken
        // outlines: once read as two waves.
        QTest::newRow("touching small outlines") << "tiny-cards-seed156"
                                                 << "png" << 12 << 0;
        // Three small outlined ovals that touch, whose waists are shallow: once left as one
        // mark, or cut into broken outlines that were no figures at all.
        QTest::newRow("three touching small outlines") << "tiny-cards-seed76"
                                                       << "png" << 12 << 0;
        // A thin striped wave whose middle ring, four pixels, is its strongest and whose ring
        // before it is light: taken for a solid stroke whose edge is blurred over two rings, it
        // was once read as solid.
        QTest::newRow("thin stroke strongest in the middle") << "tiny-cards-seed252"
                                                             << "png" << 12 << 0;
        // Outlined waves on cards of about 60 pixels, whose strokes leave an inside of a pixel
        // or two: once their fill was left empty.
        QTest::newRow("thin open waves") << "tiny-cards-seed33"
                                         << "png" << 12 << 0;
        // Outlined waves whose thin insides JPEG of quality 60 tinted with their colour: once
        // read as shaded.
        QTest::newRow("tinted open insides") << "small-low-quality-jpeg-seed125"
                                             << "jpg" << 12 << 0;
        // Two faint outlined waves, one of which was too faint to be found: the other, off the
        // card's middle, was once counted as the card's only figure.
        QTest::newRow("lost faint figure") << "small-low-quality-jpeg-seed41"
                                           << "jpg" << 11 << 0;
        // Small bordered cards whose figures reach nearly to the border, cutting notches into
        // the card's white: once the first card was not found.
        QTest::newRow("figures close to the border") << "tiny-cards-seed10"
                                                     << "png" << 12 << 0;
        // Dense dark hatching whose light gaps show in a few rings only: once read as solid,
        // by its mean over the inside.
        QTest::newRow("dense hatching") << "white-border-and-shadow-4x3-seed195"
                                        << "jpg" << 12 << 0;
        QTest::newRow("dense hatching, two figures") << "white-border-and-shadow-4x3-seed257"
                                                     << "jpg" << 12 << 0;
        // Dense hatching that reaches the figure's edge, with no outline of its own: every
        // ring as strong as the edge, the inside never found, and its fill once left empty.
        QTest::newRow("hatching to the edge") << "white-border-and-shadow-4x3-seed100"
                                              << "jpg" << 12 << 0;
        // A tint two thirds as dark as its outline: once read as solid, the outline's own
        // second ring counted in the mean of the inside.
        QTest::newRow("strong tint") << "puzzle-page-fifteen-jpeg-seed97"
                                     << "jpg" << 12 << 0;
        // Tables whose every property the seed drew. Outlined ovals as fine as a hairline in
        // JPEG, whose smeared colour cut a region of part of a card: its middle figure whole,
        // the two beside it cut by the region's edge. Once read as one oval.
        QTest::newRow("part of a card") << "mixed-seed676"
                                        << "jpg" << 11 << 0;
        // Three faint outlined waves, the middle one too broken to be found: the two beside it
        // stand in the card's middle too. Once read as two.
        QTest::newRow("lost middle figure") << "mixed-seed885"
                                            << "jpg" << 11 << 0;
        // A striped oval whose hairline outline is broken, so that its edge follows a stripe
        // deep into the figure: once read as a wave.
        QTest::newRow("outline broken open") << "mixed-seed337"
                                             << "jpg" << 11 << 0;
        // Stripes too dense for light gaps, smeared by JPEG: once read as solid.
        QTest::newRow("smeared dense stripes") << "mixed-seed592"
                                               << "jpg" << 12 << 0;
        // A small outlined wave whose thick outline leaves an inside of a ring and a pixel,
        // tinted by the outline's blur: once read as shaded.
        QTest::newRow("blurred thin inside") << "mixed-seed244"
                                             << "jpg" << 10 << 0;
        // Cards of 67 pixels on a 4K screen: searched at half the size, most were not found.
        QTest::newRow("small cards on a 4K screen") << "mixed-seed83"
                                                    << "jpg" << 11 << 0;
        // A puzzle page's panels of three small cards with thick grey edges beside the table:
        // each panel, of the table cards' size, was once read as a card whose three figures
        // were the small cards ("three red oval"), and every card after it took a wrong number.
        QTest::newRow("panels of grey-edged small cards") << "mixed-seed333"
                                                          << "png" << 12 << 0;
        // The same with shadowed small cards in JPEG, whose grey edges joined into one mark
        // around the panel: once read as a card of one colour.
        QTest::newRow("panel of shadowed small cards") << "mixed-seed112"
                                                       << "jpg" << 12 << 0;
        // Panels whose small cards have edges too light to be ink: their small figures were
        // once taken for the panel's own, and two panels read as cards.
        QTest::newRow("panels of light-edged small cards") << "mixed-seed554"
                                                           << "jpg" << 12 << 0;
        // Two striped waves, one of whose blur bit into the light region at the card's edge:
        // once left out, and the card read as one wave. On the same table, a thin purple outline
        // whose compressed colour ran over into pink: its colour was once left empty.
        QTest::newRow("figure at a bitten edge, purple into pink") << "felt-4x3-jpeg-seed13"
                                                                   << "jpg" << 12 << 0;
        // Small outlined figures in JPEG of quality 60 whose insides, two or three pixels deep,
        // hold the blur of the outline from both sides: their fill was once left empty.
        QTest::newRow("blur inside small outlines") << "small-low-quality-jpeg-seed3"
                                                    << "jpg" << 12 << 0;
        // One card cut from a puzzle page of fifteen cards in JPEG, its wave of a strong green
        // tint inside a thin darker outline moved to the middle in place of the other two:
        // once read as solid. Its fill is left empty.
        QTest::newRow("strong tint in a thin dark outline") << "strong-tint-wave"
                                                            << "png" << 0 << 0;
        // Thin striped waves whose stripes missed one figure's one-ring inside: that figure
        // alone looked open, and was once taken for the card while the others could not tell.
        QTest::newRow("stripes missing a thin inside") << "mixed-seed712"
                                                       << "png" << 12 << 0;
        // Cards of about 60 pixels: of three small diamonds, two could not tell their shape and
        // one measured like a wave (mirrored, it kept only 0.66 of itself); once read as three
        // waves when figures that cannot tell were let abstain.
        QTest::newRow("a diamond like a wave beside two unsure") << "tiny-cards-seed638"
                                                                 << "png" << 11 << 0;
        // Two outlined ovals touching along their sides with no waist between them: taken for
        // one fat oval, whose shared wall looked like a stripe, the card was once read as one
        // shaded oval.
        QTest::newRow("touching small ovals without a waist") << "tiny-cards-seed590"
                                                              << "png" << 12 << 0;
        QTest::newRow("touching ovals in JPEG") << "mixed-seed2627"
                                                << "jpg" << 8 << 0;
        // A thin open wave in JPEG of quality 60 whose walls nearly meet: its inside, two
        // pixels deep, held their blur as strong pixels, and it was once read as striped.
        QTest::newRow("blur of walls that nearly meet") << "small-low-quality-jpeg-seed326"
                                                        << "jpg" << 11 << 0;
        // Rows of small cards beside the table, lying across its upright cards and of their
        // size: each row, taken together, was once read as a card of one colour (or of none).
        QTest::newRow("rows of small cards, lossless") << "mixed-seed1792"
                                                       << "png" << 12 << 0;
        QTest::newRow("rows of small cards, JPEG") << "mixed-seed2440"
                                                   << "jpg" << 9 << 0;
        QTest::newRow("two small cards of a row as one") << "mixed-seed1776"
                                                         << "jpg" << 12 << 0;
        // Small cards of the sets already found, close together on a dark felt whose JPEG
        // ringing darkened the gaps between them past the felt's colour: together they left
        // one hole of card shape in the page, which was once read as a card with no value.
        QTest::newRow("small cards in one hole of the page") << "mixed-seed1349"
                                                             << "jpg" << 12 << 0;
        // Two tinted ovals touching side by side, their shared wall like a stripe down one fat
        // oval: once read as one shaded oval. (Drawn with ranges wider than the stretched
        // style's, and cut to the page of a 3840 x 2160 screenshot.)
        QTest::newRow("touching tinted ovals") << "wide-ranges-seed169"
                                               << "png" << 10 << 0;
        // Long figures with thick outlines reaching across small cards on a dark page: they
        // cut each card's white apart, and five cards were once not found at all.
        QTest::newRow("figures cutting the white apart") << "stretched-seed30"
                                                         << "png" << 10 << 0;
        // Drawn with cairo by a generator written apart from the reader and from the other
        // generator (tests/vision/cairodrawing), from a description of the cards alone.
        // Cream cards whose hairline borders JPEG wiped away at their corners, on a white page:
        // no card was found, and the light insides of five thin open ovals were read as cards.
        QTest::newRow("cream cards on white, corners wiped") << "cairo-thin-outlines-jpeg60-seed40"
                                                             << "jpg" << 12 << 0;
        // Cards a shade off white on a white page, with thin outlines in JPEG: the light rings
        // that the blur around five outlines left in the cards' white were read as cards.
        QTest::newRow("rings around thin outlines") << "cairo-thin-outlines-jpeg60-seed315"
                                                    << "jpg" << 12 << 0;
        // Three waves on a small card, the first joined by its blur to the card's border: the
        // light region under it, holding the other two, was once read as a card of two.
        QTest::newRow("part of a card, short of a wave") << "cairo-tiny-cards-seed278"
                                                         << "jpg" << 12 << 0;
        QTest::newRow("part of a lying card") << "cairo-mixed-seed167"
                                              << "jpg" << 12 << 0;
        // The same with three ovals on a large card whose white an oval cut at a border.
        QTest::newRow("part of a large card") << "cairo-mixed-seed1042"
                                              << "jpg" << 12 << 0;
        // Cards on a white page, five found only as the holes their borders and shadows cut
        // into it, up to a quarter longer than those found by their white: the holes alone were
        // once taken for the table's size of card, and the other six cards were left out.
        QTest::newRow("cards seen with and without shadows") << "mixed-seed1246"
                                                             << "jpg" << 12 << 0;
        // Cards a shade off white on a white page, once only one found: the region around its
        // two figures was taken for it.
        QTest::newRow("pink-white cards on white") << "cairo-thin-outlines-jpeg60-seed274"
                                                   << "jpg" << 12 << 0;
        // Cream cards with thick grey borders on a white page, whose figures cut their white
        // apart: the light rings around nine figures were once read as cards. Ten cards stay
        // unfound, their holes in the page holding the borders; the two found are read whole,
        // each in its own slot.
        QTest::newRow("figures cutting cream cards apart") << "cairo-mixed-seed233"
                                                           << "png" << 2 << 10;
        // Figures in a light tint filling nearly the whole card, whose white was not found as
        // a region of card shape: the three figures together, light enough at the loosest
        // level, were once taken for a card, their tint for its white, and read as open.
        QTest::newRow("tinted figures filling a card") << "puzzle-page-fifteen-jpeg-seed54"
                                                       << "jpg" << 12 << 0;
        // Light grey cards 3 pixels apart on a white page: two of them, in one hole with
        // notches cut into the page's light region, were once read as one card.
        QTest::newRow("two cards in one hole") << "tiny-cards-seed73"
                                               << "png" << 12 << 0;
        // Small cards 4 pixels apart in JPEG of quality 60: two pairs of neighbours joined
        // into regions whose figures run along them, which were taken for two cards and
        // hid the four cards in them; then too few of their size to count, and five cards
        // were lost.
        QTest::newRow("joined neighbours") << "small-low-quality-jpeg-seed23"
                                           << "jpg" << 12 << 0;
        // Tables drawn as web pages by a browser. Cards a shade off white on a white page, set
        // off by a soft shadow alone: their white showed two of them, and the cards after a
        // missed one moved up a slot; found by their figures in the grid, all are read.
        QTest::newRow("soft shadows on white") << "web-soft-shadow-seed31"
                                               << "jpg" << 12 << 0;
        // Of one such card, the white showed only a band around its one lying oval: the card
        // seemed to lie, its oval to run along it as figures that touch do, and nothing but its
        // colour was read.
        QTest::newRow("white around one lying oval") << "web-soft-shadow-seed329"
                                                     << "jpg" << 12 << 0;
        // Cards of the page's own colour, with neither border nor shadow: only their figures
        // show them, and the light regions around the figures are no cards.
        QTest::newRow("figures alone") << "web-figures-only-seed11"
                                       << "jpg" << 12 << 0;
        // Of such a table in JPEG of quality 60, the thin outlines and tints of its last column
        // were too faint for the figure groups: the grid had three columns, and six cards took
        // another card's slot. The column one pitch beyond the grid holds cards of the table.
        QTest::newRow("a column of faint figures beyond the grid") << "web-figures-only-seed360"
                                                                   << "jpg" << 12 << 0;
        // Small waves, 30 pixels long, that the fixed measures take for diamonds: beside the
        // table's real diamonds they are plainly another shape, so that shape is not sure.
        QTest::newRow("small waves beside diamonds") << "web-fifteen-small-seed33"
                                                     << "png" << 12 << 0;
        // Ellipses 29 pixels long, outlined, whose pixels fill only 0.65 of their rectangle: once
        // read as diamonds by the fixed measures. As they fill more than any diamond, the table
        // tells them.
        QTest::newRow("small ellipses that fill little") << "web-fifteen-small-seed364"
                                                         << "png" << 12 << 0;
        // Fat waves whose hollows are too shallow for the fixed measures, on a table with no
        // other wave: beside the table's ovals, symmetric about their long axis, they plainly
        // bend.
        QTest::newRow("fat waves beside ovals") << "web-fat-waves-seed311"
                                                << "png" << 12 << 0;
        // The table's only card of waves, fat ones that only bend, beside clear ovals and
        // diamonds: one card, yet unlike every oval and diamond read.
        QTest::newRow("a lone card of fat waves") << "web-two-rows-seed340"
                                                  << "png" << 12 << 0;
        // Another lone card of waves, whose figures kept 0.80 of themselves mirrored across their
        // long axis: once not bent enough to be waves, and the card was left unread.
        QTest::newRow("a lone card of waves that nearly mirror") << "web-jpeg-felt-seed339"
                                                                 << "jpg" << 12 << 0;
        // Waves that only bend, and ovals that fill a little less of their rectangle than the
        // fixed measure asks: once the bent figures are waves, the ovals are the third shape. A
        // card of three ovals measured too unlike each other for one mean, and was once left
        // unread, until the ovals that the third shape gave were read.
        QTest::newRow("waves that bend, then the third shape") << "web-thin-lines-seed305"
                                                               << "jpg" << 12 << 0;
        // A heading in the cards' red, whose bold words pass for figures one by one: once a
        // card of its own, which gave the grid a row above the table.
        QTest::newRow("a heading in the cards' colour") << "mixed-seed4042"
                                                        << "jpg" << 11 << 1;
        // Small cards nearly touching, whose figures lie end to end closer than they are thick,
        // as the words of a heading do: figures of one size are no words.
        QTest::newRow("figures of neighbouring cards end to end") << "cairo-mixed-seed1022"
                                                                  << "jpg" << 7 << 0;
        // Solid figures blurred so much that their colour rises over six rings from the edge:
        // the edge is where it rises, not only the rings that the outline is looked for in.
        QTest::newRow("solid fills rising far into the figure") << "cairo-mixed-seed338"
                                                                << "png" << 12 << 0;
        // A small shaded wave whose colour rises to its very middle, with no ring after the rise
        // to show its inside: once read as solid.
        QTest::newRow("a small wave rising to its middle") << "stretched-seed5005"
                                                           << "jpg" << 11 << 0;
        // A coloured icon on the taskbar, whose column lay a whole number of pitches off the
        // table's: once it stretched the grid past any table's, and the cards fell back to
        // reading order, each after a missed one a slot too early.
        QTest::newRow("an icon far off the table") << "stretched-seed4021"
                                                   << "jpg" << 11 << 1;
        // Green shaded waves on cards of 68 pixels, whose thin stroke leaves the fixed measure
        // unsure: beside the table's other shaded figures they are plainly shaded.
        QTest::newRow("fill told by the table") << "tiny-cards-seed3001"
                                                << "png" << 12 << 0;
        // Thin open waves in JPEG of low quality, the only open waves on the table: the blur
        // of their outline reaches across their inside, yet leaves most of it light.
        QTest::newRow("thin open waves in JPEG") << "small-low-quality-jpeg-seed3003"
                                                 << "jpg" << 12 << 0;
        // Stripes that reach a small wave's edge, in JPEG, leave it ragged: a notch of a pixel
        // and a half across one figure is no place where two figures meet.
        QTest::newRow("ragged striped waves") << "felt-4x3-jpeg-seed3019"
                                              << "jpg" << 12 << 0;
        // Dense hatching in waves, nearly as strong in their deeper half as the table's solid
        // figures, with light pixels between its lines that a solid fill never shows.
        QTest::newRow("dense hatching beside solid figures") << "tinted-2x6-hatched-seed3018"
                                                             << "png" << 12 << 0;
        // Sparse hatching on a table where no shaded figure is read alone: cards of several
        // shapes whose insides all measure alike, between the open and the solid figures read,
        // are the shaded ones.
        QTest::newRow("the third fill, sparse hatching") << "web-lying-hatch-seed304"
                                                         << "png" << 12 << 0;
        // Three or four stripes across each large oval, whose insides measure fainter than the
        // fixed measure's shading, yet show strong lines deep across them: once four cards' fill
        // was left empty.
        QTest::newRow("sparse stripes in large ovals") << "web-material-seed409"
                                                       << "png" << 11 << 0;
        // Strong tints without a light pixel, between a solid fill's strength and a shaded one's,
        // on a table where open and solid figures are read and no shaded one.
        QTest::newRow("the third fill, strong tints") << "cairo-mixed-seed329"
                                                      << "jpg" << 12 << 0;
        // Large diamonds that span their small cards, as long as the grey border strips that the
        // card's region holds at its ends: those are no stray figure, and the count is read.
        QTest::newRow("border strips as long as a figure") << "cairo-tiny-cards-seed333"
                                                           << "jpg" << 12 << 0;
        // Three open ovals stacked on a small card, touching along their straight sides: one mark
        // with no waist, cut apart between its three insides.
        QTest::newRow("open ovals touching along their sides") << "tiny-cards-seed3029"
                                                               << "png" << 12 << 0;
        // Open ovals touching along their sides with a wall only two pixels wide: each inside,
        // filled out to its contour, once took in the wall and met the other, and the mark was
        // not cut apart. The hatched ovals that touch are still not cut.
        QTest::newRow("open ovals touching across a thin wall") << "tiny-cards-seed4007"
                                                                << "png" << 12 << 0;
        // Three solid ovals stacked on a small card, touching: their anti-aliased edges meet in
        // a seam lighter than the ink, where they are cut apart.
        QTest::newRow("solid ovals touching along their sides") << "tiny-cards-seed3039"
                                                                << "png" << 12 << 0;
        // Small figures touching tip to tip, cut apart where they meet: the cut leaves one of
        // three too ragged to tell its shape, and the other two tell it.
        QTest::newRow("two of three figures tell the shape") << "tiny-cards-seed3016"
                                                             << "png" << 12 << 0;
        // Two small waves, one of which the fixed measures cannot tell: it lies nearest to the
        // table's waves and far from its ovals and diamonds, as the other wave on its card.
        QTest::newRow("one of two figures tells the shape") << "tiny-cards-seed3027"
                                                            << "png" << 12 << 0;
        // Shaded thin waves in JPEG, whose blurred walls the fixed measures cannot tell from
        // hatching: they lie between the table's open and solid waves, far from both.
        QTest::newRow("shaded waves between the open and the solid ones") << "stretched-seed3008"
                                                                          << "jpg" << 12 << 0;
        // Small open waves, blurred, measure like the table's shaded diamonds, yet far weaker
        // than its shaded waves: their fill stays unread rather than wrong.
        QTest::newRow("open waves weaker than the shaded ones") << "tiny-cards-seed6006"
                                                                << "png" << 9 << 0;
        // Stripes too dense for a light gap, smeared in JPEG: no light pixel, like a solid fill,
        // yet far weaker than every solid figure on the table.
        QTest::newRow("dense stripes weaker than the solid figures")
            << "puzzle-page-fifteen-jpeg-seed3003"
            << "jpg" << 12 << 0;
        // Of three solid ovals, two touch along their sides and are taken as one mark, twice the
        // size of the third: the pair is cut at its waist.
        QTest::newRow("a pair touching beside a figure apart") << "small-low-quality-jpeg-seed4047"
                                                               << "jpg" << 12 << 0;
        // Three tinted ovals that touch and cover most of their card: it shows too little white to
        // be found by it, and is read where the grid places it.
        QTest::newRow("a card covered by its figures") << "tinted-6x2-seed3035"
                                                       << "png" << 12 << 0;
        // A green open wave, tinted inside by compression, measures stronger than the purple
        // open wave but far weaker than the table's striped waves: once left unsure.
        QTest::newRow("an open wave tinted by compression") << "small-low-quality-jpeg-seed2022"
                                                            << "jpg" << 12 << 0;
        // Two striped waves, smeared by compression, measure weaker than the table's other
        // striped wave but far stronger than its open wave: once left unsure too.
        QTest::newRow("striped waves weaker than their kind") << "small-low-quality-jpeg-seed2045"
                                                              << "jpg" << 12 << 0;
        // Two thin green open waves, tinted inside by compression: the fixed measures read one
        // of them as open and not the other, which lies nearest it.
        QTest::newRow("an open wave read from its neighbour") << "small-low-quality-jpeg-seed6025"
                                                              << "jpg" << 12 << 0;
        // One thin purple diamond outline in JPEG of low quality shows only 8 strong pixels:
        // once too few for its colour.
        QTest::newRow("a faint single outline's colour") << "small-low-quality-jpeg-seed4026"
                                                         << "jpg" << 12 << 0;
        // A thin open wave whose end compression dented by a little more than two pixels: once
        // taken for two figures touching end to end, and its shape left unsure.
        QTest::newRow("a dented end of a thin outline") << "small-low-quality-jpeg-seed2019"
                                                        << "jpg" << 12 << 0;
        // A single thin green open wave whose outline compression left only 69 from the card's
        // white: once too faint for its fill to be read.
        QTest::newRow("a faint outline's open fill") << "small-low-quality-jpeg-seed6046"
                                                     << "jpg" << 12 << 0;
        // Two green striped diamonds of a pale ink, at 77 and 79 from their white: the same.
        QTest::newRow("striped figures of a pale ink") << "mixed-seed3011"
                                                       << "jpg" << 12 << 0;
        // Strong tints inside thin outlines that compression blurred into them: no light pixel
        // and nearly as strong as their outline, as a solid fill is, yet their green lies at
        // 0.41 of the table's solid green.
        QTest::newRow("tints of a weak ink") << "puzzle-page-fifteen-jpeg-seed3032"
                                             << "jpg" << 12 << 0;
        // Three small purple open waves whose blur lies within 0.1 of the table's open waves and
        // 0.38 from its striped ones, but nearer than 0.2 to striped figures of other shapes.
        QTest::newRow("an open fill told by its own shape") << "tiny-cards-seed3034"
                                                            << "png" << 12 << 0;
        // Two thin green open waves whose blur measures 0.24 and 0.20 deep inside, on a table
        // whose other waves read are striped, 0.63 and more away. No open wave stands beside them,
        // and the open figures of other shapes lie 0.22 away, beyond the likeness asked for.
        QTest::newRow("an open fill far below its shape's stripes")
            << "small-low-quality-jpeg-seed4002"
            << "jpg" << 12 << 0;
        // One small green open wave whose blur lies 0.12 from the table's one open wave and 0.6
        // from its striped ones, but nearer than 0.2 to striped figures of other shapes.
        QTest::newRow("an open fill a little farther from its shape's open one")
            << "small-low-quality-jpeg-seed3028"
            << "jpg" << 12 << 0;
        // Two small striped diamonds, 0.33 stronger than the table's one open diamond, where no
        // diamond was read striped and an open figure of another shape lies within 0.2 of them:
        // once their fill left empty.
        QTest::newRow("a shaded fill far past its shape's open one") << "tiny-cards-seed2016"
                                                                     << "png" << 12 << 0;
        // Three open ovals touching along their sides, cut apart at their waists: the cuts ran
        // along their light insides, and the card was once taken for no card for want of
        // coloured edges.
        QTest::newRow("open ovals cut apart across their insides") << "tiny-cards-seed2007"
                                                                   << "png" << 12 << 0;
        // Three thin open waves, the only waves on the table, whose inside of two rings the
        // outline's blur reaches into: measured over their deeper half, as strong as the
        // table's striped diamonds, and once their fill left empty. Ring by ring they lie with
        // the open figures.
        QTest::newRow("thin open waves among striped figures") << "stretched-seed4043"
                                                               << "jpg" << 12 << 0;
        // Two small striped waves in JPEG whose insides reach two rings deep: too shallow to be
        // compared ring by ring with other shapes, and once their fill left empty. Ring by ring
        // they lie with the table's striped waves, one of which the table itself told.
        QTest::newRow("shallow striped waves beside their own shape")
            << "small-low-quality-jpeg-seed9046"
            << "jpg" << 12 << 0;
        // Three thin striped waves whose only likes on the table, the other striped waves, the
        // table itself had to tell: once their fill left empty. Once those are told, they are
        // compared with them too.
        QTest::newRow("striped waves like waves the table told") << "dark-grey-seed7020"
                                                                 << "png" << 12 << 0;
        // One solid wave that leans into an S, and one small striped diamond nearly as thick as
        // it is long: each seemed to run along its card as figures that touch do, and was once a
        // mark of no count, shape or fill. Taken whole, each is as broad as the table's figures
        // of its shape.
        QTest::newRow("a leaning wave taken whole") << "stretched-seed8014"
                                                    << "png" << 12 << 0;
        QTest::newRow("a squashed diamond taken whole") << "stretched-seed6017"
                                                        << "png" << 12 << 0;
        // Three small striped ovals that touch along their straight sides, with no waist, inside
        // or seam between them: once one mark of no shape, its count and fill unknown too. Cut
        // in three, each part is as broad as the table's ovals.
        QTest::newRow("striped ovals touching without a waist") << "tiny-cards-seed7031"
                                                                << "png" << 12 << 0;
        // Two cards of one small solid diamond, fuller than the table's open and striped
        // diamonds: too far from them for the table's likeness, so once left of no shape, their
        // count and fill unknown too. They lie far nearer the diamonds than the ovals and waves.
        QTest::newRow("small solid diamonds among open ones") << "tiny-cards-seed8004"
                                                              << "png" << 12 << 0;
        // Two outlined waves, each stroke so thin that its outline fills two rings and the card's
        // white in its middle one only: the rings past the edge together measured like stripes,
        // and both cards were once read shaded.
        QTest::newRow("thin open waves with a white middle") << "stretched-seed9027"
                                                             << "png" << 11 << 0;
        // Stripes so dense that hardly a light pixel shows between them, yet a quarter of each
        // inside weaker than a solid fill's: neither solid nor shaded, and the fill of two cards
        // once left empty.
        QTest::newRow("dense stripes without light gaps") << "white-border-and-shadow-4x3-seed10034"
                                                          << "jpg" << 12 << 0;
        // Two dense striped waves read shaded, the only shaded waves read: a sparser striped
        // wave, weaker than both yet far nearer them than any open figure, was once read open
        // beside them.
        QTest::newRow("sparse stripes beside dense ones of their shape") << "mixed-seed8031"
                                                                         << "jpg" << 11 << 0;
        // Two thick open ovals that touch, stretched: where they were cut apart, the shared
        // outline runs on into each inside, which past it is as white as the card. Its edge
        // alone measured past an open inside, and the fill was once left empty.
        QTest::newRow("an outline running on into an empty inside") << "stretched-seed9020"
                                                                    << "png" << 12 << 0;
        // Small cards whose regions, or the grid's places, reach past their own border line:
        // closing the ink's gaps joined the border to the figures beside it, and five cards were
        // once marks of no count, shape or fill.
        // A table of two colours only, a teal green and a violet: eight teal cards lie past the
        // fixed green band, and the table's inks form no three clusters to name them by. The
        // two clusters it shows, clearly apart, lie in the ranges of two different colours.
        QTest::newRow("a teal and a violet, no third colour") << "web-material-seed357"
                                                              << "jpg" << 12 << 0;
        // A wave of a faint tint whose blurred outline fills its deeper half as strongly as an
        // open wave's on the table, while ring by ring its deepest rings hold the tint of the
        // table's shaded figures: once read as open by the deeper half alone.
        QTest::newRow("a faint tint nearer the shaded figures ring by ring")
            << "stretched-seed91032"
            << "jpg" << 12 << 0;
        // Thin open waves on small cards, whose inside of two rings the outline's blur reaches:
        // over the deeper half they measured like the table's shaded diamonds and ovals, and were
        // once read as shaded. Ring by ring they lie nearer the open figures; their fill is left
        // empty.
        QTest::newRow("thin open waves like shaded figures of other shapes") << "mixed-seed90011"
                                                                             << "png" << 10 << 0;
        // Three touching diamonds on a lying card that its white did not show, found by their
        // figures as a card off the table's pitch: it broke the grid of the other 11, and the five
        // cards after it took the slot before their own.
        QTest::newRow("a card by its figures off the pitch") << "stretched-seed92024"
                                                             << "jpg" << 12 << 0;
        // Small lying cards a shade off white on a light page in JPEG, six of them found by their
        // white: the figure groups of the others, each short of its card's figures, lay off the
        // pitch and gave a grid of two columns where the table has four. The six cards took the
        // first six slots; the grid is the one the cards found by their white form alone.
        QTest::newRow("cards by their figures giving a grid of another pitch")
            << "small-low-quality-jpeg-seed94015"
            << "jpg" << 11 << 0;
        QTest::newRow("a card's border beside its figures") << "tiny-cards-seed10018"
                                                            << "png" << 12 << 0;
        QTest::newRow("a grid's place across a card's border") << "tiny-cards-seed10004"
                                                               << "png" << 12 << 0;
    }

    void fixtureIsReadRight() {
        QFETCH(QString, stem);
        QFETCH(QString, suffix);
        QFETCH(int, whole);
        QFETCH(int, missed);
        const QString folder = QStringLiteral(SETHULP_FIXTURES) + QLatin1Char('/');
        const std::vector<DrawnCard> truth = ReadTruth(folder + stem + QStringLiteral(".txt"));
        QVERIFY(!truth.empty());
        const picturegen::ReadingScore score =
            picturegen::ScoreReading(truth, Read(folder + stem + QLatin1Char('.') + suffix));
        QCOMPARE(score.valuesWrong, 0);
        QCOMPARE(score.extra, 0);
        // A card missed leaves its own slot empty: every card read is in its own.
        QCOMPARE(score.inAnotherSlot, 0);
        // The floors are today's figures exactly, so that a reader that reads a fixture better
        // fails too, until the row's figures are raised: they only go up. Only slots 1..12
        // count, so of a table of 15 at most 12 cards are whole.
        QVERIFY2(score.wholeInSlot == whole,
                 qPrintable(QStringLiteral("%1 cards whole in their slot, the row says %2")
                                .arg(score.wholeInSlot)
                                .arg(whole)));
        QVERIFY2(
            score.missed == missed,
            qPrintable(
                QStringLiteral("%1 cards missed, the row says %2").arg(score.missed).arg(missed)));
    }

    // The main window's own puzzle picture, at both of its sizes: its 12 cards, not the small
    // ones of the sets already found beside them.
    void ownPuzzlePicture_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("puzzle.jpg") << QStringLiteral(":/puzzle.jpg");
        QTest::newRow("puzzle@2x.jpg") << QStringLiteral(":/puzzle@2x.jpg");
    }

    void ownPuzzlePicture() {
        QFETCH(QString, picture);
        // Count, colour, shape, fill, as drawn (tools/makeresources.cpp), row by row.
        const std::vector<std::array<int, 4>> drawn = {
            {2, 0, 2, 2}, {1, 0, 1, 1}, {1, 1, 2, 2}, {1, 2, 2, 1}, {1, 0, 1, 2}, {2, 1, 0, 0},
            {2, 0, 0, 0}, {2, 2, 2, 1}, {0, 2, 2, 1}, {0, 0, 0, 0}, {1, 2, 0, 0}, {1, 0, 1, 0}};
        const std::vector<vision::CardRead> read =
            Read(QStringLiteral(SETHULP_RESOURCES) + picture.mid(1));
        QCOMPARE(read.size(), drawn.size());
        for (std::size_t card = 0; card < drawn.size(); ++card) {
            QCOMPARE(read[card].values, drawn[card]);
        }
    }
};

}  // namespace sethulp::test

QTEST_GUILESS_MAIN(sethulp::test::FixturesTest)
#include "fixtures_test.moc"
