// SPDX-License-Identifier: MIT
// A picture in the form the reader takes, as the program hands it one.
#pragma once

#include <QImage>

#include "vision/cardreading.h"

namespace sethulp::picturegen {

// The pixels of a picture of Format_RGB32, which must outlive the view.
inline vision::PixelView PixelViewOf(const QImage& picture) {
    Q_ASSERT(picture.format() == QImage::Format_RGB32);
    return {picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine()};
}

}  // namespace sethulp::picturegen
