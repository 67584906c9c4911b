/* SPDX-License-Identifier: MIT */
/* The picture reader as a loadable module: the program loads it when the first picture comes,
 * so that its start does not pay for loading OpenCV. Only this plain C function and fixed-size
 * structs cross the boundary, so that a module built with its own static C++ runtime (the
 * Windows DLL) works with any program. */
#ifndef SETHULP_VISION_READERMODULE_H
#define SETHULP_VISION_READERMODULE_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define SETHULP_READER_EXPORT __declspec(dllexport)
#else
#define SETHULP_READER_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The name under which the loader resolves the reading function. */
#define SETHULP_READ_CARDS_SYMBOL "sethulp_read_cards"

/* A value the reader is not sure of. */
#define SETHULP_NOT_SURE (-1)

/* One card: values[a - 1] is attribute a (1 count, 2 colour, 3 shape, 4 fill) as the value
 * index 0..2 in the deck's order, or SETHULP_NOT_SURE; x, y, width and height are its upright
 * bounding rectangle in picture pixels. */
typedef struct SethulpCard {
    int32_t values[4];
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
} SethulpCard;

/* Reads the cards from a picture of 32-bit pixels stored as blue, green, red and an ignored
 * byte, rows bytesPerLine apart. Writes at most `capacity` cards, in reading order, to `cards`
 * and returns how many cards it saw, which may exceed `capacity`; -1 when the reading failed
 * (arguments that describe no picture, or memory ran out). */
SETHULP_READER_EXPORT int sethulp_read_cards(const uint8_t* pixels, int width, int height,
                                             ptrdiff_t bytesPerLine, SethulpCard* cards,
                                             int capacity);

typedef int (*SethulpReadCardsFunction)(const uint8_t* pixels, int width, int height,
                                        ptrdiff_t bytesPerLine, SethulpCard* cards, int capacity);

#ifdef __cplusplus
}
#endif

#endif
