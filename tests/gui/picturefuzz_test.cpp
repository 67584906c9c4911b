// SPDX-License-Identifier: MIT
// Broken and random pictures through the whole reading path, as a paste would bring them: PNG,
// JPEG, BMP and GIF bytes cut short, with bits flipped, with absurd sizes in their headers, or
// random altogether, and valid pictures of random pixels, under any claimed type. None may
// crash or hang the program, and the tables change only when cards were read. The cases come
// from one seed; a failure names the case and what was done to it.
#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <random>

#include "forms/appearance.h"
#include "guitest.h"
#include "vision/cardreading.h"

namespace sethulp::test {
namespace {

constexpr int kCases = 3000;
constexpr std::uint32_t kSeed = 20261214;

// The smallest GIF: one white pixel, as drawing programs write it. Qt writes no GIF.
const QByteArray kGif = QByteArray::fromHex(
    "4749463839610100010080000000ffffff00000021f90401000000002c00000000010001000002024401003b");

std::uint32_t Crc32(const char* data, qsizetype size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size) {
    for (int i = 0; i < size && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
    }
}

void PutLittleEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size) {
    for (int i = 0; i < size && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

class Fuzzer {
  public:
    explicit Fuzzer(std::uint32_t seed) : random_(seed) {}

    // One case: its bytes, the type it claims, and what was done, for the failure message.
    struct Case {
        QByteArray bytes;
        QString type;
        QString what;
    };

    Case Next() {
        const char* formats[] = {"PNG", "JPEG", "BMP", "GIF"};
        const char* types[] = {"image/png", "image/jpeg", "image/bmp", "image/gif"};
        const int format = Pick(4);
        Case next{Base(format), types[Pick(4)], QStringLiteral("%1 ").arg(formats[format])};
        switch (Pick(5)) {
            case 0: {
                const int length = Pick(static_cast<int>(next.bytes.size()));
                next.bytes.truncate(length);
                next.what += QStringLiteral("cut to %1 bytes").arg(length);
                break;
            }
            case 1: {
                const int flips = 1 + Pick(16);
                for (int i = 0; i < flips; ++i) {
                    const int at = Pick(static_cast<int>(next.bytes.size()));
                    next.bytes[at] = static_cast<char>(next.bytes[at] ^ (1 << Pick(8)));
                }
                next.what += QStringLiteral("with %1 bits flipped").arg(flips);
                break;
            }
            case 2: {
                const std::uint32_t sizes[] = {0, 1, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
                const std::uint32_t width = sizes[Pick(6)];
                const std::uint32_t height = sizes[Pick(6)];
                SetHeaderSize(format, next.bytes, width, height);
                next.what += QStringLiteral("claiming %1 x %2").arg(width).arg(height);
                break;
            }
            case 3: {
                const int length = Pick(4096);
                next.bytes = next.bytes.left(Pick(2) == 0 ? 0 : 8);
                while (next.bytes.size() < length) {
                    next.bytes.append(static_cast<char>(Pick(256)));
                }
                next.what = QStringLiteral("%1 random bytes").arg(length);
                break;
            }
            default:
                next.what += QStringLiteral("of random pixels, whole");
                break;
        }
        return next;
    }

  private:
    int Pick(int count) {
        return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
    }

    QByteArray Base(int format) {
        if (format == 3) {
            return kGif;
        }
        QImage image(1 + Pick(200), 1 + Pick(200),
                     Pick(2) == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                line[x] = static_cast<QRgb>(random_());
            }
        }
        const char* names[] = {"PNG", "JPEG", "BMP"};
        return Encoded(image, names[format]);
    }

    static void SetHeaderSize(int format, QByteArray& bytes, std::uint32_t width,
                              std::uint32_t height) {
        switch (format) {
            case 0:  // IHDR, with its checksum made right so that the size is believed
                PutBigEndian(bytes, 16, width, 4);
                PutBigEndian(bytes, 20, height, 4);
                PutBigEndian(bytes, 29, Crc32(bytes.constData() + 12, 17), 4);
                break;
            case 1: {  // the frame header after the first SOF marker
                const qsizetype at = bytes.indexOf("\xFF\xC0");
                if (at >= 0) {
                    PutBigEndian(bytes, at + 5, height, 2);
                    PutBigEndian(bytes, at + 7, width, 2);
                }
                break;
            }
            case 2:
                PutLittleEndian(bytes, 18, width, 4);
                PutLittleEndian(bytes, 22, height, 4);
                break;
            default:  // the logical screen and the one image
                PutLittleEndian(bytes, 6, width, 2);
                PutLittleEndian(bytes, 8, height, 2);
                PutLittleEndian(bytes, 36, width, 2);
                PutLittleEndian(bytes, 38, height, 2);
                break;
        }
    }

    std::mt19937 random_;
};

}  // namespace

class PictureFuzzTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyAppearance(*qApp); }
    void brokenAndRandomPictures();
};

void PictureFuzzTest::brokenAndRandomPictures() {
    std::unique_ptr<ProgramWindows> windows = StartProgram();
    TForm1& form = windows->form1;
    // The reader linked in, noting whether it was reached and whether it found cards.
    int readerCalls = 0;
    bool cardsFound = false;
    form.SetCardReader([&readerCalls, &cardsFound](const vision::PixelView& view) {
        ++readerCalls;
        std::vector<vision::CardRead> cards = vision::ReadCards(view);
        cardsFound = !cards.empty();
        const int seen = static_cast<int>(cards.size());
        return CardReading{CardReading::Outcome::kRead, std::move(cards), seen};
    });
    form.SetDealClock([] { return 777u; });
    auto deal = [&form] {
        form.Button145Click();
        form.Button0Click();
    };
    auto state = [&form] { return GridDump(CardGrid(form)) + '#' + GridDump(ResultGrid(form)); };

    Fuzzer fuzzer(kSeed);
    deal();
    for (int number = 1; number <= kCases; ++number) {
        const Fuzzer::Case next = fuzzer.Next();
        const QString before = state();
        QMimeData data;
        data.setData(next.type, next.bytes);
        cardsFound = false;
        form.ReadPicture(&data, PictureOrigin::kClipboard);
        const QString where = QStringLiteral("case %1 (seed %2): %3 as %4, said \"%5\"")
                                  .arg(number)
                                  .arg(kSeed)
                                  .arg(next.what, next.type, MessageText(form));
        QVERIFY2(!MessageText(form).trimmed().isEmpty(), qPrintable(where));
        if (cardsFound) {
            deal();
        } else {
            QVERIFY2(state() == before, qPrintable(where));
        }
    }
    // The cases reach the reader, not only the decoders' refusals.
    QVERIFY2(readerCalls > kCases / 4, qPrintable(QString::number(readerCalls)));
}

}  // namespace sethulp::test

QTEST_MAIN(sethulp::test::PictureFuzzTest)
#include "picturefuzz_test.moc"
