// SPDX-License-Identifier: MIT
// First stage of the reader: light, nearly rectangular regions that may be cards.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace sethulp::vision {

// How light a pixel is. Whiteness tells a white card from a tinted or grey background;
// brightness tells a cream or off-white card from a pale grey page only a little darker, which
// whiteness, punishing the cream's slight tint, scores nearly the same. In JPEG such a card
// stands out only once its noise is smoothed away (a median of 3 x 3), which also erases a
// hairline border between a card and a white page: both are tried.
enum class Lightness { Whiteness, Brightness, SmoothedBrightness };

// A region that is light enough and rectangular enough to be a card, in picture pixels.
struct CardCandidate {
    std::vector<cv::Point> outline;
    cv::Rect box;
    // The measure that separated it from its surroundings, and the level at which its inside
    // counts as the card's white: the one that separated it, or for a hole in a lighter page a
    // looser one.
    Lightness measure = Lightness::Whiteness;
    int level = 0;
    // Found as a hole in the page's colour rather than by its own white: anything that is not
    // the page leaves one (a group of small cards, a picture), so it counts as a card only when
    // its figures show a card's colour.
    bool pageHole = false;
    // Where the table's grid says a card lies: that is known, so its white need not show
    // (figures may cover most of it).
    bool placedByGrid = false;
};

// The darkest and the lightest of each pixel's blue, green and red (a fourth channel is
// ignored).
struct ChannelExtremes {
    cv::Mat darkest;
    cv::Mat lightest;
};
ChannelExtremes ChannelExtremesOf(const cv::Mat& picture);

// How white each pixel is: its darkest channel less its spread between channels, so that
// both grey and tinted pixels score lower than the white of a card. One channel, 0..255.
cv::Mat Whiteness(const cv::Mat& bgra);

// Each pixel's lightness by `measure`, one channel, 0..255: Whiteness, or the grey value,
// smoothed or not.
cv::Mat LightnessOf(const cv::Mat& bgra, Lightness measure);

// Light regions of card shape, strictest whiteness first, then by brightness. A card on a
// light background stands apart only at a strict level; one on a dark background at every
// level, and at a loose level JPEG noise no longer breaks its edge: so the caller takes each
// card from the first level that shows it. `bgra` is the whole picture.
std::vector<CardCandidate> FindCardCandidates(const cv::Mat& bgra);

}  // namespace sethulp::vision
