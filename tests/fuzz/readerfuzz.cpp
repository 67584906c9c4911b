// SPDX-License-Identifier: MIT
// A coverage-guided fuzz target (libFuzzer) for the whole reading path: the reader module,
// loaded as the program loads it, reads pictures of any size and any pixels.
//
// An input is a header of six bytes and then the pixels:
//   width, height  two bytes each, little-endian: at least 1, and at most kMostPixels together
//   padding        one signed byte: how many bytes lie between the end of a row and the next
//                  row; below 0 the rows would overlap, which describes no picture
//   capacity       one byte: how many cards the caller has room for
//   pixels         blue, green, red and an ignored byte each, row by row; repeated from the
//                  start when they run out, so that any input gives a whole picture
// seedcorpus.py writes the fixtures' pictures in this form.
//
// Besides what the sanitizers catch, an input fails when the reader writes the caller's pixels
// or reads past them (the picture lies read-only against a page that may not be touched), writes
// past the room it was given, reads arguments that describe no picture instead of refusing
// them, or returns what it cannot have read: a value outside 0..2 and not-sure, or a card's box
// outside the picture.
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "vision/readermodule.h"

namespace {

constexpr std::size_t kHeaderSize = 6;
// A bound on the picture's size keeps every input quick to read under the sanitizers (at
// most a few seconds); the fixtures come at a fraction of it.
constexpr long kMostPixels = 1L << 19;

SethulpReadCardsFunction readCards = nullptr;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "readerfuzz: %s\n", what);
    std::abort();
}

// A picture's bytes at the very end of read-only pages, followed by a page that is mapped
// inaccessible: any write into the picture or read past its last byte faults at once, even in
// OpenCV's own code, which the sanitizers do not see into.
class GuardedPicture {
  public:
    GuardedPicture(const std::uint8_t* pixels, std::size_t pixelBytes, std::size_t size)
        : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), size_(size) {
        dataPages_ = (size_ + page_ - 1) / page_ * page_;
        void* mapping = mmap(nullptr, dataPages_ + page_, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED) {
            Fail("no memory for the picture");
        }
        mapping_ = static_cast<std::uint8_t*>(mapping);
        data_ = mapping_ + dataPages_ - size_;
        for (std::size_t at = 0; at < size_; ++at) {
            data_[at] = pixelBytes == 0 ? 0 : pixels[at % pixelBytes];
        }
        if (mprotect(mapping_, dataPages_, PROT_READ) != 0 ||
            mprotect(mapping_ + dataPages_, page_, PROT_NONE) != 0) {
            Fail("cannot protect the picture");
        }
    }
    GuardedPicture(const GuardedPicture&) = delete;
    GuardedPicture& operator=(const GuardedPicture&) = delete;
    ~GuardedPicture() { munmap(mapping_, dataPages_ + page_); }

    const std::uint8_t* data() const { return data_; }

  private:
    std::size_t page_;
    std::size_t size_;
    std::size_t dataPages_ = 0;
    std::uint8_t* mapping_ = nullptr;
    std::uint8_t* data_ = nullptr;
};

void CheckCard(const SethulpCard& card, int width, int height) {
    for (const std::int32_t value : card.values) {
        if (value != SETHULP_NOT_SURE && (value < 0 || value > 2)) {
            Fail("a value outside 0..2");
        }
    }
    if (card.width <= 0 || card.height <= 0 || card.x < 0 || card.y < 0 ||
        card.width > width - card.x || card.height > height - card.y) {
        Fail("a card's box outside the picture");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    void* module = dlopen(SETHULP_READER_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "readerfuzz: %s\n", dlerror());
        std::exit(1);
    }
    readCards =
        reinterpret_cast<SethulpReadCardsFunction>(dlsym(module, SETHULP_READ_CARDS_SYMBOL));
    if (readCards == nullptr) {
        std::fprintf(stderr, "readerfuzz: no %s in %s\n", SETHULP_READ_CARDS_SYMBOL,
                     SETHULP_READER_MODULE);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t dataSize) {
    if (dataSize < kHeaderSize) {
        return -1;
    }
    const int width = data[0] | data[1] << 8;
    const int height = data[2] | data[3] << 8;
    const int padding = static_cast<std::int8_t>(data[4]);
    const int capacity = data[5];
    if (width == 0 || height == 0 || static_cast<long>(width) * height > kMostPixels) {
        return -1;
    }
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
    const std::ptrdiff_t bytesPerLine = rowBytes + padding;
    // Rows that would overlap the reader must refuse: it is given one row, and any read past
    // that row faults.
    const bool aPicture = padding >= 0;
    const auto size =
        static_cast<std::size_t>(aPicture ? (height - 1) * bytesPerLine + rowBytes : rowBytes);
    const GuardedPicture picture(data + kHeaderSize, dataSize - kHeaderSize, size);
    // Exactly the room asked for, so that the address sanitizer sees a card written past it.
    std::vector<SethulpCard> cards(static_cast<std::size_t>(capacity));
    const int seen = readCards(picture.data(), width, height, bytesPerLine,
                               capacity == 0 ? nullptr : cards.data(), capacity);
    if (seen < -1 || (!aPicture && seen != -1)) {
        Fail(aPicture ? "a count below -1" : "rows that overlap read as a picture");
    }
    for (int index = 0; index < std::min(seen, capacity); ++index) {
        CheckCard(cards[static_cast<std::size_t>(index)], width, height);
    }
    return 0;
}
