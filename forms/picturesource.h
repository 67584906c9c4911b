// SPDX-License-Identifier: MIT
// Turns what the user pasted or dropped into a decoded picture, or says why there is none.
//
// All of it comes from outside the program and is treated so: only data that came along and
// local files are read (a web address is never fetched), nothing larger than the limits below
// is read or decoded, and decoding goes through Qt's image readers, which are told the size
// limit and whose header is checked before any pixel is decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

class QMimeData;

namespace sethulp {

// The largest picture read: a screenshot of an 8K screen, 7680 x 4320 pixels.
inline constexpr int kMaxPictureWidth = 7680;
inline constexpr int kMaxPictureHeight = 4320;
// Pictures of other shapes are read up to the same number of pixels.
inline constexpr qint64 kMaxPicturePixels = qint64{kMaxPictureWidth} * kMaxPictureHeight;
// The most bytes read from a file or taken from the clipboard: no image format needs more than
// 8 bytes a pixel (16 bits for each of four channels) for the largest picture, plus its headers.
inline constexpr qint64 kMaxPictureBytes = kMaxPicturePixels * 8 + (qint64{1} << 20);

enum class PictureProblem {
    kNone,
    kNoPicture,    // text, an empty clipboard, a drop without a picture
    kNotLocal,     // a web address, which is not fetched
    kUndecodable,  // no reader of Qt's could decode it
    kTooLarge,     // over kMaxPicturePixels or kMaxPictureBytes
};

struct Picture {
    QImage image;  // null unless problem is kNone
    PictureProblem problem = PictureProblem::kNone;
};

// The picture in clipboard or drop data: image data in any format Qt reads, else the first
// URL when it names a local file.
Picture PictureFromMimeData(const QMimeData* data);

// A local file's picture: a plain file only (a device or a pipe could deliver bytes without end,
// or never), read and decoded under the limits.
Picture ReadPictureFile(const QString& path);

// Decodes encoded picture data (PNG, JPEG, BMP, GIF, ...), whatever its claimed type.
Picture DecodePicture(const QByteArray& bytes);

// Whether the data offers something PictureFromMimeData would try to read; cheap, decodes
// nothing.
bool MayHoldPicture(const QMimeData* data);

}  // namespace sethulp
