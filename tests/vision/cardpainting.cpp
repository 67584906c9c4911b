// SPDX-License-Identifier: MIT
#include "tests/vision/cardpainting.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "tests/vision/figurepaths.h"

namespace sethulp::picturegen {
namespace {

// Draws a card from its four value indices and a look chosen beforehand, so that cards painted
// with the same look match. Style ranges and random draws are first fixed into concrete numbers;
// painting itself draws nothing at random. A card is built from back to front: shadow, face,
// border, then one to three copies of a figure, each filled, shaded or left open. Sizes are shares
// of the card's short side or of the figure, with lower limits in picture pixels so that thin
// lines do not vanish.
constexpr int kCount = 0;
constexpr int kColour = 1;
constexpr int kShape = 2;
constexpr int kFill = 3;
// Values of the fill index. The remaining value, 0, has no name here: an open figure takes neither
// branch and gets its outline only.
constexpr int kShaded = 1;
constexpr int kSolid = 2;

void PaintShadow(QPainter& painter, const QPainterPath& face, double shortSide, double pixel) {
    // Layers of faint black, each a little larger, add up to a shadow that fades outwards.
    const int layers = std::max(2, static_cast<int>(shortSide * 0.05 / pixel));
    const double drop = layers * pixel * 0.4;
    painter.setPen(Qt::NoPen);
    // More layers mean fainter ones, but never below an alpha of 3. With a short side of 200 and a
    // pixel of 1 there are 10 layers of alpha 6, moved down by 4.
    painter.setBrush(QColor(0, 0, 0, std::max(3, 60 / layers)));
    for (int layer = layers; layer >= 1; --layer) {
        const double grow = layer * pixel;
        QPainterPath shadow = QTransform::fromTranslate(0, drop).map(face);
        const QRectF box = shadow.boundingRect();
        QTransform scale;
        // Points pass through these steps in reverse: the centre goes to the origin, the shape is
        // scaled, then it moves back, so it grows evenly around its centre. A box 100 wide with
        // grow 5 is scaled by 1.1 to 110, 5 more on each side.
        scale.translate(box.center().x(), box.center().y());
        scale.scale((box.width() + 2 * grow) / box.width(),
                    (box.height() + 2 * grow) / box.height());
        scale.translate(-box.center().x(), -box.center().y());
        painter.drawPath(scale.map(shadow));
    }
}

void PaintStripes(QPainter& painter, const QPainterPath& figure, double angle, double spacing,
                  double width, const QColor& colour) {
    const QRectF box = figure.boundingRect();
    // Half the diagonal reaches every corner of the box from its centre, so the lines cover the
    // figure at any angle; the extra spacing is a margin.
    const double reach = std::hypot(box.width(), box.height()) / 2 + spacing;
    painter.save();
    // The clip keeps the stripes inside the figure. It, the move and the rotation last until the
    // restore below, without which they would affect everything painted later.
    painter.setClipPath(figure, Qt::IntersectClip);
    painter.translate(box.center());
    // Qt turns clockwise for positive angles because y points down; the minus sign makes stripe
    // angles count anticlockwise.
    painter.rotate(-angle);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    // The start is a whole number of spacings before 0, so one stripe passes through the centre:
    // reach 25 and spacing 10 give -20, -10, 0, 10, 20. The spacing must be above 0 or the loop
    // would not end.
    for (double offset = std::fmod(reach, spacing) - reach; offset <= reach; offset += spacing) {
        painter.drawLine(QPointF(-reach, offset), QPointF(reach, offset));
    }
    painter.restore();
}

void PaintFigure(QPainter& painter, const QPainterPath& figure, const QColor& colour, int fill,
                 double thickness, const CardLook& look) {
    // A solid figure gets no outline, so it is slimmer by half an outline on each side than an
    // open one of the same path.
    if (fill == kSolid) {
        painter.fillPath(figure, colour);
        return;
    }
    if (fill == kShaded) {
        // At least 2.5 pixels apart and one pixel wide, so that gaps remain between the stripes in
        // small pictures. A thickness of 40 with a share of 0.05 gives 2, raised to 2.5 when a
        // pixel is 1.
        const double spacing = std::max(2.5 * look.pixel, look.stripeSpacing * thickness);
        const double width = std::max(look.pixel, look.stripeWidth * spacing);
        if (look.shading == Shading::Tint) {
            // Mixes the colour with white: tint 0 gives white and 1 the full colour. A red part of
            // 0.2 at tint 0.25 becomes 1 - 0.25 * 0.8 = 0.8.
            painter.fillPath(figure, QColor::fromRgbF(1 - look.tint * (1 - colour.redF()),
                                                      1 - look.tint * (1 - colour.greenF()),
                                                      1 - look.tint * (1 - colour.blueF())));
        } else {
            PaintStripes(painter, figure, look.stripeAngle, spacing, width, colour);
            if (look.shading == Shading::CrossHatching) {
                PaintStripes(painter, figure, look.stripeAngle + 90, spacing, width, colour);
            }
        }
    }
    const double outline = std::max(look.pixel, look.outlineWidth * thickness);
    // Drawn last so that it covers the ends of the stripes.
    painter.strokePath(figure, QPen(colour, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

// Fixes every free choice of a table once. The draws come one after another from the same source,
// so adding, removing or moving one can change the values that later draws receive.
CardLook ChooseCardLook(const TableStyle& style, Randomness& randomness) {
    CardLook look;
    look.face = QColor(randomness.Pick<QRgb>({0xFFFFFF, 0xFFFFFF, 0xFDFDF8, 0xF7F7F7, 0xFAFAFA}));
    look.edge = style.edge;
    // No saturation makes this a grey, from medium to light.
    look.border = QColor::fromHsv(0, 0, static_cast<int>(randomness.Real(150, 215)));
    look.cornerRadius = randomness.In(style.cornerRadius);
    // Only a style that allows either orientation uses up a draw here.
    look.upright = style.orientation == Orientation::Either
                       ? randomness.Chance(0.5)
                       : style.orientation == Orientation::Upright;
    look.figureLength = randomness.In(style.figureLength);
    // Each shape gets its own thickness, the same for all cards painted with this look.
    for (double& thickness : look.figureThickness) {
        thickness = randomness.In(style.figureThickness);
    }
    look.figureGap = randomness.Real(0.15, 0.6);
    look.waveDesign = randomness.Index(kWaveDesigns);
    look.waveMirrored = randomness.Chance(0.5);
    for (int colour = 0; colour < 3; ++colour) {
        look.colours[static_cast<std::size_t>(colour)] =
            QColor(style.colours[static_cast<std::size_t>(colour)]);
    }
    look.outlineWidth = randomness.In(style.outlineWidth);
    look.shading = style.shading;
    look.stripeAngle = randomness.In(style.stripeAngle);
    look.stripeSpacing = randomness.In(style.stripeSpacing);
    look.stripeWidth = randomness.In(style.stripeWidth);
    look.tint = randomness.In(style.tint);
    // The scale is in pixels per drawing unit: at scale 4 a pixel is 0.25 units.
    look.pixel = 1.0 / style.scale;
    return look;
}

void PaintCard(QPainter& painter, const QRectF& card, const std::array<int, 4>& values,
               const CardLook& look) {
    const double shortSide = std::min(card.width(), card.height());
    const double longSide = std::max(card.width(), card.height());
    QPainterPath face;
    const double radius = look.cornerRadius * shortSide;
    face.addRoundedRect(card, radius, radius);
    if (look.edge == CardEdge::Shadow || look.edge == CardEdge::BorderAndShadow) {
        // The shadow must come before the face, which covers its middle and leaves only the rim in
        // view.
        PaintShadow(painter, face, shortSide, look.pixel);
    }
    painter.fillPath(face, look.face);
    if (look.edge == CardEdge::Border || look.edge == CardEdge::BorderAndShadow) {
        // A one-pixel line lies inside the card's box when drawn half a pixel in.
        const double inset = look.pixel / 2;
        QPainterPath border;
        border.addRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius, radius);
        painter.strokePath(border, QPen(look.border, look.pixel));
    }

    const int shape = values[kShape];
    const int count = values[kCount] + 1;
    const double length = look.figureLength * shortSide;
    double thickness = length * look.figureThickness[static_cast<std::size_t>(shape)];
    // Three figures and their gaps must fit along the long side with room at the ends: the
    // gaps give way first, then the figures' thickness, never their length.
    const double room = 0.86 * longSide;
    constexpr double kLeastGap = 0.12;
    double gap = look.figureGap;
    // Room is reckoned for three figures whatever the card's count, so that a shape keeps one size
    // and pitch on cards of one, two or three.
    if (thickness * (3 + 2 * gap) > room) {
        // With room 86 and thickness 30 the gap comes out at -0.07 and is raised to 0.12, after
        // which the thickness drops to 86 / 3.24 = 26.5. With thickness 26 a gap of 0.15 suffices
        // and the thickness stays.
        gap = std::max(kLeastGap, (room / thickness - 3) / 2);
        thickness = std::min(thickness, room / (3 + 2 * gap));
    }
    const double pitch = thickness * (1 + gap);
    QPainterPath figure = FigurePath(shape, look.waveDesign, length, thickness);
    if (look.waveMirrored) {
        figure = QTransform::fromScale(1, -1).map(figure);
    }
    const QColor& colour = look.colours[static_cast<std::size_t>(values[kColour])];
    for (int index = 0; index < count; ++index) {
        // Centres the row on the card: one figure sits at 0, two at -0.5 and 0.5 pitch, three at
        // -1, 0 and 1 pitch.
        const double along = (index - (count - 1) / 2.0) * pitch;
        QTransform place;
        if (look.upright) {
            place.translate(card.center().x(), card.center().y() + along);
        } else {
            place.translate(card.center().x() + along, card.center().y());
            // Called after the move but applied to the points before it, so the figure turns about
            // its own origin and not about the card's.
            place.rotate(90);
        }
        // The path arrives already placed and turned, so the stripe angle is measured against the
        // painter's axes and does not turn with the figure. The thickness passed is the one after
        // any shrinking, which keeps outline and stripes in proportion.
        PaintFigure(painter, place.map(figure), colour, values[kFill], thickness, look);
    }
}

}  // namespace sethulp::picturegen
