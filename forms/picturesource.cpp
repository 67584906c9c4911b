// SPDX-License-Identifier: MIT
#include "forms/picturesource.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace sethulp {
namespace {

// The decoded picture may take 8 bytes a pixel: Qt's readers may allocate that much for the
// largest picture, in whole megabytes.
constexpr int kAllocationLimitMegabytes =
    static_cast<int>((kMaxPicturePixels * 8 + (1 << 20) - 1) >> 20);

// Applies to every decoding of Qt's readers, also to the one the platform does for a
// clipboard picture.
void LimitDecoding() {
    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
}

bool TooLarge(const QSize& size) {
    return qint64{size.width()} * size.height() > kMaxPicturePixels;
}

// The first offered format that one of Qt's image readers decodes, or an empty string.
QString ImageFormatOf(const QMimeData& data) {
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& format : data.formats()) {
        if (readable.contains(format.toLatin1())) {
            return format;
        }
    }
    return {};
}

Picture Problem(PictureProblem problem) {
    return {QImage(), problem};
}

}  // namespace

Picture DecodePicture(const QByteArray& bytes) {
    if (bytes.size() > kMaxPictureBytes) {
        return Problem(PictureProblem::kTooLarge);
    }
    LimitDecoding();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Photos taken upright but stored on their side are turned as they were taken.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return Problem(PictureProblem::kUndecodable);
    }
    if (TooLarge(reader.size())) {
        return Problem(PictureProblem::kTooLarge);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return Problem(PictureProblem::kUndecodable);
    }
    // Not every format tells its size before its pixels.
    if (TooLarge(image.size())) {
        return Problem(PictureProblem::kTooLarge);
    }
    return {image, PictureProblem::kNone};
}

Picture ReadPictureFile(const QString& path) {
    // Only a plain file: a device or a pipe could deliver bytes without end, or never.
    if (!QFileInfo(path).isFile()) {
        return Problem(PictureProblem::kUndecodable);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Problem(PictureProblem::kUndecodable);
    }
    if (file.size() > kMaxPictureBytes) {
        return Problem(PictureProblem::kTooLarge);
    }
    // Read to one byte past the limit: a file that grew since its size was asked is refused.
    const QByteArray bytes = file.read(kMaxPictureBytes + 1);
    if (bytes.size() > kMaxPictureBytes) {
        return Problem(PictureProblem::kTooLarge);
    }
    return DecodePicture(bytes);
}

Picture PictureFromMimeData(const QMimeData* data) {
    if (data == nullptr) {
        return Problem(PictureProblem::kNoPicture);
    }
    LimitDecoding();
    // The encoded data first, decoded here under the limits; only then the picture that the
    // platform decoded itself (Windows' clipboard bitmaps, a picture handed over in-process).
    if (const QString format = ImageFormatOf(*data); !format.isEmpty()) {
        return DecodePicture(data->data(format));
    }
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull()) {
            return Problem(PictureProblem::kUndecodable);
        }
        return TooLarge(image.size()) ? Problem(PictureProblem::kTooLarge)
                                      : Picture{image, PictureProblem::kNone};
    }
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty()) {
        return Problem(PictureProblem::kNoPicture);
    }
    return urls.first().isLocalFile() ? ReadPictureFile(urls.first().toLocalFile())
                                      : Problem(PictureProblem::kNotLocal);
}

bool MayHoldPicture(const QMimeData* data) {
    if (data == nullptr) {
        return false;
    }
    if (!ImageFormatOf(*data).isEmpty() || data->hasImage()) {
        return true;
    }
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile();
}

}  // namespace sethulp
