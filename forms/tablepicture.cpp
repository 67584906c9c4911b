// SPDX-License-Identifier: MIT
#include "forms/tablepicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sethulp {
namespace {

// Window pixels. The outline runs along the card's edge, half on the page and half on the
// card; the badge and the dashes sit just inside it, clear of the outline.
constexpr int kOutlineWidth = 3;
constexpr int kBadgeInset = 3;
constexpr int kBadgeHeight = 14;
constexpr int kBadgePadding = 3;
constexpr int kBadgeFontPixels = 10;
constexpr int kDashInset = 5;
constexpr int kDashWidth = 2;
constexpr int kMarginShare = 8;  // the margin is the mean card's short side over this

const QColor kBadgeText(Qt::white);

// The part of a place that lies within the picture. It is empty for a place wholly outside, which
// then gets no outline, dashes or badge.
QRect PictureBox(const TablePlace& place, const QSize& picture) {
    return place.where.intersected(QRect(QPoint(0, 0), picture));
}

// Sized in pixels rather than points, so that the digits fit the fixed badge height whatever the
// screen's resolution.
QFont BadgeFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kBadgeFontPixels);
    font.setBold(true);
    return font;
}

// Dark with a white rim and white digits, so that it reads on light and on dark pages alike.
void DrawBadge(QPainter& painter, const QFontMetrics& metrics, const QRect& place, int card) {
    const QString number = QString::number(card);
    // A narrow number gets a square badge of 14 by 14; digits 12 pixels wide widen it to 12 + 2 *
    // 3 = 18.
    const int width = std::max(kBadgeHeight, metrics.horizontalAdvance(number) + 2 * kBadgePadding);
    const QRect badge(place.topLeft() + QPoint(kBadgeInset, kBadgeInset),
                      QSize(width, kBadgeHeight));
    painter.fillRect(badge, QColor::fromRgb(kBadgeFill));
    painter.setPen(QPen(kBadgeText, 1));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // to keep the rim on the filled badge.
    painter.drawRect(badge.adjusted(0, 0, -1, -1));
    painter.drawText(badge, Qt::AlignCenter, number);
}

// Dashes of the badge's dark on white, seen on any page.
void DrawNotRead(QPainter& painter, const QRect& place) {
    const QRect inside = place.adjusted(kDashInset, kDashInset, -kDashInset, -kDashInset);
    // The solid white line goes first, so that it shows through the gaps of the dark dashes.
    painter.setPen(QPen(kBadgeText, kDashWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(inside);
    painter.setPen(
        QPen(QColor::fromRgb(kBadgeFill), kDashWidth, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(inside);
}

void DrawChosen(QPainter& painter, const QRect& place) {
    painter.setPen(QPen(QColor::fromRgb(kChosenSetOutline), kOutlineWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(place);
}

}  // namespace

QRect TableRegion(const std::vector<TablePlace>& places, const QSize& picture) {
    QRect region;
    double shortSides = 0;
    int boxes = 0;
    for (const TablePlace& place : places) {
        const QRect box = PictureBox(place, picture);
        // Places outside the picture must not count, or they would pull down the mean short side.
        if (!box.isEmpty()) {
            region = region.united(box);
            shortSides += std::min(box.width(), box.height());
            ++boxes;
        }
    }
    // Also keeps the division below from dividing by zero.
    if (boxes == 0) {
        return QRect(QPoint(0, 0), picture);
    }
    // Short sides of 60 and 100 have a mean of 80, which gives a margin of 10.
    const int margin = static_cast<int>(std::lround(shortSides / boxes / kMarginShare));
    return region.adjusted(-margin, -margin, margin, margin)
        .intersected(QRect(QPoint(0, 0), picture));
}

TablePicture::TablePicture(const QImage& picture, const std::vector<TablePlace>& places,
                           const QSize& box, qreal pixelRatio, const QColor& background)
    : box_(box), pixelRatio_(pixelRatio), background_(background) {
    const QRect region = TableRegion(places, picture.size());
    // In the screen's pixels: fit whole, never larger than the picture at its own size.
    const QSize boxPixels = BoxPixels();
    // A region of 1600 x 900 in a box of 400 x 300 at pixel ratio 2 has 800 x 600 pixels to fill:
    // the scale is min(0.5, 0.67, 2) = 0.5, the target 800 x 450, and the origin 75 pixels down.
    const double scale = std::min({double(boxPixels.width()) / region.width(),
                                   double(boxPixels.height()) / region.height(), pixelRatio});
    // The clamp keeps a very thin region at least one pixel wide and high, and rounding from
    // passing the box's edge.
    const QSize target(
        std::clamp(static_cast<int>(std::lround(region.width() * scale)), 1, boxPixels.width()),
        std::clamp(static_cast<int>(std::lround(region.height() * scale)), 1, boxPixels.height()));
    // Cutting out the region first spares scaling the rest. The aspect is already in the target,
    // so it is not applied again.
    scaled_ = picture.copy(region).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(pixelRatio);
    const QPoint originPixels((boxPixels.width() - target.width()) / 2,
                              (boxPixels.height() - target.height()) / 2);
    origin_ = QPointF(originPixels) / pixelRatio;

    // A point of the picture in the box's window pixels.
    const double scaleX = double(target.width()) / region.width();
    // Taken from the rounded target rather than from the scale above, so that the boxes stay
    // aligned with the scaled image.
    const double scaleY = double(target.height()) / region.height();
    auto toBox = [&](QPoint point) {
        const QPointF inPixels(originPixels.x() + (point.x() - region.x()) * scaleX,
                               originPixels.y() + (point.y() - region.y()) * scaleY);
        return (inPixels / pixelRatio).toPoint();
    };
    for (const TablePlace& place : places) {
        const QRect where = PictureBox(place, picture.size());
        // QRect's bottom right is the last pixel inside, so the edge one past it is mapped and
        // then stepped back. Otherwise an enlarged box would end short of its card.
        const QRect inBox = where.isEmpty()
                                ? QRect()
                                : QRect(toBox(where.topLeft()),
                                        toBox(where.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
        // Places without a box are stored too, because the index gives the card number.
        places_.push_back({inBox, place.read});
    }
}

// Paints from back to front: picture, dashes, chosen outlines, badges. The badges come last so
// that nothing covers a number. The canvas has the screen's pixels, but its pixel ratio lets all
// drawing use window pixels.
QPixmap TablePicture::Draw(std::span<const int> chosen) const {
    QImage canvas(BoxPixels(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(pixelRatio_);
    canvas.fill(background_);
    QPainter painter(&canvas);
    painter.drawImage(origin_, scaled_);
    for (const ShownPlace& place : places_) {
        if (!place.read && !place.inBox.isEmpty()) {
            DrawNotRead(painter, place.inBox);
        }
    }
    for (int card : chosen) {
        // Numbers without a place are skipped, which guards the index below.
        if (card >= 1 && card <= PlaceCount()) {
            const QRect& place = places_[static_cast<std::size_t>(card - 1)].inBox;
            if (!place.isEmpty()) {
                DrawChosen(painter, place);
            }
        }
    }
    painter.setFont(BadgeFont());
    const QFontMetrics metrics(painter.font());
    for (int card = 1; card <= PlaceCount(); ++card) {
        const QRect& place = places_[static_cast<std::size_t>(card - 1)].inBox;
        if (!place.isEmpty()) {
            DrawBadge(painter, metrics, place, card);
        }
    }
    // The painter must let go of the canvas before it is moved from.
    painter.end();
    return QPixmap::fromImage(std::move(canvas));
}

}  // namespace sethulp
