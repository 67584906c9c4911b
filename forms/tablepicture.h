// SPDX-License-Identifier: MIT
// What the picture box shows after a paste: the user's own table instead of the example. The
// region of the table's places is scaled down to fit the box whole, aspect kept, centred on the
// window's background; every place carries its card number in a badge at its top-left corner,
// a place where nothing was read is outlined with dashes, and the three cards of a chosen set
// are outlined in one strong colour.
//
// Only one copy of the region is kept, scaled once for the box's own pixels (at a device pixel
// ratio of 2, from as many of the picture's pixels); the full picture is not. Draw() paints a
// new pixmap, which the window calls once per paste and once per chosen set, never per repaint.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <span>
#include <vector>

namespace sethulp {

// The colours tests look for: the chosen set's outline and the fill of the number badges.
inline constexpr QRgb kChosenSetOutline = 0xFFFF7F00;
inline constexpr QRgb kBadgeFill = 0xFF202020;

// One place of the card table in the pasted picture: where the card lies (picture pixels; an
// empty box lies nowhere), and whether anything of it was read.
struct TablePlace {
    QRect where;
    bool read = true;
};

// The part of the picture that shows the places: the union of their boxes, widened on every
// side by an eighth of their mean short side, within the picture; the whole picture when no
// box lies in it.
QRect TableRegion(const std::vector<TablePlace>& places, const QSize& picture);

class TablePicture {
  public:
    // `places[k]` is card k + 1 of the card table. `box` is the picture box's size in window
    // pixels, `pixelRatio` the screen's pixels per window pixel.
    TablePicture(const QImage& picture, const std::vector<TablePlace>& places, const QSize& box,
                 qreal pixelRatio, const QColor& background);

    int PlaceCount() const { return static_cast<int>(places_.size()); }

    // The box's picture with every badge; the cards numbered in `chosen` (1 ... PlaceCount())
    // are outlined.
    QPixmap Draw(std::span<const int> chosen) const;

  private:
    struct ShownPlace {
        QRect inBox;  // window pixels within the box; empty where the place lies nowhere
        bool read = true;
    };

    QSize BoxPixels() const { return (QSizeF(box_) * pixelRatio_).toSize(); }

    QImage scaled_;  // the table's region, in the box's own pixels
    QPointF origin_;
    QSize box_;
    qreal pixelRatio_;
    QColor background_;
    std::vector<ShownPlace> places_;
};

}  // namespace sethulp
